/*
 * Runs the quick-reply store against scripted HTTP answers and checks its phases, items, messages
 * and number of requests. Answers are queued on the transport, load asks through the API object,
 * and the API's cache may answer instead of the server. Stores sharing one API object share that
 * cache, but each keeps its own phase and list. The last tests put the results object on top,
 * which turns the store's state and a query into rows or a notice. A test has to queue its answers
 * before the load that uses them.
 */
#include "AuthTestSupport.h"
#include "EnglishTexts.h"
#include "ModelTester.h"
#include "ScriptedAccountClient.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuickReplies/CannedResponseResults.h"
#include "QuickReplies/CannedResponseStore.h"
#include "QuorvelKit/Composer/CannedResponseCache.h"
#include "QuorvelKit/Composer/CannedResponsesAPI.h"
#include "Session/UserFacingMessage.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;
using Kestrio::CannedResponseResults;
using Kestrio::CannedResponseStore;
using Kestrio::Testing::waitForTask;
using Phase = Kestrio::CannedResponseStore::Phase;
using Content = Kestrio::CannedResponseResults::Content;

namespace {

// Client and cache both read this fixed time, so a cached list does not grow old while a test
// runs.
const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

using AuthTest::answer;

const QByteArray oneReply = R"({"data": [{"id": "r1", "shortcut": "hi", "content": "Hello"}]})";
// r3 has no shortcut, and such a reply must still load: the rows below expect two items from this
// answer.
const QByteArray twoReplies
    = R"({"data": [{"id": "r2", "shortcut": "bye", "content": "Bye"}, {"id": "r3", "content": "Later"}]})";
const QByteArray serverError = R"({"error": {"code": "internal", "message": "The server is down."}})";

} // namespace

// The quick-reply store's phases: a list once shown stays, a first load shows loading or its
// failure, a cancellation is silent; and what a list of results shows for each of them.
class TstCannedResponseStore : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    std::shared_ptr<Kestrio::Testing::ScriptedHTTPTransport> m_transport;
    std::optional<Quorvel::CannedResponsesAPI> m_api;

    //! The phases the store passes through while the task runs, the last one included.
    static QList<Phase> phasesDuring(CannedResponseStore &store, QCoro::Task<> task)
    {
        QList<Phase> phases;
        const QMetaObject::Connection connection
            = QObject::connect(&store, &CannedResponseStore::phaseChanged, [&] { phases.append(store.phaseKind()); });
        waitForTask(std::move(task));
        QObject::disconnect(connection);
        return phases;
    }

private slots:
    // Qt Test calls this before each test and each data row, so every one begins with an empty
    // queue, no recorded requests and an empty cache.
    void init()
    {
        QVERIFY(m_texts.isInstalled());
        // The test keeps its own share of the transport, so it can queue answers and count
        // requests after the client has been built on it.
        m_transport = std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>();
        m_api.emplace(Kestrio::Testing::scriptedAccountClient(m_transport, now),
                      std::make_shared<Quorvel::CannedResponseCache>([] { return now; }));
    }

    void phases_data()
    {
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QList<Phase>>("phases");
        QTest::addColumn<int>("items");
        QTest::newRow("first load") << false << u"list"_s << QList{Phase::Loading, Phase::Loaded} << 2;
        QTest::newRow("first load, empty workspace")
            << false << u"empty"_s << QList{Phase::Loading, Phase::Loaded} << 0;
        QTest::newRow("first load fails") << false << u"error"_s << QList{Phase::Loading, Phase::Failed} << 0;
        // A cancelled first load falls back to Idle instead of Failed, so no error is shown for
        // it.
        QTest::newRow("first load cancelled") << false << u"cancel"_s << QList{Phase::Loading, Phase::Idle} << 0;
        // With a list on screen nothing replaces it while asking, nor after a failure.
        QTest::newRow("refresh") << true << u"list"_s << QList<Phase>() << 2;
        // The one item is the reply from the load before: a failed refresh keeps the old list.
        QTest::newRow("refresh fails") << true << u"error"_s << QList<Phase>() << 1;
        QTest::newRow("refresh cancelled") << true << u"cancel"_s << QList<Phase>() << 1;
    }
    void phases()
    {
        QFETCH(bool, listShown);
        QFETCH(QString, outcome);
        QFETCH(QList<Phase>, phases);
        QFETCH(int, items);
        CannedResponseStore store;
        // Puts one reply on screen and into the cache first. The signal is connected further down,
        // so the phases of this load are not among those compared.
        if (listShown) {
            m_transport->enqueue(answer(200, oneReply));
            waitForTask(store.load(*m_api, false));
        }
        if (outcome == u"list")
            m_transport->enqueue(answer(200, twoReplies));
        else if (outcome == u"empty")
            m_transport->enqueue(answer(200, R"({"data": []})"));
        else if (outcome == u"error")
            m_transport->enqueue(answer(500, serverError));
        QList<Phase> seen;
        connect(&store, &CannedResponseStore::phaseChanged, this, [&] { seen.append(store.phaseKind()); });
        // The second argument is true for a refresh, which asks the server although the cache is
        // still fresh: the "refresh" row must end with the two new items, not the one cached. The
        // task starts running at the call, not when it is awaited.
        QCoro::Task<> loading = store.load(*m_api, listShown);
        // No answer is queued for this outcome. Emptying the cache while the load is under way is
        // what cancels it, so the call must stand between starting the task and waiting for it.
        if (outcome == u"cancel")
            m_api->invalidateCache();
        waitForTask(std::move(loading));
        QCOMPARE(seen, phases);
        QCOMPARE(store.items().size(), items);
        // A failed refresh lands in the other branch: with a list on screen the phase is not
        // Failed, and the message must stay empty.
        if (store.phaseKind() == Phase::Failed) {
            QCOMPARE(store.failureMessage(),
                     Kestrio::userFacingMessage(Quorvel::QuorvelError::fromResponse(answer(500, serverError))));
        } else {
            QVERIFY(store.failureMessage().isEmpty());
        }
    }

    void aSecondLoadWhileTheFirstFillsTheListAsksNothing()
    {
        CannedResponseStore store;
        m_transport->enqueue(answer(200, oneReply));
        // Kept without waiting, so that the next load meets one still in progress. The phase is
        // Loading already, since the task runs up to its first wait when called.
        QCoro::Task<> first = store.load(*m_api, false);
        QCOMPARE(store.phaseKind(), Phase::Loading);
        // Just one answer is queued, so this call has to finish without a request of its own.
        waitForTask(store.load(*m_api, false));
        waitForTask(std::move(first));
        QCOMPARE(m_transport->requests().size(), 1);
        QCOMPARE(store.phaseKind(), Phase::Loaded);
    }

    // Another store of the session (another conversation's composer) reads the fresh list at once,
    // even after its own load failed.
    void aFreshCachedListNeedsNoRequest()
    {
        CannedResponseStore failed;
        m_transport->enqueue(answer(500, serverError));
        waitForTask(failed.load(*m_api, false));
        QCOMPARE(failed.phaseKind(), Phase::Failed);

        CannedResponseStore other;
        // A failure is not cached: this store, on the same API object, has to send a request of
        // its own.
        m_transport->enqueue(answer(200, oneReply));
        waitForTask(other.load(*m_api, false));
        // No answer is left in the queue, so the list must come from the cache the other store
        // filled. The two requests counted are the failed one and the successful one.
        waitForTask(failed.load(*m_api, false));
        QCOMPARE(m_transport->requests().size(), 2);
        QCOMPARE(failed.phaseKind(), Phase::Loaded);
        QCOMPARE(failed.items(), other.items());
        QVERIFY(failed.failureMessage().isEmpty());
    }

    // A 429 is worded for quick replies, counts the server's wait down, and nothing is asked of the
    // server, Retry or not, before the wait is over; a wait not given leaves Retry to the agent.
    void aRateLimitIsWaitedOut()
    {
        CannedResponseStore store;
        std::chrono::steady_clock::time_point clock;
        // The store reads the variable by reference, so time passes for it just when the test adds
        // to it, and nothing has to sleep.
        store.setClock([&clock] { return clock; });
        m_transport->enqueue(answer(429, "{}", {{u"Retry-After"_s, u"45"_s}}));
        waitForTask(store.load(*m_api, true));
        QCOMPARE(store.phaseKind(), Phase::Failed);
        QCOMPARE(store.failureMessage(), u"The server is getting too many requests. Try again in 45 seconds."_s);
        QVERIFY(!store.canRetry());

        // 15 of the 45 seconds are over, which leaves the 30 in the message. The text is brought
        // up to date by tick.
        clock += std::chrono::seconds(15);
        store.tick();
        QCOMPARE(store.failureMessage(), u"The server is getting too many requests. Try again in 30 seconds."_s);
        // Neither kind of load may reach the server during the wait, so the count stays at the one
        // request that was refused.
        waitForTask(store.load(*m_api, true));
        waitForTask(store.load(*m_api, false));
        QCOMPARE(m_transport->requests().size(), 1);

        // 15 + 30 is exactly 45: the wait counts as over at that moment, not one step later. The
        // tick that notices it must signal once, so that the view can offer Retry and drop the
        // countdown.
        clock += std::chrono::seconds(30);
        QSignalSpy changed(&store, &CannedResponseStore::phaseChanged);
        store.tick();
        QCOMPARE(changed.size(), 1);
        QVERIFY(store.canRetry());
        QCOMPARE(store.failureMessage(), u"The server is getting too many requests."_s);
        // Without a Retry-After header there is nothing to count down, so the message is a general
        // one and Retry is possible at once.
        m_transport->enqueue(answer(429));
        waitForTask(store.load(*m_api, true));
        QCOMPARE(m_transport->requests().size(), 2);
        QCOMPARE(store.failureMessage(), u"The server is getting too many requests. Please try again later."_s);
        QVERIFY(store.canRetry());
        m_transport->enqueue(answer(200, oneReply));
        waitForTask(store.load(*m_api, true));
        QCOMPARE(store.phaseKind(), Phase::Loaded);
    }

    void whatAListShows_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<bool>("hasItems");
        QTest::addColumn<bool>("hasMatches");
        QTest::addColumn<Content>("content");
        // Idle is shown as loading, so a list opened before its first load does not claim that the
        // workspace has no replies.
        QTest::newRow("nothing loaded yet") << Phase::Idle << false << false << Content::Loading;
        QTest::newRow("loading") << Phase::Loading << false << false << Content::Loading;
        QTest::newRow("failed") << Phase::Failed << false << false << Content::Failed;
        QTest::newRow("empty workspace") << Phase::Loaded << false << false << Content::Empty;
        // Having items is what separates this from an empty workspace; both have the phase Loaded
        // and no matches.
        QTest::newRow("nothing matches") << Phase::Loaded << true << false << Content::NoMatch;
        QTest::newRow("matches") << Phase::Loaded << true << true << Content::Rows;
    }
    void whatAListShows()
    {
        QFETCH(Phase, phase);
        QFETCH(bool, hasItems);
        QFETCH(bool, hasMatches);
        QFETCH(Content, content);
        QCOMPARE(CannedResponseResults::contentFor(phase, hasItems, hasMatches), content);
    }

    void resultsFollowTheQueryAndTheStore()
    {
        // Declared before the results that point to it, so it is destroyed after them.
        CannedResponseStore store;
        CannedResponseResults results;
        Kestrio::Testing::ModelTester tester(*results.rows());
        results.setStore(&store);
        // With two replies loaded and no query, the limit leaves r2, the first one.
        results.setLimit(1);
        results.setInline(true);
        QCOMPARE(results.content(), Content::Loading);
        m_transport->enqueue(answer(200, twoReplies));
        waitForTask(store.load(*m_api, false));
        QCOMPARE(results.content(), Content::Rows);
        QCOMPARE(results.rows()->ids(), QStringList{u"r2"_s});
        // Found by its content "Later", as r3 has no shortcut. The limit of 1 applies after
        // filtering; applied before, it would have left r2 alone and no match.
        results.setQuery(u"lat"_s);
        QCOMPARE(results.rows()->ids(), QStringList{u"r3"_s});
        QCOMPARE(results.rows()->data(results.rows()->index(0), Kestrio::CannedResponseListModel::AccessibleNameRole),
                 u"Insert quick reply "_s);
        results.setQuery(u"zzz"_s);
        QCOMPARE(results.content(), Content::NoMatch);
        // Inline the query is quoted as typed, with its slash; the picker quotes its search trimmed
        // of spaces and tabs only.
        QCOMPARE(results.noMatchText(), u"No quick replies match “/zzz”."_s);
        results.setInline(false);
        // The leading space and tab go. At the end the line break is neither, so trimming stops
        // there and the space before it stays as well.
        results.setQuery(u" \tzzz \n"_s);
        QCOMPARE(results.noMatchText(), u"No quick replies match “zzz \n”."_s);
        // A query of nothing but spaces counts as no query, so rows are shown again instead of the
        // no-match notice.
        results.setQuery(u"  "_s);
        QCOMPARE(results.content(), Content::Rows);
    }
};

static const Kestrio::Testing::Registration<TstCannedResponseStore> registeredCannedResponseStore{
    "CannedResponseStore"};
#include "tst_CannedResponseStore.moc"
