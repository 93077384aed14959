#include "HttpJson.h"

#include <QHttpServerRequest>
#include <QJsonDocument>

namespace StandIn::HttpJson {

QHttpServerResponse errorResponse(QHttpServerResponse::StatusCode status, const QString &code, const QString &message)
{
    const QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), error}}, status);
}

std::optional<QJsonObject> objectBody(const QHttpServerRequest &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(request.body());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace StandIn::HttpJson
