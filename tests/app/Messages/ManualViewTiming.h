#pragma once

#include "Messages/ViewTiming.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace AppTest {

//! A clock for the message list's time rules that moves only when the test says so, installed as
//! the process-wide timing for as long as it lives.
class ManualViewTiming final : public Kestrio::ViewTiming {
public:
    //! Makes one and installs it; views made from now on run on it.
    [[nodiscard]] static std::shared_ptr<ManualViewTiming> install()
    {
        auto timing = std::make_shared<ManualViewTiming>();
        Kestrio::ViewTiming::setShared(timing);
        return timing;
    }

    [[nodiscard]] TimePoint now() const override { return m_now; }

    void after(std::chrono::milliseconds delay, QObject *context, std::function<void()> action) override
    {
        m_waits.push_back({m_now + delay, m_nextOrder++, context, std::move(action)});
    }

    //! Moves the clock on, running every wait that falls due on the way, in time order.
    void advance(std::chrono::milliseconds by)
    {
        const TimePoint end = m_now + by;
        for (;;) {
            const auto due = std::min_element(m_waits.begin(), m_waits.end(), [](const Wait &a, const Wait &b) {
                return a.at != b.at ? a.at < b.at : a.order < b.order;
            });
            if (due == m_waits.end() || due->at > end)
                break;
            Wait wait = std::move(*due);
            m_waits.erase(due);
            m_now = wait.at;
            if (wait.context)
                wait.action();
        }
        m_now = end;
    }

private:
    struct Wait {
        TimePoint at;
        quint64 order = 0;
        QPointer<QObject> context;
        std::function<void()> action;
    };

    TimePoint m_now;
    quint64 m_nextOrder = 0;
    std::vector<Wait> m_waits;
};

//! Puts the event loop's timing back when a test ends.
struct RestoreViewTiming {
    RestoreViewTiming() = default;
    RestoreViewTiming(const RestoreViewTiming &) = delete;
    RestoreViewTiming &operator=(const RestoreViewTiming &) = delete;
    ~RestoreViewTiming() { Kestrio::ViewTiming::setShared(nullptr); }
};

} // namespace AppTest
