#pragma once

#include <QString>

#include <functional>
#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;
class QUrl;

namespace StandIn {

class AgentSessions;
class SeedData;

//! "api/v1/auth/agent-login", "api/oauth/token" and "api/oauth/revoke": an agent signs in with
//! e-mail and password (and a workspace slug when the address belongs to several workspaces), the
//! refresh token buys a new pair, and a revocation ends the session. The loopback control POST
//! "/test/sessions/expire-access-tokens" expires every access token issued so far; refreshes
//! answered late are faults of the kind "slow" on POST "/api/oauth/token".
class AuthRoutes {
public:
    //! The OAuth client the stand-in knows.
    static constexpr auto clientId = "quorvel-agent-app";

    //! A refusal every sign-in gets, whatever it is sent: the status, the reason in the error's
    //! "details" (such as "account_locked", "role_not_allowed" or "workspace_ambiguous" without a
    //! list), and a "Retry-After" unless it is empty.
    struct SignInRefusal {
        int status = 403;
        QString reason;
        QString retryAfter;
    };

    struct Behaviour {
        //! When set, the token endpoint answers this status with an error body, whatever it is sent,
        //! and with this "Retry-After" unless it is empty.
        std::optional<int> tokenStatus;
        QString tokenRetryAfter;
    };

    AuthRoutes(const SeedData &seed, AgentSessions &sessions, std::function<QUrl()> baseUrl);

    void addTo(QHttpServer &http);

    [[nodiscard]] const Behaviour &behaviour() const { return m_behaviour; }
    void setBehaviour(Behaviour behaviour) { m_behaviour = std::move(behaviour); }
    //! Every sign-in gets this refusal from now on; none answers sign-ins normally again.
    void setSignInRefusal(std::optional<SignInRefusal> refusal) { m_signInRefusal = std::move(refusal); }

private:
    [[nodiscard]] QHttpServerResponse signIn(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse exchangeToken(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse revoke(const QHttpServerRequest &request);

    const SeedData &m_seed;
    AgentSessions &m_sessions;
    std::function<QUrl()> m_baseUrl;
    Behaviour m_behaviour;
    std::optional<SignInRefusal> m_signInRefusal;
};

} // namespace StandIn
