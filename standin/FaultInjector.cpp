#include "FaultInjector.h"

#include "HttpJson.h"
#include "MatchingRoute.h"

#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace StandIn {

namespace {

const auto faultsPath = QStringLiteral("/test/faults");

QString methodText(const QHttpServerRequest &request)
{
    const char *key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(request.method()));
    return QString::fromLatin1(key).toUpper();
}

} // namespace

std::optional<FaultInjector::Fault> FaultInjector::Fault::fromJson(const QJsonObject &object, QString &error)
{
    Fault fault;
    const QJsonValue path = object.value(u"path");
    if (!path.isString() || path.toString().isEmpty()) {
        error = QStringLiteral("\"path\" must be a non-empty text");
        return std::nullopt;
    }
    fault.path = path.toString().startsWith(u'/') ? path.toString() : u'/' + path.toString();
    fault.method = object.value(u"method").toString().toUpper();
    fault.times = object.value(u"times").toInt(1);
    fault.status = object.value(u"status").toInt(500);
    fault.delayMilliseconds = object.value(u"delayMs").toInt(0);
    if (fault.times < 1 || fault.status < 200 || fault.status > 599 || fault.delayMilliseconds < 0
        || fault.delayMilliseconds > 60000) {
        error = QStringLiteral("\"times\" must be at least 1, \"status\" 200-599 and \"delayMs\" 0-60000");
        return std::nullopt;
    }
    const QJsonValue body = object.value(u"body");
    if (body.isString())
        fault.body = body.toString().toUtf8();
    else if (body.isObject())
        fault.body = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        fault.body = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    return fault;
}

void FaultInjector::add(Fault fault)
{
    m_faults.append(std::move(fault));
}

qsizetype FaultInjector::indexOf(const QString &method, const QString &path) const
{
    for (qsizetype index = 0; index < m_faults.size(); ++index) {
        const Fault &fault = m_faults.at(index);
        if (!fault.method.isEmpty() && fault.method != method)
            continue;
        const bool pathMatches
            = fault.path.endsWith(u'*') ? path.startsWith(fault.path.chopped(1)) : path == fault.path;
        if (pathMatches)
            return index;
    }
    return -1;
}

bool FaultInjector::matches(const QString &method, const QString &path) const
{
    return indexOf(method, path) >= 0;
}

std::optional<FaultInjector::Fault> FaultInjector::take(const QString &method, const QString &path)
{
    const qsizetype index = indexOf(method, path);
    if (index < 0)
        return std::nullopt;
    Fault fault = m_faults.at(index);
    if (--m_faults[index].times == 0)
        m_faults.removeAt(index);
    return fault;
}

void FaultInjector::install(QHttpServer &http, std::function<void(const QHttpServerRequest &)> answered)
{
    // First of every route, so that it claims a request exactly when a fault is waiting for it.
    const auto faulted = [this](const QHttpServerRequest &request) {
        const QString path = request.url().path();
        return !isEmpty() && !path.startsWith(faultsPath) && matches(methodText(request), path);
    };
    const auto answer
        = [this, answered = std::move(answered)](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
              answered(request);
              // The route claimed this request, so a fault is waiting for it.
              const Fault fault = take(methodText(request), request.url().path()).value();
              QTcpSocket *const socket = responder.socket();
              auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
              auto respond = [held, status = fault.status, body = fault.body] {
                  const auto code = static_cast<QHttpServerResponder::StatusCode>(status);
                  if (body.isEmpty())
                      held->write(code);
                  else
                      held->write(body, QByteArrayLiteral("application/json"), code);
              };
              if (fault.delayMilliseconds == 0)
                  respond();
              else
                  QTimer::singleShot(fault.delayMilliseconds, socket, respond);
          };
    addMatchingRoute(http, faulted, answer);

    http.route(faultsPath, QHttpServerRequest::Method::Post, [this](const QHttpServerRequest &request) {
        if (auto refusal = HttpJson::refusalOfForeignPeer(request))
            return std::move(*refusal);
        const std::optional<QJsonObject> body = HttpJson::objectBody(request);
        QString error = QStringLiteral("the body is not a JSON object");
        std::optional<Fault> fault = body ? Fault::fromJson(*body, error) : std::nullopt;
        if (!fault)
            return HttpJson::errorResponse(QHttpServerResponse::StatusCode::BadRequest, QStringLiteral("invalid_fault"),
                                           error);
        add(*std::move(fault));
        return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}});
    });
    http.route(faultsPath, QHttpServerRequest::Method::Delete, [this](const QHttpServerRequest &request) {
        if (auto refusal = HttpJson::refusalOfForeignPeer(request))
            return std::move(*refusal);
        clear();
        return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}});
    });
}

} // namespace StandIn
