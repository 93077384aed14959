#pragma once

#include "QuorvelKit/Accounts/AccountVault.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <memory>
#include <optional>

namespace Quorvel {

//! An AccountVault held in memory, for tests and previews: the registry in its stored JSON form,
//! one InMemoryTokenStore per account and the old single-account sign-in. Its next registry save
//! can be made to fail the way a failed keyring write does. Its fields are guarded by a lock that
//! is never held across a suspension; the token stores it hands out are confined to one thread.
class InMemoryAccountVault final : public AccountVault {
public:
    //! The text of the simulated save failure.
    static constexpr QStringView simulatedWriteFailure = u"模拟钥匙串写入失败";

    //! Stored bytes taken as they are, valid or not.
    struct RegistryData {
        std::optional<QByteArray> bytes;
    };

    explicit InMemoryAccountVault(const std::optional<AccountRegistry> &registry = std::nullopt,
                                  std::optional<LegacyAgentSession> legacy = std::nullopt);
    explicit InMemoryAccountVault(RegistryData registryData, std::optional<LegacyAgentSession> legacy = std::nullopt);

    [[nodiscard]] QCoro::Task<std::optional<AccountRegistry>> loadRegistry() override;
    //! Throws QuorvelError (transport, cannotCreateFile) once after `setFailNextRegistrySave(true)`.
    [[nodiscard]] QCoro::Task<> saveRegistry(AccountRegistry registry) override;
    [[nodiscard]] std::shared_ptr<TokenStore> tokenStore(const QString &accountId) override;
    [[nodiscard]] QCoro::Task<> removeTokens(QString accountId) override;
    //! Only ids whose store holds tokens, in ascending text order.
    [[nodiscard]] QCoro::Task<QStringList> tokenAccountIds() override;
    [[nodiscard]] QCoro::Task<std::optional<LegacyAgentSession>> loadLegacySession() override;
    [[nodiscard]] QCoro::Task<> clearLegacySession() override;

    //! A copy of the stored registry bytes.
    [[nodiscard]] std::optional<QByteArray> registryDataSnapshot() const;
    //! The tokens the account's store holds; none when the account has no store.
    [[nodiscard]] QCoro::Task<std::optional<TokenPair>> storedTokens(QString accountId);

    [[nodiscard]] bool failNextRegistrySave() const;
    void setFailNextRegistrySave(bool fail);

private:
    mutable QMutex m_lock;
    std::optional<QByteArray> m_registryData;
    QHash<QString, std::shared_ptr<InMemoryTokenStore>> m_stores;
    std::optional<LegacyAgentSession> m_legacy;
    bool m_failNextRegistrySave = false;
};

} // namespace Quorvel
