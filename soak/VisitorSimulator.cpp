#include "VisitorSimulator.h"

#include "ConversationStore.h"
#include "RealtimeHub.h"
#include "StandInServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace Kestrio::Soak {

namespace {

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

const QStringList visitorLines{
    QStringLiteral("Is anyone there?"),
    QStringLiteral("My parcel still says in transit."),
    QStringLiteral("Can I change the delivery address?"),
    QStringLiteral("Thanks, that helps."),
    QStringLiteral("The tracking link does not open."),
    QStringLiteral("Could you check again please?"),
};

//! How many of the last messages a visitor looks through for the agent's replies to read.
constexpr qsizetype readWindow = 5;

} // namespace

// The server is held by reference and must outlive this object.
VisitorSimulator::VisitorSimulator(StandIn::StandInServer &server, QString workspaceId, QString agentId,
                                   QStringList conversationIds, std::uint64_t seed, double eventsPerSecond)
    : m_server(server), m_workspaceId(std::move(workspaceId)), m_agentId(std::move(agentId)),
      m_conversationIds(std::move(conversationIds)), m_random(seed, 1), m_eventsPerSecond(eventsPerSecond)
{
}

// Equals the number of events handled so far, because an event is counted once under the kind it
// ended as.
int VisitorSimulator::total() const
{
    int sum = 0;
    for (const int count : m_counts)
        sum += count;
    return sum;
}

void VisitorSimulator::tick(std::chrono::milliseconds tick)
{
    // At 2.5 events per second, a 500 ms tick adds 1.25: one event goes out and 0.25 stays. The
    // fourth such tick brings the balance to 2 and sends two.
    m_due += m_eventsPerSecond * std::chrono::duration<double>(tick).count();
    for (; m_due >= 1; m_due -= 1) {
        const QString &conversationId = m_random.pick(m_conversationIds);
        const double roll = m_random.unit();
        // A roll from 0.80 up tries to read; with no reply to read it becomes typing, so no event
        // is lost. A roll of 0.9 in a conversation the agent has not answered therefore types.
        if (roll < 0.35)
            writeMessage(conversationId);
        else if (roll < 0.80 || !readReplies(conversationId))
            type(conversationId, m_random.happens(0.3));
    }
}

void VisitorSimulator::writeMessage(const QString &conversationId)
{
    StandIn::ConversationStore &store = m_server.conversations();
    // The running number, shared by all conversations, keeps texts distinct when a line is picked
    // again, as in "Thanks, that helps. (7)".
    const QString content = m_random.pick(visitorLines) + QStringLiteral(" (%1)").arg(++m_messageNumber);
    store.addVisitorMessage(m_workspaceId, conversationId,
                            QJsonObject{{QStringLiteral("id"), store.nextMessageId()},
                                        {QStringLiteral("senderType"), QStringLiteral("CONTACT")},
                                        {QStringLiteral("contentType"), QStringLiteral("TEXT")},
                                        {QStringLiteral("content"), content},
                                        {QStringLiteral("attachments"), QJsonArray()},
                                        {QStringLiteral("isInternal"), false},
                                        {QStringLiteral("createdAt"), now()}});
    ++m_counts[QStringLiteral("message")];
}

void VisitorSimulator::type(const QString &conversationId, bool stopped)
{
    // Typing is only announced on the hub; nothing is written to the store here.
    m_server.realtime().send(
        m_workspaceId,
        QJsonObject{{QStringLiteral("type"), stopped ? QStringLiteral("typing:stop") : QStringLiteral("typing")},
                    {QStringLiteral("data"),
                     QJsonObject{{QStringLiteral("conversationId"), conversationId},
                                 {QStringLiteral("contactId"), contactId(conversationId)},
                                 {QStringLiteral("assignedAgentId"), m_agentId}}}});
    ++m_counts[stopped ? QStringLiteral("typing stop") : QStringLiteral("typing")];
}

bool VisitorSimulator::readReplies(const QString &conversationId)
{
    const StandIn::ConversationStore::Conversation *conversation
        = m_server.conversations().conversation(m_workspaceId, conversationId);
    if (!conversation)
        return false;
    QJsonArray read;
    // With 12 messages the window starts at index 7; with 3 the subtraction gives -2, which the
    // maximum lifts to 0, so all are looked at.
    for (const QJsonObject &message :
         conversation->messages.mid(std::max<qsizetype>(0, conversation->messages.size() - readWindow))) {
        // Internal notes are left out. Nothing remembers earlier receipts, so a reply still in the
        // window can be reported as read again.
        if (message.value(u"senderType").toString() == u"AGENT" && !message.value(u"isInternal").toBool())
            read.append(message.value(u"id"));
    }
    // Leaves before anything is sent or counted, which lets the tick use the event for typing
    // instead.
    if (read.isEmpty())
        return false;
    m_server.realtime().conversationRead(
        m_workspaceId, conversationId,
        QJsonObject{{QStringLiteral("messageIds"), read}, {QStringLiteral("readAt"), now()}});
    ++m_counts[QStringLiteral("read receipt")];
    return true;
}

QString VisitorSimulator::contactId(const QString &conversationId) const
{
    const StandIn::ConversationStore::Conversation *conversation
        = m_server.conversations().conversation(m_workspaceId, conversationId);
    // An unknown conversation gives an empty id.
    return conversation ? conversation->visitor.value(u"id").toString() : QString();
}

} // namespace Kestrio::Soak
