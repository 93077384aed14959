#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;
class QJsonObject;

namespace StandIn {

class AgentSessions;
class SeedData;

//! "api/v1/auth/account" with its "deletion-plan" and "deletion-challenge": an agent deletes their
//! own account. The plan follows the seed: an owner with members hands the workspace to one of its
//! admins or agents, an owner alone deletes it, anyone else deletes only the account. An agent whose
//! seed entry has "deletionConfirmation": "email_code" confirms with the code "mailed" to them
//! (always `emailedCode`), anyone else with their password; a second code within `resendAfterSeconds`
//! is refused with "code_cooldown" and the wait left in "Retry-After". A deletion ends the agent's
//! sessions and refuses them any sign-in. Other refusals (any reason, any status, a server without
//! the plan) are ordered through the fault injector.
class AccountDeletionRoutes {
public:
    static constexpr auto emailedCode = "123456";
    static constexpr qint64 codeLifetimeSeconds = 900;
    static constexpr qint64 resendAfterSeconds = 30;

    AccountDeletionRoutes(const SeedData &seed, AgentSessions &sessions);

    void addTo(QHttpServer &http);

    //! The owner of a workspace after a hand-over; none while the seed's owner keeps it.
    [[nodiscard]] std::optional<QString> transferredOwner(const QString &workspaceId) const;
    [[nodiscard]] bool isWorkspaceDeleted(const QString &workspaceId) const
    {
        return m_deletedWorkspaces.contains(workspaceId);
    }
    [[nodiscard]] bool isAgentDeleted(const QString &agentId) const;

private:
    [[nodiscard]] QHttpServerResponse plan(const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse challenge(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse deleteAccount(const QHttpServerRequest &request);
    //! The plan of an agent in a workspace, as the server sends it.
    [[nodiscard]] QJsonObject planOf(const QString &agentId, const QString &workspaceId) const;
    [[nodiscard]] bool confirmsWithCode(const QString &agentId) const;

    const SeedData &m_seed;
    AgentSessions &m_sessions;
    //! When each agent was last sent a code.
    QHash<QString, QDateTime> m_codeSentAt;
    QHash<QString, QString> m_ownerByWorkspace;
    QSet<QString> m_deletedWorkspaces;
};

} // namespace StandIn
