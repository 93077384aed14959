#pragma once

#include "QuorvelKit/Inbox/CoalescingRefreshScheduler.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <stop_token>

namespace Kestrio {

//! Turns the realtime marks of conversations that changed into few refreshes of the inbox's first
//! page: marks not seen before join a window of the scheduler, and each window refreshes once.
//! The marks of a window are handed back (`marksTaken`) before its refresh runs, so that a mark
//! raised again meanwhile opens a new window; when the refresh does not happen or fails, they wait
//! for the next window instead of being lost; while refreshes keep failing, each retry waits longer
//! (retryWait). Main thread only.
class InboxLiveRefresh : public QObject {
    Q_OBJECT

public:
    //! Refreshes the inbox for a window's marks; true when it took a fresh page in
    //! (InboxViewModel::refreshLive).
    using Refresh = std::function<QCoro::Task<bool>(QSet<QString>)>;

    //! The longest wait before the marks of a failed refresh are scheduled again.
    static constexpr std::chrono::milliseconds maxRetryWait{30'000};

    //! `sleep` serves the scheduler's windows and the waits between retries; the event loop's
    //! timers unless another is given.
    explicit InboxLiveRefresh(Refresh refresh,
                              std::chrono::milliseconds interval = Quorvel::CoalescingRefreshScheduler::defaultInterval,
                              Quorvel::CoalescingRefreshScheduler::Sleep sleep = {}, QObject *parent = nullptr);
    //! Ends a wait between retries: nothing is scheduled after the object is gone.
    ~InboxLiveRefresh() override;

    //! The wait before the marks of the `failures`-th failed refresh in a row are scheduled again:
    //! none after the first, then 1 s, doubling, at most maxRetryWait.
    [[nodiscard]] static std::chrono::milliseconds retryWait(int failures);

    //! The marks of the realtime store as they are now, after each change of them.
    void handle(const QSet<QString> &marks);
    //! The marks a fresh first page already reflects (the screen's reload when it comes on screen):
    //! they are not refreshed again, and are handed back at once.
    void takeReflected(const QSet<QString> &marks);

signals:
    //! These marks are being handled: the realtime store drops them now.
    void marksTaken(const QSet<QString> &conversationIds);

private:
    [[nodiscard]] QCoro::Task<> refresh(QSet<QString> conversationIds);

    Refresh m_refresh;
    Quorvel::CoalescingRefreshScheduler::Sleep m_sleep;
    Quorvel::CoalescingRefreshScheduler m_scheduler;
    QSet<QString> m_seen;
    //! Refreshes that failed since the last one that took a page in.
    int m_failures = 0;
    std::stop_source m_stop;
};

} // namespace Kestrio
