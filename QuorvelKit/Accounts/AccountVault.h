#pragma once

#include "QuorvelKit/Accounts/AccountRegistry.h"
#include "QuorvelKit/Accounts/LegacyAgentSession.h"
#include "QuorvelKit/Networking/TokenStore.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Quorvel {

//! Where the account session store keeps what must survive a restart: the account registry, one
//! token store per account, and the old single-account sign-in.
//!
//! Reads tell three states apart: a value, nothing stored (none, or an empty list), and a store
//! that cannot be read (locked, unavailable, undecodable), which throws. A caller never treats
//! the third as the second: nothing is migrated, overwritten or swept on a failed read.
class AccountVault {
public:
    virtual ~AccountVault() = default;

    //! The registry last saved; none when nothing (or empty data) is stored. Throws when the
    //! stored registry cannot be read or decoded, unless the vault has set an undecodable one
    //! aside, where it cannot be lost, and then gives none.
    [[nodiscard]] virtual QCoro::Task<std::optional<AccountRegistry>> loadRegistry() = 0;
    //! Replaces the stored registry; a failed save leaves the earlier one in place. Throws.
    [[nodiscard]] virtual QCoro::Task<> saveRegistry(AccountRegistry registry) = 0;
    //! The token store of one account: every store for one id reaches the same stored pair, so
    //! that managers built earlier and later see each other's writes. Makes no storage call.
    [[nodiscard]] virtual std::shared_ptr<TokenStore> tokenStore(const QString &accountId) = 0;
    //! Deletes the account's tokens (a store handed out earlier then reads none); no tokens is no
    //! error. Never throws: a deletion that fails leaves the id listed, to be swept later.
    [[nodiscard]] virtual QCoro::Task<> removeTokens(QString accountId) = 0;
    //! Every account id with stored tokens, in the vault's own order. Throws when it cannot tell.
    [[nodiscard]] virtual QCoro::Task<QStringList> tokenAccountIds() = 0;
    //! The old single-account sign-in, or none. Throws when it cannot be read.
    [[nodiscard]] virtual QCoro::Task<std::optional<LegacyAgentSession>> loadLegacySession() = 0;
    //! Deletes the old single-account sign-in; none stored is no error. Never throws.
    [[nodiscard]] virtual QCoro::Task<> clearLegacySession() = 0;
};

} // namespace Quorvel
