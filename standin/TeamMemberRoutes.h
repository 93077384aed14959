#pragma once

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;
class SeedData;

//! "api/v1/inbox/team-members": the members of the signed-in agent's workspace, for a valid
//! bearer token only.
class TeamMemberRoutes {
public:
    TeamMemberRoutes(const SeedData &seed, const AgentSessions &sessions);

    void addTo(QHttpServer &http);

private:
    [[nodiscard]] QHttpServerResponse members(const QHttpServerRequest &request) const;

    const SeedData &m_seed;
    const AgentSessions &m_sessions;
};

} // namespace StandIn
