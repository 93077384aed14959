#pragma once

#include <chrono>
#include <optional>
#include <variant>

namespace Quorvel {

//! Lets reloads asked for by realtime events run at most once per interval: one at once, the next
//! one deferred to the end of the interval, and every further one folded into that deferred run. It
//! keeps no timer: the caller waits when told to and reports the run. Times are read from a
//! monotonic clock, so a change of the wall clock never postpones a reload.
class RefreshThrottle {
public:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    struct Now {
        bool operator==(const Now &) const = default;
    };
    struct After {
        Seconds delay{};
        bool operator==(const After &) const = default;
    };
    struct Coalesced {
        bool operator==(const Coalesced &) const = default;
    };
    using Decision = std::variant<Now, After, Coalesced>;

    explicit RefreshThrottle(Seconds minimumInterval) : m_minimumInterval(minimumInterval) { }

    //! Whether a reload asked for at `now` runs now, after a delay, or rides on the pending one.
    [[nodiscard]] Decision decide(Clock::time_point now);
    //! The deferred reload ran at `ranAt`.
    void markRan(Clock::time_point ranAt);
    //! The deferred reload was dropped.
    void clearScheduled() { m_isScheduled = false; }

    [[nodiscard]] Seconds minimumInterval() const { return m_minimumInterval; }
    [[nodiscard]] std::optional<Clock::time_point> lastRunAt() const { return m_lastRunAt; }
    [[nodiscard]] bool isScheduled() const { return m_isScheduled; }

    bool operator==(const RefreshThrottle &) const = default;

private:
    Seconds m_minimumInterval;
    std::optional<Clock::time_point> m_lastRunAt;
    bool m_isScheduled = false;
};

} // namespace Quorvel
