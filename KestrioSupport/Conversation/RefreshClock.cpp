/*
 * Backs the refresh clock with the throttle's own clock and a cancellable sleep, sharing one
 * instance among all callers.
 */
#include "Conversation/RefreshClock.h"

#include "QuorvelKit/Async/CancellableSleep.h"

#include <algorithm>
#include <chrono>

namespace Kestrio {

namespace {

class SystemRefreshClock final : public RefreshClock {
public:
    [[nodiscard]] TimePoint now() const override { return Quorvel::RefreshThrottle::Clock::now(); }

    [[nodiscard]] QCoro::Task<> sleep(Seconds delay, std::stop_token stop) override
    {
        // A negative delay becomes zero, and part of a millisecond counts as a whole one, so
        // rounding never shortens the wait.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(delay, Seconds::zero()));
        return Quorvel::sleepFor(wait, std::move(stop));
    }
};

} // namespace

std::shared_ptr<RefreshClock> RefreshClock::system()
{
    static const std::shared_ptr<RefreshClock> clock = std::make_shared<SystemRefreshClock>();
    return clock;
}

} // namespace Kestrio
