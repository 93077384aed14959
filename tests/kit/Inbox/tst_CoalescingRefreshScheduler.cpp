/*
 * Drives the refresh scheduler through its windows without relying on real time. A mark opens a
 * window, the window waits through a replaceable sleep function, and the ids gathered meanwhile go
 * to a flush function as one set. Two helpers stand in for those functions: one ends waits when
 * told to, the other records batches and can keep a hand-over unfinished. Tests therefore follow a
 * fixed order: schedule, wait until the sleep has begun, elapse, then wait for the batch or for
 * the window to close. The last test uses the scheduler's own wait instead.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Inbox/CoalescingRefreshScheduler.h"

#include <QCoroFuture>
#include <QPromise>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// How long a wait for the event loop may take on a slow, busy machine (sanitizers, two cores).
constexpr int patience = 5000; // ms

//! Waits that end only when the test says the time has come, or when they are stopped.
class ManualSleep {
public:
    // The returned function captures this, so the object must outlive the scheduler that holds it.
    // It is not a coroutine itself: it records the duration at once and leaves the waiting to the
    // static wait(), whose parameters live in the coroutine's own frame.
    [[nodiscard]] CoalescingRefreshScheduler::Sleep function()
    {
        return [this](std::chrono::milliseconds duration, std::stop_token stop) {
            m_durations.append(duration);
            auto wake = std::make_shared<QPromise<void>>();
            wake->start();
            m_sleepers.append(wake);
            return wait(wake, std::move(stop));
        };
    }

    //! Ends every wait that has begun.
    void elapse()
    {
        // Taking the list out first means a wait begun during the loop is neither ended early nor
        // added to the list being walked. A stopped wait may still be in it; finishing its promise
        // a second time does nothing.
        for (const auto &sleeper : std::exchange(m_sleepers, {}))
            sleeper->finish();
    }

    // Durations are never removed, so this counts all waits since init(), cancelled and finished
    // ones included.
    [[nodiscard]] qsizetype started() const { return m_durations.size(); }
    [[nodiscard]] const QList<std::chrono::milliseconds> &durations() const { return m_durations; }

private:
    static QCoro::Task<> wait(std::shared_ptr<QPromise<void>> wake, std::stop_token stop)
    {
        {
            // If stop was requested already, the callback runs right here in the constructor, and
            // the co_await below finds a finished future. The inner block unregisters the callback
            // before the stop check.
            const std::stop_callback onStop(stop, [wake] { wake->finish(); });
            co_await wake->future();
        }
        // Both elapse() and a stop finish the same promise, so only the token tells them apart; a
        // stopped wait must end with an exception, not as time having passed.
        if (stop.stop_requested())
            throw CancellationError();
    }

    QList<std::shared_ptr<QPromise<void>>> m_sleepers;
    QList<std::chrono::milliseconds> m_durations;
};

//! Records the batches; while held, a batch's hand-over lasts until the test releases it.
class BatchRecorder {
public:
    // The batch is recorded when the hand-over starts, not when it ends, so a test can see it
    // while the hand-over is still held. When not holding, the promise is finished beforehand and
    // the returned task has nothing to wait for.
    [[nodiscard]] CoalescingRefreshScheduler::Flush function()
    {
        return [this](const QSet<QString> &batch) {
            m_batches.append(batch);
            auto release = std::make_shared<QPromise<void>>();
            release->start();
            if (!m_holding)
                release->finish();
            m_held.append(release);
            return wait(release);
        };
    }

    void hold() { m_holding = true; }
    void release()
    {
        // Cleared first so that later batches pass straight through; only hand-overs already begun
        // needed releasing.
        m_holding = false;
        for (const auto &held : std::exchange(m_held, {}))
            held->finish();
    }

    [[nodiscard]] const QList<QSet<QString>> &batches() const { return m_batches; }

private:
    // Taking the pointer by value keeps the promise alive in the coroutine frame after release()
    // has emptied the list.
    static QCoro::Task<> wait(std::shared_ptr<QPromise<void>> release) { co_await release->future(); }

    QList<QSet<QString>> m_batches;
    QList<std::shared_ptr<QPromise<void>>> m_held;
    bool m_holding = false;
};

QSet<QString> idSet(std::initializer_list<QString> ids)
{
    return QSet<QString>(ids);
}

} // namespace

// A burst of refresh marks becomes one batch per window.
class TstCoalescingRefreshScheduler : public QObject {
    Q_OBJECT

    ManualSleep m_sleep;
    BatchRecorder m_recorder;
    // Declared after the two helpers and so destroyed before them, since its functions point into
    // both.
    std::unique_ptr<CoalescingRefreshScheduler> m_scheduler;

    //! Lets the window that has been asked for begin its wait.
    void waitForWindows(qsizetype count) { QTRY_COMPARE_WITH_TIMEOUT(m_sleep.started(), count, patience); }

private slots:
    // Runs before each test. The helpers are reset by assignment, which keeps their addresses, and
    // the new scheduler then gets functions bound to them.
    void init()
    {
        m_sleep = ManualSleep();
        m_recorder = BatchRecorder();
        m_scheduler = std::make_unique<CoalescingRefreshScheduler>(CoalescingRefreshScheduler::defaultInterval,
                                                                   m_sleep.function());
        m_scheduler->setFlush(m_recorder.function());
    }
    void cleanup() { m_scheduler.reset(); }

    // Ten marks name seven different ids. Four come before the wait begins and six during it, yet
    // one batch and a single 500 ms wait result.
    void marksWithinOneWindowMakeOneBatch()
    {
        const QStringList marks{u"a"_s, u"b"_s, u"a"_s, u"c"_s, u"a"_s, u"d"_s, u"e"_s, u"b"_s, u"f"_s, u"g"_s};
        for (const QString &id : marks.first(4))
            m_scheduler->schedule(id);
        waitForWindows(1);
        for (const QString &id : marks.sliced(4))
            m_scheduler->schedule(id);
        QVERIFY(m_recorder.batches().isEmpty());

        m_sleep.elapse();
        QTRY_VERIFY_WITH_TIMEOUT(!m_scheduler->isWindowOpen(), patience);
        QCOMPARE(m_recorder.batches(), (QList<QSet<QString>>{QSet<QString>(marks.cbegin(), marks.cend())}));
        QCOMPARE(m_sleep.durations(), (QList<std::chrono::milliseconds>{500ms}));
        QVERIFY(m_scheduler->pending().isEmpty());
    }

    void noIdsOpenNoWindow()
    {
        m_scheduler->scheduleAll({});
        QVERIFY(!m_scheduler->isWindowOpen());
        // Runs the event loop for a moment, so that a wait started late would show up in the
        // count.
        QTest::qWait(20);
        QCOMPARE(m_sleep.started(), 0);
    }

    // Marks made during a hand-over stay pending and get their own window once it ends. That
    // includes "a", which is in the batch being handed over: its new mark may stand for a later
    // change and must not be swallowed.
    void marksDuringAHandOverWaitForTheNextWindow()
    {
        m_recorder.hold();
        m_scheduler->scheduleAll(idSet({u"a"_s, u"b"_s}));
        waitForWindows(1);
        m_sleep.elapse();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches().size(), 1, patience);

        m_scheduler->schedule(u"c"_s);
        m_scheduler->schedule(u"a"_s);
        QCOMPARE(m_scheduler->pending(), idSet({u"c"_s, u"a"_s}));
        QTest::qWait(20);
        QCOMPARE(m_sleep.started(), 1); // no second window while the batch is handed over

        m_recorder.release();
        waitForWindows(2);
        QCOMPARE(m_recorder.batches().size(), 1);
        m_sleep.elapse();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches().size(), 2, patience);
        QCOMPARE(m_recorder.batches(), (QList<QSet<QString>>{idSet({u"a"_s, u"b"_s}), idSet({u"c"_s, u"a"_s})}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_scheduler->isWindowOpen(), patience);
    }

    void aCancelledWindowHandsNothingOver()
    {
        m_scheduler->schedule(u"a"_s);
        waitForWindows(1);
        m_scheduler->cancel();
        QVERIFY(!m_scheduler->isWindowOpen());
        QVERIFY(m_scheduler->pending().isEmpty());
        QTest::qWait(20);
        QVERIFY(m_recorder.batches().isEmpty());

        // The next mark opens a fresh window that hands over only what came after the cancel.
        m_scheduler->schedule(u"b"_s);
        // The count includes the cancelled wait, so the fresh window is the second.
        waitForWindows(2);
        m_sleep.elapse();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches(), (QList<QSet<QString>>{idSet({u"b"_s})}), patience);
    }

    // After cancel() a new window may open although the old hand-over is still running. When that
    // one ends, it must not clear the state of its successor: otherwise the window would look
    // closed and "c" would start a third wait instead of joining "b".
    void aWindowCancelledDuringItsHandOverLeavesTheNextWindowOpen()
    {
        m_recorder.hold();
        m_scheduler->schedule(u"a"_s);
        waitForWindows(1);
        m_sleep.elapse();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches().size(), 1, patience);
        m_scheduler->cancel();
        m_scheduler->schedule(u"b"_s);
        waitForWindows(2);

        // The cancelled window's hand-over ends while the newer window waits.
        m_recorder.release();
        QTest::qWait(20);
        QVERIFY(m_scheduler->isWindowOpen());
        m_scheduler->schedule(u"c"_s);
        QCOMPARE(m_sleep.started(), 2);
        m_sleep.elapse();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches(),
                                  (QList<QSet<QString>>{idSet({u"a"_s}), idSet({u"b"_s, u"c"_s})}), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!m_scheduler->isWindowOpen(), patience);
    }

    // With no flush function set, the window still runs its course and empties the pending ids, so
    // "a" does not turn up in the later batch.
    void withoutAReceiverTheBatchIsDropped()
    {
        m_scheduler->setFlush({});
        m_scheduler->schedule(u"a"_s);
        waitForWindows(1);
        m_sleep.elapse();
        QTRY_VERIFY_WITH_TIMEOUT(!m_scheduler->isWindowOpen(), patience);
        QVERIFY(m_scheduler->pending().isEmpty());

        // A receiver set later gets only later batches.
        m_scheduler->setFlush(m_recorder.function());
        m_scheduler->schedule(u"b"_s);
        waitForWindows(2);
        m_sleep.elapse();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches(), (QList<QSet<QString>>{idSet({u"b"_s})}), patience);
    }

    void aWaitThatFailsAtOnceHandsOverAtOnce()
    {
        CoalescingRefreshScheduler scheduler(CoalescingRefreshScheduler::defaultInterval,
                                             [](std::chrono::milliseconds, const std::stop_token &) -> QCoro::Task<> {
                                                 // Without co_await or co_return this lambda is no
                                                 // coroutine, so the exception leaves the call itself
                                                 // instead of being kept in a returned task. The
                                                 // scheduler has to cope with that and treat the wait
                                                 // as over.
                                                 throw std::runtime_error("no clock");
                                             });
        scheduler.setFlush(m_recorder.function());
        scheduler.schedule(u"a"_s);
        QVERIFY(m_recorder.batches().isEmpty()); // never inside schedule()
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches(), (QList<QSet<QString>>{idSet({u"a"_s})}), patience);
    }

    // An exception from the flush function must not leave the window open, or later marks would
    // never start another. The failed batch is not tried again: the next one holds "b" alone.
    void aFailedHandOverStillClosesTheWindow()
    {
        m_scheduler->setFlush([](const QSet<QString> &) -> QCoro::Task<> { throw std::runtime_error("offline"); });
        m_scheduler->schedule(u"a"_s);
        waitForWindows(1);
        m_sleep.elapse();
        QTRY_VERIFY_WITH_TIMEOUT(!m_scheduler->isWindowOpen(), patience);

        m_scheduler->setFlush(m_recorder.function());
        m_scheduler->schedule(u"b"_s);
        waitForWindows(2);
        m_sleep.elapse();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches(), (QList<QSet<QString>>{idSet({u"b"_s})}), patience);
    }

    // Leaving out the sleep function selects the built-in wait, kept to 1 ms here so the test
    // stays quick.
    void waitsOnTheEventLoopByDefault()
    {
        CoalescingRefreshScheduler scheduler(1ms);
        scheduler.setFlush(m_recorder.function());
        scheduler.scheduleAll(idSet({u"a"_s, u"b"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder.batches(), (QList<QSet<QString>>{idSet({u"a"_s, u"b"_s})}), patience);
    }
};

static const Kestrio::Testing::Registration<TstCoalescingRefreshScheduler> registeredCoalescingRefreshScheduler{
    "CoalescingRefreshScheduler"};
#include "tst_CoalescingRefreshScheduler.moc"
