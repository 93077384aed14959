/*
 * Checks that a SharedTask runs its work once and gives the same value or exception to each task
 * awaiting result(). A QPromise acts as the gate: the work suspends on its future, so waiters can
 * be attached while it is pending, and finish() lets it go on.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Async/SharedTask.h"

#include <QCoroFuture>
#include <QTest>

using namespace Quorvel;
using Kestrio::Testing::waitForTask;
using namespace Qt::Literals::StringLiterals;

namespace {

//! Work that counts its runs and finishes only when the test opens the gate.
QCoro::Task<int> gatedWork(int *runs, QFuture<void> gate, std::optional<QuorvelError> failure)
{
    // Counted before the first suspension, so a second run would show even if it never passed the
    // gate.
    ++*runs;
    co_await gate;
    if (failure)
        throw *failure;
    co_return 42;
}

// The handle is taken by value and so lives in the coroutine's frame while it is suspended; the
// copies still stand for one piece of work.
QCoro::Task<int> join(SharedTask<int> shared)
{
    co_return co_await shared.result();
}

QCoro::Task<> gatedVoidWork(QFuture<void> gate)
{
    co_await gate;
}

} // namespace

class TstSharedTask : public QObject {
    Q_OBJECT

private slots:
    void runsOnceForEveryWaiter()
    {
        int runs = 0;
        QPromise<void> gate;
        gate.start();
        const SharedTask<int> shared(gatedWork(&runs, gate.future(), std::nullopt));
        QCoro::Task<int> first = join(shared);
        QCoro::Task<int> second = join(shared);
        QVERIFY(!shared.isFinished());
        gate.finish();
        QCOMPARE(waitForTask(std::move(first)), 42);
        QCOMPARE(waitForTask(std::move(second)), 42);
        QCOMPARE(waitForTask(join(shared)), 42); // a late joiner gets the same value
        QCOMPARE(runs, 1);
    }

    void rethrowsTheFailureToEveryWaiter()
    {
        int runs = 0;
        QPromise<void> gate;
        gate.start();
        const QuorvelError failure(QuorvelError::NotFound{u"gone"_s});
        const SharedTask<int> shared(gatedWork(&runs, gate.future(), failure));
        QCoro::Task<int> first = join(shared);
        QCoro::Task<int> second = join(shared);
        gate.finish();
        // Tasks can be moved but not copied, so the list holds pointers to them.
        for (QCoro::Task<int> *waiter : {&first, &second}) {
            try {
                (void)waitForTask(std::move(*waiter));
                // Reached only if the waiter returned a value instead of throwing.
                QFAIL("no failure");
            } catch (const QuorvelError &error) {
                QCOMPARE(error, failure);
            }
        }
        QCOMPARE(runs, 1);
    }

    void sharesWorkWithoutAValue()
    {
        QPromise<void> gate;
        gate.start();
        const SharedTask<void> shared(gatedVoidWork(gate.future()));
        // Opened before anyone awaits the result, which must still arrive.
        gate.finish();
        waitForTask(shared.result());
        QVERIFY(shared.isFinished());
    }
};

static const Kestrio::Testing::Registration<TstSharedTask> registeredSharedTask{"SharedTask"};
#include "tst_SharedTask.moc"
