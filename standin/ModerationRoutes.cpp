/*
 * Handles the requests that block or unblock a visitor and that report a message, within the
 * workspace of the authenticated session. A handler authenticates first, then looks its target up
 * in the conversation store and answers 404 when that workspace has no such visitor or message.
 * The blocked flag is written to the store, while report ids are kept in this object's memory
 * alone.
 */
#include "ModerationRoutes.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "HttpJson.h"

#include <QHttpServer>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

const QStringList reportReasons{QStringLiteral("harassment"), QStringLiteral("spam"), QStringLiteral("inappropriate"),
                                QStringLiteral("other")};

//! Whether the workspace has a conversation with this visitor, and whether it shows them blocked.
std::optional<bool> visitorBlocked(const ConversationStore &store, const QString &workspaceId, const QString &contactId)
{
    // The first conversation with the visitor decides, which relies on all of theirs carrying the
    // same flag. A missing flag counts as not blocked.
    for (const ConversationStore::Conversation *conversation : store.conversations(workspaceId)) {
        if (conversation->visitor.value(u"id").toString() == contactId)
            return conversation->visitor.value(u"blocked").toBool(false);
    }
    // No conversation is a different result from "not blocked": setBlocked turns it into a 404.
    return std::nullopt;
}

} // namespace

ModerationRoutes::ModerationRoutes(ConversationStore &store, const AgentSessions &sessions)
    : m_store(store), m_sessions(sessions)
{
}

// The handlers capture this object by pointer, so it has to live as long as the server may call
// them.
void ModerationRoutes::addTo(QHttpServer &http)
{
    using Method = QHttpServerRequest::Method;
    http.route(QStringLiteral("/api/v1/inbox/contacts/<arg>/block"), Method::Post,
               [this](const QString &id, const QHttpServerRequest &request) { return setBlocked(id, request, true); });
    http.route(QStringLiteral("/api/v1/inbox/contacts/<arg>/unblock"), Method::Post,
               [this](const QString &id, const QHttpServerRequest &request) { return setBlocked(id, request, false); });
    http.route(QStringLiteral("/api/v1/messages/<arg>/report"), Method::Post,
               [this](const QString &id, const QHttpServerRequest &request) { return report(id, request); });
}

QHttpServerResponse ModerationRoutes::setBlocked(const QString &contactId, const QHttpServerRequest &request,
                                                 bool blocked)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    // Read before the store is changed, because "changed" compares the old flag with the requested
    // one. Blocking a visitor who is already blocked gives true != true, so "changed" is false,
    // though the store is still called with the new time.
    const std::optional<bool> before = visitorBlocked(m_store, session->workspaceId, contactId);
    if (!before)
        return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"),
                                       QStringLiteral("No such visitor."));
    // One timestamp goes to both the store and the answer, so that the two agree.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_store.setVisitorBlocked(session->workspaceId, contactId, blocked, now);
    QJsonObject answer{{QStringLiteral("contactId"), contactId},
                       {QStringLiteral("blocked"), blocked},
                       {QStringLiteral("changed"), *before != blocked}};
    if (blocked)
        answer.insert(QStringLiteral("blockedAt"), now.toString(Qt::ISODateWithMs));
    return QHttpServerResponse(answer);
}

QHttpServerResponse ModerationRoutes::report(const QString &messageId, const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    // A missing or non-string reason reads as an empty string, which is not in the list, so it
    // gets the same 400 as an unknown word.
    if (!body || !reportReasons.contains(body->value(u"reason").toString()))
        return HttpJson::errorResponse(StatusCode::BadRequest, QStringLiteral("validation_error"),
                                       QStringLiteral("Unknown report reason."),
                                       QJsonObject{{QStringLiteral("field"), QStringLiteral("reason")}});
    const ConversationStore::Conversation *conversation
        = m_store.conversationOfMessage(session->workspaceId, messageId);
    if (!conversation)
        return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"),
                                       QStringLiteral("No such message."));
    for (const QJsonObject &message : conversation->messages) {
        if (message.value(u"id").toString() != messageId)
            continue;
        // The visitor's own messages pass only if they are not internal; a message from another
        // sender type, or an internal one, gets a 422.
        if (message.value(u"senderType").toString() != u"CONTACT" || message.value(u"isInternal").toBool())
            return HttpJson::errorResponse(
                StatusCode::UnprocessableEntity, QStringLiteral("not_reportable"),
                QStringLiteral("Only a visitor's message can be reported."),
                QJsonObject{{QStringLiteral("details"),
                             QJsonObject{{QStringLiteral("reason"), QStringLiteral("not_reportable")}}}});
        break;
    }
    // Keyed by the message id alone: a repeat with another reason or from another agent still gets
    // the first id. Entries are not removed, so size + 1 gives a fresh number: "report-1" for the
    // first message, "report-2" for the next.
    const bool already = m_reports.contains(messageId);
    if (!already)
        m_reports.insert(messageId, QStringLiteral("report-%1").arg(m_reports.size() + 1));
    return QHttpServerResponse(QJsonObject{{QStringLiteral("reportId"), m_reports.value(messageId)},
                                           {QStringLiteral("alreadyReported"), already}});
}

} // namespace StandIn
