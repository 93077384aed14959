#include "Inbox/InboxLiveRefresh.h"

#include "QuorvelKit/Async/CancellableSleep.h"
#include "QuorvelKit/Async/Settle.h"

#include <QPointer>

#include <algorithm>

namespace Kestrio {

InboxLiveRefresh::InboxLiveRefresh(Refresh refresh, std::chrono::milliseconds interval,
                                   Quorvel::CoalescingRefreshScheduler::Sleep sleep, QObject *parent)
    : QObject(parent), m_refresh(std::move(refresh)),
      m_sleep(sleep ? std::move(sleep) : Quorvel::CoalescingRefreshScheduler::Sleep(Quorvel::sleepFor)),
      m_scheduler(interval, m_sleep)
{
    m_scheduler.setFlush([this](QSet<QString> conversationIds) { return this->refresh(std::move(conversationIds)); });
}

InboxLiveRefresh::~InboxLiveRefresh()
{
    m_stop.request_stop();
}

std::chrono::milliseconds InboxLiveRefresh::retryWait(int failures)
{
    if (failures <= 1)
        return std::chrono::milliseconds::zero();
    // Past the cap the doubling stops, before it could overflow.
    std::chrono::milliseconds wait{1000};
    for (int failure = 2; failure < failures && wait < maxRetryWait; ++failure)
        wait *= 2;
    return std::min(wait, maxRetryWait);
}

void InboxLiveRefresh::handle(const QSet<QString> &marks)
{
    const QSet<QString> fresh = marks - m_seen;
    // Marks that left the store leave `seen` too, so a later mark of the same conversation is new.
    m_seen = marks;
    m_scheduler.scheduleAll(fresh);
}

void InboxLiveRefresh::takeReflected(const QSet<QString> &marks)
{
    m_seen = marks;
    if (!marks.isEmpty())
        emit marksTaken(marks);
}

QCoro::Task<> InboxLiveRefresh::refresh(QSet<QString> conversationIds)
{
    const QPointer<InboxLiveRefresh> self(this);
    // Taken before the refresh is awaited: a mark raised again while it runs is new.
    emit marksTaken(conversationIds);
    if (!self)
        co_return;
    // The refresh is copied: it must not go with this object while it runs.
    const Refresh refresh = m_refresh;
    const bool refreshed = co_await refresh(conversationIds);
    if (!self)
        co_return;
    if (refreshed) {
        m_failures = 0;
        co_return;
    }
    // A server that keeps failing is asked less and less often; the marks wait meanwhile.
    const std::chrono::milliseconds wait = retryWait(++m_failures);
    if (wait > std::chrono::milliseconds::zero()) {
        const Quorvel::CoalescingRefreshScheduler::Sleep sleep = m_sleep;
        const std::stop_token stop = m_stop.get_token();
        // A wait that fails still retries; only the stop, when this object goes, ends it.
        QCoro::Task<> waited = sleep(wait, stop);
        if (!co_await Quorvel::settle(self, std::move(waited)) || stop.stop_requested())
            co_return;
    }
    m_scheduler.scheduleAll(conversationIds);
}

} // namespace Kestrio
