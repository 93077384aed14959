#include "QuorvelKit/Async/AsyncLock.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

namespace Quorvel {

struct AsyncLock::Guard::State {
    bool held = false;
    std::deque<QPromise<void>> waiters;

    void release()
    {
        if (waiters.empty()) {
            held = false;
            return;
        }
        // The lock passes straight to the first waiter; it stays held all along, so no newcomer
        // can slip in before that waiter resumes.
        QPromise<void> next = std::move(waiters.front());
        waiters.pop_front();
        next.finish();
    }
};

AsyncLock::Guard::Guard(std::shared_ptr<State> state) : m_state(std::move(state))
{
}

AsyncLock::Guard::~Guard()
{
    if (m_state)
        m_state->release();
}

AsyncLock::AsyncLock() : m_state(std::make_shared<Guard::State>())
{
}

QCoro::Task<AsyncLock::Guard> AsyncLock::lock()
{
    // A copy: the state must outlive this lock object if it goes while this call waits.
    const std::shared_ptr<Guard::State> state = m_state;
    if (!state->held) {
        state->held = true;
        co_return Guard(state);
    }
    QPromise<void> &turn = state->waiters.emplace_back();
    turn.start();
    co_await turn.future();
    co_return Guard(state);
}

} // namespace Quorvel
