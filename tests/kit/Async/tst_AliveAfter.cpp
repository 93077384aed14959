/*
 * Checks how aliveAfter() combines the end of awaited work with the life of an object. The helpers
 * wait 20 ms and then return or throw; the tests either keep the object on the stack or have it
 * deleted during that wait. A surviving object lets the result through, a deleted one leaves
 * nothing, and a failure is passed on even then.
 */
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Async/AliveAfter.h"

#include <QCoroTimer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;
using Kestrio::Testing::waitForTask;
using Quorvel::aliveAfter;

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

//! Deletes the object before the awaited work ends.
void deleteDuringTheWait(QObject *object)
{
    // The zero timer fires on an early turn of the event loop that waitForTask runs, well inside
    // the 20 ms.
    QTimer::singleShot(0, [object] { delete object; });
}

} // namespace

class TstAliveAfter : public QObject {
    Q_OBJECT

private slots:
    void givesTheResultWhileTheObjectStays()
    {
        QObject object;
        QCOMPARE(waitForTask(aliveAfter(QPointer(&object), answerAfterAWait(7))), std::optional(7));
        // Work without a result gives a bool: true while the object lives.
        QVERIFY(waitForTask(aliveAfter(QPointer(&object), waitAWhile())));
    }

    void givesNothingOnceTheObjectIsGone()
    {
        auto *object = new QObject;
        deleteDuringTheWait(object);
        QCOMPARE(waitForTask(aliveAfter(QPointer(object), answerAfterAWait(7))), std::optional<int>());

        object = new QObject;
        deleteDuringTheWait(object);
        QVERIFY(!waitForTask(aliveAfter(QPointer(object), waitAWhile())));
    }

    void passesAFailureOnEvenWhenTheObjectIsGone()
    {
        auto *object = new QObject;
        deleteDuringTheWait(object);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitForTask(aliveAfter(QPointer(object), failAfterAWait())));
    }
};

static const Kestrio::Testing::Registration<TstAliveAfter> registration{"AliveAfter"};
#include "tst_AliveAfter.moc"
