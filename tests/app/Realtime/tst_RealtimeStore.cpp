#include "ScriptedHTTPTransport.h"
#include "ScriptedRealtime.h"
#include "SessionFixture.h"
#include "StandInSeed.h"
#include "StoredAccounts.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Realtime/RealtimeBackoff.h"
#include "QuorvelKit/Realtime/RealtimeClient.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::RealtimeStore;
using Kestrio::SystemLifecycle;
using Kestrio::Testing::ManualClock;
using Kestrio::Testing::ScriptedFactory;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::TokenScript;
using Kestrio::Testing::waitForTask;

namespace {

using Kestrio::Testing::StandInSeed::patience;

QJsonObject readMessage(const QString &id, const QString &conversationId)
{
    return {{u"id"_s, id},
            {u"conversationId"_s, conversationId},
            {u"senderType"_s, u"AGENT"_s},
            {u"contentType"_s, u"TEXT"_s},
            {u"isInternal"_s, false},
            {u"readAt"_s, u"2026-03-02T09:31:00Z"_s},
            {u"createdAt"_s, u"2026-03-02T09:30:00Z"_s},
            {u"updatedAt"_s, u"2026-03-02T09:30:00Z"_s}};
}

//! A sync answer carrying one read message.
Quorvel::HTTPResponse syncPage(const QString &cursor, bool truncated, const QJsonObject &message)
{
    const QJsonObject page{{u"cursor"_s, cursor},
                           {u"truncated"_s, truncated},
                           {u"hasMore"_s, false},
                           {u"conversations"_s, QJsonArray{}},
                           {u"messages"_s, QJsonArray{message}}};
    return {.statusCode = 200, .headers = {}, .body = QJsonDocument(page).toJson(QJsonDocument::Compact)};
}

Quorvel::HTTPResponse workspaceAnswer()
{
    return {.statusCode = 200, .headers = {}, .body = R"({"workspace":{"id":"t-1","name":"Acme Support","slug":"acme"},
                        "capabilities":{"csatAgentCard":true}})"};
}

QString presenceFrame(const QString &contactId)
{
    return uR"({"type":"presence:changed","data":{"contactId":"%1","online":true}})"_s.arg(contactId);
}

} // namespace

//! The realtime store's catch-up rules and restarts, over a scripted socket, clock and server, joined
//! to a session restored with one signed-in account.
class TstRealtimeStore : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<ScriptedFactory> m_factory;
    std::shared_ptr<TokenScript> m_tokens;
    SystemLifecycle m_lifecycle;
    std::unique_ptr<RealtimeStore> m_store;
    //! The store's client, which the store owns.
    Quorvel::RealtimeClient *m_client = nullptr;

    RealtimeStore &store() { return *m_store; }

    //! Raises a catch-up the way a wake-up does, and waits until its sync has been answered.
    [[nodiscard]] bool catchUpWith(const ScriptedHTTPTransport::Answer &answer)
    {
        m_transport->enqueue(answer);
        emit m_lifecycle.resumed();
        return m_fixture->settle() && m_transport->pendingAnswers() == 0;
    }

    [[nodiscard]] bool waitUntilConnected()
    {
        return QTest::qWaitFor([this] { return store().connectionStateText() == u"connected"; }, patience);
    }

private slots:
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        m_transport->enqueue(workspaceAnswer());
        m_fixture = std::make_unique<AppTest::SessionFixture>(
            m_transport, AppTest::withOneAccount(std::make_shared<Quorvel::InMemoryAccountVault>()));
        m_clock = std::make_shared<ManualClock>();
        m_factory = std::make_shared<ScriptedFactory>();
        m_tokens = std::make_shared<TokenScript>();
        RealtimeStore::Dependencies dependencies = RealtimeStore::dependenciesFor(*m_fixture->session, m_lifecycle);
        dependencies.client = std::make_unique<Quorvel::RealtimeClient>(
            TokenScript::addresses(m_tokens), m_factory, m_clock,
            Quorvel::RealtimeClient::Options{.pingInterval = 25.0, .subscription = {}, .jitter = [] { return 1.0; }});
        m_client = dependencies.client.get();
        dependencies.sleeper = m_clock;
        dependencies.jitter = [] { return 1.0; };
        m_store = std::make_unique<RealtimeStore>(std::move(dependencies));
    }

    void cleanup()
    {
        if (m_store && m_store->isActive())
            waitForTask(m_store->deactivate());
        m_store.reset();
        m_fixture.reset();
    }

    void appliesACatchUpByItsRules_data()
    {
        QTest::addColumn<ScriptedHTTPTransport::Answer>("answer");
        QTest::addColumn<QStringList>("receipts");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QStringList>("needingRefresh");
        const QJsonObject later = readMessage(u"m-new"_s, u"c2"_s);
        QTest::newRow("a page") << ScriptedHTTPTransport::Answer(syncPage(u"2"_s, false, later))
                                << QStringList{u"m-new"_s, u"m-old"_s} << u"2"_s << QStringList{u"c2"_s};
        // The server could not list everything since the cursor: what was read before may be stale.
        QTest::newRow("a truncated page") << ScriptedHTTPTransport::Answer(syncPage(u"2"_s, true, later))
                                          << QStringList{u"m-new"_s} << u"2"_s << QStringList{u"c2"_s};
        QTest::newRow("a failed sync") << ScriptedHTTPTransport::Answer(
            Quorvel::HTTPResponse{.statusCode = 500, .headers = {}, .body = {}})
                                       << QStringList{u"m-old"_s} << u"1"_s << QStringList{};
    }

    void appliesACatchUpByItsRules()
    {
        QFETCH(ScriptedHTTPTransport::Answer, answer);
        QFETCH(QStringList, receipts);
        QFETCH(QString, cursor);
        QFETCH(QStringList, needingRefresh);
        waitForTask(m_fixture->session->restore());
        QVERIFY(waitUntilConnected());
        QVERIFY(catchUpWith(syncPage(u"1"_s, false, readMessage(u"m-old"_s, u"c1"_s))));
        QCOMPARE(store().syncCursor(), std::optional(u"1"_s));
        store().markRefreshed(store().conversationsNeedingRefreshList());

        QVERIFY(catchUpWith(answer));
        QVERIFY(m_transport->requests().constLast().url.query().contains(u"since=1"_s));
        QCOMPARE(store().receiptMap().keys(), receipts);
        QCOMPARE(store().syncCursor(), std::optional(cursor));
        QCOMPARE(store().conversationsNeedingRefreshList(), needingRefresh);
    }

    void dropsSignalsOfTheRunBeforeUntilTheNewOneConnects()
    {
        waitForTask(m_fixture->session->restore());
        QVERIFY(waitUntilConnected());
        const int gapTick = store().conversationGapTick();
        // The old run's last event is still queued when the account stops and the next one starts,
        // as in a switch of workspace: it must not reach the next account's state. Nor is the next
        // account's first connection a gap, though the client reports it as resumed: its screens
        // have just loaded, and a catch-up would load them again.
        std::optional<QCoro::Task<>> stopping;
        bool switched = false;
        const QObject switching;
        connect(m_client, &Quorvel::RealtimeClient::signalQueued, &switching, [&] {
            // Stopping queues a signal of its own.
            if (!std::exchange(switched, true)) {
                stopping.emplace(store().deactivate());
                store().activate(std::nullopt);
            }
        });
        m_factory->sockets.constLast()->push(presenceFrame(u"v-old"_s));
        QVERIFY(QTest::qWaitFor([&] { return stopping.has_value(); }, patience));
        waitForTask(std::move(*stopping));
        QVERIFY(QTest::qWaitFor([this] { return m_factory->sockets.size() == 2; }, patience));
        QVERIFY(waitUntilConnected());
        QVERIFY(!store().presenceByContact().contains(u"v-old"_s));
        QVERIFY(m_fixture->settle());
        QCOMPARE(store().conversationGapTick(), gapTick);
        for (const auto &request : m_transport->requests())
            QVERIFY2(!request.url.path().endsWith(u"/inbox/sync"), qPrintable(request.url.toString()));

        m_factory->sockets.constLast()->push(presenceFrame(u"v-new"_s));
        QVERIFY(QTest::qWaitFor([this] { return store().presenceByContact().contains(u"v-new"_s); }, patience));
    }

    // At start the socket waits until the first screen has been drawn; an activation undone
    // meanwhile starts nothing, and the one in force starts one socket once the screen is there.
    void theSocketWaitsForTheFirstScreen()
    {
        Kestrio::FirstScreenGate &gate = m_fixture->session->firstScreen();
        gate.close();
        waitForTask(m_fixture->session->restore());
        QVERIFY(store().isActive());
        waitForTask(store().deactivate());
        store().activate(std::nullopt);
        QTest::qWait(50);
        QCOMPARE(m_tokens->requests, 0);
        QVERIFY(m_factory->sockets.isEmpty());

        gate.screenReady();
        gate.frameStarted();
        gate.frameDrawn();
        QVERIFY(waitUntilConnected());
        QCOMPARE(m_factory->sockets.size(), 1);
    }

    // A presence report tells its contact alone, so the inbox redraws that visitor's rows only.
    void aPresenceReportTellsItsContactAlone()
    {
        waitForTask(m_fixture->session->restore());
        QVERIFY(waitUntilConnected());
        QSignalSpy contacts(&store(), &RealtimeStore::contactPresenceChanged);
        QSignalSpy any(&store(), &RealtimeStore::presenceChanged);
        m_factory->sockets.constLast()->push(presenceFrame(u"v-1"_s));
        QVERIFY(QTest::qWaitFor([&] { return !contacts.isEmpty(); }, patience));
        QCOMPARE(contacts.size(), 1);
        QCOMPARE(contacts.constFirst().constFirst().toString(), u"v-1"_s);
        QCOMPARE(any.size(), 1);
        QVERIFY(store().presenceByContact().value(u"v-1"_s, Quorvel::VisitorPresence(false, std::nullopt)).online());
    }

    void regainedNetworkReconnectsAndCatchesUp()
    {
        waitForTask(m_fixture->session->restore());
        QVERIFY(waitUntilConnected());
        const int gapTick = store().conversationGapTick();
        m_transport->enqueue(syncPage(u"1"_s, false, readMessage(u"m-1"_s, u"c1"_s)));

        emit m_lifecycle.networkRegained();
        QVERIFY(QTest::qWaitFor([this] { return m_factory->sockets.size() == 2; }, patience));
        QVERIFY(waitUntilConnected());
        QVERIFY(m_factory->sockets.constFirst()->closed);
        // The new connection is itself a gap after a drop; the first sync answers, what else asks fails.
        QVERIFY(store().conversationGapTick() > gapTick);
        QVERIFY(m_fixture->settle());
        QCOMPARE(store().syncCursor(), std::optional(u"1"_s));
        QCOMPARE(store().conversationsNeedingRefreshList(), QStringList{u"c1"_s});
    }

    // A refused socket token makes the session check the sign-in; when the check finds it good, the
    // connection starts again after the back-off, which grows while the refusals go on.
    void aSignInFoundGoodStartsTheConnectionAgainAfterTheBackOff()
    {
        const auto refused = Quorvel::QuorvelError(Quorvel::QuorvelError::Unauthorized{});
        m_tokens->failures.enqueue(refused);
        m_tokens->failures.enqueue(refused);
        m_transport->enqueue(workspaceAnswer()); // each check of the sign-in
        m_transport->enqueue(workspaceAnswer());
        waitForTask(m_fixture->session->restore());

        for (const int attempt : {1, 2}) {
            QVERIFY(QTest::qWaitFor([&] { return m_clock->requested.size() == attempt; }, patience));
            const double delay = Quorvel::RealtimeBackoff::delay(attempt, 1.0);
            QCOMPARE(m_clock->requested.constLast(), delay);
            QCOMPARE(store().connectionStateText(), u"idle"_s);
            QVERIFY(m_factory->sockets.isEmpty());
            m_clock->advance(delay);
        }
        QVERIFY(waitUntilConnected());
        QCOMPARE(m_tokens->requests, 3);
        QCOMPARE(m_fixture->session->activeAccountId(), u"a"_s);
    }
};

static const Kestrio::Testing::Registration<TstRealtimeStore> registeredRealtimeStore{"RealtimeStore"};
#include "tst_RealtimeStore.moc"
