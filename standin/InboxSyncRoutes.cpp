/*
 * Lets a client catch up on inbox changes with a cursor. The store's signals feed a log in memory,
 * in which each entry has a rising serial number and names a conversation and perhaps a message,
 * but holds no content. A sync collects the ids logged after the client's cursor and reads their
 * present state from the store, so several changes to one conversation arrive as one row. The
 * answer's cursor is the newest serial, to be sent back as "since" next time. Changes made before
 * this object was connected are not in the log.
 */
#include "InboxSyncRoutes.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "HttpJson.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QSet>
#include <QUrlQuery>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

//! The message in the sync's form: it names its conversation and always says whether it is a note
//! and when it last changed.
QJsonObject syncedMessageJson(QJsonObject message, const QString &conversationId)
{
    message.insert(QStringLiteral("conversationId"), conversationId);
    // A value that is not a boolean is replaced as well as a missing one. The message is a copy,
    // so the store's own stays as it was.
    if (!message.value(u"isInternal").isBool())
        message.insert(QStringLiteral("isInternal"), false);
    if (!message.contains(u"updatedAt"))
        message.insert(QStringLiteral("updatedAt"), message.value(u"createdAt"));
    return message;
}

} // namespace

InboxSyncRoutes::InboxSyncRoutes(ConversationStore &store, const AgentSessions &sessions, QObject *parent)
    : QObject(parent), m_store(store), m_sessions(sessions)
{
    connect(&store, &ConversationStore::messageAdded, this,
            [this](const QString &workspaceId, const QString &conversationId, const QJsonObject &message) {
                note(workspaceId, conversationId, message.value(u"id").toString());
            });
    // A deleted message has no content left to send, so only its conversation is noted, and the
    // client gets that conversation's new summary.
    connect(&store, &ConversationStore::messageDeleted, this,
            [this](const QString &workspaceId, const QString &conversationId, const QString &) {
                note(workspaceId, conversationId, std::nullopt);
            });
    connect(&store, &ConversationStore::conversationUpdated, this,
            [this](const QString &workspaceId, const QString &conversationId, const QJsonObject &) {
                note(workspaceId, conversationId, std::nullopt);
            });
}

void InboxSyncRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/api/v1/inbox/sync"), QHttpServerRequest::Method::Get,
               [this](const QHttpServerRequest &request) { return sync(request); });
}

void InboxSyncRoutes::note(const QString &workspaceId, const QString &conversationId,
                           const std::optional<QString> &messageId)
{
    // The serial is raised before it is used, so no entry carries 0 and a "since" of 0 takes in
    // the whole log. All workspaces share the one sequence.
    m_changes.append(Change{++m_serial, workspaceId, conversationId, messageId});
}

QHttpServerResponse InboxSyncRoutes::sync(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const QUrlQuery query = request.query();
    // Recorded before the parameters are checked, so a request refused for its scope counts too,
    // while one without a session does not. A missing cursor is kept apart from an empty one.
    m_askedCursors.append(query.hasQueryItem(QStringLiteral("since"))
                              ? std::optional(query.queryItemValue(QStringLiteral("since"), QUrl::FullyDecoded))
                              : std::nullopt);
    const QString scope = query.queryItemValue(QStringLiteral("scope"));
    if (scope != u"mine" && scope != u"all")
        return HttpJson::errorResponse(StatusCode::BadRequest, QStringLiteral("validation_error"),
                                       QStringLiteral("Unknown scope."),
                                       QJsonObject{{QStringLiteral("field"), QStringLiteral("scope")}});
    quint64 since = 0;
    bool truncated = false;
    if (query.hasQueryItem(QStringLiteral("since"))) {
        bool number = false;
        since = query.queryItemValue(QStringLiteral("since")).toULongLong(&number);
        // A cursor that is not a number or lies ahead of the log cannot be continued from, so the
        // client gets the log from its start and is told so by "truncated". At serial 7, "since=9"
        // does this, while "since=7" simply yields no changes. Without a cursor the log is also
        // read from its start, but "truncated" stays false.
        if (!number || since > m_serial) {
            since = 0;
            truncated = true;
        }
    }

    QStringList conversationIds;
    QStringList messageIds;
    QHash<QString, QString> conversationOfMessage;
    for (const Change &change : m_changes) {
        if (change.serial <= since || change.workspaceId != session->workspaceId)
            continue;
        // Each id is kept once, at the place of its first change: entries for c1, c2 and c1 again
        // give c1, c2.
        if (!conversationIds.contains(change.conversationId))
            conversationIds.append(change.conversationId);
        if (change.messageId && !messageIds.contains(*change.messageId)) {
            messageIds.append(*change.messageId);
            conversationOfMessage.insert(*change.messageId, change.conversationId);
        }
    }
    QJsonArray conversations;
    QSet<QString> included;
    for (const QString &id : std::as_const(conversationIds)) {
        const ConversationStore::Conversation *conversation = m_store.conversation(session->workspaceId, id);
        // The assignment is tested as it is now, not as it was when the change was noted. Under
        // "mine", a conversation without an agent is left out.
        if (!conversation || (scope == u"mine" && conversation->assignedAgentId != session->agentId))
            continue;
        conversations.append(ConversationStore::summaryJson(*conversation));
        included.insert(id);
    }
    QJsonArray messages;
    for (const QString &id : std::as_const(messageIds)) {
        const QString conversationId = conversationOfMessage.value(id);
        const ConversationStore::Conversation *conversation
            = m_store.conversation(session->workspaceId, conversationId);
        // A message is sent only along with its conversation, so the client can place each one it
        // receives.
        if (!conversation || !included.contains(conversationId))
            continue;
        // A message added and later deleted is still named in the log, but finds no match here and
        // so adds nothing.
        for (const QJsonObject &message : conversation->messages) {
            if (message.value(u"id").toString() == id)
                messages.append(syncedMessageJson(message, conversationId));
        }
    }
    // Everything found goes into this one answer, so "hasMore" is false. The cursor also passes
    // entries of other workspaces and those the scope left out, and may rise though both lists are
    // empty.
    return QHttpServerResponse(QJsonObject{
        {QStringLiteral("cursor"), QString::number(m_serial)},
        {QStringLiteral("truncated"), truncated},
        {QStringLiteral("hasMore"), false},
        {QStringLiteral("conversations"), conversations},
        {QStringLiteral("messages"), messages},
    });
}

} // namespace StandIn
