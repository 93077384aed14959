#pragma once

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

namespace Quorvel {

//! Collects the ids of conversations that need a refresh and hands them over in one batch per time
//! window, so that a burst of realtime events reloads the inbox once. A window opens with the first
//! id after a quiet spell and closes one interval later, however many ids arrive meanwhile; ids
//! that arrive while a batch is being handed over wait for the next window. Main thread only.
class CoalescingRefreshScheduler : public QObject {
    Q_OBJECT

public:
    //! How a window waits; it ends early, throwing, when the stop is requested.
    using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds, std::stop_token)>;
    //! Receives one batch; the next window waits until it has finished.
    using Flush = std::function<QCoro::Task<>(QSet<QString>)>;

    static constexpr std::chrono::milliseconds defaultInterval{500};

    //! Waits on the event loop's timers unless another `sleep` is given.
    explicit CoalescingRefreshScheduler(std::chrono::milliseconds interval = defaultInterval, Sleep sleep = {},
                                        QObject *parent = nullptr);
    //! Stops the open window: nothing is handed over after the scheduler is gone.
    ~CoalescingRefreshScheduler() override;

    //! The receiver of later batches; without one, a window's batch is dropped.
    void setFlush(Flush flush) { m_flush = std::move(flush); }

    void schedule(const QString &id);
    //! Does nothing for no ids.
    void scheduleAll(const QSet<QString> &ids);
    //! Closes the open window without handing anything over and forgets the collected ids.
    void cancel();

    [[nodiscard]] const QSet<QString> &pending() const { return m_pending; }
    //! True while a window waits or its batch is being handed over.
    [[nodiscard]] bool isWindowOpen() const { return m_window.has_value(); }

private:
    void openWindow();
    [[nodiscard]] QCoro::Task<> runWindow(std::stop_token stop);

    std::chrono::milliseconds m_interval;
    Sleep m_sleep;
    QSet<QString> m_pending;
    std::optional<std::stop_source> m_window;
    Flush m_flush;
};

} // namespace Quorvel
