/*
 * Awaits tasks through settle, which turns their end into an outcome object holding a value or a
 * failure instead of throwing. Given a QPointer, settle wraps that outcome in an optional, empty
 * once the object is gone. The helper tasks suspend for 20 ms, which leaves deleteDuringTheWait
 * time to remove the object.
 */
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Async/Settle.h"

#include <QCoroTimer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace std::chrono_literals;
using Kestrio::Testing::waitForTask;
using Quorvel::settle;

namespace {

QCoro::Task<int> answerAfterAWait(int value)
{
    co_await QCoro::sleepFor(20ms);
    co_return value;
}

QCoro::Task<> waitAWhile()
{
    co_await QCoro::sleepFor(20ms);
}

QCoro::Task<int> failAfterAWait()
{
    co_await QCoro::sleepFor(20ms);
    throw std::runtime_error("refused");
}

QCoro::Task<> failWithoutValue()
{
    co_await QCoro::sleepFor(20ms);
    throw std::runtime_error("refused");
}

QString messageOf(const std::exception_ptr &failure)
{
    // An exception_ptr can only be read by rethrowing it; anything but a runtime_error would leave
    // this function as an exception.
    try {
        std::rethrow_exception(failure);
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
}

//! Deletes the object before the awaited work ends.
void deleteDuringTheWait(QObject *object)
{
    // Fires on the next pass of the event loop, so the object still lives when settle is called
    // and is gone before the 20 ms are over.
    QTimer::singleShot(0, [object] { delete object; });
}

} // namespace

class TstSettle : public QObject {
    Q_OBJECT

private slots:
    void handsBackTheValue()
    {
        QObject object;
        auto answer = waitForTask(settle(QPointer(&object), answerAfterAWait(7)));
        QVERIFY(answer && answer->succeeded());
        QCOMPARE(answer->value(), 7);
        QVERIFY(!answer->failure());
        QCOMPARE(answer->take(), 7);

        auto done = waitForTask(settle(QPointer(&object), waitAWhile()));
        QVERIFY(done && done->succeeded());

        // Without an object there is no optional around the outcome.
        QCOMPARE(waitForTask(settle(answerAfterAWait(3))).value(), 3);
    }

    void handsBackTheFailureInsteadOfThrowing()
    {
        QObject object;
        auto answer = waitForTask(settle(QPointer(&object), failAfterAWait()));
        QVERIFY(answer && !answer->succeeded());
        QCOMPARE(messageOf(answer->failure()), QStringLiteral("refused"));
        // Taking from a failed outcome throws the stored exception, here and for a task without a
        // value.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, (void)answer->take());

        auto done = waitForTask(settle(QPointer(&object), failWithoutValue()));
        QVERIFY(done && !done->succeeded());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, done->take());

        QCOMPARE(messageOf(waitForTask(settle(failWithoutValue())).failure()), QStringLiteral("refused"));
    }

    //! Whatever the task ended with, a caller whose object went away hears nothing of it.
    void handsBackNothingOnceTheObjectIsGone()
    {
        auto *object = new QObject;
        deleteDuringTheWait(object);
        QVERIFY(!waitForTask(settle(QPointer(object), answerAfterAWait(7))));

        object = new QObject;
        deleteDuringTheWait(object);
        // The task's failure is dropped too: the result is empty and nothing is thrown.
        QVERIFY(!waitForTask(settle(QPointer(object), failAfterAWait())));

        object = new QObject;
        deleteDuringTheWait(object);
        QVERIFY(!waitForTask(settle(QPointer(object), waitAWhile())));
    }
};

static const Kestrio::Testing::Registration<TstSettle> registeredSettle{"Settle"};
#include "tst_Settle.moc"
