#include "Controls/ComposerStrings.h"

#include "Controls/DisplayTexts.h"
#include "Controls/LanguageDisplayName.h"

#include "QuorvelKit/Attachments/FormattedByteCount.h"
#include "QuorvelKit/Localization/AppLocalization.h"

using Quorvel::MessageSenderType;

namespace Kestrio::ComposerStrings {

namespace {

QString number(int value)
{
    return Quorvel::AppLocalization::locale().locale.toString(value);
}

} // namespace

QString attachTooMany(int maximum)
{
    //: %n = maximum number of attachments per message
    //% "You can attach up to %n files per message."
    return qtTrId("composer.attach.tooMany", maximum);
}

QString attachPartiallyAdded(int added, int selected, int maximum)
{
    //: %1 = files added, %2 = files selected, %3 = per-message maximum
    //% "Only the first %1 of %2 files were added — a message can carry at most %3 files."
    return qtTrId("composer.attach.partiallyAdded").arg(number(added), number(selected), number(maximum));
}

QString attachUnsupported(const QString &fileName)
{
    //: List of file kinds that can be sent
    //% "You can send images, videos, audio, PDF, Word, Excel, text, CSV and ZIP files."
    const QString kinds = qtTrId("composer.attach.supportedKinds");
    //: %1 = file name, %2 = the sentence listing supported file kinds
    //% "“%1” can’t be sent — this file type isn’t supported. %2"
    return qtTrId("composer.attach.unsupported").arg(fileName, kinds);
}

QString attachEmpty(const QString &fileName)
{
    //: %1 = file name
    //% "“%1” is empty (0 bytes) and can’t be sent."
    return qtTrId("composer.attach.empty").arg(fileName);
}

QString attachTooLarge(const QString &fileName, qint64 size, qint64 limit)
{
    //: File too large. %1 = file name, %2 = its size (e.g. 30 MB), %3 = size limit
    //% "“%1” is %2. The maximum for this kind of file is %3."
    return qtTrId("composer.attach.tooLarge")
        .arg(fileName, Quorvel::formattedByteCount(size), Quorvel::formattedByteCount(limit));
}

QString attachMoreSkipped(int count)
{
    //: Appended after a file problem when more files were skipped. %n = number of other skipped files
    //% "%n more files were also skipped."
    return qtTrId("composer.attach.moreSkipped", count);
}

QString attachUnreadable(const QString &fileName)
{
    //: %1 = file name
    //% "Couldn’t read “%1”. Try choosing it again."
    return qtTrId("composer.attach.unreadable").arg(fileName);
}

QString quickRepliesNoMatch(const QString &searchText)
{
    if (searchText.isEmpty()) {
        //: Quick replies search returned nothing (empty query)
        //% "No quick replies found."
        return qtTrId("composer.quickReplies.noneFound");
    }
    //: Quick replies search returned nothing. %1 = search text
    //% "No quick replies match “%1”."
    return qtTrId("composer.quickReplies.noMatch").arg(searchText);
}

QString quickReplyInsertA11y(const QString &title, const QString &shortcut)
{
    //: Screen reader label of a quick reply row. %1 = quick reply title or shortcut
    //% "Insert quick reply %1"
    return qtTrId("composer.quickReplies.insertA11y").arg(title.isEmpty() ? shortcut : title);
}

QString languageName(const QString &identifier)
{
    if (identifier == u"zh-Hans") {
        //: Language name for Simplified Chinese
        //% "Chinese (Simplified)"
        return qtTrId("language.zhHans");
    }
    if (identifier == u"zh-Hant") {
        //: Language name for Traditional Chinese
        //% "Chinese (Traditional)"
        return qtTrId("language.zhHant");
    }
    const QString name = languageDisplayName(identifier, Quorvel::AppLocalization::languageCode());
    return name.isEmpty() ? identifier : name;
}

QString translateSameLanguage(const QString &languageName)
{
    //: %1 = language name, e.g. Spanish
    //% "Your draft is already in %1."
    return qtTrId("composer.translate.sameLanguage").arg(languageName);
}

QString translateTooLong(int characterLimit)
{
    //: %1 = character limit, already formatted (e.g. 5,000)
    //% "This draft is too long to translate (the limit is %1 characters)."
    return qtTrId("composer.translate.tooLong").arg(number(characterLimit));
}

QString translatedTo(const QString &languageName)
{
    //: Shown after the draft was translated. %1 = language name
    //% "Translated to %1"
    return qtTrId("composer.translate.translatedTo").arg(languageName);
}

QString translateLanguageA11y(const QString &languageName)
{
    //: Screen reader label of the target language menu next to Translate. %1 = language name
    //% "Translation language: %1"
    return qtTrId("composer.translate.languageA11y").arg(languageName);
}

QString customerLanguageItem(const QString &languageName)
{
    //: Language menu item for the language the customer is using. %1 = language name
    //% "%1 · customer’s language"
    return qtTrId("composer.translate.customerLanguage").arg(languageName);
}

QString translateButtonA11y(const std::optional<QString> &languageName)
{
    if (!languageName) {
        //: Screen reader label of the Translate button when the target language is unknown
        //% "Translate draft"
        return qtTrId("composer.translate.a11y");
    }
    //: Screen reader label of the Translate button. %1 = language name
    //% "Translate draft to %1"
    return qtTrId("composer.translate.a11yTo").arg(*languageName);
}

QString replyingTo(const QString &senderName)
{
    //: Composer banner while quoting. %1 = sender of the quoted message (e.g. Customer)
    //% "Replying to %1"
    return qtTrId("composer.reply.replyingTo").arg(senderName);
}

QString senderName(const MessageSenderType &senderType)
{
    const auto known = senderType.known();
    if (!known)
        return DisplayTexts::serverWordText(senderType.rawValue());
    switch (*known) {
    case MessageSenderType::contact:
        //: Sender name of a quoted customer message
        //% "Customer"
        return qtTrId("composer.sender.customer");
    case MessageSenderType::agent:
        //: Sender name of a quoted agent message
        //% "Agent"
        return qtTrId("composer.sender.agent");
    case MessageSenderType::ai:
        //: Sender name of a quoted AI message
        //% "AI Assistant"
        return qtTrId("composer.sender.ai");
    case MessageSenderType::system:
        //: Sender name of a quoted system message
        //% "System"
        return qtTrId("composer.sender.system");
    }
    return senderType.rawValue();
}

QString quotingA11y(const QString &senderName, const QString &quotedText)
{
    //: Screen reader label of the quote preview. %1 = sender, %2 = quoted text
    //% "Quoting %1: %2"
    return qtTrId("composer.reply.quotingA11y").arg(senderName, quotedText);
}

} // namespace Kestrio::ComposerStrings
