#pragma once

#include "QuorvelKit/Async/LogArea.h"
#include "QuorvelKit/Async/SharedTask.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <unordered_map>

namespace Quorvel {

//! At most one tracked run per kind of fetch: a second request for a kind that is running waits
//! for that run instead of starting a duplicate, unless the caller insists on a fresh run. Runs
//! are independent of their callers (cancelling a caller stops nothing) and of this object
//! (destroying it leaves running operations to finish). Confined to the main thread.
//!
//!     const auto outcome = co_await m_fetches.run(Fetch::firstPage, true, [this] { return loadFirstPage(); });
template<typename Key>
class InFlightTasks {
public:
    enum class Outcome {
        started, //!< this call ran the operation
        joined, //!< this call waited for a run that was already going
    };
    //! Does its work and publishes its results itself; must not throw.
    using Operation = std::function<QCoro::Task<>()>;

    //! Returns when the run it started or joined has ended.
    [[nodiscard]] QCoro::Task<Outcome> run(Key key, bool joinIfRunning, Operation operation)
    {
        const auto found = m_state->running.find(key);
        if (joinIfRunning && found != m_state->running.end()) {
            const SharedTask<void> running = found->second.task;
            co_await running.result();
            co_return Outcome::joined;
        }
        const qint64 serial = ++m_state->serial;
        std::weak_ptr<State> state = m_state;
        const SharedTask<void> task(track(std::move(state), key, serial, std::move(operation)));
        // An operation that finished without waiting has nothing left to track.
        if (!task.isFinished())
            m_state->running.insert_or_assign(key, Running{serial, task});
        co_await task.result();
        co_return Outcome::started;
    }

    [[nodiscard]] bool isRunning(const Key &key) const { return m_state->running.contains(key); }
    [[nodiscard]] bool isEmpty() const { return m_state->running.empty(); }

private:
    struct Running {
        qint64 serial;
        SharedTask<void> task;
    };
    struct State {
        std::unordered_map<Key, Running> running;
        qint64 serial = 0;
    };

    static QCoro::Task<> track(std::weak_ptr<State> weakState, Key key, qint64 serial, Operation operation)
    {
        try {
            co_await operation();
        } catch (const std::exception &error) {
            networkingLog.warning(QStringLiteral("An in-flight operation failed, which it must not: ")
                                  + QString::fromUtf8(error.what()));
        } catch (...) {
            networkingLog.warning(QStringLiteral("An in-flight operation failed, which it must not"));
        }
        const std::shared_ptr<State> state = weakState.lock();
        if (!state)
            co_return;
        // A newer run of the key owns the entry, or it is already gone.
        if (const auto entry = state->running.find(key);
            entry != state->running.end() && entry->second.serial == serial)
            state->running.erase(entry);
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Quorvel
