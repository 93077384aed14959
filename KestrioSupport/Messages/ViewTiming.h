#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace Kestrio {

//! The clock and the delays of the message list's time rules (scroll waits, highlight, paging and
//! typing steps). Views take the process-wide instance when they are made, so a test can run them
//! on a clock of its own.
class ViewTiming {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    ViewTiming() = default;
    virtual ~ViewTiming() = default;
    ViewTiming(const ViewTiming &) = delete;
    ViewTiming &operator=(const ViewTiming &) = delete;

    [[nodiscard]] virtual TimePoint now() const = 0;
    //! Runs the action once, `delay` from now, on the main thread; never when `context` is gone by then.
    virtual void after(std::chrono::milliseconds delay, QObject *context, std::function<void()> action) = 0;

    //! The event loop's timers and the monotonic clock, unless a test installed its own.
    [[nodiscard]] static std::shared_ptr<ViewTiming> shared();
    //! Replaces the process-wide timing for views made from now on; none restores the event loop's.
    static void setShared(std::shared_ptr<ViewTiming> timing);
};

} // namespace Kestrio
