/*
 * Counts reply markers as their requests go out and takes the count back when the answer is a 401,
 * so the shared counts hold sends that may have stored something.
 */
#include "ReplySendCounter.h"

#include "ReplyMarker.h"

namespace Kestrio::Soak {

ReplySendCounter::ReplySendCounter(std::shared_ptr<Quorvel::HTTPTransport> inner, std::shared_ptr<Counts> sends)
    : m_inner(std::move(inner)), m_sends(std::move(sends))
{
}

QCoro::Task<Quorvel::HTTPResponse> ReplySendCounter::send(Quorvel::HTTPRequest request, std::stop_token stop)
{
    const bool isReply = request.method == u"POST" && request.url.path().endsWith(u"/reply");
    const QStringList markers
        = isReply ? ReplyMarker::in(QString::fromUtf8(request.body.value_or(QByteArray()))) : QStringList();
    // Kept by the frame: the counts outlive a program torn down while this request was out.
    const std::shared_ptr<Counts> sends = m_sends;
    // Counted before the wait, so a request that ends in an exception stays counted: the server
    // may still have stored it.
    for (const QString &marker : markers)
        ++(*sends)[marker];
    Quorvel::HTTPResponse response = co_await m_inner->send(std::move(request), std::move(stop));
    if (response.statusCode == 401) {
        // A reply refused once and then accepted goes 1, 0, 1.
        for (const QString &marker : markers)
            --(*sends)[marker];
    }
    co_return response;
}

} // namespace Kestrio::Soak
