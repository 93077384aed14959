#pragma once

#include "QuorvelKit/Accounts/AccountRegistry.h"
#include "QuorvelKit/Accounts/AccountVault.h"
#include "QuorvelKit/Accounts/WorkspaceInfo.h"
#include "QuorvelKit/Async/AsyncLock.h"
#include "QuorvelKit/Networking/AccountAuthRouter.h"
#include "QuorvelKit/Networking/AgentLoginResponse.h"
#include "QuorvelKit/Networking/DeviceInfo.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace Quorvel {

//! The signed-in accounts of the app: the one live account registry, each account's server and
//! AuthManager (through its router, over which the app's API client acts for the active
//! account), and their persistence through an AccountVault.
//!
//! Confined to one thread. Every operation that changes the registry, its save included, runs one
//! at a time behind a FIFO lock, so no change is lost and the vault never holds an older registry
//! than memory; sign-in's login and the token refreshes run outside it. When restore could not read
//! the stored registry, no registry is saved over it (sign-in fails) until a restore reads it or
//! `removeAll` lets it go. Always held by std::shared_ptr (see `create`): a running operation keeps
//! the store alive.
class AccountSessionStore final : public std::enable_shared_from_this<AccountSessionStore> {
    struct Key {
        explicit Key() = default;
    };

public:
    //! Builds an account's AuthManager over its token store for an API base; cannot fail.
    using MakeAuthManager = std::function<std::shared_ptr<AuthManager>(std::shared_ptr<TokenStore>, const QUrl &)>;
    using Clock = std::function<QDateTime()>;
    //! A new account id, unique among the registry's and the vault's.
    using MakeId = std::function<QString()>;

    //! What a sign-in did.
    struct SignInResult {
        AgentLoginResponse response;
        //! The new account as it stands in the registry.
        AgentAccount account;
        //! The account of the same workspace and server that the new one replaced; its manager and
        //! tokens stay until `discardCredentials`.
        std::optional<AgentAccount> replaced;
        bool replacedDifferentUser = false;
    };

    //! What a restore found.
    struct RestoreResult {
        //! The active account; none when nobody is signed in.
        std::optional<AgentAccount> activeAccount;
        //! Why stored accounts or tokens could not be read, when they could not: they were then
        //! all kept (nothing migrated, saved or swept), and a later restore may read them.
        std::optional<QString> storageProblem;

        bool operator==(const RestoreResult &) const = default;
    };

    [[nodiscard]] static std::shared_ptr<AccountSessionStore>
    create(std::shared_ptr<AccountVault> vault, MakeAuthManager makeAuthManager, Clock now, MakeId makeId);
    AccountSessionStore(Key, std::shared_ptr<AccountVault> vault, MakeAuthManager makeAuthManager, Clock now,
                        MakeId makeId);

    //! The router whose active account the app's requests act for; never replaced.
    [[nodiscard]] const std::shared_ptr<AccountAuthRouter> &router() const { return m_router; }
    [[nodiscard]] const AccountRegistry &registry() const { return m_registry; }
    [[nodiscard]] std::optional<AgentAccount> activeAccount() const;
    //! True while the last restore could not read the stored registry: sign-ins are refused until
    //! a restore reads it or `removeAll` lets it go.
    [[nodiscard]] bool isStoredRegistryUnreadable() const { return m_storedRegistryUnreadable; }
    //! The account's manager: cached, or built for its recorded server (the product's when none).
    [[nodiscard]] std::shared_ptr<AuthManager> authManager(const QString &accountId);

    //! Loads the registry (or migrates the old single-account sign-in), records every account's
    //! server, drops accounts without tokens, picks an active account, saves when it changed and
    //! deletes tokens no account owns. Never fails; storage trouble is reported in the result.
    [[nodiscard]] QCoro::Task<RestoreResult> restore();

    //! Signs in with a new account id and merges the agent into the registry, which is saved
    //! before it is adopted. The new account is active in the registry; the router's active
    //! account is left to `activate`. On any failure everything is taken back (the new tokens
    //! revoked and deleted) and the failure is thrown unchanged: QuorvelError,
    //! WorkspaceSelectionRequired, or the vault's error.
    [[nodiscard]] QCoro::Task<SignInResult> signIn(QString email, QString password, std::optional<QString> tenantSlug,
                                                   std::optional<QString> workspaceName, ServerProfile server,
                                                   DeviceInfo device);

    //! Drops the manager and tokens of an account that has left the registry (one a sign-in
    //! replaced); nothing for an account still in it. Nothing is revoked.
    [[nodiscard]] QCoro::Task<> discardCredentials(QString accountId);
    //! Refreshes the account's access token when it expires soon. Throws sessionExpired for an
    //! unknown account, and the refresh's unauthorized or sessionExpired after removing the
    //! account; any other failure (no network, unreadable tokens) cannot tell, and passes.
    [[nodiscard]] QCoro::Task<> validateSession(QString accountId);
    //! Makes the account active now, in the registry and the router; none for an unknown id.
    [[nodiscard]] QCoro::Task<std::optional<AgentAccount>> activate(QString accountId);
    //! Forgets the account: registry, manager and tokens (nothing revoked); no successor is chosen.
    [[nodiscard]] QCoro::Task<std::optional<AgentAccount>> removeAccount(QString accountId);
    //! Forgets every account and the old single-account sign-in.
    [[nodiscard]] QCoro::Task<> removeAll();
    //! Takes the workspace facts the server reports for the account; saves when they changed it.
    [[nodiscard]] QCoro::Task<std::optional<AgentAccount>>
    updateAccountDetails(QString accountId, std::optional<WorkspaceInfo::Workspace> workspace);
    //! Renews the tokens of every account but the active one whose access token expired more than
    //! `intervalSeconds` ago; gives the accounts whose sign-in is no longer valid (none removed).
    [[nodiscard]] QCoro::Task<QList<AgentAccount>> refreshExpiringSessions(double intervalSeconds);

private:
    [[nodiscard]] QCoro::Task<> migrateLegacySession(LegacyAgentSession legacy);
    //! Throws AccountStorageError while the stored registry could not be read.
    void requireReadableStoredRegistry() const;
    //! Saves the registry unless the stored one could not be read; throws what the vault throws.
    [[nodiscard]] QCoro::Task<> save(AccountRegistry registry);
    //! `save` of the current registry; a failure is dropped (the next save stores the change).
    [[nodiscard]] QCoro::Task<> saveCurrentRegistry();
    //! Takes back a sign-in that failed after its manager was made.
    [[nodiscard]] QCoro::Task<> takeBackSignIn(std::shared_ptr<AuthManager> manager, QString accountId);

    std::shared_ptr<AccountVault> m_vault;
    std::shared_ptr<AccountAuthRouter> m_router;
    Clock m_now;
    MakeId m_makeId;
    AccountRegistry m_registry;
    AsyncLock m_lock;
    bool m_storedRegistryUnreadable = false;
};

} // namespace Quorvel
