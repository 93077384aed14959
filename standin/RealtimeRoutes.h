#pragma once

#include <QUrl>

#include <functional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;
class QJsonObject;

namespace StandIn {

class AgentSessions;
class RealtimeHub;

//! "api/v1/internal/ws-token": a socket token and a wss address on the stand-in itself, for a
//! valid bearer token. Also the loopback-only control routes that let another process drive the
//! hub, each a POST that answers 204: "/test/realtime/frame" ({"workspaceId", and "frame" object
//! or raw "text"}), "/test/realtime/drop" (every socket ends abruptly), "/test/realtime/close"
//! ({"code", "reason"}, both optional: a closing handshake with every socket, 1001 by default),
//! "/test/realtime/unauthorized" ({"workspaceId"}: an "unauthorized" error frame),
//! "/test/realtime/refuse-tokens" ({"count"}: that many token requests answered 401) and
//! "/test/realtime/expire-tokens" (every socket token issued so far stops working).
class RealtimeRoutes {
public:
    RealtimeRoutes(const AgentSessions &sessions, RealtimeHub &hub, std::function<QUrl()> baseUrl);

    void addTo(QHttpServer &http);

private:
    [[nodiscard]] QHttpServerResponse grantToken(const QHttpServerRequest &request);
    [[nodiscard]] QString sendFrame(const QJsonObject &body);
    [[nodiscard]] QString close(const QJsonObject &body);

    const AgentSessions &m_sessions;
    RealtimeHub &m_hub;
    std::function<QUrl()> m_baseUrl;
};

} // namespace StandIn
