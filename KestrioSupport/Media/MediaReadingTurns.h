#pragma once

#include <QCoroTask>
#include <QObject>

#include <coroutine>
#include <deque>
#include <utility>

namespace Kestrio {

//! Turns for reading media files. Each reading runs a whole pipeline of the media framework, and a
//! conversation full of voice messages and videos asks for dozens at once: a few at a time know
//! every duration and frame about as soon, in far less memory. The framework is one per process,
//! and so are the turns. Main thread only.
class MediaReadingTurns : public QObject {
    Q_OBJECT

public:
    static constexpr int concurrent = 8;

    //! The process's turns, made on first use.
    [[nodiscard]] static MediaReadingTurns &shared();

    //! A turn, held until it goes.
    class Turn {
    public:
        explicit Turn(MediaReadingTurns &turns) : m_turns(&turns) { }
        Turn(Turn &&other) noexcept : m_turns(std::exchange(other.m_turns, nullptr)) { }
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        Turn &operator=(Turn &&) = delete;
        ~Turn()
        {
            if (m_turns)
                m_turns->giveBack();
        }

    private:
        MediaReadingTurns *m_turns;
    };

    //! A turn at once while fewer than `concurrent` are held; otherwise the next one given back,
    //! first come, first served.
    [[nodiscard]] QCoro::Task<Turn> take();
    [[nodiscard]] int held() const { return m_held; }
    [[nodiscard]] int waiting() const { return static_cast<int>(m_waiting.size()); }

private:
    struct Wait;

    //! Passes the turn to the longest waiter, resumed from the event loop rather than inside
    //! whatever gave the turn back.
    void giveBack();

    int m_held = 0;
    std::deque<std::coroutine_handle<>> m_waiting;
};

} // namespace Kestrio
