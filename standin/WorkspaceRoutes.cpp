/*
 * Serves the workspace that belongs to the request's session, built anew from the seed data for
 * each request. Capabilities set at run time are kept apart from the seed, by workspace id, so the
 * seed stays untouched and a change shows from the next request on.
 */
#include "WorkspaceRoutes.h"

#include "AgentSessions.h"
#include "SeedData.h"

#include <QHttpServer>
#include <QJsonObject>

namespace StandIn {

WorkspaceRoutes::WorkspaceRoutes(const SeedData &seed, const AgentSessions &sessions)
    : m_seed(seed), m_sessions(sessions)
{
}

void WorkspaceRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/api/v1/inbox/workspace"), QHttpServerRequest::Method::Get,
               [this](const QHttpServerRequest &request) { return workspace(request); });
}

void WorkspaceRoutes::setCapabilities(const QString &workspaceId, const QJsonValue &capabilities)
{
    m_capabilities.insert(workspaceId, capabilities);
}

QHttpServerResponse WorkspaceRoutes::workspace(const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const std::optional<QJsonObject> workspace = m_seed.workspace(session->workspaceId);
    if (!workspace)
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);

    QJsonObject answer{{QStringLiteral("workspace"),
                        QJsonObject{{QStringLiteral("id"), workspace->value(QStringLiteral("id"))},
                                    {QStringLiteral("name"), workspace->value(QStringLiteral("name"))},
                                    {QStringLiteral("slug"), workspace->value(QStringLiteral("slug"))}}}};
    // An entry set for the workspace wins even when its value is undefined; the seed counts only
    // when there is no entry. A seed without the key gives undefined too, and in both cases the
    // answer has no "capabilities".
    const QJsonValue capabilities
        = m_capabilities.value(session->workspaceId, workspace->value(QStringLiteral("capabilities")));
    if (!capabilities.isUndefined())
        answer.insert(QStringLiteral("capabilities"), capabilities);
    return QHttpServerResponse(answer);
}

} // namespace StandIn
