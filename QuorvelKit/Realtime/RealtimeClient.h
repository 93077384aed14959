#pragma once

#include "QuorvelKit/Realtime/RealtimeSignal.h"
#include "QuorvelKit/Realtime/RealtimeSubscription.h"

#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

template<typename T>
class QPromise;

namespace Quorvel {

class RealtimeSleeper;
class RealtimeSocket;
class RealtimeSocketFactory;

//! The kit's realtime connection for the active account: fetches a socket address with a fresh
//! token, opens the socket, subscribes, pings, decodes and filters every frame, and reconnects
//! with a jittered back-off for as long as it runs. Everything it has to say comes out as
//! RealtimeSignals, of which it keeps the newest `signalCapacity` not yet taken. Confined to the
//! thread that made it; writes no log.
class RealtimeClient : public QObject {
    Q_OBJECT

public:
    //! A fresh socket URL (carrying its token) for each attempt: WsTokenAPI::socketURL in the app.
    using AddressSource = std::function<QCoro::Task<QUrl>(std::stop_token)>;

    struct Options {
        double pingInterval = 25.0;
        RealtimeSubscription subscription{};
        //! Draws the back-off jitter in 0…1.
        std::function<double()> jitter;
    };

    static constexpr qsizetype signalCapacity = 64;
    //! A connection that has heard nothing for this many ping intervals counts as dropped: every
    //! ping goes out as a WebSocket protocol ping too, which any live server answers, so silence
    //! means the peer is gone without a close.
    static constexpr int silentPingIntervals = 3;

    RealtimeClient(AddressSource addressSource, std::shared_ptr<RealtimeSocketFactory> factory,
                   std::shared_ptr<RealtimeSleeper> sleeper, Options options, QObject *parent = nullptr);
    ~RealtimeClient() override;

    //! Starts a run on the next event-loop turn unless one is recorded (after authentication was
    //! lost, only `stop` clears it).
    void start();
    //! Ends the run, closes the socket and announces `idle`.
    void stop();
    //! `stop`, then waits until the run's loop has ended: nothing more is announced for it.
    [[nodiscard]] QCoro::Task<> shutdown();

    [[nodiscard]] const RealtimeSubscription &subscription() const { return m_subscription; }
    //! Keeps the value for every later subscribe frame and filter decision, and sends it at once
    //! on an open socket (a failed send is ignored).
    void updateSubscription(const RealtimeSubscription &subscription);
    void setActiveConversation(const std::optional<QString> &conversationId);
    //! The signed-in agent, for the filter of scope `mine`; applies from the next frame.
    void setCurrentAgentId(const std::optional<QString> &agentId) { m_currentAgentId = agentId; }

    //! The oldest signal not yet taken.
    [[nodiscard]] std::optional<RealtimeSignal> takeSignal();
    //! How many signals were pushed out unread since the last call: the consumer has missed them
    //! and must catch up by other means.
    [[nodiscard]] qsizetype takeDroppedSignalCount() { return std::exchange(m_droppedSignals, 0); }

signals:
    //! A signal was queued; take it with `takeSignal`.
    void signalQueued();

private:
    [[nodiscard]] static QCoro::Task<> run(QPointer<RealtimeClient> self, std::stop_token stop,
                                           std::shared_ptr<QPromise<void>> finished);
    [[nodiscard]] static QCoro::Task<> connectOnce(QPointer<RealtimeClient> self, std::stop_token stop);

    void yield(RealtimeSignal::Case signal);
    void startPinging(const std::shared_ptr<RealtimeSocket> &socket);
    void watchForSilence(const std::shared_ptr<RealtimeSocket> &socket);
    //! Restarts the silence watch whenever the socket hears from its peer, for as long as it is
    //! the client's socket.
    void listenForActivity(const std::shared_ptr<RealtimeSocket> &socket);
    //! Ends the pings and the silence watch, closes the socket and forgets it.
    void stopPinging();

    AddressSource m_addressSource;
    std::shared_ptr<RealtimeSocketFactory> m_factory;
    std::shared_ptr<RealtimeSleeper> m_sleeper;
    std::function<double()> m_jitter;
    double m_pingInterval;
    RealtimeSubscription m_subscription;
    std::optional<QString> m_currentAgentId;
    std::optional<std::stop_source> m_run;
    QFuture<void> m_runFinished;
    std::optional<std::stop_source> m_pinging;
    std::optional<std::stop_source> m_silenceWatch;
    std::shared_ptr<RealtimeSocket> m_socket;
    bool m_hasEverConnected = false;
    QQueue<RealtimeSignal> m_signals;
    qsizetype m_droppedSignals = 0;
};

} // namespace Quorvel
