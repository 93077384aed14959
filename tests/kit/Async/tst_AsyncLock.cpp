/*
 * Checks that the lock lets one coroutine in at a time and serves waiters in the order they asked.
 * The coroutines write to a shared log as they enter and leave, and the tests compare that log.
 * QCoro tasks run at once up to their first suspension, so the order of the calls is the order in
 * which the lock is asked for.
 */
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Async/AsyncLock.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QPromise>
#include <QTest>

using namespace Quorvel;
using Kestrio::Testing::waitForTask;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

//! Holds the lock across a suspension, noting when it enters and leaves.
QCoro::Task<> critical(AsyncLock *lock, QStringList *log, QString name)
{
    const AsyncLock::Guard guard = co_await lock->lock();
    log->append(name + u" in"_s);
    co_await QCoro::sleepFor(1ms);
    log->append(name + u" out"_s);
}

//! Holds the lock until the gate opens, then lets go and at once asks for it again.
QCoro::Task<> holdThenAskAgain(AsyncLock *lock, QFuture<void> gate, QStringList *log, QCoro::Task<> *newcomer)
{
    {
        // The inner scope ends the guard's life before the newcomer asks; without it the holder
        // would still own the lock at that point.
        const AsyncLock::Guard guard = co_await lock->lock();
        co_await gate;
    }
    *newcomer = critical(lock, log, u"newcomer"_s);
}

} // namespace

class TstAsyncLock : public QObject {
    Q_OBJECT

private slots:
    void runsSectionsOneAtATimeInOrder()
    {
        AsyncLock lock;
        QStringList log;
        QCoro::Task<> a = critical(&lock, &log, u"A"_s);
        QCoro::Task<> b = critical(&lock, &log, u"B"_s);
        QCoro::Task<> c = critical(&lock, &log, u"C"_s);
        // Awaited in reverse, so that the logged order comes from the lock and not from the
        // waiting.
        waitForTask(std::move(c));
        waitForTask(std::move(b));
        waitForTask(std::move(a));
        QCOMPARE(log, QStringList({u"A in"_s, u"A out"_s, u"B in"_s, u"B out"_s, u"C in"_s, u"C out"_s}));
    }

    void aWaiterLetInIsNotOvertaken()
    {
        AsyncLock lock;
        QStringList log;
        QPromise<void> gate;
        gate.start();
        QCoro::Task<> newcomer;
        QCoro::Task<> holder = holdThenAskAgain(&lock, gate.future(), &log, &newcomer);
        QCoro::Task<> waiter = critical(&lock, &log, u"waiter"_s);
        gate.finish();
        // The holder goes first, because newcomer stays empty until the holder has run past the
        // gate.
        waitForTask(std::move(holder));
        waitForTask(std::move(newcomer));
        waitForTask(std::move(waiter));
        QCOMPARE(log, QStringList({u"waiter in"_s, u"waiter out"_s, u"newcomer in"_s, u"newcomer out"_s}));
    }
};

static const Kestrio::Testing::Registration<TstAsyncLock> registeredAsyncLock{"AsyncLock"};
#include "tst_AsyncLock.moc"
