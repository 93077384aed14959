#include "RealtimeRoutes.h"

#include "AgentSessions.h"
#include "HttpJson.h"
#include "RealtimeHub.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonObject>

namespace StandIn {

RealtimeRoutes::RealtimeRoutes(const AgentSessions &sessions, RealtimeHub &hub, std::function<QUrl()> baseUrl)
    : m_sessions(sessions), m_hub(hub), m_baseUrl(std::move(baseUrl))
{
}

void RealtimeRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/api/v1/internal/ws-token"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return grantToken(request); });
    http.route(QStringLiteral("/test/realtime/frame"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return sendFrame(request); });
    http.route(QStringLiteral("/test/realtime/drop"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return drop(request); });
}

QHttpServerResponse RealtimeRoutes::grantToken(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session || m_hub.takeTokenRefusal())
        return AgentSessions::unauthorized();
    QUrl address = m_baseUrl();
    address.setScheme(QStringLiteral("wss"));
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("token"), m_hub.issueToken(session->workspaceId, session->agentId)},
                    {QStringLiteral("wsUrl"), address.toString()},
                    {QStringLiteral("kind"), QStringLiteral("agent")}});
}

QHttpServerResponse RealtimeRoutes::sendFrame(const QHttpServerRequest &request)
{
    if (auto refusal = HttpJson::refusalOfForeignPeer(request))
        return std::move(*refusal);
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    const QJsonValue workspaceId = body ? body->value(QStringLiteral("workspaceId")) : QJsonValue();
    const QJsonValue frame = body ? body->value(QStringLiteral("frame")) : QJsonValue();
    const QJsonValue text = body ? body->value(QStringLiteral("text")) : QJsonValue();
    if (!workspaceId.isString() || !(frame.isObject() || text.isString()))
        return HttpJson::errorResponse(QHttpServerResponse::StatusCode::BadRequest, QStringLiteral("validation"),
                                       QStringLiteral("Give a workspaceId and a frame object or a text."));
    if (frame.isObject())
        m_hub.send(workspaceId.toString(), frame.toObject());
    else
        m_hub.injectText(workspaceId.toString(), text.toString());
    return QHttpServerResponse(QHttpServerResponse::StatusCode::NoContent);
}

QHttpServerResponse RealtimeRoutes::drop(const QHttpServerRequest &request)
{
    if (auto refusal = HttpJson::refusalOfForeignPeer(request))
        return std::move(*refusal);
    m_hub.dropAll();
    return QHttpServerResponse(QHttpServerResponse::StatusCode::NoContent);
}

} // namespace StandIn
