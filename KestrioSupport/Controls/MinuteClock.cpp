#include "Controls/MinuteClock.h"

#include <chrono>

namespace Kestrio {

MinuteClock::MinuteClock(Clock clock, QObject *parent) : QObject(parent), m_clock(std::move(clock)), m_now(m_clock())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MinuteClock::tick);
    aimAtNextMinute();
}

void MinuteClock::tick()
{
    m_now = m_clock();
    emit ticked();
    aimAtNextMinute();
}

void MinuteClock::aimAtNextMinute()
{
    // Aimed afresh at each tick, so a late timer never drifts off the boundary.
    constexpr qint64 minute = std::chrono::milliseconds(std::chrono::minutes(1)).count();
    m_timer.start(std::chrono::milliseconds(minute - m_now.toMSecsSinceEpoch() % minute));
}

} // namespace Kestrio
