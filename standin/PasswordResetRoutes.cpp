/*
 * Runs a password reset in three steps over shared in-memory tables: a request issues a random
 * token with a ticket, verify shows the ticket without using it up, and complete trades it for a
 * new password. The ticket table decides whether a token is valid; two further tables, keyed by
 * lower-case address, hold the latest token and the new password for the accessors. Every route
 * first asks whether it should answer as rate limited.
 */
#include "PasswordResetRoutes.h"

#include "HttpJson.h"
#include "SeedData.h"

#include <QHttpServer>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

QHttpServerResponse invalidToken()
{
    return HttpJson::errorResponse(StatusCode::BadRequest, QStringLiteral("invalid_token"),
                                   QStringLiteral("This reset link is invalid or has expired."));
}

// The 24 random bytes from the system's generator become 48 lower-case hexadecimal characters,
// which need no escaping in a link's query. The buffer may start uninitialised because generate
// overwrites each byte.
QString newToken()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

PasswordResetRoutes::PasswordResetRoutes(const SeedData &seed) : m_seed(seed)
{
}

void PasswordResetRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/api/v1/auth/password-reset/request"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return requestReset(request); });
    http.route(QStringLiteral("/api/v1/auth/password-reset/verify"), QHttpServerRequest::Method::Get,
               [this](const QHttpServerRequest &request) { return verify(request); });
    http.route(QStringLiteral("/api/v1/auth/password-reset/complete"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return complete(request); });
}

// The table is filled under the lower-case address, so the lookup has to fold the case as well.
std::optional<QString> PasswordResetRoutes::lastToken(const QString &email) const
{
    const auto found = m_lastTokenByEmail.constFind(email.toLower());
    return found == m_lastTokenByEmail.cend() ? std::nullopt : std::optional(*found);
}

std::optional<QString> PasswordResetRoutes::resetPassword(const QString &email) const
{
    const auto found = m_passwordByEmail.constFind(email.toLower());
    return found == m_passwordByEmail.cend() ? std::nullopt : std::optional(*found);
}

void PasswordResetRoutes::expireTokens()
{
    // Only the tickets change. lastToken still returns the token, so that it can be presented and
    // refused as expired.
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-1);
    for (Ticket &ticket : m_tickets)
        ticket.expiresAt = past;
}

QHttpServerResponse PasswordResetRoutes::requestReset(const QHttpServerRequest &request)
{
    // Checked before the body is read, so a rate-limited server answers 429 even to a malformed
    // request. The response type can only be moved, hence the move out of the optional.
    if (auto limited = rateLimitAnswer())
        return std::move(*limited);
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body || !body->value(QStringLiteral("email")).isString())
        return HttpJson::invalidRequest(QStringLiteral("An e-mail address is required."));
    const QString email = body->value(QStringLiteral("email")).toString().toLower();

    // The answer is the same for unknown addresses, so that nobody can probe who has an account.
    const std::optional<QJsonObject> agent = m_seed.agentByEmail(email);
    // An agent without a workspace gets no token, since the ticket takes its slug and name from
    // the first workspace. The answer is still "ok".
    const QList<QJsonObject> workspaces = agent ? m_seed.workspacesOf(*agent) : QList<QJsonObject>();
    if (agent && !workspaces.isEmpty()) {
        const QString token = newToken();
        // A further request adds another ticket and leaves earlier ones in place; only the
        // latest-token entry is replaced.
        m_tickets.insert(token,
                         Ticket{
                             .email = agent->value(QStringLiteral("email")).toString(),
                             .tenantSlug = workspaces.first().value(QStringLiteral("slug")).toString(),
                             .tenantName = workspaces.first().value(QStringLiteral("name")).toString(),
                             .expiresAt = QDateTime::currentDateTimeUtc().addSecs(tokenLifetimeSeconds),
                         });
        m_lastTokenByEmail.insert(email, token);
    }
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}});
}

QHttpServerResponse PasswordResetRoutes::verify(const QHttpServerRequest &request) const
{
    if (auto limited = rateLimitAnswer())
        return std::move(*limited);
    // A missing token reads as an empty string, which matches no ticket, so it ends in the same
    // "invalid_token" answer as an unknown or expired one.
    const std::optional<Ticket> ticket
        = validTicket(request.query().queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded));
    if (!ticket)
        return invalidToken();
    return QHttpServerResponse(QJsonObject{
        {QStringLiteral("email"), ticket->email},
        {QStringLiteral("tenantSlug"), ticket->tenantSlug},
        {QStringLiteral("tenantName"), ticket->tenantName},
        {QStringLiteral("expiresAt"), ticket->expiresAt.toString(Qt::ISODateWithMs)},
    });
}

QHttpServerResponse PasswordResetRoutes::complete(const QHttpServerRequest &request)
{
    if (auto limited = rateLimitAnswer())
        return std::move(*limited);
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body || !body->value(QStringLiteral("token")).isString()
        || !body->value(QStringLiteral("password")).isString())
        return HttpJson::invalidRequest(QStringLiteral("A token and a password are required."));
    const QString token = body->value(QStringLiteral("token")).toString();
    const QString password = body->value(QStringLiteral("password")).toString();
    // This is a copy of the ticket, so its address and slug can still be used after the entry is
    // removed below.
    const std::optional<Ticket> ticket = validTicket(token);
    if (!ticket)
        return invalidToken();
    // Checked before the token is used up: after a refusal for 9 characters, the same token still
    // works with a password of 10.
    if (password.size() < minimumPasswordLength)
        return HttpJson::errorResponse(
            StatusCode::BadRequest, QStringLiteral("weak_password"),
            QStringLiteral("Choose a password of at least %1 characters.").arg(minimumPasswordLength));

    // Removing the ticket makes the token good for one completed reset; a second attempt gets
    // "invalid_token".
    m_tickets.remove(token);
    m_passwordByEmail.insert(ticket->email.toLower(), password);
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("tenantSlug"), ticket->tenantSlug}});
}

// A ticket is already invalid at its exact expiry time. With a lifetime of 1800 seconds, one
// issued at 12:00:00 is refused from 12:30:00 on.
std::optional<PasswordResetRoutes::Ticket> PasswordResetRoutes::validTicket(const QString &token) const
{
    const auto found = m_tickets.constFind(token);
    if (found == m_tickets.cend() || found->expiresAt <= QDateTime::currentDateTimeUtc())
        return std::nullopt;
    return *found;
}

std::optional<QHttpServerResponse> PasswordResetRoutes::rateLimitAnswer() const
{
    if (!m_behaviour.rateLimited)
        return std::nullopt;
    QHttpServerResponse response = HttpJson::errorResponse(StatusCode::TooManyRequests, QStringLiteral("rate_limited"),
                                                           QStringLiteral("Too many attempts. Try again later."));
    if (!m_behaviour.retryAfter.isEmpty())
        response.setHeader(QByteArrayLiteral("Retry-After"), m_behaviour.retryAfter.toUtf8());
    return response;
}

} // namespace StandIn
