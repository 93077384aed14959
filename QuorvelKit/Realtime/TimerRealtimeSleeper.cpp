#include "QuorvelKit/Realtime/TimerRealtimeSleeper.h"

#include "QuorvelKit/Async/CancellableSleep.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

QCoro::Task<> TimerRealtimeSleeper::sleep(double seconds, std::stop_token stop)
{
    // The client never asks for more than a few minutes; anything odd counts as no wait.
    const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 86400.0) : 0.0;
    return sleepFor(std::chrono::milliseconds(static_cast<qint64>(bounded * 1000.0)), std::move(stop));
}

} // namespace Quorvel
