#pragma once

#include "QuorvelKit/Async/SharedTask.h"
#include "QuorvelKit/Networking/AgentLoginResponse.h"
#include "QuorvelKit/Networking/AuthManagerSource.h"
#include "QuorvelKit/Networking/DeviceInfo.h"
#include "QuorvelKit/Networking/HTTPTransport.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/TokenStore.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Quorvel {

//! The authentication of one account on one server: signs the agent in, keeps the token pair in
//! the account's TokenStore, hands out the access token, refreshes it (one exchange shared by all
//! callers), revokes it, and signs out locally. Sends only to https addresses its server owns.
//!
//! Confined to one thread; operations interleave only where they wait for the store or the
//! network. Always held by std::shared_ptr (see `create`): a running operation keeps it alive.
//!
//! A session epoch, advanced by a sign-in, a revocation, the local sign-out and `endSession`,
//! marks which session a refresh belongs to: a refresh that finishes after the session changed
//! keeps nothing (it revokes the refresh token it got), so it can neither bring back a signed-out
//! or removed session nor overwrite or clear the tokens of a newer sign-in.
class AuthManager final : public AuthManagerSource, public std::enable_shared_from_this<AuthManager> {
    struct Key {
        explicit Key() = default;
    };

public:
    //! The OAuth client id when the server named none.
    static constexpr QLatin1StringView defaultClientId{"quorvel-agent-app"};
    //! An access token that expires within this many seconds counts as expiring soon.
    static constexpr double expiringSoonSeconds = 60;

    using Clock = std::function<QDateTime()>;

    [[nodiscard]] static std::shared_ptr<AuthManager> create(std::shared_ptr<HTTPTransport> transport,
                                                             std::shared_ptr<TokenStore> store, ServerProfile server,
                                                             Clock now = {});
    //! The server is the profile of that API base (ServerProfile::forAPIBaseURL).
    [[nodiscard]] static std::shared_ptr<AuthManager> create(std::shared_ptr<HTTPTransport> transport,
                                                             std::shared_ptr<TokenStore> store, const QUrl &baseURL,
                                                             Clock now = {});

    AuthManager(Key, std::shared_ptr<HTTPTransport> transport, std::shared_ptr<TokenStore> store, ServerProfile server,
                Clock now);

    [[nodiscard]] const ServerProfile &server() const { return m_server; }
    [[nodiscard]] const QUrl &serverURL() const { return m_server.apiBaseURL(); }
    [[nodiscard]] const QUrl &loginURL() const { return m_loginURL; }
    //! The agent and refresh settings of this manager's last sign-in; none after a restart.
    [[nodiscard]] const std::optional<AgentUser> &currentUser() const { return m_currentUser; }
    [[nodiscard]] const std::optional<RefreshConfiguration> &refreshConfiguration() const
    {
        return m_refreshConfiguration;
    }
    //! How many refresh exchanges this manager has started.
    [[nodiscard]] qint64 refreshGeneration() const { return m_refreshGeneration; }

    //! Signs in and stores the new pair. Throws WorkspaceSelectionRequired for a 409 that lists
    //! workspaces, QuorvelError for any other refusal or an unreadable answer, and the store's
    //! error when the pair cannot be saved (the new refresh token is then revoked first).
    [[nodiscard]] QCoro::Task<AgentLoginResponse> login(QString email, QString password,
                                                        std::optional<QString> tenantSlug, DeviceInfo device);
    //! The stored access token, expired or not; sessionExpired when none is stored.
    [[nodiscard]] QCoro::Task<QString> accessToken();
    //! Whether a pair is stored; a store that cannot be read is neither.
    enum class StoredTokens { stored, absent, unreadable };
    [[nodiscard]] QCoro::Task<StoredTokens> storedTokens();

    //! The token to retry a request with after the server refused `refusedToken` with 401: the
    //! stored one when a refresh has replaced it meanwhile, else the result of the shared refresh.
    [[nodiscard]] QCoro::Task<QString> refreshAfterUnauthorized(QString refusedToken);
    //! Joins the refresh in flight or starts one. A 4xx from the token endpoint (but 408 and 429)
    //! clears the tokens and gives sessionExpired; other failures keep them.
    [[nodiscard]] QCoro::Task<TokenPair> refresh();
    //! Refreshes when the access token expires within `expiringSoonSeconds` of `now`.
    [[nodiscard]] QCoro::Task<> refreshIfExpiringSoon(QDateTime now);
    //! Refreshes, and gives true, when the access token expired more than `leewaySeconds` before `date`.
    [[nodiscard]] QCoro::Task<bool> refreshIfStale(QDateTime date, double leewaySeconds);
    //! Ends the session, then asks the server to forget the stored refresh token. Best effort:
    //! never fails, keeps the tokens.
    [[nodiscard]] QCoro::Task<> revoke();
    //! Ends the session without touching the store: a refresh still running keeps nothing and
    //! revokes the refresh token it got. For an account that is being removed.
    void endSession();
    //! Forgets the tokens, the agent and the refresh settings; a running refresh keeps nothing.
    [[nodiscard]] QCoro::Task<> signOutLocally();

    //! The endpoint text as a URL, only when it is an https address this server owns.
    [[nodiscard]] std::optional<QUrl> resolveEndpoint(const std::optional<QString> &text) const;
    //! The pair's endpoint, else the sign-in's, else the server's "api/oauth/token".
    [[nodiscard]] QUrl tokenEndpoint(const TokenPair &pair) const;
    //! The token endpoint with its last segment "token" turned into "revoke", else the server's "api/oauth/revoke".
    [[nodiscard]] QUrl revokeEndpoint(const TokenPair &pair) const;

    //! The manager is its own source.
    [[nodiscard]] QCoro::Task<std::shared_ptr<AuthManager>> authManager() override;

private:
    [[nodiscard]] std::pair<SharedTask<TokenPair>, qint64> sharedRefreshTask();
    void clearInFlightRefresh(qint64 generation);
    [[nodiscard]] QCoro::Task<TokenPair> performRefresh(qint64 sessionEpoch);
    //! Posts the revocation of one refresh token; never fails.
    [[nodiscard]] QCoro::Task<> revokeRefreshToken(QString refreshToken, QUrl endpoint);
    [[nodiscard]] std::optional<QUrl> configuredTokenEndpoint(const TokenPair &pair) const;
    [[nodiscard]] QString clientId() const;
    [[nodiscard]] QDateTime expiryAfter(qint64 seconds) const;

    ServerProfile m_server;
    std::shared_ptr<HTTPTransport> m_transport;
    std::shared_ptr<TokenStore> m_store;
    Clock m_now;
    QUrl m_loginURL;
    std::optional<RefreshConfiguration> m_refreshConfiguration;
    std::optional<SharedTask<TokenPair>> m_inFlightRefresh;
    qint64 m_refreshGeneration = 0;
    qint64 m_sessionEpoch = 0;
    std::optional<AgentUser> m_currentUser;
};

} // namespace Quorvel
