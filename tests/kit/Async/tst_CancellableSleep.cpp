#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Async/CancellableSleep.h"
#include "Async/CancellationError.h"

#include <QTest>
#include <QTimer>

#include <thread>

using namespace Quorvel;
using Kestrio::Testing::waitForTask;
using namespace std::chrono_literals;

class TstCancellableSleep : public QObject {
    Q_OBJECT

private slots:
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
        const std::jthread stopper([&stop] {
            std::this_thread::sleep_for(10ms);
            stop.request_stop();
        });
        QVERIFY_THROWS_EXCEPTION(CancellationError, waitForTask(sleepFor(60s, stop.get_token())));
    }
};

static const Kestrio::Testing::Registration<TstCancellableSleep> registration{"CancellableSleep"};
#include "tst_CancellableSleep.moc"
