#pragma once

#include "QuorvelKit/Realtime/RefreshThrottle.h"

#include <QCoroTask>

#include <memory>
#include <stop_token>

namespace Kestrio {

//! The time of the conversation's realtime reloads: the monotonic time now and waits on it, so
//! tests can run the throttle on a clock of their own.
class RefreshClock {
public:
    using TimePoint = Quorvel::RefreshThrottle::Clock::time_point;
    using Seconds = Quorvel::RefreshThrottle::Seconds;

    virtual ~RefreshClock() = default;

    [[nodiscard]] virtual TimePoint now() const = 0;
    //! Waits the given time (negative counts as none); a stop ends the wait with a CancellationError.
    [[nodiscard]] virtual QCoro::Task<> sleep(Seconds delay, std::stop_token stop) = 0;

    //! The steady clock and the event loop's timers.
    [[nodiscard]] static std::shared_ptr<RefreshClock> system();
};

} // namespace Kestrio
