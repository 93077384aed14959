/*
 * Turns HTTP requests into calls on the realtime hub: one route hands agents a socket token, the
 * others are test controls that read a JSON body, check it and drive the hub. A control handler
 * reports through its text result, where an empty text means done and any other text says why the
 * body was refused. Checks come before the hub is touched, so a refused body changes nothing. The
 * sessions and the hub are held by reference and must outlive this object.
 */
#include "RealtimeRoutes.h"

#include "AgentSessions.h"
#include "HttpJson.h"
#include "RealtimeHub.h"
#include "TestRoutes.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonObject>

namespace StandIn {

namespace {

//! The codes a server may send in a closing handshake (RFC 6455, 7.4.1); the others are reserved.
constexpr std::array sendableCloseCodes{
    QWebSocketProtocol::CloseCodeNormal,        QWebSocketProtocol::CloseCodeGoingAway,
    QWebSocketProtocol::CloseCodeProtocolError, QWebSocketProtocol::CloseCodeDatatypeNotSupported,
    QWebSocketProtocol::CloseCodeWrongDatatype, QWebSocketProtocol::CloseCodePolicyViolated,
    QWebSocketProtocol::CloseCodeTooMuchData,   QWebSocketProtocol::CloseCodeMissingExtension,
    QWebSocketProtocol::CloseCodeBadOperation,
};
//! What a close frame has room for besides its code (RFC 6455, 5.5).
constexpr qsizetype maxCloseReasonBytes = 123;
// Keeps the count well inside an int, so the narrowing cast before refuseTokenRequests loses
// nothing.
constexpr qint64 maxRefusals = 1000000;

} // namespace

// The base address comes as a function because it is asked for anew at each token request, not
// fixed at construction.
RealtimeRoutes::RealtimeRoutes(const AgentSessions &sessions, RealtimeHub &hub, std::function<QUrl()> baseUrl)
    : m_sessions(sessions), m_hub(hub), m_baseUrl(std::move(baseUrl))
{
}

// The handlers capture this, so the object must stay alive and in place for as long as the server
// can call them.
void RealtimeRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/api/v1/internal/ws-token"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return grantToken(request); });
    addTestControl(http, QStringLiteral("/test/realtime/frame"),
                   [this](const QJsonObject &body) { return sendFrame(body); });
    addTestControl(http, QStringLiteral("/test/realtime/drop"), [this](const QJsonObject &) {
        m_hub.dropAll();
        return QString();
    });
    addTestControl(http, QStringLiteral("/test/realtime/close"),
                   [this](const QJsonObject &body) { return close(body); });
    addTestControl(http, QStringLiteral("/test/realtime/unauthorized"), [this](const QJsonObject &body) {
        const QJsonValue workspaceId = body.value(u"workspaceId");
        // A missing workspaceId reads as undefined and is refused here; toString would otherwise
        // turn it into an empty id.
        if (!workspaceId.isString())
            return QStringLiteral("Give a workspaceId.");
        m_hub.sendUnauthorized(workspaceId.toString());
        return QString();
    });
    addTestControl(http, QStringLiteral("/test/realtime/refuse-tokens"), [this](const QJsonObject &body) {
        // The default of -1 lies outside the accepted range, so a body without a count can be told
        // from a count of 0. Zero is valid: the hub replaces its counter instead of adding to it,
        // so 3 followed by 0 leaves no refusal pending.
        const std::optional<qint64> count = HttpJson::boundedInteger(body, u"count", -1, 0, maxRefusals);
        if (!count || *count < 0)
            return QStringLiteral("Give a count, a whole number 0-%1.").arg(maxRefusals);
        m_hub.refuseTokenRequests(static_cast<int>(*count));
        return QString();
    });
    addTestControl(http, QStringLiteral("/test/realtime/expire-tokens"), [this](const QJsonObject &) {
        m_hub.expireTokens();
        return QString();
    });
}

QHttpServerResponse RealtimeRoutes::grantToken(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    // The session is tested first so that a request without a valid bearer token does not use up a
    // pending refusal. Both cases get the same answer.
    if (!session || m_hub.takeTokenRefusal())
        return AgentSessions::unauthorized();
    // Only the scheme is replaced; host, port and path stay those of the base address. The token
    // travels beside the address, and the client puts it into the "token" query item itself.
    QUrl address = m_baseUrl();
    address.setScheme(QStringLiteral("wss"));
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("token"), m_hub.issueToken(session->workspaceId, session->agentId)},
                    {QStringLiteral("wsUrl"), address.toString()},
                    {QStringLiteral("kind"), QStringLiteral("agent")}});
}

QString RealtimeRoutes::sendFrame(const QJsonObject &body)
{
    const QJsonValue workspaceId = body.value(QStringLiteral("workspaceId"));
    const QJsonValue frame = body.value(QStringLiteral("frame"));
    const QJsonValue text = body.value(QStringLiteral("text"));
    // One usable payload is enough: a "frame" that is no object is ignored when "text" is a
    // string. When both are usable, the frame wins.
    if (!workspaceId.isString() || !(frame.isObject() || text.isString()))
        return QStringLiteral("Give a workspaceId and a frame object or a text.");
    if (frame.isObject())
        m_hub.send(workspaceId.toString(), frame.toObject());
    else
        m_hub.injectText(workspaceId.toString(), text.toString());
    return {};
}

QString RealtimeRoutes::close(const QJsonObject &body)
{
    const std::optional<qint64> code
        = HttpJson::boundedInteger(body, u"code", QWebSocketProtocol::CloseCodeGoingAway, 0, 0xffff);
    // An empty code equals no entry, so a code that could not be read ends in the same refusal as
    // a reserved one. For example, 1005 passes the 16-bit range above but is not in the list.
    const auto sendable = std::find_if(sendableCloseCodes.cbegin(), sendableCloseCodes.cend(),
                                       [&code](QWebSocketProtocol::CloseCode each) { return code == each; });
    const QJsonValue reason = body.value(u"reason");
    if (sendable == sendableCloseCodes.cend())
        return QStringLiteral("The code must be one a server may send: 1000-1003 or 1007-1011.");
    // The limit counts UTF-8 bytes, not characters: 62 times "é" is 124 bytes and is refused. A
    // missing reason counts as empty, while a JSON null is refused.
    if (!(reason.isUndefined() || reason.isString()) || reason.toString().toUtf8().size() > maxCloseReasonBytes)
        return QStringLiteral("The reason must be a text of at most %1 bytes.").arg(maxCloseReasonBytes);
    m_hub.closeAll(*sendable, reason.toString());
    return {};
}

} // namespace StandIn
