#include "FaultInjector.h"

#include "HttpJson.h"

#include <QAbstractHttpServer>
#include <QHttpServer>
#include <QHttpServerRouter>
#include <QHttpServerRouterRule>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QPointer>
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

//! Only to reach the server's way of making a responder for a socket, which is not public.
class ResponderSource : public QAbstractHttpServer {
public:
    using QAbstractHttpServer::makeResponder;
};

//! The router's first rule: it claims a request exactly when a fault is waiting for it.
class FaultRule : public QHttpServerRouterRule {
public:
    FaultRule(FaultInjector &injector, RouterHandler handler)
        : QHttpServerRouterRule(QStringLiteral("/"), std::move(handler)), m_injector(injector)
    {
    }

protected:
    bool matches(const QHttpServerRequest &request, QRegularExpressionMatch *) const override
    {
        const QString path = request.url().path();
        return !m_injector.isEmpty() && !path.startsWith(faultsPath) && m_injector.matches(methodText(request), path);
    }

private:
    FaultInjector &m_injector;
};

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
    auto handler = [this, answered = std::move(answered)](const QRegularExpressionMatch &,
                                                          const QHttpServerRequest &request, QTcpSocket *socket) {
        answered(request);
        // The rule matched this request, so a fault is waiting for it.
        const Fault fault = take(methodText(request), request.url().path()).value();
        auto responder = std::make_shared<QHttpServerResponder>(ResponderSource::makeResponder(request, socket));
        auto respond = [responder, status = fault.status, body = fault.body] {
            const auto code = static_cast<QHttpServerResponder::StatusCode>(status);
            if (body.isEmpty())
                responder->write(code);
            else
                responder->write(body, QByteArrayLiteral("application/json"), code);
        };
        if (fault.delayMilliseconds == 0)
            respond();
        else
            QTimer::singleShot(fault.delayMilliseconds, socket, respond);
    };
    // The rule must come before every other route; routes are tried in the order they were added.
    // Its path takes no arguments, which the router learns from a view of that shape.
    const auto viewWithoutArguments = [] {};
    http.router()->addRule<decltype(viewWithoutArguments)>(std::make_unique<FaultRule>(*this, std::move(handler)));

    http.route(faultsPath, QHttpServerRequest::Method::Post, [this](const QHttpServerRequest &request) {
        if (!request.remoteAddress().isLoopback())
            return HttpJson::errorResponse(QHttpServerResponse::StatusCode::Forbidden, QStringLiteral("forbidden"),
                                           QStringLiteral("Faults are taken from this machine only."));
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
        if (!request.remoteAddress().isLoopback())
            return HttpJson::errorResponse(QHttpServerResponse::StatusCode::Forbidden, QStringLiteral("forbidden"),
                                           QStringLiteral("Faults are taken from this machine only."));
        clear();
        return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}});
    });
}

} // namespace StandIn
