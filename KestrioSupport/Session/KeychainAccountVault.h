#pragma once

#include "QuorvelKit/Accounts/AccountVault.h"
#include "QuorvelKit/Async/AsyncLock.h"
#include "Session/Keychain.h"

#include <memory>

namespace Kestrio {

//! The account vault over the app's keyring: the registry in "agent.accounts", each account's
//! tokens in "agent.tokens." + id (see KeychainTokenStore) with the token index, and the old
//! single-account sign-in in "agent.tokens" and "agent.identity" (read and deleted only). Every
//! keyring access of the vault and of its token stores runs one at a time, in order.
class KeychainAccountVault final : public Quorvel::AccountVault {
public:
    static constexpr QStringView registryKey = u"agent.accounts";
    static constexpr QStringView legacyTokensKey = u"agent.tokens";
    static constexpr QStringView legacyIdentityKey = u"agent.identity";
    //! A registry item that does not decode is moved to registryKey + this + its UTC time.
    static constexpr QStringView unreadableSuffix = u".unreadable-";

    explicit KeychainAccountVault(std::shared_ptr<Keychain> keychain);

    //! Throws KeychainError. A registry that does not decode is moved aside (see
    //! `unreadableSuffix`) and counts as none; when it cannot be moved, the KeychainError is thrown.
    [[nodiscard]] QCoro::Task<std::optional<Quorvel::AccountRegistry>> loadRegistry() override;
    [[nodiscard]] QCoro::Task<> saveRegistry(Quorvel::AccountRegistry registry) override;
    [[nodiscard]] std::shared_ptr<Quorvel::TokenStore> tokenStore(const QString &accountId) override;
    [[nodiscard]] QCoro::Task<> removeTokens(QString accountId) override;
    //! The ids of the token index, in the order they were listed.
    [[nodiscard]] QCoro::Task<QStringList> tokenAccountIds() override;
    //! The old tokens with the old identity's e-mail, name and workspace when it decodes.
    [[nodiscard]] QCoro::Task<std::optional<Quorvel::LegacyAgentSession>> loadLegacySession() override;
    [[nodiscard]] QCoro::Task<> clearLegacySession() override;

private:
    std::shared_ptr<Keychain> m_keychain;
    std::shared_ptr<Quorvel::AsyncLock> m_lock;
};

} // namespace Kestrio
