/*
 * Keeps one list with its fetch time and lets concurrent callers share a single fetch. `load`
 * answers from the stored list, joins the fetch in flight or starts `run`, and both waiting paths
 * end in `joinRun`. A generation number ties them together: each fetch remembers the one it
 * started under, and `invalidate` raises it, so a late result is neither stored nor handed out.
 */
#include "QuorvelKit/Composer/CannedResponseCache.h"

#include "QuorvelKit/Async/CancellationError.h"

namespace Quorvel {

CannedResponseCache::CannedResponseCache(Clock now, double ttlSeconds)
    : m_state(std::make_shared<State>(
        State{.now = std::move(now), .ttl = ttlSeconds, .items = {}, .fetchedAt = {}, .inFlight = {}, .generation = 0}))
{
}

bool CannedResponseCache::State::isFresh() const
{
    if (!items || !fetchedAt.isValid())
        return false;
    // A clock set back makes this negative, which is below a positive `ttl`. With a `ttl` of 300,
    // an age of 299.9 s is fresh and 300 s is not.
    const double elapsed = static_cast<double>(fetchedAt.msecsTo(now())) / 1000.0;
    return elapsed < ttl;
}

std::optional<QList<CannedResponse>> CannedResponseCache::freshItems() const
{
    return m_state->isFresh() ? m_state->items : std::nullopt;
}

void CannedResponseCache::invalidate()
{
    m_state->items.reset();
    m_state->fetchedAt = QDateTime();
    if (m_state->inFlight) {
        m_state->inFlight->stop.request_stop();
        m_state->inFlight.reset();
    }
    // Needed besides the stop request, since a fetch may finish despite it. A fetch begun under
    // generation 4 then finds 5 and its list is dropped.
    ++m_state->generation;
}

QCoro::Task<QList<CannedResponse>> CannedResponseCache::load(bool force, Fetch fetch)
{
    if (!force && m_state->isFresh())
        co_return *m_state->items;
    // Taken before the first wait: from here on the coroutine relies on this weak pointer and not
    // on `this`, so the cache may go away while a caller waits.
    const std::weak_ptr<State> state = m_state;
    // Reached with `force` too, so a forced load during a running fetch joins it instead of
    // sending a second one.
    if (m_state->inFlight) {
        co_return co_await joinRun(state, m_state->inFlight->generation, m_state->inFlight->task);
    }
    const qint64 generation = m_state->generation;
    std::stop_source stop;
    // Runs on its own: a caller that stops waiting does not stop it for the others.
    SharedTask<QList<CannedResponse>> task(run(state, generation, std::move(fetch), stop.get_token()));
    // A fetch that ended without waiting has already stored its list.
    if (!task.isFinished())
        m_state->inFlight = InFlight{.generation = generation, .stop = stop, .task = task};
    co_return co_await joinRun(state, generation, std::move(task));
}

QCoro::Task<QList<CannedResponse>> CannedResponseCache::run(std::weak_ptr<State> weakState, qint64 generation,
                                                            Fetch fetch, std::stop_token stop)
{
    // Held back until the state is tidied: a failed fetch must also clear `inFlight`, or later
    // loads would keep joining it. The stored list and its time stay as they were on failure.
    std::exception_ptr failure;
    QList<CannedResponse> fetched;
    try {
        fetched = co_await fetch(stop);
    } catch (...) {
        failure = std::current_exception();
    }
    const std::shared_ptr<State> state = weakState.lock();
    // Only the generation it started under may store or forget anything.
    if (state && state->generation == generation) {
        state->inFlight.reset();
        if (!failure) {
            state->items = fetched;
            state->fetchedAt = state->now();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return fetched;
}

QCoro::Task<QList<CannedResponse>> CannedResponseCache::joinRun(std::weak_ptr<State> weakState, qint64 generation,
                                                                SharedTask<QList<CannedResponse>> task)
{
    QList<CannedResponse> fetched = co_await task.result();
    const std::shared_ptr<State> state = weakState.lock();
    // Checked again after the wait, for each waiter by itself, because an invalidation may come
    // between the end of the fetch and the waiter's resumption.
    if (!state || state->generation != generation)
        throw CancellationError();
    co_return fetched;
}

} // namespace Quorvel
