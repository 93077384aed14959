#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "InboxSyncRoutes.h"
#include "RealtimeHub.h"
#include "RequestLog.h"

#include "QuorvelKit/Inbox/InboxSyncAPI.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "QuorvelKit/Realtime/RealtimeSocket.h"
#include "QuorvelKit/Realtime/RealtimeSocketFactory.h"
#include "QuorvelKit/Realtime/TimerRealtimeSleeper.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPromise>
#include <QQueue>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using AppTest::SessionFixture;
using Kestrio::AppSession;
using Kestrio::RealtimeStore;
using Kestrio::SystemLifecycle;
using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::waitForTask;

namespace {

// The envelope stays an object because the hub sends objects; only the burst socket needs the text
// that frameText() makes of it.
QJsonObject frame(const QString &type, const QJsonObject &data)
{
    return QJsonObject{{u"type"_s, type}, {u"data"_s, data}};
}

QString frameText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The message id is derived from the conversation, so "c-mine" gives "m-c-mine". The assigned
// agent is what the store's filter goes by in the burst test.
QJsonObject newMessage(const QString &conversationId, const QString &assignedAgentId)
{
    return frame(u"message:new"_s,
                 {{u"id"_s, u"m-"_s + conversationId},
                  {u"conversationId"_s, conversationId},
                  {u"senderType"_s, u"CONTACT"_s},
                  {u"content"_s, u"Hello"_s},
                  {u"createdAt"_s, u"2026-03-02T09:30:00Z"_s},
                  {u"assignedAgentId"_s, assignedAgentId}});
}

//! A socket that opens at once and hands out the frames it is given all in one go, the way a
//! busy connection delivers a backlog.
class BurstSocket final : public Quorvel::RealtimeSocket {
public:
    // All frames are queued before the one wake-up, so the woken receive() and the calls after it
    // find frames waiting and return without suspending. Waking once per frame could let the
    // reader keep pace, and no backlog would build up.
    void deliver(const QStringList &frames)
    {
        for (const QString &text : frames)
            m_frames.enqueue(text);
        wake();
    }

    QCoro::Task<> send(QString) override { co_return; }

    // Frames come before the closed state: what was queued before close() is still handed out, and
    // only an empty queue on a closed socket throws. There is room for one waiting call at a time,
    // since m_waiting holds a single promise.
    QCoro::Task<QString> receive() override
    {
        // The condition is checked again after each wake-up, because close() wakes the reader too
        // and then there may be no frame to dequeue.
        while (m_frames.isEmpty()) {
            if (m_closed)
                throw Quorvel::QuorvelError(
                    Quorvel::QuorvelError::Transport{Quorvel::URLErrorCode::networkConnectionLost, u"closed"_s});
            // Each wait needs a promise of its own, as a finished one cannot be waited on again.
            m_waiting = std::make_shared<QPromise<void>>();
            m_waiting->start();
            co_await m_waiting->future();
        }
        co_return m_frames.dequeue();
    }

    void close() override
    {
        // Set before waking, so that the resumed loop in receive() sees it and throws instead of
        // waiting again.
        m_closed = true;
        wake();
    }

private:
    void wake()
    {
        // The promise is taken out of the member before it is finished, so a deliver() followed at
        // once by close() finishes it only once. With nobody waiting this does nothing: the queue
        // and the flag keep the news for the next receive().
        if (const auto waiting = std::exchange(m_waiting, nullptr))
            waiting->finish();
    }

    QQueue<QString> m_frames;
    std::shared_ptr<QPromise<void>> m_waiting;
    bool m_closed = false;
};

class BurstFactory final : public Quorvel::RealtimeSocketFactory {
public:
    // The address is ignored, so nothing is dialled. Each call replaces the member, which
    // therefore names the latest connection's socket and is null until the client first connects;
    // the test waits for "connected" before it delivers.
    std::shared_ptr<Quorvel::RealtimeSocket> makeSocket(const QUrl &) override
    {
        socket = std::make_shared<BurstSocket>();
        return socket;
    }

    std::shared_ptr<BurstSocket> socket;
};

QCoro::Task<QUrl> burstAddress(std::stop_token)
{
    co_return QUrl(u"wss://burst.test/v1/ws"_s);
}

} // namespace

//! The realtime store against the stand-in, joined to a real session: catch-ups by cursor, live
//! presence, typing and receipts, a backlog the client could not keep, an ended sign-in and a
//! change of workspace.
class TstRealtimeStoreAgainstStandIn : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<SystemLifecycle> m_lifecycle;
    std::unique_ptr<RealtimeStore> m_store;
    // The time as the store sees it. The lambdas given to the stores read it on each call, so a
    // test moves time by assigning to it; real timers are not affected.
    QDateTime m_now;

    AppSession &session() { return *m_fixture->session; }
    StandIn::StandInServer &server() { return m_standIn.server(); }
    StandIn::RealtimeHub &hub() { return server().realtime(); }
    RealtimeStore &store() { return *m_store; }

    // Waits for both ends: the server must have seen the subscription, or a frame sent through the
    // hub next could find no subscriber, and the store must report the connection. The spy is made
    // before the sign-in so that a subscription arriving during it is counted.
    [[nodiscard]] bool signIn(const QString &email, const QString &slug)
    {
        QSignalSpy subscribed(&hub(), &StandIn::RealtimeHub::subscribed);
        waitForTask(session().signIn(email, password, slug, std::nullopt,
                                     Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl())));
        return QTest::qWaitFor([&] { return !subscribed.isEmpty() && store().connectionStateText() == u"connected"; },
                               patience);
    }

    //! A conversation of the workspace that the agent handles, so that scope "mine" follows it.
    QString conversationOfMira()
    {
        QString id = server().conversations().conversations(harbor).constFirst()->id;
        server().conversations().assign(harbor, id, mira);
        return id;
    }

    // The count is a total and not an increase: the server outlives the single test, so callers
    // read the size first and add to it.
    [[nodiscard]] bool waitForSyncs(qsizetype count)
    {
        return QTest::qWaitFor([&] { return server().inboxSync().askedCursors().size() >= count; }, patience);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
    }

    void init()
    {
        m_now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        m_fixture = std::make_unique<SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        m_lifecycle = std::make_unique<SystemLifecycle>();
        RealtimeStore::Dependencies dependencies = RealtimeStore::dependenciesFor(session(), *m_lifecycle);
        // Only the clock is replaced; the rest stays as the session and the lifecycle supply it.
        dependencies.now = [this] { return m_now; };
        m_store = std::make_unique<RealtimeStore>(std::move(dependencies));
        waitForTask(session().restore());
    }

    void cleanup()
    {
        // Signing out comes while the store still exists, so that it is stopped by the session and
        // the next test starts with no account signed in.
        if (session().isAuthenticated())
            waitForTask(session().signOutAll());
        // The store goes first, as it was built from references to the session and the lifecycle.
        m_store.reset();
        m_fixture.reset();
        m_lifecycle.reset();
    }

    void catchesUpFromTheStoredCursorAfterADrop()
    {
        QVERIFY(signIn(u"mira@harbor.test"_s, u"harbor"_s));
        const QString conversation = conversationOfMira();
        // Taken after the sign-in, so the first sync this test causes is found at this index and
        // the second at the one after it.
        const qsizetype before = server().inboxSync().askedCursors().size();
        // Waking up catches up at once; the first sync has no cursor yet.
        emit m_lifecycle->resumed();
        // Compared without waiting: the gap is raised within the signal itself. The value 1 also
        // shows that the first connection did not count as a gap.
        QCOMPARE(store().conversationGapTick(), 1);
        QVERIFY(waitForSyncs(before + 1));
        QCOMPARE(server().inboxSync().askedCursors().at(before), std::nullopt);
        QVERIFY(QTest::qWaitFor([&] { return store().syncCursor().has_value(); }, patience));
        const QString cursor = *store().syncCursor();
        // Empties the list, so that finding the conversation there later proves the second sync
        // brought it.
        store().markRefreshed(store().conversationsNeedingRefreshList());

        // A change while the connection is down reaches the store through the sync.
        QSignalSpy subscribed(&hub(), &StandIn::RealtimeHub::subscribed);
        // The drop comes before the change of status, so the change falls into the time without a
        // connection and has to come from the sync.
        hub().dropAll();
        QVERIFY(server().conversations().setStatus(harbor, conversation, u"PENDING"_s));
        QVERIFY(subscribed.wait(patience));
        QVERIFY(waitForSyncs(before + 2));
        QCOMPARE(server().inboxSync().askedCursors().at(before + 1), std::optional(cursor));
        QCOMPARE(store().conversationGapTick(), 2);
        QVERIFY(
            QTest::qWaitFor([&] { return store().conversationsNeedingRefresh().contains(conversation); }, patience));
        // The server counts its cursor as a number and the store keeps it as text, hence the
        // conversion.
        QCOMPARE(store().syncCursor(), std::optional(QString::number(server().inboxSync().currentCursor())));
    }

    // The three frames go out in order, presence first, so once the typing and the read event for
    // "c-typing" have both been republished, the presence has been applied as well.
    void publishesPresenceTypingAndReceiptsAndLetsTypingLapse()
    {
        QVERIFY(signIn(u"mira@harbor.test"_s, u"harbor"_s));
        QList<QString> republished;
        const QObject listening;
        connect(&store(), &RealtimeStore::events, &listening, [&](const Quorvel::RealtimeEvent &event) {
            republished.append(event.conversationId().value_or(u"-"_s));
        });
        hub().send(harbor, frame(u"presence:changed"_s, {{u"contactId"_s, u"v-away"_s}, {u"online"_s, false}}));
        hub().send(
            harbor,
            frame(u"typing"_s,
                  {{u"conversationId"_s, u"c-typing"_s}, {u"contactId"_s, u"v-away"_s}, {u"assignedAgentId"_s, mira}}));
        hub().send(harbor,
                   frame(u"conversation:read"_s,
                         {{u"conversationId"_s, u"c-typing"_s},
                          {u"messageIds"_s, QJsonArray{u"m-out"_s}},
                          {u"readAt"_s, u"2026-03-02T08:59:00Z"_s}}));
        QVERIFY(QTest::qWaitFor([&] { return republished.count(u"c-typing"_s) == 2; }, patience));
        // The fallback is an online visitor, so a missing entry fails the next check instead of
        // passing for offline.
        const auto presence = store().presenceByContact().value(u"v-away"_s, Quorvel::VisitorPresence(true, {}));
        QVERIFY(!presence.online());
        // The frame carries no time of its own, so the last-seen time comes from the store's
        // clock. The receipt below differs: it keeps the 08:59 of its frame although the clock
        // says 09:00.
        QCOMPARE(presence.lastSeenAt(), std::optional(m_now));
        QCOMPARE(store().typingConversationIds(), QSet<QString>{u"c-typing"_s});
        QCOMPARE(store().receipts().readTime(u"m-out"_s),
                 std::optional(QDateTime(QDate(2026, 3, 2), QTime(8, 59), Qt::UTC)));

        // Just short of the time-out the visitor still types; once it has passed, the sweep ends it.
        QSignalSpy typingChanged(&store(), &RealtimeStore::typingChanged);
        m_now = m_now.addMSecs(5900);
        // A real wait, so that the sweep, which runs on a real timer, has the chance to end the
        // typing too early. The store's clock stands at 5900 ms after the typing frame.
        QTest::qWait(1200);
        QCOMPARE(store().typingConversationIds(), QSet<QString>{u"c-typing"_s});
        // Now 5900 + 100 = 6000 ms after the frame, which is enough for the sweep to end it.
        m_now = m_now.addMSecs(100);
        QVERIFY(typingChanged.wait(patience));
        QVERIFY(store().typingConversationIds().isEmpty());
        // Presence is kept across a suspension; typing is not.
        emit m_lifecycle->suspending();
        QCOMPARE(store().connectionStateText(), u"idle"_s);
        QVERIFY(store().presenceByContact().contains(u"v-away"_s));
    }

    void treatsSignalsTheClientCouldNotKeepAsAGap()
    {
        QVERIFY(signIn(u"mira@harbor.test"_s, u"harbor"_s));
        auto factory = std::make_shared<BurstFactory>();
        auto client = std::make_unique<Quorvel::RealtimeClient>(&burstAddress, factory,
                                                                std::make_shared<Quorvel::TimerRealtimeSleeper>(),
                                                                Quorvel::RealtimeClient::Options{});
        // The store takes ownership of the client, so this pointer is good only while the store
        // below lives.
        const Quorvel::RealtimeClient *clientSeen = client.get();
        RealtimeStore burst(RealtimeStore::Dependencies{
            .client = std::move(client),
            .syncAPI = Quorvel::InboxSyncAPI(session().client()),
            .session = nullptr,
            .lifecycle = nullptr,
            .now = [this] { return m_now; },
            .sleeper = std::make_shared<Quorvel::TimerRealtimeSleeper>(),
            .jitter = {},
        });
        // A first activation may not know the agent yet; a later one that does must still reach the filter.
        burst.activate(std::nullopt);
        burst.activate(mira);
        QVERIFY(QTest::qWaitFor([&] { return burst.connectionStateText() == u"connected"; }, patience));
        QCOMPARE(burst.conversationGapTick(), 0);
        const qsizetype before = server().inboxSync().askedCursors().size();

        QStringList frames;
        for (int number = 0; number < 100; ++number)
            frames.append(
                frameText(frame(u"presence:changed"_s, {{u"contactId"_s, u"v%1"_s.arg(number)}, {u"online"_s, true}})));
        factory->socket->deliver(frames);
        // The oldest 36 are gone: the store says so with a gap and a catch-up, and keeps the rest.
        QVERIFY(QTest::qWaitFor([&] { return burst.presenceByContact().contains(u"v99"_s); }, patience));
        // Of v0 to v99 the last 64 remain: 100 - 64 = 36, so v0 to v35 are lost and v36 is the
        // oldest one kept.
        QCOMPARE(burst.presenceByContact().size(), 64);
        QVERIFY(burst.presenceByContact().contains(u"v36"_s));
        QCOMPARE(burst.conversationGapTick(), 1);
        QVERIFY(waitForSyncs(before + 1));

        // The other agent's message goes first, so by the time "c-mine" shows up "c-other" has
        // been handled, and its absence means it was filtered out and not merely late.
        factory->socket->deliver(
            {frameText(newMessage(u"c-other"_s, u"agent-other"_s)), frameText(newMessage(u"c-mine"_s, mira))});
        QVERIFY(QTest::qWaitFor([&] { return burst.conversationsNeedingRefresh().contains(u"c-mine"_s); }, patience));
        QVERIFY(!burst.conversationsNeedingRefresh().contains(u"c-other"_s));

        // The next account must not subscribe with the conversation this one had open.
        burst.setActiveConversationId(u"c-mine"_s);
        waitForTask(burst.deactivate());
        QCOMPARE(clientSeen->subscription().activeConversationId, std::nullopt);
        QVERIFY(burst.conversationsNeedingRefresh().isEmpty());
    }

    void handsALostSignInToTheSession()
    {
        QVERIFY(signIn(u"mira@harbor.test"_s, u"harbor"_s));
        // The refresh token is read from the vault because the server needs it to know which
        // sign-in to end.
        const auto tokens = waitForTask(m_fixture->vault->tokenStore(session().activeAccountId())->load());
        QVERIFY(tokens.has_value());
        // The server ends the sign-in; the next connection attempt finds out first.
        server().sessions().revoke(tokens->refreshToken);
        hub().dropAll();
        // Only the store's report can tell the session: it checks the sign-in, finds it ended and
        // signs the only account out, which stops the store.
        QVERIFY(QTest::qWaitFor([&] { return !session().isAuthenticated(); }, patience));
        QVERIFY(!store().isActive());
        QCOMPARE(store().connectionStateText(), u"idle"_s);
    }

    void stopsTheOldConnectionBeforeTheNextAccountStarts()
    {
        // The order matters: signing in to harbor last leaves it active, with lumen as the account
        // to switch to.
        QVERIFY(signIn(u"mira@harbor.test"_s, u"lumen"_s));
        QVERIFY(signIn(u"mira@harbor.test"_s, u"harbor"_s));
        QStringList trace;
        // Receiver for both connections, declared after the trace so that it goes first and
        // disconnects them; the signals of the sign-out in cleanup() then never reach a list that
        // is gone.
        const QObject tracing;
        connect(&store(), &RealtimeStore::connectionStateChanged, &tracing,
                [&] { trace.append(store().connectionStateText()); });
        // Recorded in the same list as the connection states, which is what makes the order
        // between the two comparable.
        connect(&session(), &AppSession::activeAccountChanged, &tracing,
                [&] { trace.append(u"account "_s + session().activeAccountId()); });
        QString lumenId;
        for (const Quorvel::AgentAccount &account : session().accounts()) {
            if (account.workspaceSlug == u"lumen")
                lumenId = account.id;
        }
        waitForTask(session().switchWorkspace(lumenId));
        QVERIFY(QTest::qWaitFor([&] { return store().connectionStateText() == u"connected"; }, patience));
        // The old run ended before the account changed; only then did the new one start.
        QCOMPARE(trace, (QStringList{u"idle"_s, u"account "_s + lumenId, u"connecting"_s, u"connected"_s}));
    }
};

static const Kestrio::Testing::Registration<TstRealtimeStoreAgainstStandIn> registeredRealtimeStoreAgainstStandIn{
    "RealtimeStoreAgainstStandIn"};
#include "tst_RealtimeStoreAgainstStandIn.moc"
