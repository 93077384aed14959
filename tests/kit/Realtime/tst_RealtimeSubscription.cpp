/*
 * Checks three things about a RealtimeSubscription: the JSON text it sends to subscribe, the scope
 * it reads from a text, and the events it lets through for a given agent. Two of the tests are
 * table-driven: a slot ending in _data fills named columns, and Qt Test runs the slot without that
 * ending once per row, where QFETCH reads the columns back. The helpers build events that differ
 * in the fields the filter rows are about.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Realtime/RealtimeEvent.h"
#include "QuorvelKit/Realtime/RealtimeSubscription.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using E = RealtimeEvent;
using Scope = RealtimeSubscription::Scope;

// QTest::addColumn and QFETCH carry column values by their meta type, so QMetaType has to know
// this type.
Q_DECLARE_METATYPE(Quorvel::RealtimeSubscription)

namespace {

// The parameters are the values the filter rows vary: conversation, assignee and whether the
// message is a note. The rest is filler that no row sets for itself.
RealtimeMessage messageIn(const QString &conversationId, std::optional<QString> assignedAgentId, bool internal)
{
    return RealtimeMessage{.id = u"m1"_s,
                           .conversationId = conversationId,
                           .senderType = MessageSenderType(MessageSenderType::contact),
                           .senderId = std::nullopt,
                           .content = std::nullopt,
                           .contentType = MessageContentType(MessageContentType::text),
                           .attachments = {},
                           .isInternal = internal,
                           .autoKind = std::nullopt,
                           .createdAt = QDateTime::currentDateTimeUtc(),
                           .contactName = std::nullopt,
                           .inboxId = std::nullopt,
                           .assignedAgentId = std::move(assignedAgentId),
                           .quotedMessage = std::nullopt};
}

E typing(const QString &conversationId, std::optional<QString> assignedAgentId)
{
    return {E::Typing{TypingEventData{conversationId, u"v1"_s, std::nullopt, std::move(assignedAgentId)}}};
}

} // namespace

// Qt Test finds the private slots through the meta-object, whose code comes from the .moc file
// included at the end.
class TstRealtimeSubscription : public QObject {
    Q_OBJECT

private slots:
    void writesTheSubscribeFrame_data()
    {
        QTest::addColumn<RealtimeSubscription>("subscription");
        QTest::addColumn<QString>("frame");

        QTest::newRow("default")
            << RealtimeSubscription{}
            << uR"({"type":"subscribe","data":{"scope":"mine","activeConversationId":null,"includeInternal":false}})"_s;
        QTest::newRow("all, open conversation, notes")
            << RealtimeSubscription{Scope::all, u"conv-7"_s, true}
            << uR"({"type":"subscribe","data":{"scope":"all","activeConversationId":"conv-7","includeInternal":true}})"_s;
        // The id is five characters: a, quote, b, backslash, c. JSON puts a backslash before the
        // quote and before the backslash, so seven characters stand for it in the frame.
        QTest::newRow("id with a quote and a backslash")
            << RealtimeSubscription{Scope::mine, u"a\"b\\c"_s, false}
            << u"{\"type\":\"subscribe\",\"data\":{\"scope\":\"mine\",\"activeConversationId\":\"a\\\"b\\\\c\",\"includeInternal\":false}}"_s;
        // The line break must become a backslash and an n, while é is written as itself and not as
        // a numeric escape.
        QTest::newRow("id with a line break and non-ASCII")
            << RealtimeSubscription{Scope::mine, u"é\n1"_s, false}
            << u"{\"type\":\"subscribe\",\"data\":{\"scope\":\"mine\",\"activeConversationId\":\"é\\n1\",\"includeInternal\":false}}"_s;
    }

    void writesTheSubscribeFrame()
    {
        QFETCH(RealtimeSubscription, subscription);
        QFETCH(QString, frame);
        QCOMPARE(subscription.subscribeFrame(), frame);
        // Whatever the id holds, a server reads back the same value.
        const QJsonObject data = QJsonDocument::fromJson(frame.toUtf8()).object().value(u"data").toObject();
        // With no open conversation the key must still be there, holding null. A missing key would
        // read as Undefined, which is not equal to Null, and fail here.
        QCOMPARE(data.value(u"activeConversationId"),
                 subscription.activeConversationId ? QJsonValue(*subscription.activeConversationId)
                                                   : QJsonValue(QJsonValue::Null));
    }

    void scopeComesFromItsExactText()
    {
        QCOMPARE(RealtimeSubscription::scopeFromRawValue(u"mine"), Scope::mine);
        // Only the exact lower-case text gives mine. Another case, empty text and an unknown name
        // fall back to all, without an error.
        for (const QString &text : {u"Mine"_s, u""_s, u"all"_s, u"team"_s})
            QCOMPARE(RealtimeSubscription::scopeFromRawValue(text), Scope::all);
    }

    void filtersEvents_data()
    {
        QTest::addColumn<RealtimeSubscription>("subscription");
        QTest::addColumn<std::optional<QString>>("agentId");
        QTest::addColumn<RealtimeEvent>("event");
        QTest::addColumn<bool>("delivered");

        const RealtimeSubscription mine{Scope::mine, std::nullopt, false};
        const RealtimeSubscription mineOpen{Scope::mine, u"c-open"_s, false};
        const RealtimeSubscription all{Scope::all, std::nullopt, false};
        const RealtimeSubscription allNotes{Scope::all, std::nullopt, true};
        const std::optional<QString> me = u"me"_s;
        // Serves both as an unassigned conversation and, in the row with no agent known, as the
        // missing agent id.
        const std::optional<QString> nobody;

        QTest::newRow("presence always") << mine << me << E{E::PresenceChanged{u"v"_s, true}} << true;
        QTest::newRow("error always") << mine << me << E{E::ServerError{u"x"_s, {}}} << true;
        QTest::newRow("mine: my message") << mine << me << E{E::MessageNew{messageIn(u"c"_s, me, false)}} << true;
        QTest::newRow("mine: another's message")
            << mine << me << E{E::MessageNew{messageIn(u"c"_s, u"other"_s, false)}} << false;
        QTest::newRow("mine: unassigned message")
            << mine << me << E{E::MessageNew{messageIn(u"c"_s, nobody, false)}} << true;
        // Without an agent id nothing can be told to be another's, so even a message assigned to
        // someone passes under mine.
        QTest::newRow("mine: no agent known")
            << mine << nobody << E{E::MessageNew{messageIn(u"c"_s, u"other"_s, false)}} << true;
        QTest::newRow("all: another's message")
            << all << me << E{E::MessageNew{messageIn(u"c"_s, u"other"_s, false)}} << true;
        // The message is assigned to me, so the assignee would let it pass and the internal flag
        // alone holds it back.
        QTest::newRow("note without notes") << all << me << E{E::MessageNew{messageIn(u"c"_s, me, true)}} << false;
        QTest::newRow("note with notes") << allNotes << me << E{E::MessageNew{messageIn(u"c"_s, u"o"_s, true)}} << true;
        // The open conversation lifts both limits: the message belongs to another agent and is a
        // note, with notes turned off, and still it is delivered.
        QTest::newRow("another's note in the open conversation")
            << mineOpen << me << E{E::MessageNew{messageIn(u"c-open"_s, u"other"_s, true)}} << true;
        QTest::newRow("mine: another's typing") << mine << me << typing(u"c"_s, u"other"_s) << false;
        QTest::newRow("mine: unassigned typing") << mine << me << typing(u"c"_s, nobody) << true;
        QTest::newRow("mine: another's typing in the open conversation")
            << mineOpen << me << typing(u"c-open"_s, u"other"_s) << true;
        QTest::newRow("mine: another's typing stop")
            << mine << me << E{E::TypingStop{TypingEventData{u"c"_s, u"v"_s, std::nullopt, u"other"_s}}} << false;
        // The assignee here is an optional inside an optional, and passing an id sets both levels.
        // The next row spells out the type because a bare nullopt would leave the outer level
        // empty, which is not the same as unassigned.
        QTest::newRow("mine: another's conversation updated")
            << mine << me
            << E{E::ConversationUpdated{ConversationUpdatedData{u"c"_s, std::nullopt, u"other"_s, std::nullopt}}}
            << false;
        // Unassigned is news for "mine": the conversation may be one the agent can now take.
        QTest::newRow("mine: conversation unassigned")
            << mine << me
            << E{E::ConversationUpdated{ConversationUpdatedData{
                   u"c"_s, std::nullopt, std::optional<std::optional<QString>>(std::nullopt), std::nullopt}}}
            << true;
        // A deletion holds two ids and no assignee, so mine has nothing to filter on.
        QTest::newRow("mine: deletion passes") << mine << me << E{E::MessageDeleted{u"m"_s, u"c"_s}} << true;
    }

    void filtersEvents()
    {
        QFETCH(RealtimeSubscription, subscription);
        QFETCH(std::optional<QString>, agentId);
        QFETCH(RealtimeEvent, event);
        QFETCH(bool, delivered);
        QCOMPARE(subscription.shouldDeliver(event, agentId), delivered);
    }
};

static const Kestrio::Testing::Registration<TstRealtimeSubscription> registeredRealtimeSubscription{
    "RealtimeSubscription"};
#include "tst_RealtimeSubscription.moc"
