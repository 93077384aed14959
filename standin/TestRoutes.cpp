/*
 * Registers routes on a server that the caller owns: fixed ones for a chosen status, an echo, a
 * redirect or an unfinished body, and controls that hand a posted JSON object to a callback. The
 * handlers keep no state of their own between requests; whatever a control changes lies behind its
 * callback. That callback knows nothing of HTTP: its text result is turned into the response here.
 */
#include "TestRoutes.h"

#include "HttpJson.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QMetaEnum>

namespace StandIn {

void addTestRoutes(QHttpServer &http)
{
    // GET /test/status/<code>[?retryAfter=<text>]: that status with an error envelope.
    http.route(QStringLiteral("/test/status/<arg>"), [](int code, const QHttpServerRequest &request) {
        const QJsonObject body{{QStringLiteral("error"),
                                QJsonObject{{QStringLiteral("code"), QStringLiteral("test_status")},
                                            {QStringLiteral("message"), QStringLiteral("status %1").arg(code)}}}};
        // The cast lets a number without an enumerator through as well. For /test/status/503 the
        // status line carries 503 and the message reads "status 503".
        QHttpServerResponse response(body, static_cast<QHttpServerResponse::StatusCode>(code));
        if (request.query().hasQueryItem(QStringLiteral("retryAfter")))
            response.setHeader(QByteArrayLiteral("Retry-After"),
                               request.query().queryItemValue(QStringLiteral("retryAfter")).toUtf8());
        return response;
    });
    // Any method on /test/echo: the method, headers and body as received; it also sets a cookie,
    // so that a client can show it sends none back.
    http.route(QStringLiteral("/test/echo"), [](const QHttpServerRequest &request) {
        QJsonObject headers;
        // A JSON object holds one value per key, so of a header sent twice only the last value
        // stays. Lower-casing lets a test look names up whatever case the client sent.
        for (const auto &[name, value] : request.headers())
            headers.insert(QString::fromLatin1(name).toLower(), QString::fromLatin1(value));
        const char *method
            = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(request.method()));
        QHttpServerResponse response(QJsonObject{{QStringLiteral("method"), QString::fromLatin1(method)},
                                                 {QStringLiteral("headers"), headers},
                                                 {QStringLiteral("body"), QString::fromUtf8(request.body())}});
        response.setHeader(QByteArrayLiteral("Set-Cookie"), QByteArrayLiteral("echo=1; Path=/"));
        return response;
    });
    // GET /test/redirect: a redirect to /healthz on the same server.
    http.route(QStringLiteral("/test/redirect"), [] {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        response.setHeader(QByteArrayLiteral("Location"), QByteArrayLiteral("/healthz"));
        return response;
    });
    // GET /test/stall: a status line, headers and the first bytes of a longer body, then silence
    // until the client gives up.
    http.route(QStringLiteral("/test/stall"), [](const QHttpServerRequest &, QHttpServerResponder &&responder) {
        responder.writeStatusLine();
        // The length promises 1000 bytes and only 15 follow, so the client has to keep waiting for
        // the other 985.
        responder.writeHeaders({{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/plain")},
                                {QByteArrayLiteral("Content-Length"), QByteArrayLiteral("1000")}});
        responder.writeBody(QByteArrayLiteral("the first bytes"));
    });
}

void addTestControl(QHttpServer &http, const QString &path, std::function<QString(const QJsonObject &)> act)
{
    http.route(path, QHttpServerRequest::Method::Post, [act = std::move(act)](const QHttpServerRequest &request) {
        // Checked before the body is read, so that a refused peer can never reach `act`.
        if (auto refusal = HttpJson::refusalOfForeignPeer(request))
            return std::move(*refusal);
        // No body counts as an empty object, so a control without parameters needs none. A body
        // that is no JSON object leaves this empty, and `act` is then not called.
        const std::optional<QJsonObject> body
            = request.body().isEmpty() ? std::optional(QJsonObject()) : HttpJson::objectBody(request);
        const QString problem = body ? act(*body) : QStringLiteral("The body must be a JSON object.");
        if (!problem.isEmpty())
            return HttpJson::errorResponse(QHttpServerResponse::StatusCode::BadRequest, QStringLiteral("validation"),
                                           problem);
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NoContent);
    });
}

} // namespace StandIn
