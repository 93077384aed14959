#include "Inbox/InboxLiveRefresh.h"

#include <QPointer>

namespace Kestrio {

InboxLiveRefresh::InboxLiveRefresh(Refresh refresh, std::chrono::milliseconds interval,
                                   Quorvel::CoalescingRefreshScheduler::Sleep sleep, QObject *parent)
    : QObject(parent), m_refresh(std::move(refresh)), m_scheduler(interval, std::move(sleep))
{
    m_scheduler.setFlush([this](QSet<QString> conversationIds) { return this->refresh(std::move(conversationIds)); });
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
    if (self && !refreshed)
        m_scheduler.scheduleAll(conversationIds);
}

} // namespace Kestrio
