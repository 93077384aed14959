/*
 * Checks how InFlightTasks shares running operations that have the same key: a call may join the
 * one under way or start its own, and its outcome says which. Gates keep operations suspended
 * until a test opens them, which fixes the order of events without timers. Each test opens the
 * gates it has started before waiting for the tasks, as a closed gate would never let the wait
 * end.
 */
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Networking/InFlightTasks.h"

#include <QCoroFuture>
#include <QPromise>
#include <QTest>

using namespace Quorvel;
using Kestrio::Testing::waitForTask;

namespace {

enum class Fetch { firstPage, nextPage };
using Tasks = InFlightTasks<Fetch>;

//! An operation that counts its runs and ends when its gate opens.
class Gate {
public:
    // Marks the future as started, so an operation awaiting it stays suspended until open()
    // finishes it.
    Gate() { m_promise.start(); }
    void open() { m_promise.finish(); }
    [[nodiscard]] int runs() const { return m_runs; }
    // The operation holds a pointer to this gate, so the gate must outlive its runs.
    [[nodiscard]] Tasks::Operation operation()
    {
        return [this] { return pass(m_promise.future(), &m_runs); };
    }

private:
    // Static, with its needs as parameters, because a coroutine keeps copies of its parameters,
    // while the captures of a lambda coroutine would go with the lambda.
    static QCoro::Task<> pass(QFuture<void> gate, int *runs)
    {
        // Counted before the wait, so a run shows as soon as it has begun.
        ++*runs;
        co_await gate;
    }

    QPromise<void> m_promise;
    int m_runs = 0;
};

} // namespace

class TstInFlightTasks : public QObject {
    Q_OBJECT

private slots:
    void joinsARunningFetch()
    {
        Tasks tasks;
        Gate gate;
        Gate unused;
        auto first = tasks.run(Fetch::firstPage, true, gate.operation());
        auto second = tasks.run(Fetch::firstPage, true, unused.operation());
        QVERIFY(tasks.isRunning(Fetch::firstPage));
        // The joining call must wait for the running fetch and not return at once.
        QVERIFY(!second.isReady());
        gate.open();
        QCOMPARE(waitForTask(std::move(first)), Tasks::Outcome::started);
        QCOMPARE(waitForTask(std::move(second)), Tasks::Outcome::joined);
        QCOMPARE(gate.runs(), 1);
        QCOMPARE(unused.runs(), 0);
        QVERIFY(tasks.isEmpty());
    }

    void startsAFreshRunWhenAsked()
    {
        Tasks tasks;
        Gate older;
        Gate newer;
        auto first = tasks.run(Fetch::firstPage, true, older.operation());
        // With the flag false the same key gets a second run beside the first.
        auto second = tasks.run(Fetch::firstPage, false, newer.operation());
        older.open();
        QCOMPARE(waitForTask(std::move(first)), Tasks::Outcome::started);
        // The older run has ended, but the newer one is still under way: the end of one must not
        // remove the other's entry.
        QVERIFY(tasks.isRunning(Fetch::firstPage));
        newer.open();
        QCOMPARE(waitForTask(std::move(second)), Tasks::Outcome::started);
        QCOMPARE(older.runs() + newer.runs(), 2);
        QVERIFY(tasks.isEmpty());

        // After a run has ended, the next call starts a new one whatever its flag.
        Gate later;
        later.open();
        QCOMPARE(waitForTask(tasks.run(Fetch::firstPage, true, later.operation())), Tasks::Outcome::started);
    }

    void neverJoinsAcrossKeys()
    {
        Tasks tasks;
        Gate first;
        Gate next;
        auto firstPage = tasks.run(Fetch::firstPage, true, first.operation());
        // The flag allows joining, yet the key differs, so this starts its own run.
        auto nextPage = tasks.run(Fetch::nextPage, true, next.operation());
        first.open();
        next.open();
        QCOMPARE(waitForTask(std::move(firstPage)), Tasks::Outcome::started);
        QCOMPARE(waitForTask(std::move(nextPage)), Tasks::Outcome::started);
        QCOMPARE(first.runs() + next.runs(), 2);
    }

    void forgetsAnOperationThatEndsAtOnce()
    {
        Tasks tasks;
        Gate open;
        // Opened beforehand, the gate lets the operation finish inside the call to run(), which
        // must not leave an entry behind that nothing would remove later.
        open.open();
        QCOMPARE(waitForTask(tasks.run(Fetch::firstPage, true, open.operation())), Tasks::Outcome::started);
        QVERIFY(tasks.isEmpty());
    }
};

static const Kestrio::Testing::Registration<TstInFlightTasks> registeredInFlightTasks{"InFlightTasks"};
#include "tst_InFlightTasks.moc"
