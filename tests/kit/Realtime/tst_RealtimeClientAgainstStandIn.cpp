#include "KitTestValues.h"
#include "StandInFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "QuorvelKit/Accounts/AccountSessionStore.h"
#include "QuorvelKit/Accounts/InMemoryAccountVault.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "QuorvelKit/Realtime/RealtimeClient.h"
#include "QuorvelKit/Realtime/TimerRealtimeSleeper.h"
#include "QuorvelKit/Realtime/WebSocketRealtimeSocketFactory.h"
#include "QuorvelKit/Realtime/WsTokenAPI.h"
#include "RealtimeHub.h"
#include "RequestLog.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::waitForTask;
using State = RealtimeConnectionState;
using Signal = RealtimeSignal;

namespace {

const QString workspace = u"ws-harbor"_s;

// Without an assignee the key is left out of the frame altogether instead of being sent as null.
QJsonObject newMessage(const QString &id, const std::optional<QString> &assignedAgentId)
{
    QJsonObject data{{u"id"_s, id},
                     {u"conversationId"_s, u"c1"_s},
                     {u"senderType"_s, u"CONTACT"_s},
                     {u"content"_s, u"Hello"_s},
                     {u"createdAt"_s, u"2026-03-02T09:30:00Z"_s}};
    if (assignedAgentId)
        data.insert(u"assignedAgentId"_s, *assignedAgentId);
    return QJsonObject{{u"type"_s, u"message:new"_s}, {u"data"_s, data}};
}

} // namespace

//! The kit's realtime client against the stand-in: token, TLS socket, subscription and frames.
class TstRealtimeClientAgainstStandIn : public QObject {
    Q_OBJECT

private:
    Kestrio::Testing::StandInFixture m_standIn;
    // Declared before m_transport, which is built from it, so it is destroyed after the test's own
    // reference to the transport is released.
    QNetworkAccessManager m_network;
    std::shared_ptr<AccountSessionStore> m_store;
    std::shared_ptr<URLSessionTransport> m_transport;
    std::unique_ptr<RealtimeClient> m_client;
    // Signals received but not yet examined, oldest first. The slot connected in init() appends
    // and waitFor() removes.
    QList<Signal> m_signals;
    std::optional<QString> m_agentId;

    [[nodiscard]] StandIn::RealtimeHub &hub() { return m_standIn.server().realtime(); }

    // The log keeps counting across tests, so compare two readings instead of expecting an
    // absolute number.
    [[nodiscard]] qsizetype tokenRequests() { return m_standIn.server().requests().count(WsTokenAPI::path.toString()); }

    //! Waits for a signal that satisfies `matches`, dropping those before it.
    [[nodiscard]] std::optional<Signal> waitFor(const std::function<bool(const Signal &)> &matches)
    {
        std::optional<Signal> found;
        // The result is not needed: on a timeout `found` is still empty, which tells the caller
        // the same.
        [[maybe_unused]] const bool matched = QTest::qWaitFor(
            [&] {
                // Each poll drains the queue up to the first match. The match itself is removed
                // too, and whatever follows it stays queued for the next wait.
                while (!m_signals.isEmpty()) {
                    const Signal next = m_signals.takeFirst();
                    if (matches(next)) {
                        found = next;
                        return true;
                    }
                }
                return false;
            },
            10000);
        return found;
    }

    [[nodiscard]] bool waitForState(const State &state)
    {
        return waitFor([&](const Signal &signal) {
                   const auto *entered = signal.as<Signal::State>();
                   return entered && entered->state == state;
               })
            .has_value();
    }

    // An empty result means that no connection came in time; otherwise the value tells whether it
    // resumed after a drop.
    [[nodiscard]] std::optional<bool> waitForConnection()
    {
        const std::optional<Signal> signal = waitFor([](const Signal &s) { return s.as<Signal::Connected>(); });
        return signal ? std::optional(signal->as<Signal::Connected>()->resumedAfterDrop) : std::nullopt;
    }

    // Server events arrive wrapped in Signal::Event, so other signals, such as state changes, are
    // dropped while this waits.
    [[nodiscard]] std::optional<RealtimeEvent> waitForEvent(const std::function<bool(const RealtimeEvent &)> &matches)
    {
        const std::optional<Signal> signal = waitFor([&](const Signal &s) {
            const auto *event = s.as<Signal::Event>();
            return event && matches(event->event);
        });
        return signal ? std::optional(signal->as<Signal::Event>()->event) : std::nullopt;
    }

    //! Starts the client and waits until the stand-in has applied its subscription.
    [[nodiscard]] bool connectClient()
    {
        // The spy has to exist before start(), or a subscription applied early would go unnoticed.
        QSignalSpy subscribed(&hub(), &StandIn::RealtimeHub::subscribed);
        m_client->start();
        // The client's own signal may arrive while the spy is still waiting. It is not lost,
        // because it stays in m_signals until waitForConnection() looks for it.
        return subscribed.wait(10000) && waitForConnection().has_value();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.start());
        m_transport = std::make_shared<URLSessionTransport>(m_network);
        int lastId = 0;
        // A local copy lets the factory below share ownership of the transport without capturing
        // the test object.
        const std::shared_ptr<URLSessionTransport> transport = m_transport;
        m_store = AccountSessionStore::create(
            std::make_shared<InMemoryAccountVault>(),
            [transport](std::shared_ptr<TokenStore> tokens, const QUrl &apiBaseURL) {
                return AuthManager::create(transport, std::move(tokens), apiBaseURL);
            },
            [] { return QDateTime::currentDateTimeUtc(); }, [&lastId] { return u"id-%1"_s.arg(++lastId); });
        const AccountSessionStore::SignInResult signedIn = waitForTask(
            m_store->signIn(u"tomas@harbor.test"_s, u"harbor-demo-2026"_s, std::nullopt, std::nullopt,
                            ServerProfile::fallbackCustom(m_standIn.baseUrl()),
                            DeviceInfo{u"install-1"_s, u"Desk"_s, std::nullopt, u"linux"_s, std::nullopt}));
        // Signing in and activating are separate steps; the id returned by the first selects the
        // account for the second.
        QVERIFY(waitForTask(m_store->activate(signedIn.account.id)));
        m_agentId = signedIn.account.userId;
    }

    void init()
    {
        // Signals left over from the previous test would otherwise satisfy this test's waits.
        m_signals.clear();
        const WsTokenAPI tokens(
            APIClient(m_transport, m_store->router(), std::nullopt, std::make_shared<FixedAIConsent>(false)));
        // The URL callback holds its own copy of `tokens`, so it stays usable after init()
        // returns. A constant jitter of 0 keeps the reconnect timing from varying between runs.
        m_client = std::make_unique<RealtimeClient>(
            [tokens](std::stop_token stop) { return tokens.socketURL(std::move(stop)); },
            std::make_shared<WebSocketRealtimeSocketFactory>(), std::make_shared<TimerRealtimeSleeper>(),
            RealtimeClient::Options{.pingInterval = 25.0, .subscription = {}, .jitter = [] { return 0.0; }});
        // Takes one signal per emission and dereferences it at once, which relies on a signal
        // being queued for each signalQueued.
        connect(m_client.get(), &RealtimeClient::signalQueued, this,
                [this] { m_signals.append(*m_client->takeSignal()); });
    }

    void cleanup()
    {
        // The shutdown is awaited before the client is destroyed. The check below then polls until
        // the server has seen the socket go, so that the next test's socket counts start from 0.
        waitForTask(m_client->shutdown());
        m_client.reset();
        QTRY_COMPARE(m_standIn.server().webSocketCount(), 0);
    }

    void receivesWhatTheServerSends()
    {
        QVERIFY(connectClient());
        // This greeting is a frame from the server, not the client's own Connected signal that
        // connectClient() has already consumed.
        const std::optional<RealtimeEvent> greeting
            = waitForEvent([](const RealtimeEvent &event) { return event.as<RealtimeEvent::Connected>(); });
        QVERIFY(greeting);
        QCOMPARE(greeting->as<RealtimeEvent::Connected>()->userId, m_agentId);

        // Scope "mine": the stand-in keeps another agent's conversation to itself.
        hub().send(workspace, newMessage(u"m-other"_s, u"someone-else"_s));
        // Sent second on purpose: if "m-other" were delivered, it would be the first MessageNew
        // found and the id comparison would fail. That proves its absence without waiting for a
        // timeout.
        hub().send(workspace, newMessage(u"m-mine"_s, m_agentId));
        const std::optional<RealtimeEvent> message
            = waitForEvent([](const RealtimeEvent &event) { return event.as<RealtimeEvent::MessageNew>(); });
        QVERIFY(message);
        QCOMPARE(message->as<RealtimeEvent::MessageNew>()->message.id, u"m-mine"_s);
    }

    void aReplyPostedOverRestArrivesAsALiveMessage()
    {
        QVERIFY(connectClient());
        const auto &store = m_standIn.server().conversations();
        QString conversationId;
        // The reply must go to a conversation assigned to the signed-in agent, or the "mine" scope
        // would hold back the live message.
        for (const auto *conversation : store.conversations(workspace)) {
            if (conversation->assignedAgentId == m_agentId) {
                conversationId = conversation->id;
                break;
            }
        }
        QVERIFY(!conversationId.isEmpty());

        const APIClient client(m_transport, m_store->router(), std::nullopt, std::make_shared<FixedAIConsent>(false));
        const auto reply = waitForTask(client.send(Endpoint{
            .method = u"POST"_s,
            .path = u"api/v1/inbox/conversations/"_s + conversationId + u"/reply"_s,
            .query = {},
            .body = QByteArray(R"({"content":"On its way"})"),
            .expectedStatus = 201,
            .contentType = std::nullopt,
        }));
        QCOMPARE(reply.response.statusCode, 201);
        // Matching on the text skips any other new message that arrives first.
        const std::optional<RealtimeEvent> event = waitForEvent([](const RealtimeEvent &candidate) {
            const auto *message = candidate.as<RealtimeEvent::MessageNew>();
            return message && message->message.content == u"On its way"_s;
        });
        QVERIFY(event);
        QCOMPARE(event->as<RealtimeEvent::MessageNew>()->message.conversationId, conversationId);
    }

    void resumesAfterADrop()
    {
        QVERIFY(connectClient());
        hub().dropAll();
        QVERIFY(waitForState(State::reconnecting(1)));
        // Fails on a timeout, which gives an empty optional, as well as on a connection that does
        // not report itself as resumed.
        QCOMPARE(waitForConnection(), std::optional(true));
        QCOMPARE(m_standIn.server().webSocketCount(), 1);
    }

    void fetchesANewTokenWhenTheSocketTokenIsRefused()
    {
        QVERIFY(connectClient());
        // Read after connecting, so the request for the first token is already included and only
        // the reconnect can add to it.
        const qsizetype before = tokenRequests();
        hub().sendUnauthorized(workspace);
        QVERIFY(waitForState(State::reconnecting(1)));
        QVERIFY(waitForConnection());
        QCOMPARE(tokenRequests(), before + 1);
    }

    void losesAuthenticationWhenTheTokenRequestIsRefused()
    {
        // Refused twice: once, and once more after the pipeline's refresh.
        hub().refuseTokenRequests(2);
        // connectClient() would not do here, as it waits for a subscription that a refused token
        // prevents.
        m_client->start();
        QVERIFY(waitFor([](const Signal &signal) { return signal.as<Signal::AuthenticationLost>(); }));
        // Looked for after AuthenticationLost, so the order counts: an idle state queued earlier
        // has already been dropped.
        QVERIFY(waitForState(State::idle()));
        QCOMPARE(m_standIn.server().webSocketCount(), 0);
        // The hub outlives this test, so later ones need token requests to be accepted again.
        hub().refuseTokenRequests(0);
    }

    void refusesSocketsWithoutAGoodToken_data()
    {
        QTest::addColumn<bool>("expired");
        QTest::newRow("unknown") << false;
        QTest::newRow("expired") << true;
    }

    // Uses a bare QWebSocket instead of the client, so that the server's close code can be read
    // directly.
    void refusesSocketsWithoutAGoodToken()
    {
        QFETCH(bool, expired);
        QUrl url = m_standIn.webSocketUrl();
        url.setQuery(u"token="_s + (expired ? hub().issueToken(workspace, u"agent"_s) : u"made-up"_s));
        // The token has to be issued first, so that there is one to expire.
        if (expired)
            hub().expireTokens();
        QWebSocket socket;
        QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
        socket.open(url);
        QVERIFY(disconnected.wait(10000));
        // The code comes in a WebSocket close frame, so the refusal happens after the handshake
        // and not as an HTTP error.
        QCOMPARE(socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        QCOMPARE(m_standIn.server().webSocketCount(), 0);
    }
};

static const Kestrio::Testing::Registration<TstRealtimeClientAgainstStandIn> registeredRealtimeClientAgainstStandIn{
    "RealtimeClientAgainstStandIn"};
#include "tst_RealtimeClientAgainstStandIn.moc"
