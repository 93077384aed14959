/*
 * Answers the team-member request from the seed: the session found for the request gives the
 * workspace, and the seed's agents are filtered by it and rewritten as members in seed order.
 * Nothing is cached, so each request reads the seed again. The seed and the sessions are held by
 * reference and have to outlive this object.
 */
#include "TeamMemberRoutes.h"

#include "AgentSessions.h"
#include "SeedData.h"

#include <QHttpServer>
#include <QJsonArray>

namespace StandIn {

TeamMemberRoutes::TeamMemberRoutes(const SeedData &seed, const AgentSessions &sessions)
    : m_seed(seed), m_sessions(sessions)
{
}

void TeamMemberRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/api/v1/inbox/team-members"), QHttpServerRequest::Method::Get,
               [this](const QHttpServerRequest &request) { return members(request); });
}

QHttpServerResponse TeamMemberRoutes::members(const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    QJsonArray members;
    for (const QJsonValue entry : m_seed.agents()) {
        const QJsonObject agent = entry.toObject();
        // An agent may belong to several workspaces; one without the session's workspace is left
        // out.
        if (!agent.value(QStringLiteral("workspaceIds")).toArray().contains(session->workspaceId))
            continue;
        const QString id = agent.value(QStringLiteral("id")).toString();
        // Agents count as assignable unless the seed says false. A missing name or role leaves its
        // key out, because QJsonObject does not store undefined values.
        QJsonObject member{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), agent.value(QStringLiteral("name"))},
            {QStringLiteral("role"), agent.value(QStringLiteral("role"))},
            {QStringLiteral("assignable"), agent.value(QStringLiteral("assignable")).toBool(true)},
            {QStringLiteral("isCurrentUser"), id == session->agentId},
        };
        if (agent.contains(QStringLiteral("avatarUrl")))
            member.insert(QStringLiteral("avatarUrl"), agent.value(QStringLiteral("avatarUrl")));
        members.append(member);
    }
    return QHttpServerResponse(QJsonObject{{QStringLiteral("members"), members}});
}

} // namespace StandIn
