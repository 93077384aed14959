/*
 * Plays an AI reply into a conversation on request. The body is checked first, then the start,
 * delta and end frames go to the workspace through the hub, and a reply that was not aborted is
 * stored as a message. Frames and message carry the same message id, which ties the stream to what
 * is stored. The handler returns an empty string on success and otherwise the reason for refusing.
 */
#include "AIStreamRoutes.h"

#include "ConversationStore.h"
#include "HttpJson.h"
#include "RealtimeHub.h"
#include "TestRoutes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace StandIn {

namespace {

constexpr qsizetype pieces = 4;

QJsonObject aiStreamFrame(const QString &type, const QJsonObject &data)
{
    return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("data"), data}};
}

//! A small-talk answer: the trace the streamed reply's message carries.
QJsonObject streamedTrace()
{
    // Fixed values, the same for every reply; none of them is worked out from the text.
    return QJsonObject{
        {QStringLiteral("v"), 1},
        {QStringLiteral("steps"), QJsonArray{QStringLiteral("classify"), QStringLiteral("generate")}},
        {QStringLiteral("knowledgeMode"), QStringLiteral("none")},
        {QStringLiteral("supportState"), QStringLiteral("greeting")},
        {QStringLiteral("retrieval"),
         QJsonObject{{QStringLiteral("ran"), false}, {QStringLiteral("skipped"), QStringLiteral("small_talk")}}},
        {QStringLiteral("model"),
         QJsonObject{{QStringLiteral("name"), QStringLiteral("helper-large")},
                     {QStringLiteral("source"), QStringLiteral("llm")},
                     {QStringLiteral("inputTokens"), 640},
                     {QStringLiteral("outputTokens"), 48}}},
    };
}

} // namespace

AIStreamRoutes::AIStreamRoutes(ConversationStore &conversations, RealtimeHub &hub)
    : m_conversations(conversations), m_hub(hub)
{
}

void AIStreamRoutes::addTo(QHttpServer &http)
{
    // The handler captures this object, which must therefore outlive the server's use of the
    // route.
    addTestControl(http, QStringLiteral("/test/realtime/ai-stream"),
                   [this](const QJsonObject &body) { return stream(body); });
}

QString AIStreamRoutes::stream(const QJsonObject &body)
{
    const QJsonValue workspaceId = body.value(u"workspaceId");
    const QJsonValue conversationId = body.value(u"conversationId");
    const QJsonValue text = body.value(u"text");
    const QJsonValue aborted = body.value(u"aborted");
    // Leaving "aborted" out is fine, but a JSON null is neither undefined nor a bool and is
    // refused.
    if (!workspaceId.isString() || !conversationId.isString() || !text.isString() || text.toString().isEmpty()
        || !(aborted.isUndefined() || aborted.isBool()))
        return QStringLiteral("Give a workspaceId, a conversationId, a non-empty text and, optionally, aborted.");
    const QString workspace = workspaceId.toString();
    const QString conversation = conversationId.toString();
    // Checked before an id is taken or a frame sent, so a refused request leaves no trace in the
    // conversation.
    if (!m_conversations.conversation(workspace, conversation))
        return QStringLiteral("No such conversation.");

    const QString messageId = m_conversations.nextMessageId();
    const QString reply = text.toString();
    const QJsonObject names{{QStringLiteral("conversationId"), conversation}, {QStringLiteral("messageId"), messageId}};
    // Taken once, so the start frame and the stored message agree on the creation time.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonObject start = names;
    start.insert(QStringLiteral("createdAt"), HttpJson::isoText(now));
    m_hub.send(workspace, aiStreamFrame(QStringLiteral("ai:stream:start"), start));
    // Rounds up so that four pieces are the most there can be: 10 characters give a step of 3 and
    // pieces of 3, 3, 3 and 1. Short texts give fewer: 5 characters give 2, 2 and 1, and 2
    // characters never reach a third piece.
    const qsizetype step = std::max<qsizetype>(1, (reply.size() + pieces - 1) / pieces);
    // "abcdefghij" goes out as "abc", "def", "abcdefghi" and "j", so a client that merely appends
    // each delta would show the beginning twice.
    for (qsizetype from = 0, piece = 0; from < reply.size(); from += step, ++piece) {
        QJsonObject delta = names;
        // The third piece comes as the whole reply so far, as servers sometimes send it.
        delta.insert(QStringLiteral("delta"), piece == 2 ? reply.left(from + step) : reply.mid(from, step));
        m_hub.send(workspace, aiStreamFrame(QStringLiteral("ai:stream:delta"), delta));
    }
    // The end frame has either the aborted flag or the full content, never both.
    QJsonObject end = names;
    if (aborted.toBool())
        end.insert(QStringLiteral("aborted"), true);
    else
        end.insert(QStringLiteral("content"), reply);
    m_hub.send(workspace, aiStreamFrame(QStringLiteral("ai:stream:end"), end));
    // An aborted reply exists only as frames; its id is used up but no message is stored under it.
    if (aborted.toBool())
        return {};

    // Stored after the end frame and under the streamed id, so a client can replace the streamed
    // text with the message instead of showing both.
    const QJsonObject message{{QStringLiteral("id"), messageId},
                              {QStringLiteral("senderType"), QStringLiteral("AI")},
                              {QStringLiteral("content"), reply},
                              {QStringLiteral("contentType"), QStringLiteral("TEXT")},
                              {QStringLiteral("attachments"), QJsonArray()},
                              {QStringLiteral("isInternal"), false},
                              {QStringLiteral("createdAt"), HttpJson::isoText(now)},
                              {QStringLiteral("metadata"), QJsonObject{{QStringLiteral("aiTrace"), streamedTrace()}}}};
    m_conversations.addMessage(workspace, conversation, message);
    return {};
}

} // namespace StandIn
