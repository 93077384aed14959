/*
 * Drives the realtime client through connecting, dropping, pinging, losing its login and stopping,
 * without a network or real waiting times. A scripted factory supplies sockets, a token script
 * supplies addresses or failures, and a manual clock moves when a test advances it. The client
 * reports through a queue of signals, which the fixture normally empties into a list. The usual
 * pattern is to act, wait until enough signals have come in, then take and compare them, so that
 * the next step starts from an empty list.
 */
#include "KitTestValues.h"
#include "ScriptedRealtime.h"
#include "TestRegistry.h"

#include "QuorvelKit/Realtime/RealtimeBackoff.h"
#include "QuorvelKit/Realtime/RealtimeClient.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using State = RealtimeConnectionState;
using Signal = RealtimeSignal;
using Kestrio::Testing::connectionLost;
using Kestrio::Testing::ManualClock;
using Kestrio::Testing::ScriptedFactory;
using Kestrio::Testing::ScriptedSocket;
using Kestrio::Testing::TokenScript;

namespace {

// The number becomes part of the message id, so a test can tell which frames came through: 36
// gives "m36".
QString newMessageFrame(int number)
{
    return uR"({"type":"message:new","data":{"id":"m%1","conversationId":"c1","createdAt":"2026-03-02T09:30:00Z"}})"_s
        .arg(number);
}

Signal state(State value)
{
    return {Signal::State{value}};
}

Signal connected(bool resumed)
{
    return {Signal::Connected{resumed}};
}

//! A socket of another factory with a protocol level, whose pongs the test gives by hand.
class PongingSocket final : public RealtimeSocket {
public:
    // Counts the pings and answers none of them; a test decides with pong() whether one comes
    // back.
    int protocolPings = 0;

    explicit PongingSocket(std::shared_ptr<RealtimeSocket> frames) : m_frames(std::move(frames)) { }

    QCoro::Task<> send(QString text) override { return m_frames->send(std::move(text)); }
    QCoro::Task<QString> receive() override { return m_frames->receive(); }
    void close() override { m_frames->close(); }
    void sendProtocolPing() override { ++protocolPings; }
    // The listener is kept here and not handed to the wrapped socket, so protocol activity is
    // reported by pong() alone.
    void setActivityListener(const std::function<void()> &listener) override { m_listener = listener; }

    void pong() const
    {
        // An empty std::function throws when called, so a pong before a listener is set does
        // nothing.
        if (m_listener)
            m_listener();
    }

private:
    std::shared_ptr<RealtimeSocket> m_frames;
    std::function<void()> m_listener;
};

// Wraps the sockets of another factory. Frames still pass through the scripted socket, which a
// test reaches with socket(), while the pings and pongs are handled on the wrapper found in this
// list.
class PongingFactory final : public RealtimeSocketFactory {
public:
    QList<std::shared_ptr<PongingSocket>> sockets;

    explicit PongingFactory(std::shared_ptr<RealtimeSocketFactory> frames) : m_frames(std::move(frames)) { }

    std::shared_ptr<RealtimeSocket> makeSocket(const QUrl &url) override
    {
        auto socket = std::make_shared<PongingSocket>(m_frames->makeSocket(url));
        sockets.append(socket);
        return socket;
    }

private:
    std::shared_ptr<RealtimeSocketFactory> m_frames;
};

} // namespace

class TstRealtimeClient : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<ScriptedFactory> m_factory;
    std::shared_ptr<TokenScript> m_tokens;
    // The client gets a function that reads this member, not a copy of its value, so a test can
    // change the jitter while the client runs. At 1.0 the delays are the full ones.
    double m_jitter = 1.0;
    std::unique_ptr<RealtimeClient> m_client;
    QList<Signal> m_signals;

    // With collect off nothing takes the signals, and they pile up in the client's queue. Without
    // a factory the scripted one is used.
    void makeClient(bool collect = true, std::shared_ptr<RealtimeSocketFactory> factory = nullptr)
    {
        m_client = std::make_unique<RealtimeClient>(
            TokenScript::addresses(m_tokens), factory ? std::move(factory) : m_factory, m_clock,
            RealtimeClient::Options{.pingInterval = 25.0, .subscription = {}, .jitter = [this] { return m_jitter; }});
        if (collect) {
            // One signal is taken for each notification. Dereferencing without a check relies on a
            // queued signal being there whenever this runs.
            connect(m_client.get(), &RealtimeClient::signalQueued, this,
                    [this] { m_signals.append(*m_client->takeSignal()); });
        }
    }

    // The newest socket, so after a reconnect this is a different one. At least one must have been
    // made before the call.
    [[nodiscard]] ScriptedSocket &socket() const { return *m_factory->sockets.constLast(); }

    //! The signals since the last call.
    QList<Signal> takeSignals() { return std::exchange(m_signals, {}); }

    [[nodiscard]] bool waitForSignals(qsizetype count)
    {
        // Real time, unlike the client's clock: five seconds are the limit for the event loop to
        // deliver the signals. More than count also passes, so the exact list is compared
        // afterwards.
        return QTest::qWaitFor([&] { return m_signals.size() >= count; }, 5000);
    }

private slots:
    // Runs before each test function and each data row. The client is not made here, because tests
    // first script failures or choose another factory.
    void init()
    {
        m_clock = std::make_shared<ManualClock>();
        m_factory = std::make_shared<ScriptedFactory>();
        m_tokens = std::make_shared<TokenScript>();
        m_jitter = 1.0;
        m_signals.clear();
    }

    // Also runs after a failed test, so no client lives on while init() replaces the clock,
    // factory and tokens it was built with.
    void cleanup() { m_client.reset(); }

    void backoffDelays_data()
    {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<double>("jitter");
        QTest::addColumn<double>("delay");

        QTest::newRow("attempt 1") << 1 << 1.0 << 1.0;
        QTest::newRow("attempt 0 counts as 1") << 0 << 1.0 << 1.0;
        QTest::newRow("attempt 5") << 5 << 1.0 << 16.0;
        // The delay doubles from one second, so attempt 5 gives 16 and attempt 6 would give 32,
        // which is cut to 30. The next row shows that a huge exponent ends at the same cap.
        QTest::newRow("attempt 6 is capped") << 6 << 1.0 << 30.0;
        QTest::newRow("huge attempt") << 1000 << 1.0 << 30.0;
        // Attempt 3 stands for 4 seconds, and the jitter is a factor on it: 4 times 0.5 is 2.
        QTest::newRow("half jitter") << 3 << 0.5 << 2.0;
        QTest::newRow("no jitter") << 4 << 0.0 << 0.0;
        QTest::newRow("negative jitter") << 4 << -2.0 << 0.0;
        // The factor is held between 0 and 1: -2 counts as 0 and 7 as 1, which leaves the 8
        // seconds of attempt 4. A value that is not a number counts as 1, so it cannot spoil the
        // delay.
        QTest::newRow("jitter above 1") << 4 << 7.0 << 8.0;
        QTest::newRow("jitter not a number") << 4 << std::numeric_limits<double>::quiet_NaN() << 8.0;
    }

    void backoffDelays()
    {
        QFETCH(int, attempt);
        QFETCH(double, jitter);
        QFETCH(double, delay);
        QCOMPARE(RealtimeBackoff::delay(attempt, jitter), delay);
    }

    void randomJitterStaysInRange()
    {
        // Random values cannot be compared with fixed ones, so many draws are checked against both
        // bounds, which are allowed themselves.
        for (int draw = 0; draw < 1000; ++draw) {
            const double jitter = RealtimeBackoff::randomJitter();
            QVERIFY(jitter >= 0.0 && jitter <= 1.0);
        }
    }

    void connectsSubscribesAndResumesAfterADrop()
    {
        makeClient();
        m_client->start();
        QVERIFY(waitForSignals(3));
        QCOMPARE(takeSignals(),
                 (QList<Signal>{state(State::connecting()), state(State::connected()), connected(false)}));
        QCOMPARE(socket().url, QUrl(u"wss://help.example.com/v1/ws?token=t1"_s));
        QCOMPARE(
            socket().sent,
            QStringList{
                uR"({"type":"subscribe","data":{"scope":"mine","activeConversationId":null,"includeInternal":false}})"_s});

        socket().push(newMessageFrame(1));
        // A pong frame is reported as a signal as well, hence the wait for two; the message has to
        // be the first of them.
        socket().push(u"{\"type\":\"pong\"}"_s);
        QVERIFY(waitForSignals(2));
        QVERIFY(takeSignals().constFirst().as<Signal::Event>()->event.as<RealtimeEvent::MessageNew>());

        m_jitter = 0.5;
        socket().close();
        QVERIFY(waitForSignals(1));
        QCOMPARE(takeSignals(), QList<Signal>{state(State::reconnecting(1))});
        // The first attempt would wait one second, and the jitter of 0.5 halves it. Advancing by
        // exactly that much is enough for the reconnect.
        QCOMPARE(m_clock->requested.constLast(), 0.5);
        m_clock->advance(0.5);
        QVERIFY(waitForSignals(3));
        // The flag is true this time, which tells the consumer that an earlier connection was
        // interrupted and events may have been missed.
        QCOMPARE(takeSignals(),
                 (QList<Signal>{state(State::connecting()), state(State::connected()), connected(true)}));
        // A reconnect asks for its address again instead of reusing the first token, and opens a
        // second socket.
        QCOMPARE(m_tokens->requests, 2);
        QCOMPARE(m_factory->sockets.size(), 2);
        QVERIFY(m_factory->sockets.constFirst()->closed);
    }

    void numbersAttemptsAcrossSuccessesUntilAnUnauthorizedFrame()
    {
        for (int failure = 0; failure < 6; ++failure)
            m_tokens->failures.enqueue(connectionLost());
        makeClient();
        m_client->start();
        QList<Signal> expected;
        for (int attempt = 1; attempt <= 6; ++attempt) {
            QVERIFY(waitForSignals(2));
            expected = {state(State::connecting()), state(State::reconnecting(attempt))};
            QCOMPARE(takeSignals(), expected);
            // Thirty seconds is the longest delay, so one step of that size ends the wait of any
            // attempt.
            m_clock->advance(30);
        }
        // With full jitter this is the plain doubling up to the cap: 16 is followed by 30, not 32.
        QCOMPARE(m_clock->requested, (QList<double>{1, 2, 4, 8, 16, 30}));
        // The seventh attempt connects; after its drop the numbering goes on from there.
        QVERIFY(waitForSignals(3));
        takeSignals();
        socket().close();
        QVERIFY(waitForSignals(1));
        QCOMPARE(takeSignals(), QList<Signal>{state(State::reconnecting(7))});
        m_clock->advance(30);
        QVERIFY(waitForSignals(3));
        takeSignals();
        // A refused socket token starts the numbering again, with a new token.
        socket().push(uR"({"type":"error","data":{"code":"unauthorized","message":"expired"}})"_s);
        QVERIFY(waitForSignals(1));
        QCOMPARE(takeSignals(), QList<Signal>{state(State::reconnecting(1))});
        // The test did not close this socket; the client does so itself on the unauthorized frame.
        QVERIFY(socket().closed);
        m_clock->advance(1);
        QVERIFY(waitForSignals(3));
        // Six failures, the seventh that connects, one after the drop and one after the refused
        // token make nine.
        QCOMPARE(m_tokens->requests, 9);
    }

    void anotherServerErrorIsPassedOn()
    {
        makeClient();
        m_client->start();
        QVERIFY(waitForSignals(3));
        takeSignals();
        socket().push(uR"({"type":"error","data":{"code":"rate_limited"}})"_s);
        QVERIFY(waitForSignals(1));
        // In contrast to an unauthorized error, this one reaches the consumer as an event and
        // leaves the connection open. The frame has no message, so that member is expected at its
        // default.
        const Signal passedOn{Signal::Event{RealtimeEvent{RealtimeEvent::ServerError{u"rate_limited"_s, {}}}}};
        QCOMPARE(takeSignals(), QList<Signal>{passedOn});
        QVERIFY(!socket().closed);
    }

    void keepsTheNewestSignalsForASlowConsumer()
    {
        makeClient(false);
        int queued = 0;
        connect(m_client.get(), &RealtimeClient::signalQueued, this, [&queued] { ++queued; });
        m_client->start();
        // Waiting for the connection signals first makes sure there is a socket to push to, and
        // fixes the count that the frames add to.
        QVERIFY(QTest::qWaitFor([&] { return queued == 3; }, 5000));
        for (int number = 0; number < 100; ++number)
            socket().push(newMessageFrame(number));
        // Three connection signals and 100 events: the newest 64 are the events 36 to 99.
        QVERIFY(QTest::qWaitFor([&] { return queued == 103; }, 5000));
        // The notifications kept counting to 103 although the queue is bounded, so the number of
        // signals still there is learned by taking them until none is left.
        QList<Signal> kept;
        while (const std::optional<Signal> signal = m_client->takeSignal())
            kept.append(*signal);
        QCOMPARE(kept.size(), RealtimeClient::signalCapacity);
        const auto idOf = [](const Signal &signal) {
            return signal.as<Signal::Event>()->event.as<RealtimeEvent::MessageNew>()->message.id;
        };
        QCOMPARE(idOf(kept.constFirst()), u"m36"_s);
        QCOMPARE(idOf(kept.constLast()), u"m99"_s);
        // The 39 pushed out are owned up to once, so the consumer can catch up on them.
        QCOMPARE(m_client->takeDroppedSignalCount(), 39);
        QCOMPARE(m_client->takeDroppedSignalCount(), 0);

        // What overflowed in one run and was never taken is not a gap of the next run.
        for (int number = 100; number < 200; ++number)
            socket().push(newMessageFrame(number));
        // The queue was emptied before, so another 100 events overflow it again. Their count is
        // deliberately not taken before the restart.
        QVERIFY(QTest::qWaitFor([&] { return queued == 203; }, 5000));
        m_client->stop();
        m_client->start();
        QCOMPARE(m_client->takeDroppedSignalCount(), 0);
    }

    void pingsAndTreatsSilenceAsADrop()
    {
        makeClient();
        m_client->start();
        QVERIFY(waitForSignals(3));
        takeSignals();
        const QString ping = u"{\"type\":\"ping\"}"_s;
        // Pins the exact text of the ping, without spaces, as it is compared with what was sent.
        QCOMPARE(ping.size(), 15);

        m_clock->advance(25);
        // The subscribe frame is the first one sent, so the first ping makes two. Waiting for it
        // lets the client finish this step before the clock moves again.
        QTRY_COMPARE(socket().sent.size(), 2);
        QCOMPARE(socket().sent.constLast(), ping);
        // A pong keeps the connection alive past three intervals from the start...
        socket().push(u"{\"type\":\"pong\"}"_s);
        QVERIFY(waitForSignals(1));
        takeSignals();
        m_clock->advance(25);
        QTRY_COMPARE(socket().sent.size(), 3);
        m_clock->advance(25);
        QTRY_COMPARE(socket().sent.size(), 4);
        // At 75 seconds the last sign of life, the pong at 25, is 50 seconds old, below the limit
        // of 75. Counted from the start the connection would already have been dropped.
        QVERIFY(!socket().closed);
        QVERIFY(m_signals.isEmpty());
        // ...and three intervals of silence after it count as a drop.
        m_clock->advance(25);
        QVERIFY(waitForSignals(1));
        QCOMPARE(takeSignals(), QList<Signal>{state(State::reconnecting(1))});
        QVERIFY(socket().closed);
    }

    void protocolPongsKeepAQuietConnectionAlive()
    {
        auto ponging = std::make_shared<PongingFactory>(m_factory);
        makeClient(true, ponging);
        m_client->start();
        QVERIFY(waitForSignals(3));
        takeSignals();
        const PongingSocket &quiet = *ponging->sockets.constLast();

        // The server sends nothing and never answers the JSON ping; only protocol pongs come back.
        for (int pings = 1; pings <= 6; ++pings) {
            // Six rounds of 25 seconds make 150, twice the allowed silence, so without the pongs
            // the connection would drop within the loop.
            m_clock->advance(25);
            QTRY_COMPARE(quiet.protocolPings, pings);
            // Each interval sends both kinds of ping: the JSON frame, counted here on top of the
            // subscribe frame, and the protocol ping counted above.
            QCOMPARE(socket().sent.size(), 1 + pings);
            QCOMPARE(socket().sent.constLast(), u"{\"type\":\"ping\"}"_s);
            quiet.pong();
        }
        QVERIFY(!socket().closed);
        QVERIFY(m_signals.isEmpty());

        // Once the pongs stop too, three intervals of silence are a drop.
        m_clock->advance(75);
        QVERIFY(waitForSignals(1));
        QCOMPARE(takeSignals(), QList<Signal>{state(State::reconnecting(1))});
        QVERIFY(socket().closed);
    }

    void losesAuthenticationForGoodUntilStopped()
    {
        // An expired session is not retried like a lost connection: the client reports it and goes
        // idle without a reconnecting state.
        m_tokens->failures.enqueue(QuorvelError(QuorvelError::SessionExpired{}));
        makeClient();
        m_client->start();
        QVERIFY(waitForSignals(3));
        QCOMPARE(
            takeSignals(),
            (QList<Signal>{state(State::connecting()), Signal{Signal::AuthenticationLost{}}, state(State::idle())}));
        m_client->start();
        // Nothing is expected to happen, so there is no signal to wait for; the pause gives a
        // wrongly started attempt time to show up as a second token request.
        QTest::qWait(50);
        QCOMPARE(m_tokens->requests, 1);
        QVERIFY(m_signals.isEmpty());

        m_client->stop();
        m_client->start();
        QVERIFY(waitForSignals(4));
        // Stopping reports idle even though the client was idle already, and it lifts the block on
        // start(). The connection is not a resumed one, as none was open before.
        QCOMPARE(takeSignals(),
                 (QList<Signal>{state(State::idle()), state(State::connecting()), state(State::connected()),
                                connected(false)}));
    }

    void stopAndStartResumes()
    {
        makeClient();
        m_client->start();
        QVERIFY(waitForSignals(3));
        m_client->stop();
        QVERIFY(socket().closed);
        m_client->start();
        QVERIFY(waitForSignals(7));
        // The first three signals were waited for but not taken, so they are skipped here.
        // Stopping does not forget that there was a connection: the new one counts as resumed.
        QCOMPARE(takeSignals().mid(3),
                 (QList<Signal>{state(State::idle()), state(State::connecting()), state(State::connected()),
                                connected(true)}));
    }

    void shutdownEndsTheLoopWhileItWaits()
    {
        m_tokens->failures.enqueue(connectionLost());
        makeClient();
        m_client->start();
        QVERIFY(waitForSignals(2));
        // The failed token leaves the client waiting for its first retry, and the clock is never
        // advanced, so that wait cannot end by itself. The shutdown has to break it off, otherwise
        // this call would not return.
        QCoro::waitFor(m_client->shutdown());
        QTest::qWait(20);
        QCOMPARE(takeSignals().constLast(), state(State::idle()));
        // Still one request: the shutdown did not let the pending retry go ahead.
        QCOMPARE(m_tokens->requests, 1);
    }

    void subscriptionChangesGoOutOnlyOnAnOpenSocket()
    {
        makeClient();
        // No socket is open yet, so nothing can be sent. The value is kept and goes into the first
        // subscribe frame, which is therefore the single one.
        m_client->setActiveConversation(u"c9"_s);
        m_client->start();
        QVERIFY(waitForSignals(3));
        QCOMPARE(
            socket().sent,
            QStringList{
                uR"({"type":"subscribe","data":{"scope":"mine","activeConversationId":"c9","includeInternal":false}})"_s});
        // On an open socket the change is sent within the call, so the frame is checked without
        // waiting. It replaces the whole subscription: the active conversation c9 is gone and is
        // written as null.
        m_client->updateSubscription({RealtimeSubscription::Scope::all, std::nullopt, true});
        QCOMPARE(
            socket().sent.constLast(),
            uR"({"type":"subscribe","data":{"scope":"all","activeConversationId":null,"includeInternal":true}})"_s);
    }

    void filtersWithTheAgentOfTheMoment()
    {
        makeClient();
        m_client->start();
        QVERIFY(waitForSignals(3));
        takeSignals();
        const QString othersTyping
            = uR"({"type":"typing","data":{"conversationId":"c1","contactId":"v","assignedAgentId":"a2"}})"_s;
        // The typing event belongs to a conversation assigned to a2. With a1 as the current agent
        // it is dropped, and with no current agent the same frame passes.
        m_client->setCurrentAgentId(u"a1"_s);
        socket().push(othersTyping);
        QTest::qWait(50);
        QVERIFY(m_signals.isEmpty());
        // Changed while the connection is open: the filter uses the agent set when a frame
        // arrives, with no reconnect needed.
        m_client->setCurrentAgentId(std::nullopt);
        socket().push(othersTyping);
        QVERIFY(waitForSignals(1));
    }
};

static const Kestrio::Testing::Registration<TstRealtimeClient> registeredRealtimeClient{"RealtimeClient"};
#include "tst_RealtimeClient.moc"
