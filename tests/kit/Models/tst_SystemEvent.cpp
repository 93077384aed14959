/*
 * Checks how the JSON content of a message is read as a system event, and which faults cost the
 * whole event and which only one member. Messages are built by eventMessageOf and read by
 * systemEvent(), which gives a value only for the content type SYSTEM_EVENT and a JSON object with
 * a string as its kind. An unfamiliar kind still gives an event that keeps its text. The parsed
 * object stays beside the typed members as raw: it counts when events are compared, but is not
 * written when they are encoded.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Models/SystemEvent.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// The content is optional because a message without content is a case of its own. The sender is
// fixed to system, so results depend on the content type and the content.
Message eventMessageOf(const QString &contentType, const std::optional<QString> &content)
{
    return Message{.id = u"m"_s,
                   .senderType = MessageSenderType(MessageSenderType::system),
                   .senderId = std::nullopt,
                   .content = content,
                   .contentType = MessageContentType(contentType),
                   .attachments = {},
                   .isInternal = false,
                   .autoKind = std::nullopt,
                   .createdAt = utc(2026, 1, 1),
                   .readAt = std::nullopt,
                   .quotedMessage = std::nullopt,
                   .transcripts = std::nullopt};
}

} // namespace

class TstSystemEvent : public QObject {
    Q_OBJECT

private slots:
    void readsAnEvent()
    {
        const auto event = eventMessageOf(u"SYSTEM_EVENT"_s, uR"({"kind":"agent_joined"})"_s).systemEvent();
        // A failed QVERIFY leaves the slot, so the lines below never read an empty optional.
        QVERIFY(event);
        QVERIFY(event->kind == SystemEvent::Kind::agentJoined);
        QCOMPARE(event->agentName, std::nullopt);
        QCOMPARE(event->score, std::nullopt);
        QCOMPARE(event->source, std::nullopt);
        // Compared as JSON values, so spacing and key order play no part.
        QCOMPARE(event->raw->toJson(), QJsonValue(jsonObject(R"({"kind":"agent_joined"})")));
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("kind"); // -1: unknown
        QTest::newRow("agent_joined") << u"agent_joined"_s << int(SystemEvent::Kind::agentJoined);
        QTest::newRow("agent_transferred") << u"agent_transferred"_s << int(SystemEvent::Kind::agentTransferred);
        QTest::newRow("visitor_ended") << u"visitor_ended"_s << int(SystemEvent::Kind::visitorEnded);
        QTest::newRow("conversation_rated") << u"conversation_rated"_s << int(SystemEvent::Kind::conversationRated);
        QTest::newRow("rating_request") << u"rating_request"_s << int(SystemEvent::Kind::ratingRequest);
        QTest::newRow("rating_card_dismissed")
            << u"rating_card_dismissed"_s << int(SystemEvent::Kind::ratingCardDismissed);
        // Unfamiliar texts do not fail: known() is empty, while rawValue() still gives
        // "tag_added". Case counts, so "AGENT_JOINED" ends the same way.
        QTest::newRow("unknown") << u"tag_added"_s << -1;
        QTest::newRow("upper case") << u"AGENT_JOINED"_s << -1;
    }
    void kinds()
    {
        QFETCH(QString, raw);
        QFETCH(int, kind);
        // Builds the content with QJsonDocument, so the kind is quoted and escaped correctly
        // whatever text a row holds.
        const auto event = eventMessageOf(u"SYSTEM_EVENT"_s,
                                          QString::fromUtf8(QJsonDocument(QJsonObject{{u"kind"_s, raw}}).toJson()))
                               .systemEvent();
        QVERIFY(event);
        const std::optional<SystemEvent::Kind::Known> known = event->kind.known();
        QCOMPARE(known ? int(*known) : -1, kind);
        QCOMPARE(event->kind.rawValue(), raw);
    }

    void membersThatDoNotReadAreEmptied()
    {
        // The score is a string and the source a number, so each is emptied while the event and
        // the agent's name survive. The name itself is treated more strictly: a number there costs
        // the whole event, as the first row of unreadableEventsGiveNone shows.
        const auto event
            = eventMessageOf(u"SYSTEM_EVENT"_s,
                             uR"({"kind": "rating_request", "score": "5", "source": 2, "agentName": "Mira"})"_s)
                  .systemEvent();
        QVERIFY(event);
        QCOMPARE(event->score, std::nullopt);
        QCOMPARE(event->source, std::nullopt);
        QCOMPARE(event->agentName, u"Mira"_s);
        const auto rated
            = eventMessageOf(u"SYSTEM_EVENT"_s, uR"({"kind": "conversation_rated", "score": 4, "source": "auto"})"_s)
                  .systemEvent();
        QCOMPARE(rated->score, 4);
        // The text "auto" stands for the enumerator automatic, so the two names differ.
        QVERIFY(rated->source == SystemEvent::RatingRequestSource::automatic);
    }

    void unreadableEventsGiveNone_data()
    {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("content");
        // Tells missing content from empty content, which the QString column alone would leave
        // open.
        QTest::addColumn<bool>("hasContent");
        QTest::newRow("agentName a number")
            << u"SYSTEM_EVENT"_s << uR"({"kind": "agent_joined", "agentName": 3})"_s << true;
        QTest::newRow("not JSON") << u"SYSTEM_EVENT"_s << u"agent joined"_s << true;
        // Valid JSON is not enough: the top level must be an object, even if the array holds a
        // good event.
        QTest::newRow("an array") << u"SYSTEM_EVENT"_s << uR"([{"kind": "agent_joined"}])"_s << true;
        QTest::newRow("no kind") << u"SYSTEM_EVENT"_s << uR"({"agentName": "Mira"})"_s << true;
        QTest::newRow("kind a number") << u"SYSTEM_EVENT"_s << uR"({"kind": 1})"_s << true;
        QTest::newRow("no content") << u"SYSTEM_EVENT"_s << QString() << false;
        // The content would read as an event; only the content type rules it out.
        QTest::newRow("a text message") << u"TEXT"_s << uR"({"kind": "agent_joined"})"_s << true;
    }
    void unreadableEventsGiveNone()
    {
        QFETCH(QString, contentType);
        QFETCH(QString, content);
        QFETCH(bool, hasContent);
        QCOMPARE(eventMessageOf(contentType, hasContent ? std::optional(content) : std::nullopt).systemEvent(),
                 std::nullopt);
    }

    void isNotSystemEvent()
    {
        // Decided by the content type alone. Event JSON in a text message changes nothing, and a
        // SYSTEM_EVENT without content still counts as a system event although systemEvent() gives
        // none for it.
        QVERIFY(eventMessageOf(u"TEXT"_s, uR"({"kind": "agent_joined"})"_s).isNotSystemEvent());
        QVERIFY(eventMessageOf(u"CARD"_s, std::nullopt).isNotSystemEvent());
        QVERIFY(!eventMessageOf(u"SYSTEM_EVENT"_s, std::nullopt).isNotSystemEvent());
    }

    void anExtraKeyMakesEventsDiffer()
    {
        // The kinds are equal, so the key "at", which only raw holds, is what makes the events
        // differ.
        const auto plain = eventMessageOf(u"SYSTEM_EVENT"_s, uR"({"kind": "visitor_ended"})"_s).systemEvent();
        const auto extra = eventMessageOf(u"SYSTEM_EVENT"_s, uR"({"kind": "visitor_ended", "at": 1})"_s).systemEvent();
        QVERIFY(!(plain == extra));
        QCOMPARE(plain->kind, extra->kind);
    }

    void encodingWritesNoRaw()
    {
        const auto event
            = eventMessageOf(u"SYSTEM_EVENT"_s, uR"({"kind": "rating_request", "agentName": "Mira", "x": 1})"_s)
                  .systemEvent();
        // Only typed members with a value are written: "x" is lost, and the absent score and
        // source leave no null behind.
        QCOMPARE(event->toJson(), jsonObject(R"({"kind": "rating_request", "agentName": "Mira"})"));
    }
};

static const Kestrio::Testing::Registration<TstSystemEvent> registeredSystemEvent{"SystemEvent"};
#include "tst_SystemEvent.moc"
