#include "QuorvelKit/Async/CancellableSleep.h"

#include "QuorvelKit/Async/CancellationError.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QTimer>

namespace Quorvel {

QCoro::Task<> sleepFor(std::chrono::milliseconds duration, std::stop_token stop)
{
    if (stop.stop_requested())
        throw CancellationError();

    // Whichever comes first, the timer or the stop, finishes the promise; a second finish is a no-op.
    QPromise<void> wake;
    wake.start();
    const QFuture<void> woken = wake.future();
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&wake] { wake.finish(); });
    timer.start(duration);
    {
        const std::stop_callback onStop(stop, [&wake] { wake.finish(); });
        co_await woken;
    }
    if (stop.stop_requested())
        throw CancellationError();
}

} // namespace Quorvel
