/*
 * Keeps a realtime connection going with coroutines. start launches run, whose loop calls
 * connectOnce for each attempt; that fetches an address, opens a socket, subscribes and reads
 * frames until something throws or the token is refused. Two side coroutines work on the current
 * socket, one pinging and one closing it after silence, each with its own stop source. Results
 * pass through yield into a bounded queue that takeSignal empties. run and connectOnce hold the
 * client only by QPointer, so they must check cancelled after a wait before touching it again.
 */
#include "QuorvelKit/Realtime/RealtimeClient.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Realtime/RealtimeBackoff.h"
#include "QuorvelKit/Realtime/RealtimeEventDecoder.h"
#include "QuorvelKit/Realtime/RealtimeSleeper.h"
#include "QuorvelKit/Realtime/RealtimeSocket.h"
#include "QuorvelKit/Realtime/RealtimeSocketFactory.h"

#include <QCoroFuture>
#include <QPromise>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

const QString pingFrame = u"{\"type\":\"ping\"}"_s;

// Takes the socket and the text by value, so both live in the coroutine's frame while the send is
// pending, whatever the caller does with its own.
QCoro::Task<> sendIgnoringFailure(std::shared_ptr<RealtimeSocket> socket, QString text)
{
    try {
        co_await socket->send(std::move(text));
    } catch (const std::exception &) {
        // A dead socket is noticed by the receive loop.
    }
}

QCoro::Task<> pingLoop(std::shared_ptr<RealtimeSocket> socket, std::shared_ptr<RealtimeSleeper> sleeper,
                       double interval, std::stop_token stop)
{
    while (!stop.stop_requested()) {
        try {
            co_await sleeper->sleep(interval, stop);
        } catch (const std::exception &) {
            co_return;
        }
        // The sleep may return normally although a stop came in meanwhile, so the token is read
        // again before anything is sent.
        if (stop.stop_requested())
            co_return;
        // The JSON ping is what the server's protocol asks for, but a server need not answer it;
        // the protocol ping's pong always comes back, and keeps a quiet connection alive.
        socket->sendProtocolPing();
        co_await sendIgnoringFailure(socket, pingFrame);
    }
}

// A one-shot timer: each sign of life stops this one's token and starts another, so close is
// reached only after an undisturbed wait.
QCoro::Task<> closeAfterSilence(std::shared_ptr<RealtimeSocket> socket, std::shared_ptr<RealtimeSleeper> sleeper,
                                double seconds, std::stop_token stop)
{
    try {
        co_await sleeper->sleep(seconds, stop);
    } catch (const std::exception &) {
        co_return;
    }
    if (!stop.stop_requested())
        socket->close(); // the pending receive fails, and the run reconnects
}

bool cancelled(const QPointer<RealtimeClient> &self, const std::stop_token &stop)
{
    return self.isNull() || stop.stop_requested();
}

} // namespace

RealtimeClient::RealtimeClient(AddressSource addressSource, std::shared_ptr<RealtimeSocketFactory> factory,
                               std::shared_ptr<RealtimeSleeper> sleeper, Options options, QObject *parent)
    : QObject(parent), m_addressSource(std::move(addressSource)), m_factory(std::move(factory)),
      m_sleeper(std::move(sleeper)),
      m_jitter(options.jitter ? std::move(options.jitter) : std::function<double()>(RealtimeBackoff::randomJitter)),
      m_pingInterval(options.pingInterval), m_subscription(std::move(options.subscription))
{
}

RealtimeClient::~RealtimeClient()
{
    // Does not wait for run: the coroutine holds its own token and promise, and leaves its loop
    // when it next resumes. Unlike stop, this announces no idle state.
    if (m_run)
        m_run->request_stop();
    stopPinging();
}

void RealtimeClient::start()
{
    if (m_run)
        return;
    // What overflowed in an earlier run is not a gap of this one.
    m_droppedSignals = 0;
    m_run.emplace();
    // Shared with run's frame, so the promise outlives the client if need be; run finishes it
    // after its loop, which is what shutdown waits for.
    auto finished = std::make_shared<QPromise<void>>();
    finished->start();
    m_runFinished = finished->future();
    detach(this, [self = QPointer(this), stop = m_run->get_token(), finished] { return run(self, stop, finished); });
}

void RealtimeClient::stop()
{
    if (m_run) {
        // The stop must come before the socket is closed: the receive that then fails looks
        // cancelled to run, which ends without announcing a reconnect.
        m_run->request_stop();
        // An empty m_run lets start begin a new run while the old coroutine is still winding down;
        // the old one keeps its own stopped token.
        m_run.reset();
    }
    stopPinging();
    yield(RealtimeSignal::State{RealtimeConnectionState::idle()});
}

QCoro::Task<> RealtimeClient::shutdown()
{
    // Taken before the wait, since a start during it would replace m_runFinished with the next
    // run's future.
    const QFuture<void> finished = m_runFinished;
    stop();
    // The future is invalid if no run was ever started, and there is nothing to wait for.
    if (finished.isValid())
        co_await finished;
}

void RealtimeClient::updateSubscription(const RealtimeSubscription &subscription)
{
    m_subscription = subscription;
    if (m_socket) [[maybe_unused]]
        const QCoro::Task<> sending = sendIgnoringFailure(m_socket, m_subscription.subscribeFrame());
}

void RealtimeClient::setActiveConversation(const std::optional<QString> &conversationId)
{
    // Works on a copy so that the scope and the internal flag are kept; none clears the active
    // conversation.
    RealtimeSubscription changed = m_subscription;
    changed.activeConversationId = conversationId;
    updateSubscription(changed);
}

std::optional<RealtimeSignal> RealtimeClient::takeSignal()
{
    if (m_signals.isEmpty())
        return std::nullopt;
    return m_signals.dequeue();
}

void RealtimeClient::yield(RealtimeSignal::Case signal)
{
    // A consumer that falls behind loses the oldest signals, never the newest, and is told how many.
    while (m_signals.size() >= signalCapacity) {
        // With 64 signals queued, the 65th pushes out one, so the queue never grows past
        // signalCapacity.
        m_signals.dequeue();
        ++m_droppedSignals;
    }
    m_signals.enqueue(RealtimeSignal{std::move(signal)});
    // Emitted after the enqueue, so a directly connected slot can already take the signal.
    emit signalQueued();
}

void RealtimeClient::startPinging(const std::shared_ptr<RealtimeSocket> &socket)
{
    // Replacing a stop source does not stop its tokens; without this request the earlier loop
    // would go on pinging its old socket.
    if (m_pinging)
        m_pinging->request_stop();
    m_pinging.emplace();
    [[maybe_unused]] const QCoro::Task<> pinging = pingLoop(socket, m_sleeper, m_pingInterval, m_pinging->get_token());
}

void RealtimeClient::watchForSilence(const std::shared_ptr<RealtimeSocket> &socket)
{
    if (m_silenceWatch)
        m_silenceWatch->request_stop();
    m_silenceWatch.emplace();
    // With the default interval this is 3 × 25 = 75 seconds.
    [[maybe_unused]] const QCoro::Task<> watching
        = closeAfterSilence(socket, m_sleeper, silentPingIntervals * m_pingInterval, m_silenceWatch->get_token());
}

void RealtimeClient::listenForActivity(const std::shared_ptr<RealtimeSocket> &socket)
{
    // Weak on both sides: the socket keeps the listener, and the client keeps the socket.
    socket->setActivityListener([self = QPointer(this), weakSocket = std::weak_ptr(socket)] {
        const std::shared_ptr<RealtimeSocket> heard = weakSocket.lock();
        // After a reconnect, a late sound from the old socket must not replace the watch on the
        // current one.
        if (self && heard && self->m_socket == heard)
            self->watchForSilence(heard);
    });
}

void RealtimeClient::stopPinging()
{
    for (std::optional<std::stop_source> *source : {&m_pinging, &m_silenceWatch}) {
        if (*source) {
            (*source)->request_stop();
            source->reset();
        }
    }
    // m_socket is emptied before the close, so whatever the close sets off at once finds no
    // current socket.
    if (const std::shared_ptr<RealtimeSocket> socket = std::exchange(m_socket, nullptr))
        socket->close();
}

QCoro::Task<> RealtimeClient::run(QPointer<RealtimeClient> self, std::stop_token stop,
                                  std::shared_ptr<QPromise<void>> finished)
{
    int counter = 0;
    while (!cancelled(self, stop)) {
        self->yield(RealtimeSignal::State{RealtimeConnectionState::connecting()});
        bool tokenRefused = false;
        bool authenticationLost = false;
        try {
            co_await connectOnce(self, stop);
            // connectOnce returns normally only for an unauthorized frame or a cancellation, and
            // the check below sorts out the latter before this flag is used.
            tokenRefused = true;
        } catch (const QuorvelError &error) {
            authenticationLost = error.isAuthenticationFailure();
        } catch (const std::exception &) {
            // Any other failure of the token, the address, the socket or the subscription: back off.
        }
        // A stop has already closed everything and announced idle.
        if (cancelled(self, stop))
            break;
        // Drops the dead socket before the wait, so updateSubscription does not send on it during
        // the back-off.
        self->stopPinging();
        if (authenticationLost) {
            self->yield(RealtimeSignal::AuthenticationLost{});
            self->yield(RealtimeSignal::State{RealtimeConnectionState::idle()});
            break;
        }
        // A connection ended by an "unauthorized" frame starts the numbering again, with a new token.
        const int next = tokenRefused ? 1 : counter + 1;
        self->yield(RealtimeSignal::State{RealtimeConnectionState::reconnecting(next)});
        // Held here because the client may be destroyed during the sleep, and its member with it.
        const std::shared_ptr<RealtimeSleeper> sleeper = self->m_sleeper;
        // For next = 1 to 6 the caps are 1, 2, 4, 8, 16 and 30 seconds (2^5 = 32 is cut to 30),
        // before the jitter scales them down.
        const double delay = RealtimeBackoff::delay(next, self->m_jitter());
        try {
            co_await sleeper->sleep(delay, stop);
        } catch (const std::exception &) {
            break;
        }
        counter = next;
    }
    // The breaks above lead here too, so a shutdown after lost authentication does not hang.
    finished->finish();
}

QCoro::Task<> RealtimeClient::connectOnce(QPointer<RealtimeClient> self, std::stop_token stop)
{
    // Copied so that the callable, with anything it captured, survives the wait even if the client
    // is destroyed.
    const AddressSource addressSource = self->m_addressSource;
    const QUrl url = co_await addressSource(stop);
    if (cancelled(self, stop))
        throw CancellationError();
    const std::shared_ptr<RealtimeSocket> socket = self->m_factory->makeSocket(url);
    // Stored before the first send, so that stop can close a socket that is still opening.
    self->m_socket = socket;
    // Also bounds an opening handshake that never completes.
    self->watchForSilence(socket);
    self->listenForActivity(socket);
    co_await socket->send(self->m_subscription.subscribeFrame());
    if (cancelled(self, stop))
        throw CancellationError();
    // False for the client's first connection and true for each later one, also across stop and
    // start, as the flag is never reset.
    const bool resumedAfterDrop = std::exchange(self->m_hasEverConnected, true);
    self->yield(RealtimeSignal::State{RealtimeConnectionState::connected()});
    self->yield(RealtimeSignal::Connected{resumedAfterDrop});
    self->startPinging(socket);
    for (;;) {
        const QString text = co_await socket->receive();
        if (cancelled(self, stop))
            co_return;
        // Restarted before decoding: even a frame the decoder cannot read shows that the peer is
        // alive.
        self->watchForSilence(socket);
        const RealtimeEvent event = RealtimeEventDecoder::decode(text);
        if (const auto *error = event.as<RealtimeEvent::ServerError>(); error && error->code == u"unauthorized")
            co_return; // the server refused the socket token: reconnect with a fresh one
        // Reads the subscription and the agent anew for each frame, so changes made during the
        // wait apply without a reconnect.
        if (self->m_subscription.shouldDeliver(event, self->m_currentAgentId))
            self->yield(RealtimeSignal::Event{event});
    }
}

} // namespace Quorvel
