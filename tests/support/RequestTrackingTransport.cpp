/*
 * Counts requests around the inner transport's send, and waits for quiet by comparing the sent
 * count before and after an event loop turn.
 */
#include "RequestTrackingTransport.h"

#include "WaitForTask.h"

#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTest>

using namespace std::chrono_literals;

namespace Kestrio::Testing {

RequestTrackingTransport::RequestTrackingTransport(std::shared_ptr<Quorvel::HTTPTransport> inner)
    : m_inner(std::move(inner))
{
}

QCoro::Task<Quorvel::HTTPResponse> RequestTrackingTransport::send(Quorvel::HTTPRequest request, std::stop_token stop)
{
    ++m_sent;
    ++m_awaiting;
    // Lowers the count on an exception too, so a failed request can't block the wait.
    const auto answered = qScopeGuard([this] { --m_awaiting; });
    co_return co_await m_inner->send(std::move(request), std::move(stop));
}

bool RequestTrackingTransport::waitUntilQuiet(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    // No real count is -1, so at least one turn runs.
    int sentBefore = -1;
    while (sentBefore != m_sent) {
        if (deadline.hasExpired())
            return false;
        // Taken before the turn: if 3 becomes 4 meanwhile, another round follows.
        sentBefore = m_sent;
        // Detached work starts from a zero timer; one started now fires after it.
        waitForTask(QCoro::sleepFor(0ms));
        if (!QTest::qWaitFor([this] { return m_awaiting == 0; }, static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return true;
}

} // namespace Kestrio::Testing
