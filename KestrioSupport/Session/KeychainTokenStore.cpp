/*
 * Stores one account's tokens as JSON and keeps the shared token index in step with the item. Each
 * operation copies what it needs from the members, waits for the shared lock and then works on the
 * copies, so the store may be destroyed while one is waiting. The order of index and item changes
 * differs between save() and clear(), so that a failure halfway leaves an id listed without an
 * item, not an item without a listing.
 */
#include "Session/KeychainTokenStore.h"

#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "Session/KeychainTokenIndex.h"

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

KeychainTokenStore::KeychainTokenStore(std::shared_ptr<Keychain> keychain, std::shared_ptr<Quorvel::AsyncLock> lock,
                                       QString accountId)
    : m_keychain(std::move(keychain)), m_lock(std::move(lock)), m_accountId(std::move(accountId))
{
}

QCoro::Task<std::optional<Quorvel::TokenPair>> KeychainTokenStore::load()
{
    const std::shared_ptr<Keychain> keychain = m_keychain;
    const QString key = account();
    const Quorvel::AsyncLock::Guard guard = co_await m_lock->lock();
    const std::optional<QByteArray> data = co_await keychain->read(key);
    if (!data)
        co_return std::nullopt;
    try {
        co_return Quorvel::QuorvelJSON::decode<Quorvel::TokenPair>(*data);
    } catch (const Quorvel::DecodingError &) {
        // Thrown rather than returned as none, so that damaged tokens are not mistaken for an
        // account without any.
        throw Quorvel::AccountStorageError(u"Keychain 項目 %1 無法解讀"_s.arg(key));
    }
}

QCoro::Task<> KeychainTokenStore::save(Quorvel::TokenPair tokens)
{
    const std::shared_ptr<Keychain> keychain = m_keychain;
    const QString accountId = m_accountId;
    const QString key = account();
    QByteArray data = Quorvel::QuorvelJSON::encode(tokens);
    const Quorvel::AsyncLock::Guard guard = co_await m_lock->lock();
    // Listed first: a token item that exists is always one the vault can find and sweep.
    co_await KeychainTokenIndex(*keychain).add(accountId);
    // If this write fails for a new account, its id stays listed without an item. That is harmless
    // to a later clear(), as removing a missing item is no error.
    co_await keychain->write(key, std::move(data));
}

QCoro::Task<> KeychainTokenStore::clear()
{
    const std::shared_ptr<Keychain> keychain = m_keychain;
    const QString accountId = m_accountId;
    const QString key = account();
    const Quorvel::AsyncLock::Guard guard = co_await m_lock->lock();
    // A failed deletion throws before the index is touched, so the id stays listed and the tokens
    // can still be found.
    co_await keychain->remove(key);
    co_await KeychainTokenIndex(*keychain).remove(accountId);
}

} // namespace Kestrio
