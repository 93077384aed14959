/*
 * Queues work while closed and runs it on opening. The usual path is close, screenReady,
 * frameStarted, frameDrawn, in that order; the timer started by close opens the gate if that path
 * stalls.
 */
#include "Session/FirstScreenGate.h"

#include "QuorvelKit/Async/Detach.h"

namespace Kestrio {

FirstScreenGate::FirstScreenGate(QObject *parent) : QObject(parent)
{
    m_hold.setSingleShot(true);
    m_hold.setInterval(longestHold);
    connect(&m_hold, &QTimer::timeout, this, &FirstScreenGate::open);
}

void FirstScreenGate::close()
{
    if (m_wasClosed)
        return;
    m_wasClosed = true;
    m_isOpen = false;
    m_hold.start();
    emit isOpenChanged();
}

void FirstScreenGate::screenReady()
{
    m_screenReady = true;
}

void FirstScreenGate::frameStarted()
{
    // A frame begun before screenReady but drawn after it leaves this flag false, so its
    // frameDrawn opens nothing.
    if (m_screenReady)
        m_readyFrameStarted = true;
}

void FirstScreenGate::frameDrawn()
{
    if (m_readyFrameStarted)
        open();
}

void FirstScreenGate::whenOpen(QObject *context, std::function<void()> work)
{
    if (m_isOpen) {
        work();
        return;
    }
    m_waiting.emplace_back(context, std::move(work));
}

void FirstScreenGate::detachWhenOpen(QObject *context, std::function<QCoro::Task<>()> start)
{
    whenOpen(context, [context, start = std::move(start)]() mutable { Quorvel::detach(context, std::move(start)); });
}

void FirstScreenGate::open()
{
    if (m_isOpen)
        return;
    // Set before the queue runs, so that whenOpen called from within that work runs its own at
    // once instead of queueing it.
    m_isOpen = true;
    m_hold.stop();
    // In the order asked for; work run now may ask for more, which then runs at once.
    for (auto &[context, work] : std::exchange(m_waiting, {})) {
        if (context)
            work();
    }
    emit isOpenChanged();
}

} // namespace Kestrio
