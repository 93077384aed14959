/*
 * Looks for reply markers in each outgoing request and, once the answer is in, adds one per marker
 * if the status is 401. An exception from the inner transport leaves the counts alone.
 */
#include "RefusedReplyCounter.h"

#include "ReplyMarker.h"

namespace Kestrio::Soak {

RefusedReplyCounter::RefusedReplyCounter(std::shared_ptr<Quorvel::HTTPTransport> inner, std::shared_ptr<Counts> refused)
    : m_inner(std::move(inner)), m_refused(std::move(refused))
{
}

bool RefusedReplyCounter::isReply(const QString &method, const QString &path)
{
    // A POST to ".../c1/reply" matches; a GET of it, or a POST to ".../c1/reply/2", does not.
    return method == u"POST" && path.endsWith(u"/reply");
}

QCoro::Task<Quorvel::HTTPResponse> RefusedReplyCounter::send(Quorvel::HTTPRequest request, std::stop_token stop)
{
    // Taken now, because the request is moved away below.
    const QStringList markers = isReply(request.method, request.url.path())
        ? ReplyMarker::in(QString::fromUtf8(request.body.value_or(QByteArray())))
        : QStringList();
    // Kept by the frame: the counts outlive a program torn down while this request was out.
    const std::shared_ptr<Counts> refused = m_refused;
    Quorvel::HTTPResponse response = co_await m_inner->send(std::move(request), std::move(stop));
    if (response.statusCode == 401) {
        for (const QString &marker : markers)
            ++(*refused)[marker];
    }
    co_return response;
}

} // namespace Kestrio::Soak
