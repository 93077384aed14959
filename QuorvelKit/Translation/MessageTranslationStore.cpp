/*
 * Serves translations from a bounded cache and lets callers who ask for the same message and
 * locale share one fetch. A lookup tries the cache, then the running fetches, and only then starts
 * a new one, which writes its outcome back when it ends. The fetch holds the shared state weakly,
 * so it can outlive the store. Clearing touches the cache and its order, not the running fetches.
 */
#include "QuorvelKit/Translation/MessageTranslationStore.h"

#include "QuorvelKit/Async/SharedTask.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <exception>

namespace Quorvel {

struct MessageTranslationStore::State {
    int capacity = 1;
    QHash<Key, MessageTranslationOutcome> cache;
    //! The keys of `cache` in the order they were first stored, oldest first.
    QList<Key> order;
    QHash<Key, SharedTask<MessageTranslationOutcome>> inFlight;

    // `order` lists each key of `cache` once, so only a new key is appended. With capacity 2 and
    // A, B stored, storing C drops A; storing A again leaves A next to go.
    void store(const MessageTranslationOutcome &outcome, const Key &key)
    {
        if (!cache.contains(key))
            order.append(key);
        cache.insert(key, outcome);
        while (order.size() > capacity)
            cache.remove(order.takeFirst());
    }
};

namespace {

// Takes the outcome by value, so the task keeps its own copy when the cache entry goes.
QCoro::Task<MessageTranslationOutcome> ready(MessageTranslationOutcome outcome)
{
    co_return outcome;
}

} // namespace

MessageTranslationStore::MessageTranslationStore(int capacity) : m_state(std::make_shared<State>())
{
    m_state->capacity = std::max(capacity, 1);
}

std::optional<MessageTranslationOutcome> MessageTranslationStore::cachedOutcome(const QString &messageId,
                                                                                const QString &locale) const
{
    const auto found = m_state->cache.constFind(Key{messageId, locale});
    if (found == m_state->cache.cend())
        return std::nullopt;
    return *found;
}

QCoro::Task<MessageTranslationOutcome> MessageTranslationStore::translation(const QString &messageId,
                                                                            const QString &locale, Fetch fetch)
{
    const Key key{messageId, locale};
    if (const auto cached = m_state->cache.constFind(key); cached != m_state->cache.cend())
        return ready(*cached);
    if (const auto running = m_state->inFlight.constFind(key); running != m_state->inFlight.cend())
        return running->result();
    // The fetch may run to its end right here, removing its key before the insert below; inserting
    // it then would leave an entry that no fetch removes.
    SharedTask<MessageTranslationOutcome> fetching(fetchAndStore(m_state, key, std::move(fetch)));
    // A fetch that ended before its first wait has already stored its outcome.
    if (!fetching.isFinished())
        m_state->inFlight.insert(key, fetching);
    return fetching.result();
}

QCoro::Task<MessageTranslationOutcome> MessageTranslationStore::fetchAndStore(std::weak_ptr<State> state, Key key,
                                                                              Fetch fetch)
{
    std::optional<MessageTranslationOutcome> outcome;
    std::exception_ptr failure;
    try {
        // Started before the wait: g++ 12 destroys the temporaries of a co_await expression twice.
        QCoro::Task<MessageTranslationOutcome> fetching = fetch(key.messageId, key.locale);
        outcome.emplace(co_await std::move(fetching));
    } catch (...) {
        // Kept aside so that a failure also reaches the removal below, which lets the next call
        // fetch again.
        failure = std::current_exception();
    }
    // Null once no store holds the state; the outcome then goes to the waiting callers alone.
    if (const std::shared_ptr<State> alive = state.lock()) {
        if (outcome)
            alive->store(*outcome, key);
        alive->inFlight.remove(key);
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return *outcome;
}

void MessageTranslationStore::removeTranslations(const QString &messageId)
{
    // Both must go together: a key left in `order` would be appended twice on the next store and
    // evict the new entry early.
    m_state->order.removeIf([&](const Key &key) { return key.messageId == messageId; });
    m_state->cache.removeIf([&](const auto &entry) { return entry.key().messageId == messageId; });
}

void MessageTranslationStore::removeAll()
{
    m_state->cache.clear();
    m_state->order.clear();
}

int MessageTranslationStore::count() const
{
    return static_cast<int>(m_state->cache.size());
}

void MessageTranslationStore::store(const MessageTranslationOutcome &outcome, const QString &messageId,
                                    const QString &locale)
{
    m_state->store(outcome, Key{messageId, locale});
}

} // namespace Quorvel
