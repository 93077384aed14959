#pragma once

#include <QDateTime>

#include <chrono>

namespace Kestrio::Soak {

//! The machine's wall clock as every program run of a soak sees it: the real time, moved on by
//! each sleep the machine has had, as a real clock is when the machine wakes.
class MachineClock {
public:
    [[nodiscard]] QDateTime now() const { return QDateTime::currentDateTimeUtc().addMSecs(m_slept.count()); }
    void advance(std::chrono::milliseconds slept) { m_slept += slept; }

private:
    std::chrono::milliseconds m_slept{0};
};

} // namespace Kestrio::Soak
