#pragma once

#include <QUrl>

#include <functional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;
class RealtimeHub;

//! "api/v1/internal/ws-token": a socket token and a wss address on the stand-in itself, for a
//! valid bearer token. Also the loopback-only control routes that let another process drive the
//! hub: POST "/test/realtime/frame" ({"workspaceId", and "frame" object or raw "text"}) and POST
//! "/test/realtime/drop".
class RealtimeRoutes {
public:
    RealtimeRoutes(const AgentSessions &sessions, RealtimeHub &hub, std::function<QUrl()> baseUrl);

    void addTo(QHttpServer &http);

private:
    [[nodiscard]] QHttpServerResponse grantToken(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse sendFrame(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse drop(const QHttpServerRequest &request);

    const AgentSessions &m_sessions;
    RealtimeHub &m_hub;
    std::function<QUrl()> m_baseUrl;
};

} // namespace StandIn
