#include "FaultInjector.h"

#include "HttpJson.h"
#include "MatchingRoute.h"
#include "RequestPattern.h"

#include <QHttpServer>
#include <QHttpServerResponder>
#include <QHttpServerRouter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QScopedValueRollback>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace StandIn {

namespace {

const auto faultsPath = QStringLiteral("/test/faults");
const auto planPath = QStringLiteral("/test/faults/plan");
const auto countsPath = QStringLiteral("/test/faults/counts");
//! The controls, which a soak run drives while faults are planned, answer as they are.
const auto controlsPrefix = QStringLiteral("/test/");

//! What a truncated answer promises; far more than it sends.
constexpr qsizetype truncatedLength = 4096;

QString methodText(const QHttpServerRequest &request)
{
    const char *key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(request.method()));
    return QString::fromLatin1(key).toUpper();
}

//! As QHttpServerResponder::write would, with a Retry-After when there is one.
void writeStatus(QHttpServerResponder &responder, int status, const QByteArray &body,
                 std::optional<int> retryAfterSeconds)
{
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(status));
    responder.writeHeader(QByteArrayLiteral("Content-Type"),
                          body.isEmpty() ? QByteArrayLiteral("application/x-empty")
                                         : QByteArrayLiteral("application/json"));
    if (retryAfterSeconds)
        responder.writeHeader(QByteArrayLiteral("Retry-After"), QByteArray::number(*retryAfterSeconds));
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(body.size()));
    responder.writeBody(body);
}

//! The error body of a planned status, in the server's error form.
QByteArray plannedStatusBody(int status)
{
    const QJsonObject error{{QStringLiteral("code"), QStringLiteral("injected_fault")},
                            {QStringLiteral("message"), QStringLiteral("A planned fault: status %1.").arg(status)}};
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact);
}

//! A JSON answer whose Content-Length the body never reaches: the client reads its first bytes,
//! then the connection closes.
void writeTruncated(QHttpServerResponder &responder)
{
    responder.writeStatusLine();
    responder.writeHeaders({{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
                            {QByteArrayLiteral("Content-Length"), QByteArray::number(truncatedLength)}});
    responder.writeBody(QByteArrayLiteral("{\"items\":[{\"id\":"));
    responder.socket()->disconnectFromHost();
}

QHttpServerResponse done()
{
    return QHttpServerResponse(QJsonObject{{QStringLiteral("ok"), true}});
}

//! A control's answer: a refusal for a peer on another machine, else {"ok": true} once `act` is done.
QHttpServerResponse control(const QHttpServerRequest &request, const std::function<void()> &act)
{
    if (auto refusal = HttpJson::refusalOfForeignPeer(request))
        return std::move(*refusal);
    act();
    return done();
}

//! The same for a control whose body describes a T for `apply`; a 400 with the reason when it does not.
template<typename T, typename Apply>
QHttpServerResponse controlWithBody(const QHttpServerRequest &request, const QString &invalidCode, Apply apply)
{
    if (auto refusal = HttpJson::refusalOfForeignPeer(request))
        return std::move(*refusal);
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    QString error = QStringLiteral("the body is not a JSON object");
    std::optional<T> value = body ? T::fromJson(*body, error) : std::nullopt;
    if (!value)
        return HttpJson::errorResponse(QHttpServerResponse::StatusCode::BadRequest, invalidCode, error);
    apply(*std::move(value));
    return done();
}

} // namespace

std::optional<FaultInjector::Fault> FaultInjector::Fault::fromJson(const QJsonObject &object, QString &error)
{
    const std::optional<RequestPattern> requests = RequestPattern::fromJson(object, error);
    if (!requests)
        return std::nullopt;
    Fault fault;
    fault.method = requests->method;
    fault.path = requests->path;
    fault.times = object.value(u"times").toInt(1);
    fault.status = object.value(u"status").toInt(500);
    fault.delayMilliseconds = object.value(u"delayMs").toInt(0);
    if (fault.times < 1 || fault.status < 200 || fault.status > 599 || fault.delayMilliseconds < 0
        || fault.delayMilliseconds > 60000) {
        error = QStringLiteral("\"times\" must be at least 1, \"status\" 200-599 and \"delayMs\" 0-60000");
        return std::nullopt;
    }
    const std::optional<qint64> retryAfter = HttpJson::boundedInteger(object, u"retryAfter", -1, 0, 86400);
    if (!retryAfter) {
        error = QStringLiteral("\"retryAfter\" must be a whole number of seconds 0-86400");
        return std::nullopt;
    }
    if (*retryAfter >= 0)
        fault.retryAfterSeconds = static_cast<int>(*retryAfter);
    const std::optional<FaultKind> kind
        = faultKindFromJson(object, fault.delayMilliseconds,
                            {QStringLiteral("status"), QStringLiteral("body"), QStringLiteral("retryAfter")}, error);
    if (!kind)
        return std::nullopt;
    fault.kind = *kind;
    const QJsonValue body = object.value(u"body");
    if (body.isString())
        fault.body = body.toString().toUtf8();
    else if (body.isObject())
        fault.body = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        fault.body = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    return fault;
}

QJsonObject FaultInjector::Counts::toJson() const
{
    QJsonObject object;
    for (const FaultKind kind : faultKinds)
        object.insert(faultKindName(kind), kinds.value(kind));
    QJsonObject byStatus;
    for (auto count = statuses.cbegin(); count != statuses.cend(); ++count)
        byStatus.insert(QString::number(count.key()), count.value());
    object.insert(QStringLiteral("statuses"), byStatus);
    return object;
}

void FaultInjector::add(Fault fault)
{
    m_faults.append(std::move(fault));
}

std::optional<FaultInjector::Fault> FaultInjector::take(const QString &method, const QString &path)
{
    const auto found = std::find_if(m_faults.begin(), m_faults.end(), [&](const Fault &fault) {
        return RequestPattern{.method = fault.method, .path = fault.path}.matches(method, path);
    });
    if (found == m_faults.end())
        return std::nullopt;
    Fault fault = *found;
    if (--found->times == 0)
        m_faults.erase(found);
    return fault;
}

void FaultInjector::reset()
{
    clear();
    clearPlan();
    m_counts = {};
}

std::optional<FaultInjector::Strike> FaultInjector::claim(const QString &method, const QString &path)
{
    if (path.startsWith(faultsPath))
        return std::nullopt;
    std::optional<Strike> strike;
    if (const std::optional<Fault> fault = take(method, path)) {
        strike = Strike{.kind = fault->kind,
                        .status = fault->status,
                        .body = fault->body,
                        .retryAfterSeconds = fault->retryAfterSeconds,
                        .delayMilliseconds = fault->delayMilliseconds};
    } else if (m_random && !path.startsWith(controlsPrefix)) {
        if (const std::optional<FaultPlan::Choice> choice = m_random->draw(method, path))
            strike = Strike{.kind = choice->kind,
                            .status = choice->status,
                            .body = plannedStatusBody(choice->status),
                            .retryAfterSeconds = choice->retryAfterSeconds,
                            .delayMilliseconds = choice->delayMilliseconds};
    }
    if (strike) {
        ++m_counts.kinds[strike->kind];
        if (strike->kind == FaultKind::status)
            ++m_counts.statuses[strike->status];
    }
    return strike;
}

void FaultInjector::install(QHttpServer &http, std::function<void(const QHttpServerRequest &)> answered)
{
    m_answered = std::move(answered);
    // First of every route, so that it claims a request exactly when a fault is waiting for it.
    const auto faulted = [this](const QHttpServerRequest &request) {
        if (&request == m_passing)
            return false;
        m_claimed = claim(methodText(request), request.url().path());
        return m_claimed.has_value();
    };
    addMatchingRoute(http, faulted, [this, &http](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        strike(http, request, std::move(responder));
    });

    http.route(faultsPath, QHttpServerRequest::Method::Post, [this](const QHttpServerRequest &request) {
        return controlWithBody<Fault>(request, QStringLiteral("invalid_fault"),
                                      [this](Fault fault) { add(std::move(fault)); });
    });
    http.route(faultsPath, QHttpServerRequest::Method::Delete,
               [this](const QHttpServerRequest &request) { return control(request, [this] { clear(); }); });
    http.route(planPath, QHttpServerRequest::Method::Put, [this](const QHttpServerRequest &request) {
        return controlWithBody<FaultPlan>(request, QStringLiteral("invalid_plan"),
                                          [this](FaultPlan plan) { setPlan(std::move(plan)); });
    });
    http.route(planPath, QHttpServerRequest::Method::Delete,
               [this](const QHttpServerRequest &request) { return control(request, [this] { clearPlan(); }); });
    http.route(countsPath, QHttpServerRequest::Method::Get, [this](const QHttpServerRequest &request) {
        if (auto refusal = HttpJson::refusalOfForeignPeer(request))
            return std::move(*refusal);
        return QHttpServerResponse(m_counts.toJson());
    });
}

void FaultInjector::strike(QHttpServer &http, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // The route claimed this request, so a strike is waiting for it.
    const Strike strike = *std::exchange(m_claimed, std::nullopt);
    // A slow or unanswered request goes into the log when its route runs.
    if (strike.kind != FaultKind::slow && strike.kind != FaultKind::unanswered)
        m_answered(request);
    QTcpSocket *const socket = responder.socket();
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    // The server keeps the request as it is until the client's next request on this connection,
    // which waits for this answer; the timer goes with the connection.
    auto act = [this, &http, &request, socket, held, strike] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        switch (strike.kind) {
        case FaultKind::status:
            writeStatus(*held, strike.status, strike.body, strike.retryAfterSeconds);
            return;
        case FaultKind::slow:
            passOn(http, request, *held);
            return;
        case FaultKind::truncated:
            writeTruncated(*held);
            return;
        case FaultKind::noAnswer:
            socket->disconnectFromHost();
            return;
        case FaultKind::unanswered:
            passOn(http, request, *held);
            // The answer is still in the socket's buffer: an abort drops it unsent, where a
            // disconnect would flush it first.
            socket->abort();
            return;
        }
    };
    if (strike.delayMilliseconds == 0) {
        act();
        return;
    }
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    // A coarse timer may fire early, and the delay is a promise that the answer is no sooner.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        timer->deleteLater();
        act();
    });
    timer->start(strike.delayMilliseconds);
}

void FaultInjector::passOn(QHttpServer &http, const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    const QScopedValueRollback passing(m_passing, &request);
    if (http.router()->handleRequest(request, responder.socket()))
        return;
    // As the server's own answer to a path no route takes.
    m_answered(request);
    responder.write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace StandIn
