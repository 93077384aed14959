#include "MessageTranslation/MessageTranslationTexts.h"

namespace Kestrio::MessageTranslationTexts {

QString translate()
{
    //: Message context menu item: translate this incoming message
    //% "Translate"
    return qtTrId("message.translate.action");
}

QString hideTranslation()
{
    //: Collapse the translation shown under a message (button under the bubble and context menu item)
    //% "Hide translation"
    return qtTrId("message.translate.hideTranslation");
}

QString showTranslation()
{
    //: Switch a message to its translation
    //% "Show translation"
    return qtTrId("message.translate.showTranslation");
}

QString inProgress()
{
    //: Incoming message translation in progress
    //% "Translating…"
    return qtTrId("message.translate.inProgress");
}

QString retryShort()
{
    //: Small red button under a message after translating it failed; clicking it retries
    //% "Translation failed — retry"
    return qtTrId("message.translate.retryShort");
}

QString sameLanguage()
{
    //: Translation not needed: message is already in the app language
    //% "This message is already in your language."
    return qtTrId("message.translate.sameLanguage");
}

} // namespace Kestrio::MessageTranslationTexts
