/*
 * Answers the health check and the server description, bending either answer as the current
 * behaviour says. Each handler first asks `redirectAnswer` whether a redirect is due, and only
 * then looks at the status set for its route. The behaviour is read on each request, so a change
 * made with `setBehaviour` shows in the next answer without registering the routes again.
 */
#include "DiscoveryRoutes.h"

#include "FileRoutes.h"
#include "HttpJson.h"
#include "StandInServer.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QUrlQuery>

namespace StandIn {

namespace {

const auto redirectedMark = QStringLiteral("redirected");

//! A 302 to the same path, marked so that the target answers normally; none when no redirect is due.
std::optional<QHttpServerResponse> redirectAnswer(bool redirect, const QUrl &base, const QHttpServerRequest &request)
{
    // The mark ends the redirect after one hop; without this check a client that follows it would
    // be sent round forever.
    if (!redirect || request.query().hasQueryItem(redirectedMark))
        return std::nullopt;
    QUrl target = base;
    target.setPath(request.url().path());
    // Replaces the whole query, so "/healthz?a=1" leads to "/healthz?redirected=1" on the server's
    // base.
    target.setQuery(QUrlQuery{{redirectedMark, QStringLiteral("1")}});
    QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
    response.setHeader(QByteArrayLiteral("Location"), target.toEncoded());
    return response;
}

} // namespace

DiscoveryRoutes::DiscoveryRoutes(const StandInServer &server, bool seedPasswordLogin)
    : m_server(server), m_seedPasswordLogin(seedPasswordLogin)
{
}

// The handlers capture `this`, so this object must outlive their use by `http`.
void DiscoveryRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/healthz"), QHttpServerRequest::Method::Get, [this](const QHttpServerRequest &request) {
        if (auto redirect = redirectAnswer(m_behaviour.redirect, m_server.baseUrl(), request))
            return std::move(*redirect);
        // The body stays "ok" whatever the status, so a client has to judge health by the status
        // code.
        return QHttpServerResponse(QByteArrayLiteral("text/plain"), QByteArrayLiteral("ok"),
                                   static_cast<QHttpServerResponse::StatusCode>(m_behaviour.healthStatus));
    });
    http.route(QStringLiteral("/api/v1/app/server-info"), QHttpServerRequest::Method::Get,
               [this](const QHttpServerRequest &request) {
                   if (auto redirect = redirectAnswer(m_behaviour.redirect, m_server.baseUrl(), request))
                       return std::move(*redirect);
                   if (m_behaviour.serverInfoStatus != 200)
                       return HttpJson::errorResponse(
                           static_cast<QHttpServerResponse::StatusCode>(m_behaviour.serverInfoStatus),
                           QStringLiteral("unavailable"), QStringLiteral("The server cannot describe itself now."));
                   return QHttpServerResponse(serverInfo());
               });
}

// An overridden "apiBaseUrl" changes that one entry; the site, token and socket addresses still
// come from the server itself.
QJsonObject DiscoveryRoutes::serverInfo() const
{
    const QString base = m_server.baseUrl().toString();
    return QJsonObject{
        {QStringLiteral("version"), 1},
        {QStringLiteral("apiBaseUrl"), m_behaviour.apiBaseUrl.isEmpty() ? base : m_behaviour.apiBaseUrl},
        {QStringLiteral("relatedHosts"), QJsonArray{m_server.baseUrl().host()}},
        {QStringLiteral("storagePublicBases"),
         QJsonArray{m_server.storageUrl().toString() + QLatin1String(FileRoutes::storagePrefix)}},
        {QStringLiteral("siteUrl"), base},
        {QStringLiteral("tokenEndpoint"), base + QStringLiteral("/api/oauth/token")},
        {QStringLiteral("wsUrl"), m_server.webSocketUrl().toString()},
        {QStringLiteral("passwordLogin"), m_behaviour.passwordLogin.value_or(m_seedPasswordLogin)},
    };
}

} // namespace StandIn
