#include "QuorvelKit/Networking/URLSessionTransport.h"

#include "QuorvelKit/Networking/QuorvelError.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

//! Aborts a reply after a stretch without traffic in either direction, and remembers having done so,
//! so that the abort is reported as a time-out rather than as a cancellation.
class InactivityWatchdog final : public QObject {
public:
    InactivityWatchdog(QNetworkReply *reply, std::chrono::milliseconds limit) : QObject(reply)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(limit);
        connect(&m_timer, &QTimer::timeout, this, [this, reply] {
            m_fired = true;
            reply->abort();
        });
        const auto restart = qOverload<>(&QTimer::start);
        connect(reply, &QNetworkReply::metaDataChanged, &m_timer, restart);
        connect(reply, &QNetworkReply::downloadProgress, &m_timer, restart);
        connect(reply, &QNetworkReply::uploadProgress, &m_timer, restart);
        connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
        m_timer.start();
    }

    [[nodiscard]] bool fired() const { return m_fired; }

private:
    QTimer m_timer;
    bool m_fired = false;
};

//! A request body the network stack reads once and can never rewind. Qt sends a request again,
//! body and all, when its connection closes before an answer, and only a body it cannot rewind
//! stops that: the request then fails instead (ContentReSendError). Random-access, so the stack
//! reads it in place instead of copying it into a buffer it could replay.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return m_bytes.size(); }
    // The stack rewinds only to send the body again.
    bool seek(qint64 /*position*/) override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, m_bytes.size() - pos());
        if (count <= 0)
            return 0;
        std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char * /*data*/, qint64 /*maxSize*/) override { return -1; }

private:
    QByteArray m_bytes;
};

URLErrorCode urlErrorCode(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return URLErrorCode::cancelled;
    case QNetworkReply::TimeoutError:
        return URLErrorCode::timedOut;
    case QNetworkReply::HostNotFoundError:
        return URLErrorCode::cannotFindHost;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return URLErrorCode::cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionClosedError:
        return URLErrorCode::networkConnectionLost;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return URLErrorCode::notConnectedToInternet;
    case QNetworkReply::SslHandshakeFailedError:
        return URLErrorCode::secureConnectionFailed;
    case QNetworkReply::ProtocolUnknownError:
        return URLErrorCode::unsupportedURL;
    case QNetworkReply::ProtocolFailure:
        return URLErrorCode::badServerResponse;
    default:
        return URLErrorCode::unknown;
    }
}

// Qt marks HTTP error statuses as reply errors too (404 as ContentNotFoundError, 400 as
// ProtocolInvalidOperationError, ...); those are answers. Errors of the connection and proxy layers
// (below 200) and a broken protocol stream mean the answer did not arrive whole, even when its
// status line did.
bool arrivedWhole(const QNetworkReply &reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const QNetworkReply::NetworkError error = reply.error();
    return error == QNetworkReply::NoError
        || (error >= QNetworkReply::ContentAccessDenied && error != QNetworkReply::ProtocolFailure);
}

HTTPHeaders responseHeaders(const QNetworkReply &reply)
{
    HTTPHeaders headers;
    for (const auto &[name, value] : reply.rawHeaderPairs())
        headers.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return headers;
}

QNetworkRequest networkRequest(const HTTPRequest &request)
{
    QNetworkRequest result(request.url);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    result.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        result.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    return result;
}

// A custom "HEAD" makes the manager wait for the body its Content-Length announces, which never
// comes; only its own head() knows the answer ends with the headers.
QNetworkReply *startReply(QNetworkAccessManager &session, const HTTPRequest &request)
{
    const QByteArray verb = request.method.toUtf8();
    if (verb == "HEAD")
        return session.head(networkRequest(request));
    // A request that changes something may have been carried out when its connection broke: sent
    // again, a reply would reach the visitor twice. Only reads may be resent by the stack; anything
    // else goes out on a one-shot body, an empty one (Content-Length 0) when it has none.
    if (verb != "GET" && verb != "OPTIONS") {
        auto body = std::make_unique<OneShotBody>(request.body.value_or(QByteArray()));
        QNetworkReply *reply = session.sendCustomRequest(networkRequest(request), verb, body.get());
        body.release()->setParent(reply);
        return reply;
    }
    if (request.body)
        return session.sendCustomRequest(networkRequest(request), verb, *request.body);
    return session.sendCustomRequest(networkRequest(request), verb, static_cast<QIODevice *>(nullptr));
}

} // namespace

URLSessionTransport::URLSessionTransport(QNetworkAccessManager &session, std::chrono::milliseconds inactivityTimeout)
    : m_session(&session), m_inactivityTimeout(inactivityTimeout)
{
}

QCoro::Task<HTTPResponse> URLSessionTransport::send(HTTPRequest request, std::stop_token stop)
{
    return perform(std::move(request), {}, std::move(stop));
}

QCoro::Task<HTTPResponse> URLSessionTransport::upload(HTTPRequest request, UploadProgress progress,
                                                      std::stop_token stop)
{
    return perform(std::move(request), std::move(progress), std::move(stop));
}

QCoro::Task<HTTPResponse> URLSessionTransport::perform(HTTPRequest request, UploadProgress progress,
                                                       std::stop_token stop)
{
    if (stop.stop_requested())
        throw QuorvelError::cancelled();
    if (!request.url.isValid() || request.url.isRelative())
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::badURL, u"bad URL"_s});
    // The manager also reads and writes local files (file:, qrc:); a URL that came from a server
    // must never reach those.
    if (request.url.scheme() != u"https" && request.url.scheme() != u"http")
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::unsupportedURL, u"unsupported URL"_s});
    if (!m_session)
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::unknown, u"the network session is gone"_s});

    const std::unique_ptr<QNetworkReply, DeleteLater> reply(startReply(*m_session, request));
    const auto *watchdog = new InactivityWatchdog(reply.get(), m_inactivityTimeout);
    if (progress)
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(), std::move(progress));
    {
        // Queued: the stop may be requested from any thread, and an abort made inside the request
        // would resume the caller before request_stop() returns.
        const std::stop_callback abortOnStop(
            stop, [target = reply.get()] { QMetaObject::invokeMethod(target, "abort", Qt::QueuedConnection); });
        co_await reply.get();
    }

    if (watchdog->fired())
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::timedOut, u"The request timed out."_s});
    if (reply->error() == QNetworkReply::OperationCanceledError)
        throw QuorvelError::cancelled();
    if (!arrivedWhole(*reply))
        throw QuorvelError(QuorvelError::Transport{urlErrorCode(reply->error()), reply->errorString()});

    co_return HTTPResponse{
        .statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        .headers = responseHeaders(*reply),
        .body = reply->readAll(),
    };
}

} // namespace Quorvel
