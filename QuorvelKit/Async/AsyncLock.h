#pragma once

#include <QCoroTask>

#include <deque>
#include <memory>

template<typename T>
class QPromise;

namespace Quorvel {

//! Runs critical sections one at a time, in the order they asked, across co_await points: where
//! an object confined to one thread must not let a second operation start while the first is
//! suspended. A waiter is let in on the event-loop turn after the holder let go.
//!
//!     const AsyncLock::Guard guard = co_await m_lock.lock();
//!     ... awaits ...   // released when `guard` goes
//!
//! Confined to one thread. Its state lives as long as any guard or waiter needs it.
class AsyncLock {
public:
    //! Holds the lock until destroyed.
    class Guard {
    public:
        Guard(Guard &&) noexcept = default;
        Guard &operator=(Guard &&) noexcept = default;
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        ~Guard();

    private:
        friend class AsyncLock;
        struct State;
        explicit Guard(std::shared_ptr<State> state);
        std::shared_ptr<State> m_state;
    };

    AsyncLock();

    [[nodiscard]] QCoro::Task<Guard> lock();

private:
    std::shared_ptr<Guard::State> m_state;
};

} // namespace Quorvel
