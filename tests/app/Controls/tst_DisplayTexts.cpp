/*
 * Checks the functions of DisplayTexts that turn server values and moments in time into text for
 * the screen. Values the app does not know must still give something to read: a status comes back
 * as it is, and a system event gets a general line. The time tests pass in a fixed zone, and a
 * fixed "now" where one is needed, so their results do not depend on the machine's clock. The last
 * test switches the global app language and has to restore it itself, since this class has no
 * cleanup step.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Controls/DisplayTexts.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/LocalizedDateText.h"

#include <QTest>

using Quorvel::ConversationStatus;
using Quorvel::Message;
using Quorvel::MessageContentType;
namespace DisplayTexts = Kestrio::DisplayTexts;

// Holds the status labels, system-event lines and timestamps that many screens share.
class TstDisplayTexts : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

    // Sets just the two fields these tests vary; everything else keeps its default.
    [[nodiscard]] static Message message(const QString &contentType, const QString &content)
    {
        Message result;
        result.contentType = MessageContentType(contentType);
        result.content = content;
        return result;
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void statusLabels()
    {
        QCOMPARE(DisplayTexts::conversationStatusLabel(ConversationStatus(ConversationStatus::snoozed)),
                 QStringLiteral("Snoozed"));
        // A status the app does not know is passed through unchanged, capitals included, unlike
        // serverWordText, which would make "Escalated" of it.
        QCOMPARE(DisplayTexts::conversationStatusLabel(ConversationStatus(QStringLiteral("ESCALATED"))),
                 QStringLiteral("ESCALATED"));
        QCOMPARE(DisplayTexts::savedMessageStatusLabel(Quorvel::SavedMessageStatus(Quorvel::SavedMessageStatus::open)),
                 QStringLiteral("To do"));
        QCOMPARE(DisplayTexts::savedMessageStatusLabel(Quorvel::SavedMessageStatus(Quorvel::SavedMessageStatus::done)),
                 QStringLiteral("Done"));
        QCOMPARE(DisplayTexts::savedMessageStatusLabel(Quorvel::SavedMessageStatus(QStringLiteral("ARCHIVED"))),
                 QStringLiteral("ARCHIVED"));
    }

    void systemEventLines_data()
    {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("content");
        // An empty optional means the message is no system event and has no such line, which
        // differs from an event that cannot be read.
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("text message") << "TEXT"
                                      << "hello" << std::optional<QString>();
        // Broken JSON still gives a line, the same general one as the unknown kind in the last
        // row, so the event does not vanish.
        QTest::newRow("unreadable") << "SYSTEM_EVENT"
                                    << "{not json" << std::optional(QStringLiteral("Conversation updated"));
        // In a raw string the \n reaches the JSON parser as an escape, so the name is two spaces
        // and a line break. Trimmed, nothing is left and the wording without a name is used; " Ana
        // " in the next row trims to "Ana".
        QTest::newRow("joined, blank name") << "SYSTEM_EVENT"
                                            << R"({"kind":"agent_joined","agentName":"  \n"})"
                                            << std::optional(QStringLiteral("An agent joined the conversation"));
        QTest::newRow("joined") << "SYSTEM_EVENT"
                                << R"({"kind":"agent_joined","agentName":" Ana "})"
                                << std::optional(QStringLiteral("Ana joined the conversation"));
        QTest::newRow("transferred") << "SYSTEM_EVENT"
                                     << R"({"kind":"agent_transferred","agentName":"Bo"})"
                                     << std::optional(QStringLiteral("Conversation transferred to Bo"));
        // A score of 4 is drawn as four filled stars and one empty one.
        QTest::newRow("rated, with stars")
            << "SYSTEM_EVENT"
            << R"({"kind":"conversation_rated","score":4})"
            << std::optional(QString::fromUtf8("The visitor ended the conversation and rated it ★★★★☆"));
        QTest::newRow("rating requested") << "SYSTEM_EVENT"
                                          << R"({"kind":"rating_request","source":"auto"})"
                                          << std::optional(QStringLiteral("Asked the visitor to rate this chat"));
        QTest::newRow("unknown kind") << "SYSTEM_EVENT"
                                      << R"({"kind":"merged"})"
                                      << std::optional(QStringLiteral("Conversation updated"));
    }

    void systemEventLines()
    {
        QFETCH(QString, contentType);
        QFETCH(QString, content);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(DisplayTexts::systemEventText(message(contentType, content)), expected);
    }

    // Server words without a text of ours read as words, not as identifiers.
    void serverWords_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an identifier") << QStringLiteral("BOT") << QStringLiteral("Bot");
        // Underscores become spaces and only the first letter stays a capital: "HELP_DESK_2" gives
        // "Help desk 2".
        QTest::newRow("words joined by underscores") << QStringLiteral("HELP_DESK_2") << QStringLiteral("Help desk 2");
        // Only words wholly in capitals are rewritten. Mixed case, lower case and other scripts
        // stay as they are, so "bot" does not become "Bot".
        QTest::newRow("already a word") << QStringLiteral("Chatbot") << QStringLiteral("Chatbot");
        QTest::newRow("lower case") << QStringLiteral("bot") << QStringLiteral("bot");
        QTest::newRow("not Latin") << QStringLiteral("ボット") << QStringLiteral("ボット");
        // Turning this underscore into a space would leave nothing visible, so the raw value is
        // kept.
        QTest::newRow("underscores only") << QStringLiteral("_") << QStringLiteral("_");
        QTest::newRow("empty") << QString() << QString();
    }
    void serverWords()
    {
        QFETCH(QString, raw);
        // QTEST fetches the expected value from the column named "shown" itself, which is why only
        // the input is fetched above.
        QTEST(DisplayTexts::serverWordText(raw), "shown");
    }

    void relativeTimestamps()
    {
        // An offset of 3600 seconds is one hour ahead of UTC. Half past midnight on 10 March here
        // is still 23:30 on 9 March in UTC, so days counted in the wrong zone give other results
        // below.
        const QTimeZone zone(3600);
        const QDateTime now(QDate(2026, 3, 10), QTime(0, 30), zone);
        QCOMPARE(DisplayTexts::relativeTimestampText(std::nullopt, now, zone), QString());
        // An hour earlier is 23:30 on 9 March: less than 24 hours ago, yet the day before on the
        // calendar, and the calendar day decides.
        QCOMPARE(DisplayTexts::relativeTimestampText(now.addSecs(-3600), now, zone), QStringLiteral("Yesterday"));
        // One minute earlier is 00:29, still today, so a clock time is shown. Only the minutes are
        // checked, which leaves open how the locale writes the hour.
        const QString today = DisplayTexts::relativeTimestampText(now.addSecs(-60), now, zone);
        QVERIFY2(today.contains(u"29"), qPrintable(today));
        // This year: month and day in digits, no year.
        const QDateTime secondOfJanuary(QDate(2026, 1, 2), QTime(9, 0), zone);
        QCOMPARE(
            DisplayTexts::relativeTimestampText(secondOfJanuary, now, zone),
            Quorvel::LocalizedDateText::numericMonthDay(secondOfJanuary, zone, Quorvel::AppLocalization::locale()));
        // A moment from an earlier year has to name that year; the exact date format is left to
        // the locale.
        const QString earlier
            = DisplayTexts::relativeTimestampText(QDateTime(QDate(2024, 1, 2), QTime(9, 0), zone), now, zone);
        QVERIFY2(earlier.contains(u"2024"), qPrintable(earlier));
    }

    // The full stamp joins date and time as the language does: its order and its separator.
    void absoluteTimestampsJoinAsTheLanguageDoes_data()
    {
        QTest::addColumn<Quorvel::AppLanguage>("language");
        QTest::addColumn<QString>("join");
        QTest::newRow("English") << Quorvel::AppLanguage::english << QStringLiteral("%1, %2");
        QTest::newRow("Japanese") << Quorvel::AppLanguage::japanese << QStringLiteral("%1 %2");
        QTest::newRow("Urdu") << Quorvel::AppLanguage::urdu << QStringLiteral("%1\u060C %2");
        QTest::newRow("Vietnamese, time first") << Quorvel::AppLanguage::vietnamese << QStringLiteral("%2 %1");
    }

    void absoluteTimestampsJoinAsTheLanguageDoes()
    {
        QFETCH(Quorvel::AppLanguage, language);
        QFETCH(QString, join);
        Quorvel::AppLocalization::apply(language);
        const QTimeZone zone(3600);
        const QDateTime moment(QDate(2024, 1, 2), QTime(9, 5), zone);
        // Read after the switch, so that the expected parts are formatted in the language under
        // test.
        const Quorvel::AppLocale locale = Quorvel::AppLocalization::locale();
        // Both parts are filled in by one arg call, so the text of one is never searched for the
        // placeholder of the other.
        const QString expected = join.arg(Quorvel::LocalizedDateText::numericDate(moment, zone, locale),
                                          Quorvel::LocalizedDateText::clockTime(moment, zone, locale));
        const QString shown = DisplayTexts::absoluteTimestampText(moment, zone);
        // English comes back before the comparison, because a failing QCOMPARE leaves the function
        // at once and would skip anything after it.
        Quorvel::AppLocalization::apply(Quorvel::AppLanguage::english);
        QCOMPARE(shown, expected);
    }
};

static const Kestrio::Testing::Registration<TstDisplayTexts> registeredDisplayTexts{"DisplayTexts"};
#include "tst_DisplayTexts.moc"
