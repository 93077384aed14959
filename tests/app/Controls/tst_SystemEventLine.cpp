/*
 * Feeds single system events to SystemEventLine::of and compares the result with the English
 * wording and star string that a row expects. lines_data() holds the rows and lines() runs once
 * for each, building the event from the row's raw strings, so an unknown kind goes in the same way
 * as a known one. The result is optional: rows with hasLine false expect nothing, while the others
 * have text and stars compared together. The English texts must be installed first, because the
 * rows spell out the expected wording.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Controls/SystemEventLine.h"

#include <QTest>

using Kestrio::SystemEventLine;
using Quorvel::SystemEvent;

// Holds the words and stars of the timeline lines for rating and end-of-chat events.
class TstSystemEventLine : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // A failed check in initTestCase makes Qt Test skip the test functions, so missing texts show
    // up as one failure and not as one per row.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void lines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<std::optional<qint64>>("score");
        QTest::addColumn<std::optional<QString>>("source");
        QTest::addColumn<std::optional<QString>>("agentName");
        QTest::addColumn<bool>("hasLine");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("stars");
        // Typed empties: Qt Test checks each value streamed into a row against its column's type,
        // and a bare std::nullopt would not match.
        const std::optional<qint64> noScore;
        const std::optional<QString> none;
        const QString rated = QStringLiteral("The visitor ended the conversation and rated it");
        const QString askedNoName = QStringLiteral("Asked the visitor to rate this chat");

        QTest::newRow("ended") << "visitor_ended" << noScore << none << none << true
                               << "The visitor ended the conversation" << none;
        QTest::newRow("rated 3") << "conversation_rated" << std::optional<qint64>(3) << none << none << true << rated
                                 << std::optional(QString::fromUtf8("★★★☆☆"));
        QTest::newRow("rated 5") << "conversation_rated" << std::optional<qint64>(5) << none << none << true << rated
                                 << std::optional(QString::fromUtf8("★★★★★"));
        // Scores are held between 1 and 5 before the stars are drawn: 0 and -4 give one filled
        // star, 9 gives five.
        QTest::newRow("rated 0 counts as 1") << "conversation_rated" << std::optional<qint64>(0) << none << none << true
                                             << rated << std::optional(QString::fromUtf8("★☆☆☆☆"));
        QTest::newRow("rated below zero") << "conversation_rated" << std::optional<qint64>(-4) << none << none << true
                                          << rated << std::optional(QString::fromUtf8("★☆☆☆☆"));
        QTest::newRow("rated 9 counts as 5") << "conversation_rated" << std::optional<qint64>(9) << none << none << true
                                             << rated << std::optional(QString::fromUtf8("★★★★★"));
        // A missing score is not treated as 0, which would give one star: the line has no stars
        // and its own wording.
        QTest::newRow("rated, score unreadable")
            << "conversation_rated" << noScore << none << none << true << "The visitor rated the conversation" << none;
        // The source decides here: with auto the name is left out, though the event carries Ana.
        QTest::newRow("requested automatically, named")
            << "rating_request" << noScore << std::optional(QStringLiteral("auto"))
            << std::optional(QStringLiteral("Ana")) << true << askedNoName << none;
        QTest::newRow("requested by an agent") << "rating_request" << noScore << std::optional(QStringLiteral("agent"))
                                               << std::optional(QStringLiteral("  Ana Lima \n")) << true
                                               << "Ana Lima asked the visitor to rate this chat" << none;
        // A missing source does not hide the name, so the request is credited to Bo.
        QTest::newRow("requested, no source")
            << "rating_request" << noScore << none << std::optional(QStringLiteral("Bo")) << true
            << "Bo asked the visitor to rate this chat" << none;
        // Three spaces trim to nothing, so the wording is the one used without a name.
        QTest::newRow("requested, blank name") << "rating_request" << noScore << std::optional(QStringLiteral("agent"))
                                               << std::optional(QStringLiteral("   ")) << true << askedNoName << none;
        QTest::newRow("card dismissed") << "rating_card_dismissed" << noScore << none << none << true
                                        << "Visitor chose to keep chatting (not rated)" << none;
        QTest::newRow("agent joined") << "agent_joined" << noScore << none << std::optional(QStringLiteral("Ana"))
                                      << false << QString() << none;
        QTest::newRow("agent transferred")
            << "agent_transferred" << noScore << none << none << false << QString() << none;
        QTest::newRow("unknown kind") << "merged" << noScore << none << none << false << QString() << none;
    }

    void lines()
    {
        QFETCH(QString, kind);
        QFETCH(std::optional<qint64>, score);
        QFETCH(std::optional<QString>, source);
        QFETCH(std::optional<QString>, agentName);
        QFETCH(bool, hasLine);
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, stars);

        SystemEvent event;
        event.kind = SystemEvent::Kind(kind);
        event.score = score;
        if (source)
            event.source = SystemEvent::RatingRequestSource(*source);
        event.agentName = agentName;

        const auto line = SystemEventLine::of(event);
        // QCOMPARE returns from the function when it fails, so past this point the line is present
        // exactly when the row expects it. The text and stars of a row with hasLine false are
        // never compared.
        QCOMPARE(line.has_value(), hasLine);
        if (line)
            QCOMPARE(*line, (SystemEventLine{text, stars}));
    }
};

static const Kestrio::Testing::Registration<TstSystemEventLine> registeredSystemEventLine{"SystemEventLine"};
#include "tst_SystemEventLine.moc"
