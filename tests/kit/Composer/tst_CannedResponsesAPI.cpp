/*
 * Tests the shared quick-reply list at two levels. The cache tests hand in a fetch that is ended
 * by hand, so they can look at the state while it is still running, and they move a fake clock to
 * age the list. The API tests replace the transport with scripted answers and check the requests
 * that were sent. In both, a load is started first, the fetch or answer supplies the result, and
 * the task is awaited last.
 */
#include "KitTestValues.h"
#include "ScriptedAccountClient.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Composer/CannedResponseCache.h"
#include "QuorvelKit/Composer/CannedResponsesAPI.h"

#include <QFuture>
#include <QPromise>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

using Responses = QList<CannedResponse>;

CannedResponse reply(const QString &id)
{
    CannedResponse made;
    made.id = id;
    made.content = u"Text of "_s + id;
    return made;
}

// The future is taken by value so that it lives in the coroutine frame for as long as the wait
// lasts.
QCoro::Task<Responses> awaitFuture(QFuture<Responses> future)
{
    co_return co_await future;
}

//! A fetch the test ends by hand, counting its starts and keeping the stop it was handed.
struct HeldFetch {
    // Counts fetches that really ran, not loads asked for: it rises inside the callable, so a
    // fetch that was passed in but never called leaves it alone.
    int starts = 0;
    std::stop_token stop;
    // Shared, so a copy of this struct can still end the fetch it was copied from after the
    // original has moved on to another promise.
    std::shared_ptr<QPromise<Responses>> promise;

    // The returned callable captures this object by address. It must therefore stay in place while
    // the cache may call the fetch, which is why the tests keep it as a member.
    CannedResponseCache::Fetch operator()()
    {
        return [this](std::stop_token token) {
            ++starts;
            stop = std::move(token);
            promise = std::make_shared<QPromise<Responses>>();
            promise->start();
            return awaitFuture(promise->future());
        };
    }
    // Needs a fetch that has started, since the promise is null before then. It can be const
    // because it changes the shared promise and not the pointer.
    void succeed(const Responses &responses) const
    {
        promise->addResult(responses);
        promise->finish();
    }
    void fail(const QuorvelError &error) const
    {
        promise->setException(std::make_exception_ptr(error));
        promise->finish();
    }
};

// The data is spliced in as raw JSON, so the caller passes a complete JSON value such as an array.
HTTPResponse listAnswer(const QByteArray &data)
{
    return {.statusCode = 200, .headers = {}, .body = R"({"data": )" + data + "}"};
}

} // namespace

// The shared quick-reply list: freshness, one fetch for every waiter, invalidation between
// accounts, and the two endpoints.
class TstCannedResponsesAPI : public QObject {
    Q_OBJECT

private:
    // The caches read this through a lambda that captures the test object, so changing it moves
    // their clock at once.
    QDateTime m_now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
    std::unique_ptr<CannedResponseCache> m_cache;
    HeldFetch m_fetch;

    // Ends the fetch if this load started one. A load answered from the cache leaves the promise
    // null or already finished, and then nothing is ended. The id carries the start count, so the
    // second real fetch yields "fetched-2" and shows which fetch a list came from.
    Responses loadNow(bool force)
    {
        QCoro::Task<Responses> loading = m_cache->load(force, m_fetch());
        if (m_fetch.promise && !m_fetch.promise->future().isFinished())
            m_fetch.succeed({reply(u"fetched-%1"_s.arg(m_fetch.starts))});
        return waitForTask(std::move(loading));
    }

private slots:
    void init()
    {
        // A new cache and a reset fetch for each test function and data row, so no stored list or
        // start count carries over.
        m_cache = std::make_unique<CannedResponseCache>([this] { return m_now; });
        m_fetch = HeldFetch();
    }

    void freshnessFollowsTheClock_data()
    {
        QTest::addColumn<double>("elapsedSeconds");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("fresh");
        QTest::addColumn<int>("starts");
        QTest::newRow("299.9 s: still fresh") << 299.9 << false << true << 1;
        // The boundary is exclusive: at 299.9 s the list is fresh, at exactly 300 s it is stale
        // and a second fetch starts.
        QTest::newRow("300 s: stale") << 300.0 << false << false << 2;
        QTest::newRow("clock gone back: fresh") << -60.0 << false << true << 1;
        QTest::newRow("forced: always fetches") << 1.0 << true << true << 2;
    }
    void freshnessFollowsTheClock()
    {
        QFETCH(double, elapsedSeconds);
        QFETCH(bool, force);
        QFETCH(bool, fresh);
        QFETCH(int, starts);
        const Responses first = loadNow(false);
        // Rounded because 299.9 has no exact binary form, and cutting off the fraction could lose
        // a millisecond.
        m_now = m_now.addMSecs(qRound64(elapsedSeconds * 1000));
        // Checked before the second load, which may store a new list and hide the answer. In the
        // forced row the list is fresh and is fetched again all the same.
        QCOMPARE(m_cache->freshItems().has_value(), fresh);
        const Responses second = loadNow(force);
        QCOMPARE(m_fetch.starts, starts);
        QCOMPARE(second, starts == 1 ? first : Responses{reply(u"fetched-2"_s)});
    }

    void concurrentLoadsJoinTheOneFetch()
    {
        QCoro::Task<Responses> first = m_cache->load(false, m_fetch());
        // A forced load joins too: it must not start a second request.
        QCoro::Task<Responses> forced = m_cache->load(true, m_fetch());
        // Both loads have been started and neither awaited, so the second found the first fetch in
        // flight and its own callable was not run.
        QCOMPARE(m_fetch.starts, 1);
        m_fetch.succeed({reply(u"a"_s)});
        QCOMPARE(waitForTask(std::move(first)), Responses{reply(u"a"_s)});
        QCOMPARE(waitForTask(std::move(forced)), Responses{reply(u"a"_s)});
        QCOMPARE(m_cache->freshItems(), Responses{reply(u"a"_s)});
    }

    void aFailedRefreshKeepsTheFreshList()
    {
        const Responses stored = loadNow(false);
        QCoro::Task<Responses> refresh = m_cache->load(true, m_fetch());
        // The refresh was forced while the stored list was still fresh, so there is something to
        // lose if a failure cleared the cache.
        m_fetch.fail(QuorvelError(QuorvelError::Server{500, u"down"_s}));
        QVERIFY(failureOf<QuorvelError>(std::move(refresh)).has_value());
        QCOMPARE(m_cache->freshItems(), stored);
        // And a failure is not kept in flight: the next load asks again.
        loadNow(true);
        // One start for the stored list, one for the failed refresh and one for the load after it.
        QCOMPARE(m_fetch.starts, 3);
    }

    // A fetch that still yields after the account changed must not hand over the old account's list.
    void invalidationMidFetchCancelsItsWaiters()
    {
        QCoro::Task<Responses> first = m_cache->load(false, m_fetch());
        QCoro::Task<Responses> joined = m_cache->load(false, m_fetch());
        // The copy keeps the first fetch's stop token and promise, so that fetch can be checked
        // and ended after the invalidation.
        const HeldFetch old = m_fetch;
        m_cache->invalidate();
        QVERIFY(old.stop.stop_requested());
        // The fetch ignores the stop and delivers anyway. Its waiters must still see a
        // cancellation, and the list must not be stored.
        old.succeed({reply(u"account A"_s)});
        QVERIFY(failureOf<CancellationError>(std::move(first)).has_value());
        QVERIFY(failureOf<CancellationError>(std::move(joined)).has_value());
        QCOMPARE(m_cache->freshItems(), std::nullopt);
        // A new fetch starts instead of joining the abandoned one, hence the 2 in the id.
        QCOMPARE(loadNow(false), Responses{reply(u"fetched-2"_s)});
    }

    void invalidationForgetsTheList()
    {
        loadNow(false);
        m_cache->invalidate();
        QCOMPARE(m_cache->freshItems(), std::nullopt);
        loadNow(false);
        QCOMPARE(m_fetch.starts, 2);
    }

    void twoListCallsSendOneGet()
    {
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        const CannedResponsesAPI api(scriptedAccountClient(transport, m_now),
                                     std::make_shared<CannedResponseCache>([this] { return m_now; }));
        QCOMPARE(api.cachedList(), std::nullopt);
        // One answer is queued for two calls. Its second element has no id and is left out of the
        // expected list.
        transport->enqueue(listAnswer(R"([{"id": "r1", "content": "Hello"}, {"content": "no id"}])"));
        QCoro::Task<Responses> first = api.list(false);
        QCoro::Task<Responses> second = api.list(false);
        CannedResponse hello = reply(u"r1"_s);
        hello.content = u"Hello"_s;
        const Responses expected{hello};
        QCOMPARE(waitForTask(std::move(first)), expected);
        QCOMPARE(waitForTask(std::move(second)), expected);
        QCOMPARE(transport->requests().size(), 1);
        QCOMPARE(transport->requests().first().method, u"GET"_s);
        QCOMPARE(transport->requests().first().url.path(), u"/api/v1/canned-responses"_s);
        QCOMPARE(api.cachedList(), expected);

        // Copies share the cache; invalidating one empties it for all.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is the point
        const CannedResponsesAPI copy = api;
        copy.invalidateCache();
        QCOMPARE(api.cachedList(), std::nullopt);
    }

    // A success status other than 204 is accepted too. In the encoded row "/" becomes %2F and "?"
    // becomes %3F while the dots stay, so the whole id remains a single path segment.
    void recordUse_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("204") << u"r1"_s << 204 << u"/api/v1/canned-responses/r1/use"_s << true;
        QTest::newRow("200 counts too") << u"r1"_s << 200 << u"/api/v1/canned-responses/r1/use"_s << true;
        QTest::newRow("404 fails") << u"gone"_s << 404 << u"/api/v1/canned-responses/gone/use"_s << false;
        // The id stays one segment: it cannot reach another resource.
        QTest::newRow("slashes and dots encoded")
            << u"../../inbox/x?y"_s << 204 << u"/api/v1/canned-responses/..%2F..%2Finbox%2Fx%3Fy/use"_s << true;
    }
    void recordUse()
    {
        QFETCH(QString, id);
        QFETCH(int, status);
        QFETCH(QString, path);
        QFETCH(bool, succeeds);
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        auto cache = std::make_shared<CannedResponseCache>([this] { return m_now; });
        const CannedResponsesAPI api(scriptedAccountClient(transport, m_now), cache);
        transport->enqueue(HTTPResponse{.statusCode = status, .headers = {}, .body = {}});
        const std::optional<QuorvelError> failure = failureOf<QuorvelError>(api.recordUse(id));
        QCOMPARE(!failure.has_value(), succeeds);
        // In this table the failing row is the 404, which has to arrive as NotFound.
        if (failure)
            QVERIFY(failure->is<QuorvelError::NotFound>());
        QCOMPARE(transport->requests().size(), 1);
        QCOMPARE(transport->requests().first().method, u"POST"_s);
        // Compared fully encoded, because the default form of path() decodes %2F back to "/" and
        // would hide whether the id stayed one segment.
        QCOMPARE(transport->requests().first().url.path(QUrl::FullyEncoded), path);
        QCOMPARE(transport->requests().first().body, std::nullopt);
    }

    void recordUseRefusesAnIdThatIsNoSegment()
    {
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        const CannedResponsesAPI api(scriptedAccountClient(transport, m_now),
                                     std::make_shared<CannedResponseCache>([this] { return m_now; }));
        // Percent-encoding leaves dots as they are, so "." and ".." would still be read as path
        // steps, and an empty id would leave an empty segment. They are refused before a request
        // is made.
        for (const QString &id : {QString(), u"."_s, u".."_s})
            QVERIFY(failureOf<QuorvelError>(api.recordUse(id)).has_value());
        QVERIFY(transport->requests().isEmpty());
    }
};

static const Kestrio::Testing::Registration<TstCannedResponsesAPI> registeredCannedResponsesAPI{"CannedResponsesAPI"};
#include "tst_CannedResponsesAPI.moc"
