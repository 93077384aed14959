#pragma once

#include <QDateTime>
#include <QHttpServerResponse>
#include <QJsonObject>

#include <optional>

class QHttpServerRequest;

//! The JSON forms the stand-in's routes share: the server's error body and request bodies.
namespace StandIn::HttpJson {

//! {"error": {"code": code, "message": message}} with the status.
[[nodiscard]] QHttpServerResponse errorResponse(QHttpServerResponse::StatusCode status, const QString &code,
                                                const QString &message);
//! The same body with further members of "error" beside the code and message ("field", "details").
[[nodiscard]] QHttpServerResponse errorResponse(QHttpServerResponse::StatusCode status, const QString &code,
                                                const QString &message, const QJsonObject &more);

//! A 400 "validation_error" naming the request's member or parameter that is wrong.
[[nodiscard]] QHttpServerResponse invalidField(const QString &field, const QString &message);
//! A 400 "invalid_request".
[[nodiscard]] QHttpServerResponse invalidRequest(const QString &message);

//! A moment as the server writes it: UTC, ISO 8601 with milliseconds.
[[nodiscard]] QString isoText(const QDateTime &moment);

//! A 403 for a peer that is not on this machine, which test controls refuse; none for a loopback peer.
[[nodiscard]] std::optional<QHttpServerResponse> refusalOfForeignPeer(const QHttpServerRequest &request);

//! The request's body as a JSON object; none when it is not one.
[[nodiscard]] std::optional<QJsonObject> objectBody(const QHttpServerRequest &request);

//! An integer member of a control's body: the fallback when it is absent, none when it is not a
//! whole number within [low, high].
[[nodiscard]] std::optional<qint64> boundedInteger(const QJsonObject &object, QStringView key, qint64 fallback,
                                                   qint64 low, qint64 high);

} // namespace StandIn::HttpJson
