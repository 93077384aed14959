/*
 * A timer built on one-shot waits that it never cancels. Each wait carries the generation it was
 * scheduled with, and fire drops it once a stop, a restart or a new interval has raised that
 * number.
 */
#include "Messages/ViewTimer.h"

#include <algorithm>

namespace Kestrio {

ViewTimer::ViewTimer(QObject *parent) : QObject(parent), m_timing(ViewTiming::shared())
{
}

void ViewTimer::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    emit intervalChanged();
    if (m_running)
        schedule();
}

void ViewTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    ++m_generation;
    if (m_running)
        schedule();
    emit runningChanged();
}

void ViewTimer::setRepeat(bool repeat)
{
    if (repeat == m_repeat)
        return;
    m_repeat = repeat;
    emit repeatChanged();
}

void ViewTimer::schedule()
{
    const quint64 generation = ++m_generation;
    m_timing->after(std::chrono::milliseconds(std::max(m_interval, 0)), this, [this, generation] { fire(generation); });
}

void ViewTimer::fire(quint64 generation)
{
    if (generation != m_generation || !m_running)
        return;
    if (m_repeat) {
        // The next wait is set before triggered goes out, so a handler that stops the timer also
        // voids that wait.
        schedule();
    } else {
        m_running = false;
        ++m_generation;
        emit runningChanged();
    }
    emit triggered();
}

} // namespace Kestrio
