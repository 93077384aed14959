#include "HttpJson.h"

#include <QHttpServerRequest>
#include <QJsonDocument>

namespace StandIn::HttpJson {

QHttpServerResponse errorResponse(QHttpServerResponse::StatusCode status, const QString &code, const QString &message)
{
    return errorResponse(status, code, message, {});
}

QHttpServerResponse errorResponse(QHttpServerResponse::StatusCode status, const QString &code, const QString &message,
                                  const QJsonObject &more)
{
    QJsonObject error = more;
    error.insert(QStringLiteral("code"), code);
    error.insert(QStringLiteral("message"), message);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), error}}, status);
}

std::optional<QHttpServerResponse> refusalOfForeignPeer(const QHttpServerRequest &request)
{
    if (request.remoteAddress().isLoopback())
        return std::nullopt;
    return errorResponse(QHttpServerResponse::StatusCode::Forbidden, QStringLiteral("forbidden"),
                         QStringLiteral("Test controls are taken from this machine only."));
}

std::optional<QJsonObject> objectBody(const QHttpServerRequest &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(request.body());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace StandIn::HttpJson
