/*
 * Answers an agent's password sign-in and the token requests that follow it, with the session
 * store shared by all of them. A sign-in passes the server-wide refusals first, then the check of
 * the body, the credentials and the choice of a workspace, and only then opens a session; its
 * answer tells the client where and how to refresh. The token endpoint trades a refresh token for
 * a new pair, and the revocation endpoint ends the session. Forced failures are answered before
 * the request body is looked at, so they leave the sessions untouched.
 */
#include "AuthRoutes.h"

#include "AgentSessions.h"
#include "HttpJson.h"
#include "SeedData.h"
#include "TestRoutes.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QJsonArray>
#include <QUrl>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

//! A sign-in refusal: the error body with the reason the client reads in "details".
QHttpServerResponse refusal(StatusCode status, const QString &reason, const QString &message, QJsonObject details = {})
{
    // The reason is inserted last, so it replaces a "reason" the caller may have put in the
    // details. It also serves as the error's "code", which keeps the two equal.
    details.insert(QStringLiteral("reason"), reason);
    const QJsonObject error{
        {QStringLiteral("code"), reason}, {QStringLiteral("message"), message}, {QStringLiteral("details"), details}};
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), error}}, status);
}

//! The error body of the OAuth endpoints (RFC 6749): {"error": code}.
QHttpServerResponse oauthError(StatusCode status, const QString &code)
{
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), code}}, status);
}

//! The fields of an "application/x-www-form-urlencoded" body, decoded the way servers do ("+" is a space).
QHash<QString, QString> formFields(const QByteArray &body)
{
    // The order matters: "+" becomes a space before the percent sequences are decoded, so an
    // encoded plus survives. "a+b%2Bc" gives "a b+c"; the other way round it would give "a b c".
    const auto decode = [](QByteArray text) {
        text.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
    };
    // A field that occurs twice keeps its last value, because inserting into the hash replaces the
    // earlier one.
    QHash<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" separates name and value, so "token=ab==" gives the value "ab==". A
        // pair without "=" becomes a field with an empty value.
        const qsizetype equals = pair.indexOf('=');
        fields.insert(decode(pair.left(equals < 0 ? pair.size() : equals)),
                      equals < 0 ? QString() : decode(pair.mid(equals + 1)));
    }
    return fields;
}

bool isString(const QJsonObject &object, const QString &key)
{
    return object.value(key).isString();
}

//! The problem with a sign-in body, or an empty text when it has every required member.
QString signInBodyProblem(const QJsonObject &body)
{
    // The first problem found ends the check and its name goes into the answer, so a body lacking
    // both members reports "email" only.
    for (const QString &key : {QStringLiteral("email"), QStringLiteral("password")}) {
        if (!isString(body, key))
            return key;
    }
    // The slug may be left out, but once present it must be a string; an explicit null is refused
    // too.
    if (body.contains(QStringLiteral("tenantSlug")) && !isString(body, QStringLiteral("tenantSlug")))
        return QStringLiteral("tenantSlug");
    // A "device" that is missing or not an object turns into an empty object, so the problem is
    // reported as "device.installId".
    const QJsonObject device = body.value(QStringLiteral("device")).toObject();
    for (const QString &key : {QStringLiteral("installId"), QStringLiteral("name"), QStringLiteral("platform")}) {
        if (!isString(device, key))
            return QStringLiteral("device.") + key;
    }
    return {};
}

// Joins an agent's seed entry with the chosen workspace, which supplies the tenant fields. The
// same agent therefore gets a different "tenantId" depending on the workspace signed in to.
QJsonObject userOf(const QJsonObject &agent, const QJsonObject &workspace)
{
    QJsonObject user{
        {QStringLiteral("id"), agent.value(QStringLiteral("id"))},
        {QStringLiteral("email"), agent.value(QStringLiteral("email"))},
        {QStringLiteral("name"), agent.value(QStringLiteral("name"))},
        {QStringLiteral("role"), agent.value(QStringLiteral("role"))},
        {QStringLiteral("tenantId"), workspace.value(QStringLiteral("id"))},
        {QStringLiteral("tenantSlug"), workspace.value(QStringLiteral("slug"))},
        {QStringLiteral("isPlatformAdmin"), agent.value(QStringLiteral("isPlatformAdmin")).toBool(false)},
    };
    // The avatar is left out when the seed has none, rather than sent as null.
    if (agent.contains(QStringLiteral("avatarUrl")))
        user.insert(QStringLiteral("avatarUrl"), agent.value(QStringLiteral("avatarUrl")));
    return user;
}

} // namespace

// The seed and the sessions are held by reference and must outlive this object. The base URL is a
// function, so it is asked for at each sign-in and not fixed here.
AuthRoutes::AuthRoutes(const SeedData &seed, AgentSessions &sessions, std::function<QUrl()> baseUrl)
    : m_seed(seed), m_sessions(sessions), m_baseUrl(std::move(baseUrl))
{
}

// The handlers capture `this`, so the object must stay alive and in place for as long as the
// server can call them.
void AuthRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/api/v1/auth/agent-login"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return signIn(request); });
    http.route(QStringLiteral("/api/oauth/token"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return exchangeToken(request); });
    http.route(QStringLiteral("/api/oauth/revoke"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return revoke(request); });
    addTestControl(http, QStringLiteral("/test/sessions/expire-access-tokens"), [this](const QJsonObject &) {
        m_sessions.expireAccessTokens();
        return QString();
    });
}

QHttpServerResponse AuthRoutes::signIn(const QHttpServerRequest &request)
{
    // This check comes before the forced refusal, so a server without password sign-in keeps
    // giving its own reason even while a refusal is set.
    if (!m_seed.passwordLogin())
        return refusal(StatusCode::Forbidden, QStringLiteral("password_login_unavailable"),
                       QStringLiteral("Signing in with a password is turned off on this server."));
    if (const auto &forced = m_signInRefusal) {
        QHttpServerResponse answer = refusal(static_cast<StatusCode>(forced->status), forced->reason,
                                             QStringLiteral("The sign-in was refused on purpose."));
        if (!forced->retryAfter.isEmpty())
            answer.setHeader(QByteArrayLiteral("Retry-After"), forced->retryAfter.toUtf8());
        return answer;
    }
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body)
        return HttpJson::errorResponse(StatusCode::BadRequest, QStringLiteral("invalid_request"),
                                       QStringLiteral("The body must be a JSON object."));
    // The general error helper has no place for the "field" member, so this body is built by hand.
    // A missing platform, for example, answers with the field "device.platform".
    if (const QString field = signInBodyProblem(*body); !field.isEmpty()) {
        const QJsonObject error{
            {QStringLiteral("code"), QStringLiteral("invalid_request")},
            {QStringLiteral("message"), QStringLiteral("%1 is missing or not a string.").arg(field)},
            {QStringLiteral("field"), field}};
        return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), error}}, StatusCode::BadRequest);
    }

    const auto invalidCredentials = [] {
        return refusal(StatusCode::Unauthorized, QStringLiteral("invalid_credentials"),
                       QStringLiteral("Wrong e-mail or password."));
    };
    // An unknown address, a wrong password and a removed agent share one answer, so the client
    // cannot tell them apart. The missing agent is tested first because the other two conditions
    // read its entry.
    const std::optional<QJsonObject> agent = m_seed.agentByEmail(body->value(QStringLiteral("email")).toString());
    if (!agent
        || agent->value(QStringLiteral("password")).toString() != body->value(QStringLiteral("password")).toString()
        || m_sessions.isRemoved(agent->value(QStringLiteral("id")).toString()))
        return invalidCredentials();

    const QList<QJsonObject> workspaces = m_seed.workspacesOf(*agent);
    std::optional<QJsonObject> chosen;
    if (const QJsonValue slug = body->value(QStringLiteral("tenantSlug")); slug.isString()) {
        // The slug is compared without regard to case. If none matches, nothing is chosen and the
        // sign-in ends in the refusal below.
        for (const QJsonObject &workspace : workspaces) {
            if (workspace.value(QStringLiteral("slug")).toString().compare(slug.toString(), Qt::CaseInsensitive) == 0)
                chosen = workspace;
        }
    } else if (workspaces.size() > 1) {
        // The list of workspaces is given out only here, after the password has matched. The
        // client is expected to repeat the sign-in with one of these slugs as "tenantSlug".
        QJsonArray choices;
        for (const QJsonObject &workspace : workspaces)
            choices.append(QJsonObject{{QStringLiteral("slug"), workspace.value(QStringLiteral("slug"))},
                                       {QStringLiteral("name"), workspace.value(QStringLiteral("name"))}});
        return refusal(StatusCode::Conflict, QStringLiteral("workspace_ambiguous"),
                       QStringLiteral("This e-mail belongs to several workspaces; choose one."),
                       QJsonObject{{QStringLiteral("workspaces"), choices}});
    } else if (!workspaces.isEmpty()) {
        chosen = workspaces.first();
    }
    // A workspace the agent is not in reads like a wrong password: nothing about membership leaks.
    if (!chosen)
        return invalidCredentials();

    // The session is opened only after the last refusal, so a failed sign-in leaves nothing behind
    // in the store.
    const AgentSessions::Session session = m_sessions.open(agent->value(QStringLiteral("id")).toString(),
                                                           chosen->value(QStringLiteral("id")).toString());
    const QJsonObject device = body->value(QStringLiteral("device")).toObject();
    // The device id is derived from the install id alone: the first 16 hex digits of its SHA-256.
    // The same installation gets the same id at every sign-in without anything being stored, even
    // if its name changes.
    const QByteArray installId = device.value(QStringLiteral("installId")).toString().toUtf8();
    // The path brings its own leading slash, so the base URL has to come without a trailing one.
    const QString tokenEndpoint = m_baseUrl().toString() + QStringLiteral("/api/oauth/token");
    return QHttpServerResponse(QJsonObject{
        {QStringLiteral("accessToken"), session.accessToken},
        {QStringLiteral("refreshToken"), session.refreshToken},
        {QStringLiteral("tokenType"), QStringLiteral("Bearer")},
        {QStringLiteral("expiresIn"), m_sessions.accessTokenLifetime()},
        {QStringLiteral("scope"), QStringLiteral("agent")},
        {QStringLiteral("refresh"),
         QJsonObject{{QStringLiteral("endpoint"), tokenEndpoint},
                     {QStringLiteral("clientId"), QString::fromLatin1(clientId)},
                     {QStringLiteral("grantType"), QStringLiteral("refresh_token")}}},
        {QStringLiteral("device"),
         QJsonObject{{QStringLiteral("id"),
                      QStringLiteral("device-")
                          + QString::fromLatin1(
                              QCryptographicHash::hash(installId, QCryptographicHash::Sha256).toHex().left(16))},
                     {QStringLiteral("name"), device.value(QStringLiteral("name"))}}},
        {QStringLiteral("user"), userOf(*agent, *chosen)},
    });
}

QHttpServerResponse AuthRoutes::exchangeToken(const QHttpServerRequest &request)
{
    // Answering before `renew` is called matters: the refresh token is not used up, and the client
    // can retry with it once the forced failure is lifted.
    if (m_behaviour.tokenStatus) {
        QHttpServerResponse forced = HttpJson::errorResponse(static_cast<StatusCode>(*m_behaviour.tokenStatus),
                                                             QStringLiteral("token_endpoint_failure"),
                                                             QStringLiteral("The token endpoint failed on purpose."));
        if (!m_behaviour.tokenRetryAfter.isEmpty())
            forced.setHeader(QByteArrayLiteral("Retry-After"), m_behaviour.tokenRetryAfter.toUtf8());
        return forced;
    }
    const QHash<QString, QString> fields = formFields(request.body());
    // The client is checked before the grant type, and both before the token, so a request refused
    // for either reason does not rotate the session.
    if (fields.value(QStringLiteral("client_id")) != QLatin1String(clientId))
        return oauthError(StatusCode::Unauthorized, QStringLiteral("invalid_client"));
    if (fields.value(QStringLiteral("grant_type")) != QLatin1String("refresh_token"))
        return oauthError(StatusCode::BadRequest, QStringLiteral("unsupported_grant_type"));
    // A successful renewal replaces both tokens at once. Sending the old refresh token again finds
    // no session and answers "invalid_grant", so the client must store the new one from this
    // answer.
    const std::optional<AgentSessions::Session> session
        = m_sessions.renew(fields.value(QStringLiteral("refresh_token")));
    if (!session)
        return oauthError(StatusCode::BadRequest, QStringLiteral("invalid_grant"));
    return QHttpServerResponse(QJsonObject{
        {QStringLiteral("access_token"), session->accessToken},
        {QStringLiteral("refresh_token"), session->refreshToken},
        {QStringLiteral("token_type"), QStringLiteral("Bearer")},
        {QStringLiteral("expires_in"), m_sessions.accessTokenLifetime()},
        {QStringLiteral("scope"), QStringLiteral("agent")},
    });
}

QHttpServerResponse AuthRoutes::revoke(const QHttpServerRequest &request)
{
    const QHash<QString, QString> fields = formFields(request.body());
    // Only a wrong client is refused. The token is looked up as a refresh token, and ending its
    // session makes the matching access token stop working as well.
    if (fields.value(QStringLiteral("client_id")) != QLatin1String(clientId))
        return oauthError(StatusCode::Unauthorized, QStringLiteral("invalid_client"));
    // Unknown tokens are not reported: a revocation answers the same whatever it is given.
    m_sessions.revoke(fields.value(QStringLiteral("token")));
    return QHttpServerResponse(QJsonObject{});
}

} // namespace StandIn
