/*
 * Answers each http or https GET with a ServedReply of its own, while the network reply behind it
 * stays internal. createRequest serves a cached body through a zero timer, or parks the reply in
 * the waiting list of its address's entry in m_fetches, starting a fetch if there is none. When
 * the fetch ends, finish removes the entry, caches a good body and passes the result to the parked
 * replies. Aborting a served reply therefore ends only that one, not the fetch or the other
 * waiters.
 */
#include "Attachments/CachedImageNetwork.h"

#include <QTimer>

#include <algorithm>
#include <cstring>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

//! What a request gets: a body from the cache or from the one fetch of its address, or that
//! fetch's failure.
class CachedImageNetwork::ServedReply final : public QNetworkReply {
public:
    ServedReply(const QNetworkRequest &request, QObject *parent) : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly);
        // As a member, the timer goes with the reply: one deleted before the event loop runs is
        // not served.
        m_soon.setSingleShot(true);
        m_soon.setInterval(0);
        connect(&m_soon, &QTimer::timeout, this, [this] { serve(m_kept); });
    }

    void serve(const ImageBodyCache::Body &body)
    {
        // The caller may have aborted while the body was on its way; serving then would emit
        // finished a second time.
        if (isFinished())
            return;
        // Body, headers and status are in place before the first signal, so slots that read at
        // once find them complete.
        m_data = body.data;
        for (const RawHeaderPair &header : body.headers)
            setRawHeader(header.first, header.second);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, body.status);
        emit metaDataChanged();
        emit downloadProgress(m_data.size(), m_data.size());
        emit readyRead();
        setFinished(true);
        emit finished();
    }

    //! Serves once the caller, who has only just got the reply, has connected to it.
    void serveSoon(const ImageBodyCache::Body &body)
    {
        m_kept = body;
        m_soon.start();
    }

    void fail(NetworkError code, const QString &text)
    {
        if (isFinished())
            return;
        setError(code, text);
        setFinished(true);
        emit errorOccurred(code);
        emit finished();
    }

    void abort() override { fail(OperationCanceledError, u"Operation canceled"_s); }
    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override
    {
        // The base class counts what QIODevice has already buffered. If a read of 30 bytes pulls a
        // whole 100-byte body through readData, this gives 100 - 100 + 70 = 70.
        return m_data.size() - m_offset + QNetworkReply::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // With 20 bytes left, a read of 50 gets 20. After that the result is -1 for the end, while
        // a reply still waiting for its body gives 0, meaning nothing yet.
        const qint64 count = std::min<qint64>(maxSize, m_data.size() - m_offset);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_data.constData() + m_offset, size_t(count));
        m_offset += count;
        return count;
    }

private:
    //! What `serveSoon` serves, once the event loop runs.
    ImageBodyCache::Body m_kept;
    QTimer m_soon;
    QByteArray m_data;
    qint64 m_offset = 0;
};

CachedImageNetwork::CachedImageNetwork(std::shared_ptr<ImageBodyCache> cache, qint64 bodyCap, QObject *parent)
    : QNetworkAccessManager(parent), m_cache(std::move(cache)), m_bodyCap(bodyCap)
{
}

QNetworkReply *CachedImageNetwork::createRequest(Operation operation, const QNetworkRequest &request,
                                                 QIODevice *outgoingData)
{
    const QUrl url = request.url();
    const QString scheme = url.scheme();
    if (operation != GetOperation || (scheme != u"http" && scheme != u"https"))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);

    auto *served = new ServedReply(request, this);
    if (const std::optional<ImageBodyCache::Body> body = m_cache->find(url)) {
        served->serveSoon(*body);
        return served;
    }
    auto fetch = m_fetches.find(url);
    if (fetch == m_fetches.end()) {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
        // The fetch runs to its end even when every view that asked has gone: the next one finds it.
        connect(reply, &QNetworkReply::downloadProgress, reply,
                [reply, cap = m_bodyCap](qint64 received, qint64 total) {
                    // The announced length can stop a fetch early; Qt gives -1 when it is unknown,
                    // and then the received count decides. The abort emits finished, so the
                    // waiters are told through finish.
                    if (received > cap || total > cap)
                        reply->abort();
                });
        connect(reply, &QNetworkReply::finished, this, [this, url, reply] { finish(url, reply); });
        fetch = m_fetches.insert(url, Fetch{.reply = reply, .waiting = {}});
    }
    fetch->waiting.append(served);
    return served;
}

void CachedImageNetwork::finish(const QUrl &url, QNetworkReply *reply)
{
    reply->deleteLater();
    // Taken out before any waiter is told, so a slot that asks for the same address again cannot
    // join a fetch that is over.
    const Fetch fetch = m_fetches.take(url);
    // A body that came whole in one piece past the cap was never cut off on the way.
    const bool tooLarge = reply->bytesAvailable() > m_bodyCap;
    // Failures are not cached, so a later request tries the network again. Qt reports statuses
    // such as 404 as errors, so they end here too.
    if (reply->error() != QNetworkReply::NoError || tooLarge) {
        const QNetworkReply::NetworkError error = tooLarge ? QNetworkReply::UnknownContentError : reply->error();
        const QString text = tooLarge ? u"The body is larger than allowed"_s : reply->errorString();
        for (const QPointer<ServedReply> &waiting : fetch.waiting) {
            // Null once the reply has been deleted, which a slot of an earlier waiter may also do
            // during this loop.
            if (waiting)
                waiting->fail(error, text);
        }
        return;
    }
    const ImageBodyCache::Body body{
        .data = reply->readAll(),
        .headers = reply->rawHeaderPairs(),
        .status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
    };
    m_cache->insert(url, body);
    for (const QPointer<ServedReply> &waiting : fetch.waiting) {
        if (waiting)
            waiting->serve(body);
    }
}

} // namespace Kestrio
