#pragma once

#include "QuorvelKit/Networking/QuorvelError.h"

#include <QNetworkReply>

#include <chrono>
#include <memory>
#include <stop_token>

namespace Quorvel {

//! A network reply while it is awaited: aborted when a stop is requested or after a stretch without
//! traffic in either direction, its failure told as a time-out, a cancellation or a transport error,
//! and deleted later once dropped. Lives on the reply's thread; the manager must outlive it.
class InFlightReply {
public:
    //! Takes a reply that was just started.
    InFlightReply(QNetworkReply *reply, std::chrono::milliseconds inactivityTimeout, const std::stop_token &stop);
    Q_DISABLE_COPY_MOVE(InFlightReply)
    ~InFlightReply() = default;

    [[nodiscard]] QNetworkReply *get() const { return m_reply.get(); }
    [[nodiscard]] QNetworkReply &operator*() const { return *m_reply; }
    [[nodiscard]] QNetworkReply *operator->() const { return m_reply.get(); }

    //! Why the reply did not arrive whole: timed out after the inactivity, cancelled after a stop,
    //! otherwise its network error as a transport failure.
    [[nodiscard]] QuorvelError failure() const;

private:
    struct DeleteLater {
        void operator()(QObject *object) const { object->deleteLater(); }
    };
    struct AbortQueued {
        QNetworkReply *reply;
        void operator()() const;
    };
    class Watchdog;

    std::unique_ptr<QNetworkReply, DeleteLater> m_reply;
    const Watchdog *m_watchdog;
    std::stop_callback<AbortQueued> m_abortOnStop;
};

} // namespace Quorvel
