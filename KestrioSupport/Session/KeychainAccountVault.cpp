/*
 * Keeps the account registry, the token stores and the old single-account sign-in as separate
 * keyring items behind one AsyncLock. A coroutine here copies the shared Keychain pointer, waits
 * for the lock and holds its guard until its last keyring access, so a sequence of reads and
 * writes is not interleaved with another. Token stores are handed the same lock and take it
 * themselves. Bytes that do not decode are treated by item: the registry is moved aside, the old
 * tokens raise AccountStorageError, and the old identity is ignored.
 */
#include "Session/KeychainAccountVault.h"

#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "Session/AgentIdentity.h"
#include "Session/AppLog.h"
#include "Session/KeychainTokenIndex.h"
#include "Session/KeychainTokenStore.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

namespace {

Quorvel::AccountStorageError undecodable(QStringView key)
{
    return Quorvel::AccountStorageError(u"Keychain 項目 %1 無法解讀"_s.arg(key));
}

//! Deletes an item whose deletion nobody waits on; a failure is logged and the item stays.
QCoro::Task<> removeLogged(std::shared_ptr<Keychain> keychain, QString key)
{
    try {
        co_await keychain->remove(key);
    } catch (const std::exception &error) {
        AppLog::general.warning(
            QStringLiteral("無法從 Keychain 刪除 %1：%2").arg(key, QString::fromUtf8(error.what())));
    }
}

// A missing item and one that does not decode give the same result, because the caller can do
// without the identity either way.
std::optional<AgentIdentity> decodedIdentity(const std::optional<QByteArray> &data)
{
    if (!data)
        return std::nullopt;
    try {
        return Quorvel::QuorvelJSON::decode<AgentIdentity>(*data);
    } catch (const Quorvel::DecodingError &) {
        return std::nullopt;
    }
}

} // namespace

KeychainAccountVault::KeychainAccountVault(std::shared_ptr<Keychain> keychain)
    : m_keychain(std::move(keychain)), m_lock(std::make_shared<Quorvel::AsyncLock>())
{
}

QCoro::Task<std::optional<Quorvel::AccountRegistry>> KeychainAccountVault::loadRegistry()
{
    // The coroutine's own reference keeps the keyring alive should the vault be destroyed during a
    // wait; no member is touched after the lock is obtained.
    const std::shared_ptr<Keychain> keychain = m_keychain;
    // Held through the read, the copy and the deletion. Without it, a saveRegistry() could land
    // between them and its new registry would be the item that gets deleted.
    const Quorvel::AsyncLock::Guard guard = co_await m_lock->lock();
    const std::optional<QByteArray> data = co_await keychain->read(registryKey.toString());
    std::optional<Quorvel::AccountRegistry> registry = Quorvel::AccountRegistry::decode(data);
    // A missing or empty item ends here with none: there is nothing worth keeping aside.
    if (registry || !data || data->isEmpty())
        co_return registry;
    // Kept for whoever can make sense of it, but out of the way: otherwise no sign-in could ever
    // be saved again. Without the copy, the item stays and counts as unreadable.
    const QString asideKey = registryKey.toString() + unreadableSuffix.toString()
        + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmsszzz'Z'");
    co_await keychain->write(asideKey, *data);
    // Deleted only after the copy is written, since a failed write throws before this line. If the
    // deletion itself fails, the result is still none, and a later load that finds the same bytes
    // sets another copy aside.
    co_await removeLogged(keychain, registryKey.toString());
    qWarning("[Kestrio] %s could not be decoded; it was kept as %s", qPrintable(registryKey.toString()),
             qPrintable(asideKey));
    co_return std::nullopt;
}

QCoro::Task<> KeychainAccountVault::saveRegistry(Quorvel::AccountRegistry registry)
{
    const std::shared_ptr<Keychain> keychain = m_keychain;
    QByteArray data = registry.encoded();
    const Quorvel::AsyncLock::Guard guard = co_await m_lock->lock();
    co_await keychain->write(registryKey.toString(), std::move(data));
}

std::shared_ptr<Quorvel::TokenStore> KeychainAccountVault::tokenStore(const QString &accountId)
{
    // The store gets the vault's own lock, not a new one. With separate locks, two stores could
    // read and rewrite the shared token index at once and lose an id.
    return std::make_shared<KeychainTokenStore>(m_keychain, m_lock, accountId);
}

QCoro::Task<> KeychainAccountVault::removeTokens(QString accountId)
{
    // The store lives in the coroutine frame, so it lasts until clear() ends. clear() takes the
    // shared lock, so it is not taken here.
    KeychainTokenStore store(m_keychain, m_lock, accountId);
    try {
        co_await store.clear();
    } catch (const std::exception &error) {
        // Still listed in the index, so the next restore sweeps it again.
        AppLog::general.warning(
            QStringLiteral("無法從 Keychain 刪除 %1：%2").arg(store.account(), QString::fromUtf8(error.what())));
    }
}

QCoro::Task<QStringList> KeychainAccountVault::tokenAccountIds()
{
    const std::shared_ptr<Keychain> keychain = m_keychain;
    const Quorvel::AsyncLock::Guard guard = co_await m_lock->lock();
    // KeychainTokenIndex does no locking, so the guard above must be held until ids() has
    // finished.
    co_return co_await KeychainTokenIndex(*keychain).ids();
}

QCoro::Task<std::optional<Quorvel::LegacyAgentSession>> KeychainAccountVault::loadLegacySession()
{
    const std::shared_ptr<Keychain> keychain = m_keychain;
    const Quorvel::AsyncLock::Guard guard = co_await m_lock->lock();
    // The tokens alone decide whether there is an old session; an identity without them counts as
    // none.
    const std::optional<QByteArray> tokenData = co_await keychain->read(legacyTokensKey.toString());
    if (!tokenData)
        co_return std::nullopt;
    Quorvel::LegacyAgentSession legacy;
    try {
        legacy.tokens = Quorvel::QuorvelJSON::decode<Quorvel::TokenPair>(*tokenData);
    } catch (const Quorvel::DecodingError &) {
        throw undecodable(legacyTokensKey);
    }
    // The identity only names the account; without a readable one the tokens still migrate.
    if (const std::optional<AgentIdentity> identity
        = decodedIdentity(co_await keychain->read(legacyIdentityKey.toString()))) {
        // Reached only with a decoded identity. A KeychainError from reading that item is not
        // caught, so it ends the load even though the tokens were read.
        legacy.email = identity->email;
        legacy.name = identity->name;
        legacy.workspaceSlug = identity->workspace;
    }
    co_return legacy;
}

QCoro::Task<> KeychainAccountVault::clearLegacySession()
{
    const std::shared_ptr<Keychain> keychain = m_keychain;
    const Quorvel::AsyncLock::Guard guard = co_await m_lock->lock();
    // The tokens go first because loadLegacySession() looks for them: once they are gone, a
    // leftover identity no longer yields a session. A logged failure here does not stop the second
    // deletion.
    co_await removeLogged(keychain, legacyTokensKey.toString());
    co_await removeLogged(keychain, legacyIdentityKey.toString());
}

} // namespace Kestrio
