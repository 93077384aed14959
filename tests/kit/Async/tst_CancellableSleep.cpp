/*
 * Checks that a sleep ends normally when left alone, and with CancellationError once a stop is
 * requested, be it before the start, from the same thread or from another one. The two tests that
 * stop a running sleep ask for 60 s, so an early wake has to come from the stop.
 */
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Async/CancellableSleep.h"
#include "QuorvelKit/Async/CancellationError.h"

#include <QTest>
#include <QTimer>

#include <future>
#include <thread>

using namespace Quorvel;
using Kestrio::Testing::waitForTask;
using namespace std::chrono_literals;

class TstCancellableSleep : public QObject {
    Q_OBJECT

private slots:
    // An empty stop token can never receive a stop request.
    void sleepsItsTimeWithoutAStop() { waitForTask(sleepFor(1ms, {})); }

    void refusesToStartWhenAlreadyStopped()
    {
        std::stop_source stop;
        stop.request_stop();
        QVERIFY_THROWS_EXCEPTION(CancellationError, waitForTask(sleepFor(1ms, stop.get_token())));
    }

    void wakesAtOnceOnAStopFromThisThread()
    {
        std::stop_source stop;
        QTimer::singleShot(10ms, [&stop] { stop.request_stop(); });
        QVERIFY_THROWS_EXCEPTION(CancellationError, waitForTask(sleepFor(60s, stop.get_token())));
    }

    void wakesAtOnceOnAStopFromAnotherThread()
    {
        std::stop_source stop;
        std::promise<void> asleep;
        // Runs on the first turn of waitForTask's loop, when the sleep below already waits.
        QTimer::singleShot(0, [&asleep] { asleep.set_value(); });
        // The promise holds the stop back until the sleep is waiting. The thread is declared after
        // stop and asleep, so it joins before either of them is destroyed.
        const std::jthread stopper([&stop, waiting = asleep.get_future()] {
            waiting.wait();
            stop.request_stop();
        });
        QVERIFY_THROWS_EXCEPTION(CancellationError, waitForTask(sleepFor(60s, stop.get_token())));
    }
};

static const Kestrio::Testing::Registration<TstCancellableSleep> registeredCancellableSleep{"CancellableSleep"};
#include "tst_CancellableSleep.moc"
