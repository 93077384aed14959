/*
 * Answers reads from memory where it can and passes the rest, with all changes, to the keychain
 * below. write and remove start their operation there and leave the bookkeeping to change.
 */
#include "Session/CachingKeychain.h"

#include <utility>

namespace Kestrio {

CachingKeychain::CachingKeychain(std::shared_ptr<Keychain> below) : m_state(std::make_shared<State>())
{
    m_state->below = std::move(below);
}

QCoro::Task<std::optional<QByteArray>> CachingKeychain::read(QString key)
{
    const std::shared_ptr<State> state = m_state;
    // An entry holding nullopt is a hit too: the item is known to be absent.
    if (const auto known = state->known.constFind(key); known != state->known.cend())
        co_return *known;
    const quint64 changesBefore = state->changes.value(key);
    std::optional<QByteArray> data = co_await state->below->read(key);
    // If a write raised the count from 0 to 1 during the wait, the data is returned but not kept.
    if (state->changes.value(key) == changesBefore)
        state->known.insert(key, data);
    co_return data;
}

QCoro::Task<> CachingKeychain::write(QString key, QByteArray data)
{
    QCoro::Task<> running = m_state->below->write(key, data);
    return change(m_state, std::move(key), std::move(running), std::move(data));
}

QCoro::Task<> CachingKeychain::remove(QString key)
{
    QCoro::Task<> running = m_state->below->remove(key);
    return change(m_state, std::move(key), std::move(running), std::nullopt);
}

QCoro::Task<> CachingKeychain::change(std::shared_ptr<State> state, QString key, QCoro::Task<> running,
                                      std::optional<QByteArray> after)
{
    // Of two overlapping writes numbered 1 and 2, the first finds 2 when it ends and stores
    // nothing.
    const quint64 change = ++state->changes[key];
    state->known.remove(key);
    co_await std::move(running);
    // A later change of the same item decides what it holds.
    if (state->changes.value(key) == change)
        state->known.insert(key, after);
}

} // namespace Kestrio
