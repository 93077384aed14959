/*
 * Keeps a table of push registrations by install id, which POST fills and DELETE empties for the
 * signed-in agent. Both handlers authenticate before they look at their input, and a registration
 * is stored only after all of its fields have passed their checks. The table lives in memory, and
 * registration gives out a copy of an entry.
 */
#include "PushTokenRoutes.h"

#include "AgentSessions.h"
#include "HttpJson.h"

#include <QHttpServer>
#include <QRegularExpression>
#include <QUrlQuery>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

// Accepts one or more pairs of lower-case hexadecimal digits, that is, whole bytes: "0a1b" passes,
// while "0a1" (odd length), "0A" (upper case) and an empty string fail.
bool isDeviceToken(const QString &token)
{
    static const QRegularExpression lowerHex(QStringLiteral("^([0-9a-f]{2})+$"));
    return lowerHex.match(token).hasMatch();
}

} // namespace

PushTokenRoutes::PushTokenRoutes(const AgentSessions &sessions) : m_sessions(sessions)
{
}

void PushTokenRoutes::addTo(QHttpServer &http)
{
    const auto path = QStringLiteral("/api/v1/auth/push-token");
    http.route(path, QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return registerDevice(request); });
    http.route(path, QHttpServerRequest::Method::Delete,
               [this](const QHttpServerRequest &request) { return unregisterDevice(request); });
}

std::optional<PushTokenRoutes::Registration> PushTokenRoutes::registration(const QString &installId) const
{
    const auto found = m_byInstallId.constFind(installId);
    return found == m_byInstallId.cend() ? std::nullopt : std::optional(*found);
}

QHttpServerResponse PushTokenRoutes::registerDevice(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body)
        return HttpJson::invalidRequest(QStringLiteral("A JSON object is required."));
    // A missing or non-string member reads as an empty string, so the checks below catch absent
    // fields as well as bad ones.
    const auto text = [&body](const char *key) { return body->value(QLatin1String(key)).toString(); };
    // The agent comes from the session and not from the body, so a client can register a device
    // only for the agent it is signed in as.
    const Registration registration{
        .agentId = session->agentId,
        .installId = text("installId"),
        .token = text("token"),
        .platform = text("platform"),
        .environment = text("environment"),
    };
    if (registration.installId.isEmpty() || registration.platform.isEmpty())
        return HttpJson::invalidRequest(QStringLiteral("installId and platform are required."));
    if (!isDeviceToken(registration.token))
        return HttpJson::invalidRequest(QStringLiteral("token must be lower-case hexadecimal text."));
    if (registration.environment != u"sandbox" && registration.environment != u"production")
        return HttpJson::invalidRequest(QStringLiteral("environment must be sandbox or production."));
    // This replaces an entry of another agent too. If agent A registered the install id and agent
    // B signs in on that device, the entry becomes B's, and a later DELETE by A gets the 404.
    m_byInstallId.insert(registration.installId, registration);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}});
}

QHttpServerResponse PushTokenRoutes::unregisterDevice(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const QString installId = request.query().queryItemValue(QStringLiteral("installId"), QUrl::FullyDecoded);
    // Covers both a missing parameter and an empty one, which read the same here.
    if (installId.isEmpty())
        return HttpJson::invalidRequest(QStringLiteral("installId is required."));
    const auto found = m_byInstallId.constFind(installId);
    // A device the server does not know (or another agent's) is a plain 404, without an error body.
    if (found == m_byInstallId.cend() || found->agentId != session->agentId)
        return QHttpServerResponse(StatusCode::NotFound);
    // The token is not compared: the install id and the owning agent are enough to withdraw a
    // registration. Repeating the request then gets a 404.
    m_byInstallId.erase(found);
    return QHttpServerResponse(StatusCode::NoContent);
}

} // namespace StandIn
