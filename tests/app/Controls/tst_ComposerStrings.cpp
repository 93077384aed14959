/*
 * Compares the finished sentences that ComposerStrings builds with literal English ones, then
 * checks how language identifiers are named under several app languages. The sentences are built
 * while the table is being filled, so the English texts must be in place before any data function
 * runs, which initTestCase ensures. The app language is global state: the naming test changes it
 * for each row and cleanup puts English back.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Controls/ComposerStrings.h"
#include "Controls/LanguageDisplayName.h"

#include "QuorvelKit/Localization/AppLocalization.h"

#include <QTest>

using Quorvel::AppLanguage;
using Quorvel::MessageSenderType;
namespace AppLocalization = Quorvel::AppLocalization;
namespace ComposerStrings = Kestrio::ComposerStrings;

// The composer's shared texts: the choice between their variants, what goes into each placeholder,
// and the naming of languages in the app's language.
class TstComposerStrings : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // A failure here keeps Qt Test from running the test functions, which would otherwise all fail
    // on missing texts.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }
    // Runs after each row, also after a failed comparison, so a French or Japanese row cannot leak
    // its language into the next one.
    void cleanup() { AppLocalization::apply(AppLanguage::english); }

    // The calls are made here, not in builtTexts, so the "built" column already holds the results
    // in the language active at this point.
    void builtTexts_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        QTest::newRow("partially added") << ComposerStrings::attachPartiallyAdded(10, 12, 10)
                                         << "Only the first 10 of 12 files were added — a message can carry at most "
                                            "10 files.";
        QTest::newRow("unsupported ends with the kinds")
            << ComposerStrings::attachUnsupported(QStringLiteral("setup.exe"))
            << "“setup.exe” can’t be sent — this file type isn’t supported. You can send images, videos, audio, PDF, "
               "Word, Excel, text, CSV and ZIP files.";
        // The file name looks like a placeholder and must come through untouched, which filling
        // the placeholders one after another would break. Sizes use decimal megabytes: 25 × 1024 ×
        // 1024 is 26,214,400 bytes, shown as 26.2 MB.
        QTest::newRow("too large, sizes formatted")
            << ComposerStrings::attachTooLarge(QStringLiteral("%2.pdf"), 30'000'000, qint64{25} * 1024 * 1024)
            << "“%2.pdf” is 30.0 MB. The maximum for this kind of file is 26.2 MB.";
        QTest::newRow("more skipped") << ComposerStrings::attachMoreSkipped(2) << "2 more files were also skipped.";
        // An empty search picks the sentence without a quoted term. A single space is not trimmed
        // away, so it is quoted like any other search.
        QTest::newRow("no match, empty search")
            << ComposerStrings::quickRepliesNoMatch({}) << "No quick replies found.";
        QTest::newRow("no match, a space is a search")
            << ComposerStrings::quickRepliesNoMatch(QStringLiteral(" ")) << "No quick replies match “ ”.";
        // The shortcut stands in only when the title is empty; the next row has both, and there
        // the title wins.
        QTest::newRow("insert by shortcut")
            << ComposerStrings::quickReplyInsertA11y({}, QStringLiteral("greet")) << "Insert quick reply greet";
        QTest::newRow("insert by title") << ComposerStrings::quickReplyInsertA11y(QStringLiteral("Hello"),
                                                                                  QStringLiteral("greet"))
                                         << "Insert quick reply Hello";
        QTest::newRow("too long, grouped") << ComposerStrings::translateTooLong(8000)
                                           << "This draft is too long to translate (the limit is 8,000 characters).";
        // Only an absent language picks the short text. An empty string still counts as a language
        // and leaves "to " with nothing after it.
        QTest::newRow("translate, no language")
            << ComposerStrings::translateButtonA11y(std::nullopt) << "Translate draft";
        QTest::newRow("translate, empty language counts")
            << ComposerStrings::translateButtonA11y(QString()) << "Translate draft to ";
        // A sender type without a text of its own is turned into a readable word, "BOT" becoming
        // "Bot"; the contact type in the next row has its own word, "Customer".
        QTest::newRow("unknown sender as a word")
            << ComposerStrings::senderName(MessageSenderType(QStringLiteral("BOT"))) << "Bot";
        QTest::newRow("contact") << ComposerStrings::senderName(MessageSenderType(MessageSenderType::contact))
                                 << "Customer";
        QTest::newRow("replying to") << ComposerStrings::replyingTo(QStringLiteral("Customer"))
                                     << "Replying to Customer";
    }

    void builtTexts()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    void languageNames_data()
    {
        QTest::addColumn<AppLanguage>("appLanguage");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("expected");
        // The expected name stays English although the app language is French, while "es" in the
        // next row comes out in French: this identifier is named from the app's texts, the other
        // from locale data.
        QTest::newRow("Simplified Chinese is ours") << AppLanguage::french << "zh-Hans"
                                                    << "Chinese (Simplified)";
        QTest::newRow("Spanish in French") << AppLanguage::french << "es"
                                           << "espagnol";
        QTest::newRow("with a region") << AppLanguage::english << "pt-BR"
                                       << "Portuguese (Brazil)";
        // The special case for "zh-Hans" matches case exactly, so this spelling gets the locale
        // data's Japanese name.
        QTest::newRow("lower-case script goes to the locale data") << AppLanguage::japanese << "zh-hans"
                                                                   << "中国語 (簡体字)";
        // When no name can be found the identifier itself is shown, and the same goes for text
        // that is no language tag at all.
        QTest::newRow("no name: the identifier") << AppLanguage::english << "qq"
                                                 << "qq";
        QTest::newRow("not a language tag") << AppLanguage::english << "../x"
                                            << "../x";
    }

    void languageNames()
    {
        QFETCH(AppLanguage, appLanguage);
        QFETCH(QString, identifier);
        QFETCH(QString, expected);
        // languageName takes no language argument and reads the current one, so this has to come
        // first.
        AppLocalization::apply(appLanguage);
        QCOMPARE(ComposerStrings::languageName(identifier), expected);
    }
};

static const Kestrio::Testing::Registration<TstComposerStrings> registeredComposerStrings{"ComposerStrings"};
#include "tst_ComposerStrings.moc"
