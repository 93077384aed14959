/*
 * Builds the JSON answers and reads the JSON input that the route classes share. Each refusal made
 * here ends in the four-argument errorResponse, so one function fixes the shape of the error body.
 * The two readers, objectBody and boundedInteger, return an empty optional on bad input and leave
 * the answer to their caller.
 */
#include "HttpJson.h"

#include <QHttpServerRequest>
#include <QJsonDocument>

#include <cmath>

namespace StandIn::HttpJson {

QHttpServerResponse errorResponse(QHttpServerResponse::StatusCode status, const QString &code, const QString &message)
{
    return errorResponse(status, code, message, {});
}

QHttpServerResponse errorResponse(QHttpServerResponse::StatusCode status, const QString &code, const QString &message,
                                  const QJsonObject &more)
{
    // The code and message go in after the further members, so a "code" or "message" among those
    // is overwritten.
    QJsonObject error = more;
    error.insert(QStringLiteral("code"), code);
    error.insert(QStringLiteral("message"), message);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), error}}, status);
}

QHttpServerResponse invalidField(const QString &field, const QString &message)
{
    return errorResponse(QHttpServerResponse::StatusCode::BadRequest, QStringLiteral("validation_error"), message,
                         QJsonObject{{QStringLiteral("field"), field}});
}

QHttpServerResponse invalidRequest(const QString &message)
{
    return errorResponse(QHttpServerResponse::StatusCode::BadRequest, QStringLiteral("invalid_request"), message);
}

QString isoText(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODateWithMs);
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
    // Text that does not parse gives a null document, so broken JSON, an empty body and a
    // top-level array all end as none, while "{}" passes.
    const QJsonDocument document = QJsonDocument::fromJson(request.body());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<qint64> boundedInteger(const QJsonObject &object, QStringView key, qint64 fallback, qint64 low,
                                     qint64 high)
{
    const QJsonValue value = object.value(key);
    // Only an absent key takes the fallback; a JSON null is present and is refused below as not a
    // number. 3.0 passes as 3, but 2.5 differs from its floor, 2, and gives none.
    if (value.isUndefined())
        return fallback;
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number != std::floor(number) || number < double(low) || number > double(high))
        return std::nullopt;
    return qint64(number);
}

} // namespace StandIn::HttpJson
