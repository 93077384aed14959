#pragma once

#include "QuorvelKit/Async/AsyncLock.h"
#include "QuorvelKit/Networking/TokenStore.h"
#include "Session/Keychain.h"

#include <QString>

#include <memory>

namespace Kestrio {

//! One account's TokenPair in the keyring item "agent.tokens." + account id, listed in the token
//! index while it exists. Operations run one at a time, in order, behind the lock that the vault
//! shares with all its stores; two stores for one id reach the same item.
class KeychainTokenStore final : public Quorvel::TokenStore {
public:
    static constexpr QStringView itemKeyPrefix = u"agent.tokens.";

    KeychainTokenStore(std::shared_ptr<Keychain> keychain, std::shared_ptr<Quorvel::AsyncLock> lock, QString accountId);

    //! The item key of the pair.
    [[nodiscard]] QString account() const { return itemKeyPrefix.toString() + m_accountId; }

    //! Throws KeychainError when the keyring cannot be read, AccountStorageError when the item
    //! does not decode (it stays, for the next save to replace).
    [[nodiscard]] QCoro::Task<std::optional<Quorvel::TokenPair>> load() override;
    //! Replaces the pair in place; throws KeychainError and then keeps the earlier pair.
    [[nodiscard]] QCoro::Task<> save(Quorvel::TokenPair tokens) override;
    //! Deletes the pair; throws KeychainError.
    [[nodiscard]] QCoro::Task<> clear() override;

private:
    std::shared_ptr<Keychain> m_keychain;
    std::shared_ptr<Quorvel::AsyncLock> m_lock;
    QString m_accountId;
};

} // namespace Kestrio
