/*
 * Plays the server side of a realtime WebSocket: it issues tokens, admits sockets that present
 * one, and pushes event frames to the connections of a workspace. An admitted socket is owned by
 * its entry in the connection list, where "subscribe" messages set the filter that wants applies
 * to each frame. The store-style events at the end build frames and pass them to send. Sockets
 * leave the list by disconnecting themselves or through dropAll and closeAll, which cut the hub's
 * signal connections first.
 */
#include "RealtimeHub.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>

namespace StandIn {

namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject frame(const QString &type, const QJsonObject &data)
{
    return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("data"), data}};
}

} // namespace

RealtimeHub::RealtimeHub(QObject *parent) : QObject(parent)
{
}

RealtimeHub::~RealtimeHub()
{
    // Done while the members still exist: dropAll cuts the signal connections, so no socket calls
    // back into a hub that is being destroyed.
    dropAll();
}

// The token carries the workspace and agent, which accept later copies into the connection. accept
// does not remove the grant, so a client can reconnect with the same token until it expires.
QString RealtimeHub::issueToken(const QString &workspaceId, const QString &agentId)
{
    QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_grants.insert(token, Grant{workspaceId, agentId, QDateTime::currentDateTimeUtc().addSecs(tokenLifetime)});
    return token;
}

// Each call uses up one planned refusal: with a count of 2, two calls return true and the third
// returns false.
bool RealtimeHub::takeTokenRefusal()
{
    if (m_refusedTokenRequests <= 0)
        return false;
    --m_refusedTokenRequests;
    return true;
}

// Expiry is checked only in accept, so connections that are already open stay open.
void RealtimeHub::expireTokens()
{
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-1);
    for (Grant &grant : m_grants)
        grant.expiresAt = past;
}

void RealtimeHub::accept(std::unique_ptr<QWebSocket> socket)
{
    const QString token = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("token"));
    const auto grant = m_grants.constFind(token);
    if (token.isEmpty() || grant == m_grants.constEnd() || grant->expiresAt <= QDateTime::currentDateTimeUtc()) {
        letClose(std::move(socket), QWebSocketProtocol::CloseCodePolicyViolated,
                 QStringLiteral("unknown or expired token"));
        return;
    }
    // The pointer is taken before ownership moves into the list; the handlers use it to find their
    // connection again.
    QWebSocket *raw = socket.get();
    // Both connections name the hub as receiver, which is what lets disconnect(this) cut them in
    // dropAll and closeAll.
    connect(raw, &QWebSocket::textMessageReceived, this, [this, raw](const QString &text) { received(raw, text); });
    connect(raw, &QWebSocket::disconnected, this, [this, raw] { forget(raw); });
    m_connections.push_back(Connection{.socket = std::move(socket),
                                       .workspaceId = grant->workspaceId,
                                       .agentId = grant->agentId,
                                       .activeConversationId = std::nullopt});
    raw->sendTextMessage(compact(frame(
        QStringLiteral("connected"),
        QJsonObject{{QStringLiteral("userId"), grant->agentId},
                    {QStringLiteral("channels"), QJsonArray{QStringLiteral("workspace:") + grant->workspaceId}}})));
    // Emitted last, when the connection is listed and greeted and the grant iterator is no longer
    // needed, so a slot may issue tokens or send text.
    emit connected();
}

void RealtimeHub::received(QWebSocket *socket, const QString &text)
{
    Connection *connection = connectionOf(socket);
    if (!connection)
        return;
    // Text that is not a JSON object yields an empty object and so an empty type, which matches no
    // branch and is ignored.
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = object.value(QStringLiteral("type")).toString();
    if (type == QStringLiteral("ping")) {
        socket->sendTextMessage(compact(QJsonObject{{QStringLiteral("type"), QStringLiteral("pong")}}));
    } else if (type == QStringLiteral("subscribe")) {
        const QJsonObject data = object.value(QStringLiteral("data")).toObject();
        // Anything but "all", a missing scope included, counts as "mine".
        connection->scope = data.value(QStringLiteral("scope")).toString() == QStringLiteral("all")
            ? QStringLiteral("all")
            : QStringLiteral("mine");
        // A subscription replaces the former one whole: leaving out the active conversation clears
        // it, and leaving out "includeInternal" turns it off. The reply shows the values as
        // applied, with null for no active conversation.
        const QJsonValue active = data.value(QStringLiteral("activeConversationId"));
        connection->activeConversationId = active.isString() ? std::optional(active.toString()) : std::nullopt;
        connection->includeInternal = data.value(QStringLiteral("includeInternal")).toBool();
        QJsonObject applied{{QStringLiteral("scope"), connection->scope},
                            {QStringLiteral("includeInternal"), connection->includeInternal}};
        applied.insert(QStringLiteral("activeConversationId"),
                       connection->activeConversationId ? QJsonValue(*connection->activeConversationId)
                                                        : QJsonValue(QJsonValue::Null));
        socket->sendTextMessage(compact(frame(QStringLiteral("subscribed"), applied)));
        emit subscribed();
    }
}

// Decides in order: the active conversation always passes, then unwanted internal messages are
// dropped, then the scope is applied. An internal message in the active conversation is therefore
// delivered even without "includeInternal".
bool RealtimeHub::wants(const Connection &connection, const QJsonObject &frame)
{
    const QString type = frame.value(QStringLiteral("type")).toString();
    const QJsonObject data = frame.value(QStringLiteral("data")).toObject();
    // An updated conversation carries its own id as "id"; the other frames name theirs in
    // "conversationId".
    const QJsonValue conversation = data.value(
        type == QStringLiteral("conversation:updated") ? QStringLiteral("id") : QStringLiteral("conversationId"));
    if (connection.activeConversationId && conversation.toString() == *connection.activeConversationId)
        return true;
    if (type == QStringLiteral("message:new") && data.value(QStringLiteral("isInternal")).toBool()
        && !connection.includeInternal)
        return false;
    // A frame without an assigned agent, or with null, goes to everyone. With scope "mine", agent
    // "a1" misses a frame assigned to "a2" but gets one that is unassigned.
    const QJsonValue assigned = data.value(QStringLiteral("assignedAgentId"));
    return connection.scope == QStringLiteral("all") || !assigned.isString()
        || assigned.toString() == connection.agentId;
}

void RealtimeHub::send(const QString &workspaceId, const QJsonObject &frame)
{
    const QString text = compact(frame);
    for (const Connection &connection : m_connections) {
        if (connection.workspaceId == workspaceId && wants(connection, frame))
            connection.socket->sendTextMessage(text);
    }
}

// Bypasses both the filter and the JSON encoding, so even text that is no valid frame reaches
// every connection of the workspace.
void RealtimeHub::injectText(const QString &workspaceId, const QString &text)
{
    for (const Connection &connection : m_connections) {
        if (connection.workspaceId == workspaceId)
            connection.socket->sendTextMessage(text);
    }
}

void RealtimeHub::sendUnauthorized(const QString &workspaceId)
{
    // The frame names no conversation and no assigned agent, so wants lets it through to all
    // connections of the workspace.
    send(workspaceId,
         frame(QStringLiteral("error"),
               QJsonObject{{QStringLiteral("code"), QStringLiteral("unauthorized")},
                           {QStringLiteral("message"), QStringLiteral("The socket token expired.")}}));
}

void RealtimeHub::dropAll()
{
    // The list is emptied before any socket is touched, so nothing can change it during the loop.
    // The sockets are deleted when the local list goes out of scope.
    std::vector<Connection> dropped = std::move(m_connections);
    m_connections.clear();
    for (const Connection &connection : dropped) {
        // Must come before abort, which can emit disconnected at once and would otherwise call
        // forget.
        connection.socket->disconnect(this);
        connection.socket->abort();
    }
}

// Unlike dropAll, this sends a close code and reason; letClose then keeps each socket alive until
// the closing is done.
void RealtimeHub::closeAll(QWebSocketProtocol::CloseCode code, const QString &reason)
{
    std::vector<Connection> closing = std::move(m_connections);
    m_connections.clear();
    for (Connection &connection : closing) {
        connection.socket->disconnect(this);
        letClose(std::move(connection.socket), code, reason);
    }
}

void RealtimeHub::letClose(std::unique_ptr<QWebSocket> socket, QWebSocketProtocol::CloseCode code,
                           const QString &reason)
{
    socket->close(code, reason);
    // Closing takes a round trip.
    QWebSocket *closing = socket.release();
    // With the owning pointer released, the hub becomes the parent: the socket is deleted once it
    // disconnects, or with the hub if that goes first.
    closing->setParent(this);
    connect(closing, &QWebSocket::disconnected, closing, &QObject::deleteLater);
}

void RealtimeHub::messageAdded(const QString &workspaceId, const QString &conversationId, const QJsonObject &message)
{
    QJsonObject data = message;
    // Added to a copy of the message, because wants compares this id with the active conversation.
    data.insert(QStringLiteral("conversationId"), conversationId);
    send(workspaceId, frame(QStringLiteral("message:new"), data));
}

void RealtimeHub::messageDeleted(const QString &workspaceId, const QString &conversationId, const QString &messageId)
{
    send(workspaceId,
         frame(QStringLiteral("message:deleted"),
               QJsonObject{{QStringLiteral("id"), messageId}, {QStringLiteral("conversationId"), conversationId}}));
}

void RealtimeHub::conversationUpdated(const QString &workspaceId, const QString &conversationId,
                                      const QJsonObject &changes)
{
    QJsonObject data{{QStringLiteral("id"), conversationId}};
    // Only these keys are passed on, and only if they are among the changes. An agent set to null
    // is sent as null, while an unchanged one is absent; in both cases wants treats the frame as
    // unassigned.
    for (const QString &key :
         {QStringLiteral("status"), QStringLiteral("assignedAgentId"), QStringLiteral("aiHandling")}) {
        if (changes.contains(key))
            data.insert(key, changes.value(key));
    }
    send(workspaceId, frame(QStringLiteral("conversation:updated"), data));
}

void RealtimeHub::conversationRead(const QString &workspaceId, const QString &conversationId, const QJsonObject &read)
{
    send(workspaceId,
         frame(QStringLiteral("conversation:read"),
               QJsonObject{{QStringLiteral("conversationId"), conversationId},
                           {QStringLiteral("messageIds"), read.value(QStringLiteral("messageIds"))},
                           {QStringLiteral("readAt"), read.value(QStringLiteral("readAt"))}}));
}

// The result points into the connection list, so it is valid only until a connection is added or
// removed.
RealtimeHub::Connection *RealtimeHub::connectionOf(QWebSocket *socket)
{
    const auto found = std::find_if(m_connections.begin(), m_connections.end(), [socket](const Connection &connection) {
        return connection.socket.get() == socket;
    });
    return found == m_connections.end() ? nullptr : &*found;
}

// Ownership is released before the entry is erased; erasing it first would delete the socket on
// the spot.
void RealtimeHub::forget(QWebSocket *socket)
{
    const auto found = std::find_if(m_connections.begin(), m_connections.end(), [socket](const Connection &connection) {
        return connection.socket.get() == socket;
    });
    if (found == m_connections.end())
        return;
    // The socket is still inside its own signal: let the event loop delete it.
    found->socket.release()->deleteLater();
    m_connections.erase(found);
}

} // namespace StandIn
