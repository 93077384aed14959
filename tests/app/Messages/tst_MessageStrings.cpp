/*
 * Compares the texts MessageStrings builds for attachments and failed translations with literal
 * English sentences, and some of them with the texts shared with the rest of the app. The two
 * table-driven tests pair a data function with a test that picks the function or error case to
 * call from the row's first column. The last test has no table and checks which errors borrow a
 * shared text.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Messages/MessageStrings.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/UserFacingMessage.h"

#include <QTest>

#include <limits>

using Quorvel::MessageTranslationError;
namespace MessageStrings = Kestrio::MessageStrings;

// Holds the spoken labels of attachments and the texts of failed translations.
class TstMessageStrings : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so the English
    // sentences below are not compared without the English texts in place.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void attachmentLabels_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<std::optional<QString>>("detail");
        QTest::addColumn<QString>("expected");
        const std::optional<QString> none;
        QTest::newRow("voice with duration")
            << "voice" << std::optional(QStringLiteral("0:42")) << "Voice message, 0:42";
        // Without a duration the voice label falls back to the file name; with one, the name is
        // left out.
        QTest::newRow("voice without duration") << "voice" << none << "Voice message memo.m4a";
        // The choice depends on whether the optional holds a value, not on whether the text is
        // empty, so this label ends after the comma.
        QTest::newRow("voice, empty duration still picks the long form")
            << "voice" << std::optional(QString()) << "Voice message, ";
        QTest::newRow("file with size") << "file" << std::optional(QStringLiteral("2 MB"))
                                        << "File memo.m4a, 2 MB. Click to open.";
        QTest::newRow("file without size") << "file" << none << "File memo.m4a. Click to open.";
        QTest::newRow("video with duration")
            << "video" << std::optional(QStringLiteral("1:05")) << "Video memo.m4a, 1:05. Click to play.";
        QTest::newRow("video without duration") << "video" << none << "Video memo.m4a. Click to play.";
        // Guards against filling placeholders one after another, where a name containing %1 or %2
        // would have a later value inserted into it.
        QTest::newRow("name with placeholders is kept") << "name" << none << "File %2 %1.m4a. Click to open.";
    }

    void attachmentLabels()
    {
        QFETCH(QString, kind);
        QFETCH(std::optional<QString>, detail);
        QFETCH(QString, expected);
        const QString name = QStringLiteral("memo.m4a");
        // Any other kind, here "name", reaches the last branch, which uses its own file name and
        // ignores the one above.
        if (kind == u"voice")
            QCOMPARE(MessageStrings::voiceMessageA11y(name, detail), expected);
        else if (kind == u"file")
            QCOMPARE(MessageStrings::fileA11y(name, detail), expected);
        else if (kind == u"video")
            QCOMPARE(MessageStrings::videoA11y(name, detail), expected);
        else
            QCOMPARE(MessageStrings::fileA11y(QStringLiteral("%2 %1.m4a"), detail), expected);
    }

    void translationErrors_data()
    {
        // Position in the list of cases in translationErrors(); reordering that list changes what
        // these rows test.
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<std::optional<double>>("retryAfter");
        QTest::addColumn<QString>("expected");
        const std::optional<double> none;
        // The wait is rounded up, so 2.1 becomes 3 and nobody is told to retry too early.
        QTest::newRow("rate limited 2.1 s")
            << 1 << std::optional(2.1) << "Too many translations at once. Try again in 3 seconds.";
        QTest::newRow("rate limited 0 s")
            << 1 << std::optional(0.0) << "Too many translations at once. Try again in a minute.";
        QTest::newRow("rate limited, no wait") << 1 << none << "Too many translations at once. Try again in a minute.";
        // Infinity has no whole number of seconds, so it gets the same text as a wait of zero or
        // none.
        QTest::newRow("rate limited, endless wait") << 1 << std::optional(std::numeric_limits<double>::infinity())
                                                    << "Too many translations at once. Try again in a minute.";
        // Long waits are neither capped nor turned into hours: 90000.5 rounds up to 90001 seconds.
        QTest::newRow("rate limited, over a day")
            << 1 << std::optional(90000.5) << "Too many translations at once. Try again in 90001 seconds.";
        QTest::newRow("unavailable") << 4 << none << "Translation isn't available right now. Try again later.";
        QTest::newRow("not found") << 5 << none << "This message no longer exists.";
        QTest::newRow("unsupported language") << 6 << none << "Translation into this language isn't supported.";
        QTest::newRow("too long") << 7 << none << "This message is too long to translate.";
        QTest::newRow("upstream failed") << 8 << none << "Couldn't translate this message. Try again.";
    }

    void translationErrors()
    {
        QFETCH(int, caseIndex);
        QFETCH(std::optional<double>, retryAfter);
        QFETCH(QString, expected);
        using E = MessageTranslationError;
        // The wait goes into RateLimited alone; for the other cases the column has no effect.
        const QList<E::Case> cases{E::FeatureDisabled{},   E::RateLimited{retryAfter},
                                   E::FeatureDisabled{},   E::QuotaExceeded{},
                                   E::Unavailable{},       E::NotFound{},
                                   E::UnsupportedLocale{}, E::TooLong{},
                                   E::UpstreamFailed{}};
        QCOMPARE(MessageStrings::translationError(E(cases.at(caseIndex))), expected);
    }

    void translationErrorsShareTheNeutralTexts()
    {
        using E = MessageTranslationError;
        // The reason carried by the error does not show in the text.
        QCOMPARE(MessageStrings::translationError(E(E::FeatureDisabled{QStringLiteral("plan")})),
                 Kestrio::featureNotEnabledText());
        QCOMPARE(MessageStrings::translationError(E(E::QuotaExceeded{})), Kestrio::featureUnavailableNowText());
        // A general error wrapped in Other is worded as that general error, apart from the
        // translation error's own NotFound case, which has a fixed sentence in the table above.
        const Quorvel::QuorvelError notFound(Quorvel::QuorvelError::NotFound{});
        QCOMPARE(MessageStrings::translationError(E(E::Other{notFound})), Kestrio::userFacingMessage(notFound));
    }
};

static const Kestrio::Testing::Registration<TstMessageStrings> registeredMessageStrings{"MessageStrings"};
#include "tst_MessageStrings.moc"
