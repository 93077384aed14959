#include "QuorvelKit/Inbox/CoalescingRefreshScheduler.h"

#include "QuorvelKit/Async/CancellableSleep.h"
#include "QuorvelKit/Async/Detach.h"

#include <QPointer>

namespace Quorvel {

CoalescingRefreshScheduler::CoalescingRefreshScheduler(std::chrono::milliseconds interval, Sleep sleep, QObject *parent)
    : QObject(parent), m_interval(interval), m_sleep(sleep ? std::move(sleep) : Sleep(sleepFor))
{
}

CoalescingRefreshScheduler::~CoalescingRefreshScheduler()
{
    cancel();
}

void CoalescingRefreshScheduler::schedule(const QString &id)
{
    scheduleAll({id});
}

void CoalescingRefreshScheduler::scheduleAll(const QSet<QString> &ids)
{
    if (ids.isEmpty())
        return;
    m_pending.unite(ids);
    openWindow();
}

void CoalescingRefreshScheduler::cancel()
{
    if (m_window)
        m_window->request_stop();
    m_window.reset();
    m_pending.clear();
}

void CoalescingRefreshScheduler::openWindow()
{
    if (m_window)
        return;
    m_window.emplace();
    // Started on the next turn, so that a wait that ends at once still never flushes inside schedule().
    detach(this, [this, stop = m_window->get_token()] { return runWindow(stop); });
}

QCoro::Task<> CoalescingRefreshScheduler::runWindow(std::stop_token stop)
{
    const QPointer<CoalescingRefreshScheduler> self(this);
    if (stop.stop_requested())
        co_return;
    try {
        co_await m_sleep(m_interval, stop);
    } catch (...) {
        // A wait that fails still closes the window; only a cancel stops it.
    }
    if (!self || stop.stop_requested())
        co_return;

    const QSet<QString> batch = std::exchange(m_pending, {});
    if (!batch.isEmpty() && m_flush) {
        // The receiver may change while the batch is handed over; this batch keeps the one it met.
        const Flush flush = m_flush;
        try {
            co_await flush(batch);
        } catch (...) {
            // A failed refresh is the receiver's to report; the windows go on.
        }
        if (!self || stop.stop_requested())
            co_return;
    }
    m_window.reset();
    if (!m_pending.isEmpty())
        openWindow();
}

} // namespace Quorvel
