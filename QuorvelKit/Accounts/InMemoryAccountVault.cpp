/*
 * Keeps the registry as encoded bytes and decodes them at each load, so a damaged registry can be
 * planted and shows up as a thrown error. Tokens live in one shared store per account, made when
 * first asked for. Methods that await a token store first copy or take what they need under the
 * lock, release it, and go on with the local copy.
 */
#include "QuorvelKit/Accounts/InMemoryAccountVault.h"

#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <QMutexLocker>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

InMemoryAccountVault::InMemoryAccountVault(const std::optional<AccountRegistry> &registry,
                                           std::optional<LegacyAgentSession> legacy)
    : m_legacy(std::move(legacy))
{
    if (registry)
        m_registryData = registry->encoded();
}

InMemoryAccountVault::InMemoryAccountVault(RegistryData registryData, std::optional<LegacyAgentSession> legacy)
    : m_registryData(std::move(registryData.bytes)), m_legacy(std::move(legacy))
{
}

QCoro::Task<std::optional<AccountRegistry>> InMemoryAccountVault::loadRegistry()
{
    const std::optional<QByteArray> data = registryDataSnapshot();
    std::optional<AccountRegistry> registry = AccountRegistry::decode(data);
    // Missing or empty data that gives no registry means nothing is stored. Bytes that are there
    // but do not decode must throw, or a caller would take them for an empty vault and overwrite
    // them.
    if (!registry && data && !data->isEmpty())
        throw AccountStorageError(u"存储的账号列表无法解读"_s);
    co_return registry;
}

QCoro::Task<> InMemoryAccountVault::saveRegistry(AccountRegistry registry)
{
    // Encoding happens before the lock is taken, so the lock covers just the flag check and the
    // move.
    QByteArray data = registry.encoded();
    {
        const QMutexLocker locker(&m_lock);
        if (m_failNextRegistrySave) {
            // The flag is cleared before the throw, so one save fails and the next succeeds. The
            // throw also comes before the assignment below, which leaves the earlier bytes in
            // place.
            m_failNextRegistrySave = false;
            throw QuorvelError(
                QuorvelError::Transport{URLErrorCode::cannotCreateFile, simulatedWriteFailure.toString()});
        }
        m_registryData = std::move(data);
    }
    co_return;
}

std::shared_ptr<TokenStore> InMemoryAccountVault::tokenStore(const QString &accountId)
{
    const QMutexLocker locker(&m_lock);
    // For a new id, operator[] inserts a null pointer, and the reference lets it be filled in
    // place. Both steps share one lock, so two callers cannot end up with different stores for the
    // id.
    std::shared_ptr<InMemoryTokenStore> &store = m_stores[accountId];
    if (!store)
        store = std::make_shared<InMemoryTokenStore>();
    return store;
}

QCoro::Task<> InMemoryAccountVault::removeTokens(QString accountId)
{
    std::shared_ptr<InMemoryTokenStore> removed;
    {
        const QMutexLocker locker(&m_lock);
        // Gives null for an id without a store, and then there is nothing to clear.
        removed = m_stores.take(accountId);
    }
    // Whoever still holds the old store must read no tokens from it either.
    if (removed)
        co_await removed->clear();
}

QCoro::Task<QStringList> InMemoryAccountVault::tokenAccountIds()
{
    QHash<QString, std::shared_ptr<InMemoryTokenStore>> stores;
    {
        const QMutexLocker locker(&m_lock);
        // The copy shares ownership of the stores, so accounts can be added or removed while the
        // loads below are awaited.
        stores = m_stores;
    }
    QStringList ids;
    for (auto entry = stores.cbegin(); entry != stores.cend(); ++entry) {
        // An entry exists as soon as someone has asked for the store, so only a load tells whether
        // it holds tokens.
        if (co_await entry.value()->load())
            ids.append(entry.key());
    }
    // QHash iterates in no fixed order; sorting makes the result repeatable.
    std::sort(ids.begin(), ids.end());
    co_return ids;
}

QCoro::Task<std::optional<LegacyAgentSession>> InMemoryAccountVault::loadLegacySession()
{
    std::optional<LegacyAgentSession> legacy;
    {
        const QMutexLocker locker(&m_lock);
        legacy = m_legacy;
    }
    // A copy: QCoro 0.8 moves from a non-const lvalue given to co_return, here the member itself.
    co_return legacy;
}

QCoro::Task<> InMemoryAccountVault::clearLegacySession()
{
    const QMutexLocker locker(&m_lock);
    m_legacy.reset();
    co_return;
}

std::optional<QByteArray> InMemoryAccountVault::registryDataSnapshot() const
{
    const QMutexLocker locker(&m_lock);
    return m_registryData;
}

QCoro::Task<std::optional<TokenPair>> InMemoryAccountVault::storedTokens(QString accountId)
{
    std::shared_ptr<InMemoryTokenStore> store;
    {
        const QMutexLocker locker(&m_lock);
        // value(), unlike operator[], adds no entry for an unknown id.
        store = m_stores.value(accountId);
    }
    if (!store)
        co_return std::nullopt;
    co_return co_await store->load();
}

bool InMemoryAccountVault::failNextRegistrySave() const
{
    const QMutexLocker locker(&m_lock);
    return m_failNextRegistrySave;
}

void InMemoryAccountVault::setFailNextRegistrySave(bool fail)
{
    const QMutexLocker locker(&m_lock);
    m_failNextRegistrySave = fail;
}

} // namespace Quorvel
