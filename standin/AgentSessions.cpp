/*
 * Keeps the sign-in sessions in two hash tables that change together: one maps a refresh token to
 * its whole session, the other maps an access token to that refresh token. Opening and renewing
 * both draw random tokens and then fill both tables; revoking empties both. A bearer token is
 * therefore checked in two steps, access token to refresh token to session, and a session lives
 * until its refresh token is revoked, however often its access token expires.
 */
#include "AgentSessions.h"

#include "HttpJson.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QRandomGenerator>
#include <QStringList>

namespace StandIn {

namespace {

QByteArray randomBytes(qsizetype count)
{
    // The buffer starts uninitialized because the system generator overwrites each byte on the
    // next line.
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

} // namespace

AgentSessions::Session AgentSessions::open(const QString &agentId, const QString &workspaceId)
{
    Session session{.agentId = agentId,
                    .workspaceId = workspaceId,
                    .accessToken = {},
                    .refreshToken = {},
                    .accessTokenExpiresAt = {}};
    issueTokens(session);
    m_byRefreshToken.insert(session.refreshToken, session);
    m_refreshTokenByAccessToken.insert(session.accessToken, session.refreshToken);
    return session;
}

std::optional<AgentSessions::Session> AgentSessions::renew(const QString &refreshToken)
{
    // The access token's expiry plays no part here, so a session whose access token ran out can
    // still be renewed.
    const auto found = m_byRefreshToken.constFind(refreshToken);
    if (found == m_byRefreshToken.cend())
        return std::nullopt;
    // The session is copied before the revocation, which erases the entry that the iterator points
    // to.
    Session session = *found;
    revoke(refreshToken);
    issueTokens(session);
    m_byRefreshToken.insert(session.refreshToken, session);
    m_refreshTokenByAccessToken.insert(session.accessToken, session.refreshToken);
    return session;
}

void AgentSessions::revoke(const QString &refreshToken)
{
    const auto found = m_byRefreshToken.constFind(refreshToken);
    if (found == m_byRefreshToken.cend())
        return;
    // The access token is read through the iterator, so its entry has to go before the session is
    // erased.
    m_refreshTokenByAccessToken.remove(found->accessToken);
    m_byRefreshToken.erase(found);
}

qsizetype AgentSessions::removeAgent(const QString &agentId)
{
    // `open` does not consult this set; whoever opens a session must ask `isRemoved` first, as the
    // sign-in route does.
    m_removedAgents.insert(agentId);
    // The tokens are collected first because `revoke` erases from the very table the loop walks.
    QStringList ended;
    for (const Session &session : std::as_const(m_byRefreshToken)) {
        if (session.agentId == agentId)
            ended.append(session.refreshToken);
    }
    for (const QString &refreshToken : std::as_const(ended))
        revoke(refreshToken);
    return ended.size();
}

std::optional<AgentSessions::Session> AgentSessions::authenticate(const QHttpServerRequest &request) const
{
    const QByteArray authorization = request.value(QByteArrayLiteral("Authorization"));
    const QByteArray scheme = QByteArrayLiteral("Bearer ");
    if (!authorization.startsWith(scheme))
        return std::nullopt;
    const QString accessToken = QString::fromLatin1(authorization.mid(scheme.size()));
    // An unknown access token yields an empty string here, which the condition below refuses
    // explicitly.
    const QString refreshToken = m_refreshTokenByAccessToken.value(accessToken);
    const auto found = m_byRefreshToken.constFind(refreshToken);
    if (refreshToken.isEmpty() || found == m_byRefreshToken.cend()
        || found->accessTokenExpiresAt <= QDateTime::currentDateTimeUtc())
        return std::nullopt;
    return *found;
}

QHttpServerResponse AgentSessions::unauthorized()
{
    return HttpJson::errorResponse(QHttpServerResponse::StatusCode::Unauthorized, QStringLiteral("unauthorized"),
                                   QStringLiteral("The access token is missing, unknown or expired."));
}

void AgentSessions::expireAccessTokens()
{
    // One second back is enough, since `authenticate` already refuses a token whose expiry equals
    // the current time.
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-1);
    for (Session &session : m_byRefreshToken)
        session.accessTokenExpiresAt = past;
}

void AgentSessions::issueTokens(Session &session) const
{
    session.accessToken
        = QString::fromLatin1(randomBytes(32).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    // Plain Base64 on purpose: its "+", "/" and "=" catch a client that does not encode form fields.
    session.refreshToken = QString::fromLatin1(randomBytes(32).toBase64());
    // The lifetime is fixed at issue: changing it later leaves the expiry of earlier tokens alone.
    session.accessTokenExpiresAt = QDateTime::currentDateTimeUtc().addSecs(m_accessTokenLifetime);
}

} // namespace StandIn
