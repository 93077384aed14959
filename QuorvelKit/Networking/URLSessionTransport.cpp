#include "QuorvelKit/Networking/URLSessionTransport.h"

#include "QuorvelKit/Networking/InFlightReply.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WebRequest.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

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
    QNetworkRequest result = webRequest(request.url, QNetworkRequest::ManualRedirectPolicy);
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        result.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    return result;
}

// A pooled connection that has idled may have just been closed by the server (keep-alive time-outs
// run from a few seconds to a few minutes): a read written on it is sent again by the stack, but a
// change would fail without ever reaching the server. Changes therefore never share the reads'
// pool: they go in a pool of their own (the connection cache tells pools apart by the name the
// certificate is checked against, here the same host), whose connections close as soon as no
// change is under way, so each change opens a connection or joins one a change is using.
QNetworkRequest onFreshConnection(QNetworkRequest request)
{
    request.setPeerVerifyName(request.url().host());
    request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    return request;
}

// A custom "HEAD" makes the manager wait for the body its Content-Length announces, which never
// comes; only its own head() knows the answer ends with the headers.
QNetworkReply *startReply(QNetworkAccessManager &session, const HTTPRequest &request, const QNetworkRequest &outgoing)
{
    const QByteArray verb = request.method.toUtf8();
    if (verb == "HEAD")
        return session.head(outgoing);
    // A request that changes something may have been carried out when its connection broke: sent
    // again, a reply would reach the visitor twice. Only reads may be resent by the stack; anything
    // else goes out on a one-shot body, an empty one (Content-Length 0) when it has none.
    if (verb != "GET" && verb != "OPTIONS") {
        auto body = std::make_unique<OneShotBody>(request.body.value_or(QByteArray()));
        QNetworkReply *reply = session.sendCustomRequest(onFreshConnection(outgoing), verb, body.get());
        body.release()->setParent(reply);
        return reply;
    }
    if (request.body)
        return session.sendCustomRequest(outgoing, verb, *request.body);
    return session.sendCustomRequest(outgoing, verb, static_cast<QIODevice *>(nullptr));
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

void URLSessionTransport::preconnect(const QUrl &server)
{
    if (!m_session || server.host().isEmpty() || (server.scheme() != u"https" && server.scheme() != u"http"))
        return;
    // The manager's connectToHost() would open it in the pool of HTTP/2 connections, which the
    // requests never use; a "preconnect-" load of the request they are built as lands in theirs.
    QNetworkRequest request = webRequest(server, QNetworkRequest::ManualRedirectPolicy);
    QUrl origin;
    origin.setScheme(u"preconnect-"_s + server.scheme());
    origin.setHost(server.host());
    origin.setPort(server.port(server.scheme() == u"https" ? 443 : 80));
    request.setUrl(origin);
    QNetworkReply *reply = m_session->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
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
    const QNetworkRequest outgoing = networkRequest(request);
    if (!m_session)
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::unknown, u"the network session is gone"_s});

    const InFlightReply reply(startReply(*m_session, request, outgoing), m_inactivityTimeout, stop);
    if (progress)
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(), std::move(progress));
    co_await reply.get();
    if (!arrivedWhole(*reply))
        throw reply.failure();

    co_return HTTPResponse{
        .statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        .headers = responseHeaders(*reply),
        .body = reply->readAll(),
    };
}

} // namespace Quorvel
