#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

//! The sign-in sessions the stand-in has issued: random access and refresh tokens, kept in memory
//! only. A refresh rotates both tokens; a revocation ends the session. Routes that need a signed-in
//! agent check the request's bearer token with `authenticate`.
class AgentSessions {
public:
    struct Session {
        QString agentId;
        QString workspaceId;
        QString accessToken;
        QString refreshToken;
        QDateTime accessTokenExpiresAt;
    };

    static constexpr qint64 defaultAccessTokenLifetime = 900; // seconds

    //! A new session with fresh tokens.
    [[nodiscard]] Session open(const QString &agentId, const QString &workspaceId);
    //! New tokens for the session of a refresh token, which stops working; none for an unknown one.
    [[nodiscard]] std::optional<Session> renew(const QString &refreshToken);
    //! Ends the session of a refresh token; an unknown token is ignored.
    void revoke(const QString &refreshToken);
    //! The session of the request's "Authorization: Bearer" token, when it is known and not expired.
    [[nodiscard]] std::optional<Session> authenticate(const QHttpServerRequest &request) const;
    //! The 401 answer for a request that `authenticate` refused.
    [[nodiscard]] static QHttpServerResponse unauthorized();

    //! Ends every session of an agent whose account was deleted, and refuses it any new one; the
    //! number of sessions ended.
    qsizetype removeAgent(const QString &agentId);
    [[nodiscard]] bool isRemoved(const QString &agentId) const { return m_removedAgents.contains(agentId); }

    //! For tests: every access token issued so far is expired from now on (refresh tokens still work).
    void expireAccessTokens();
    [[nodiscard]] qint64 accessTokenLifetime() const { return m_accessTokenLifetime; }
    void setAccessTokenLifetime(qint64 seconds) { m_accessTokenLifetime = seconds; }
    [[nodiscard]] qsizetype count() const { return m_byRefreshToken.size(); }

private:
    void issueTokens(Session &session) const;

    QHash<QString, Session> m_byRefreshToken;
    QHash<QString, QString> m_refreshTokenByAccessToken;
    QSet<QString> m_removedAgents;
    qint64 m_accessTokenLifetime = defaultAccessTokenLifetime;
};

} // namespace StandIn
