#include "Media/MediaReadingTurns.h"

#include <QTimer>

namespace Kestrio {

//! Queues the waiting reading until a turn is passed to it.
struct MediaReadingTurns::Wait {
    MediaReadingTurns &turns;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { turns.m_waiting.push_back(waiter); }
    void await_resume() const noexcept { }
};

MediaReadingTurns &MediaReadingTurns::shared()
{
    static auto *turns = new MediaReadingTurns(); // lives as long as the process
    return *turns;
}

QCoro::Task<MediaReadingTurns::Turn> MediaReadingTurns::take()
{
    if (m_held < concurrent)
        ++m_held;
    else
        // The turn it gets is one given back, so the count of held turns stays.
        co_await Wait{*this};
    co_return Turn(*this);
}

void MediaReadingTurns::giveBack()
{
    if (m_waiting.empty()) {
        --m_held;
        return;
    }
    const std::coroutine_handle<> next = m_waiting.front();
    m_waiting.pop_front();
    QTimer::singleShot(0, this, [next] { next.resume(); });
}

} // namespace Kestrio
