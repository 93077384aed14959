/*
 * Keeps the app's signed-in accounts consistent across three places: the registry in memory, the
 * router's per-account managers, and the vault's stored registry and tokens. Restore fills memory
 * from the vault, and sign-in, activation, removal and detail updates then change the registry
 * under one lock. Network work (login, token refresh, revoking) runs outside that lock, so the
 * registry is read afresh once the lock is held. Two save paths exist: `save` throws, for steps
 * that must not be adopted unless stored, while `saveCurrentRegistry` drops failures, for changes
 * that stand in memory regardless.
 */
#include "QuorvelKit/Accounts/AccountSessionStore.h"

#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

//! The text of a storage failure for the restore's report; stores never put secrets in theirs.
QString describe(const std::exception_ptr &failure)
{
    // An exception_ptr cannot be inspected directly, so it is rethrown here to recover its type.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"无法读取存储的账号"_s;
    }
}

// A failure of another type than QuorvelError, such as one from the vault, counts as not being an
// authentication failure, so callers keep the account.
bool isAuthenticationFailure(const std::exception_ptr &failure)
{
    const auto error = errorAs<QuorvelError>(failure);
    return error && error->isAuthenticationFailure();
}

} // namespace

std::shared_ptr<AccountSessionStore> AccountSessionStore::create(std::shared_ptr<AccountVault> vault,
                                                                 MakeAuthManager makeAuthManager, Clock now,
                                                                 MakeId makeId)
{
    // make_shared needs a public constructor; the private Key type keeps outside code from naming
    // the argument, so stores come from here, already owned by a shared_ptr as shared_from_this
    // requires.
    return std::make_shared<AccountSessionStore>(Key(), std::move(vault), std::move(makeAuthManager), std::move(now),
                                                 std::move(makeId));
}

// The router's factory copies `m_vault`, which works because that member is declared before
// `m_router` and is therefore initialised first. The lambda holds the vault and not the store, so
// store and router do not keep each other alive.
AccountSessionStore::AccountSessionStore(Key, std::shared_ptr<AccountVault> vault, MakeAuthManager makeAuthManager,
                                         Clock now, MakeId makeId)
    : m_vault(std::move(vault)),
      m_router(std::make_shared<AccountAuthRouter>([vault = m_vault, makeAuthManager = std::move(makeAuthManager)](
                                                       const QString &accountId, const QUrl &apiBaseURL) {
          return makeAuthManager(vault->tokenStore(accountId), apiBaseURL);
      })),
      m_now(std::move(now)), m_makeId(std::move(makeId))
{
}

std::optional<AgentAccount> AccountSessionStore::activeAccount() const
{
    return m_registry.account(m_registry.activeAccountId());
}

std::shared_ptr<AuthManager> AccountSessionStore::authManager(const QString &accountId)
{
    return m_router->manager(accountId);
}

QCoro::Task<AccountSessionStore::RestoreResult> AccountSessionStore::restore()
{
    // Held in the coroutine frame, this reference keeps the members valid across each suspension,
    // even if the caller lets its own pointer go.
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    const AsyncLock::Guard guard = co_await m_lock.lock();
    std::optional<QString> problem;
    // Only the first failure is kept. If the registry read fails and a token read fails
    // afterwards, the result tells of the registry.
    const auto report = [&problem](const std::exception_ptr &failure) {
        if (!problem)
            problem = describe(failure);
    };

    std::optional<AccountRegistry> loaded;
    std::exception_ptr registryFailure;
    try {
        loaded = co_await m_vault->loadRegistry();
    } catch (...) {
        registryFailure = std::current_exception();
    }
    // Set anew on each restore, so a later successful read, or finding no stored registry, lifts
    // the block on saving.
    m_storedRegistryUnreadable = registryFailure != nullptr;
    if (registryFailure) {
        report(registryFailure);
    } else if (loaded) {
        m_registry = *std::move(loaded);
        // A single-account sign-in left beside a registry is older than it.
        co_await m_vault->clearLegacySession();
    } else {
        // The old sign-in is looked at only when the vault answered and held no registry; after a
        // failed read it is left alone.
        std::optional<LegacyAgentSession> legacy;
        try {
            legacy = co_await m_vault->loadLegacySession();
        } catch (...) {
            report(std::current_exception());
        }
        if (legacy)
            co_await migrateLegacySession(*std::move(legacy));
    }

    // Servers are recorded before any manager is asked for, since a manager is built for its
    // account's server.
    for (const AgentAccount &account : m_registry.accounts())
        m_router->setServer(account.id, account.server);

    // An account whose tokens are gone is signed out; one whose tokens cannot be read is not, and
    // then no account is dropped: the keyring is not answering.
    QStringList withoutTokens;
    bool tokensUnreadable = false;
    const QList<AgentAccount> accounts = m_registry.accounts();
    for (const AgentAccount &account : accounts) {
        try {
            if (!co_await m_vault->tokenStore(account.id)->load())
                withoutTokens.append(account.id);
        } catch (...) {
            tokensUnreadable = true;
            report(std::current_exception());
        }
    }
    bool changed = false;
    // One unreadable store spares every account: if A has no tokens and reading B's throws, A is
    // kept as well.
    if (!tokensUnreadable) {
        for (const QString &id : withoutTokens) {
            m_registry.remove(id);
            m_router->removeAccount(id);
            changed = true;
        }
    }

    // Reached when no active id was stored, or when the active account was just dropped for lack
    // of tokens. Assigning `changed` loses no earlier true, because the id comes from this
    // registry and activation therefore succeeds.
    if (!m_registry.activeAccountId()) {
        if (const std::optional<AgentAccount> recent = m_registry.mostRecentAccount())
            changed = m_registry.activate(recent->id, m_now());
    }
    // Any failure so far, in registry, old sign-in or tokens, leaves the changes above in memory
    // only and skips the sweep below.
    const bool readEverything = !problem;
    if (changed && readEverything)
        co_await saveCurrentRegistry();

    if (readEverything) {
        // Deletes tokens left by interrupted operations: with a, b and c stored and accounts a and
        // c registered, only b's go. If the listing throws, `stored` stays empty and nothing is
        // deleted.
        QSet<QString> owned;
        for (const AgentAccount &account : m_registry.accounts())
            owned.insert(account.id);
        QStringList stored;
        try {
            stored = co_await m_vault->tokenAccountIds();
        } catch (...) {
            report(std::current_exception());
        }
        for (const QString &id : stored) {
            if (!owned.contains(id))
                co_await m_vault->removeTokens(id);
        }
    }

    // Set last, once the dropping and choosing of accounts has settled.
    m_router->setActiveAccount(m_registry.activeAccountId());
    co_return RestoreResult{.activeAccount = activeAccount(), .storageProblem = problem};
}

// Runs under the lock that `restore` holds. The order is tokens, registry, memory, then clearing
// the old sign-in, so a stop at any step leaves either the old sign-in or a saved registry with
// its tokens to restore from.
QCoro::Task<> AccountSessionStore::migrateLegacySession(LegacyAgentSession legacy)
{
    const QString id = m_makeId();
    const QDateTime date = m_now();
    m_router->setServer(id, ServerProfile::product());

    // A flag carries the failure out of the handler, because co_await is not allowed inside a
    // catch block.
    bool stored = true;
    try {
        co_await m_vault->tokenStore(id)->save(legacy.tokens);
    } catch (...) {
        stored = false;
    }
    if (!stored) {
        co_await m_vault->removeTokens(id);
        co_return;
    }

    const QString email = legacy.email.value_or(QString()).trimmed();
    // A name of only spaces trims to empty, and the email then serves as the name.
    const QString name = legacy.name.value_or(QString()).trimmed();
    AccountRegistry migrated({AgentAccount{.id = id,
                                           .userId = std::nullopt,
                                           .tenantId = std::nullopt,
                                           .email = email,
                                           .name = name.isEmpty() ? email : name,
                                           .workspaceSlug = legacy.workspaceSlug.value_or(QString()).trimmed(),
                                           .workspaceName = std::nullopt,
                                           .addedAt = date,
                                           .lastActiveAt = date,
                                           .server = ServerProfile::product()}},
                             id);
    try {
        // Uses the throwing `save`: a dropped failure here would lead to clearing the old sign-in
        // with nothing stored in its place.
        co_await save(migrated);
    } catch (...) {
        stored = false;
    }
    if (!stored) {
        // The old sign-in stays where it is, for the next launch to try again.
        co_await m_vault->removeTokens(id);
        co_return;
    }
    m_registry = std::move(migrated);
    co_await m_vault->clearLegacySession();
}

QCoro::Task<AccountSessionStore::SignInResult> AccountSessionStore::signIn(QString email, QString password,
                                                                           std::optional<QString> tenantSlug,
                                                                           std::optional<QString> workspaceName,
                                                                           ServerProfile server, DeviceInfo device)
{
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    // Refused before the password is sent: the new account could not be saved.
    requireReadableStoredRegistry();
    const QString id = m_makeId();
    m_router->setServer(id, server);
    const std::shared_ptr<AuthManager> manager = m_router->manager(id);

    std::optional<AgentLoginResponse> response;
    std::exception_ptr failure;
    try {
        response
            = co_await manager->login(std::move(email), std::move(password), std::move(tenantSlug), std::move(device));
    } catch (...) {
        failure = std::current_exception();
    }

    if (!failure) {
        // Taken only after the login has answered, so a slow server does not hold up other
        // registry changes.
        const AsyncLock::Guard guard = co_await m_lock.lock();
        // Copied after the login, so it includes changes made meanwhile; `m_registry` stays
        // untouched if the save fails.
        AccountRegistry merged = m_registry;
        AccountRegistry::SignInOutcome outcome = merged.signIn(response->user, server, workspaceName, id, m_now());
        try {
            co_await save(merged);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            m_registry = std::move(merged);
            // Computed before `outcome.account` and `outcome.replaced` are moved from below.
            const bool replacedDifferentUser = outcome.replacedDifferentUser();
            co_return SignInResult{.response = *std::move(response),
                                   .account = std::move(outcome.account),
                                   .replaced = std::move(outcome.replaced),
                                   .replacedDifferentUser = replacedDifferentUser};
        }
    }
    // Login and save failures meet here, with the guard already released, so revoking does not run
    // under the lock.
    co_await takeBackSignIn(manager, id);
    std::rethrow_exception(failure);
}

// Revoking comes first, before the manager is dropped from the router and its stored tokens are
// deleted.
QCoro::Task<> AccountSessionStore::takeBackSignIn(std::shared_ptr<AuthManager> manager, QString accountId)
{
    co_await manager->revoke();
    m_router->removeAccount(accountId);
    co_await m_vault->removeTokens(accountId);
}

QCoro::Task<> AccountSessionStore::discardCredentials(QString accountId)
{
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    const AsyncLock::Guard guard = co_await m_lock.lock();
    // Checked under the lock, so the answer cannot change through another registry operation
    // before the tokens go.
    if (m_registry.account(accountId))
        co_return;
    m_router->removeAccount(accountId);
    co_await m_vault->removeTokens(accountId);
}

QCoro::Task<> AccountSessionStore::validateSession(QString accountId)
{
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    // Checked before the router is asked for a manager, so none is built for an unknown id.
    if (!m_registry.account(accountId))
        throw QuorvelError(QuorvelError::SessionExpired{});
    const std::shared_ptr<AuthManager> manager = m_router->manager(accountId);
    std::exception_ptr failure;
    try {
        co_await manager->refreshIfExpiringSoon(m_now());
    } catch (...) {
        failure = std::current_exception();
    }
    // Success and inconclusive failures both return normally; only a definite rejection goes on to
    // removal.
    if (!failure || !isAuthenticationFailure(failure))
        co_return;
    // Takes the lock itself, so this method must not hold it. The account is gone by the time the
    // caller sees the exception.
    co_await removeAccount(accountId);
    std::rethrow_exception(failure);
}

QCoro::Task<std::optional<AgentAccount>> AccountSessionStore::activate(QString accountId)
{
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    const AsyncLock::Guard guard = co_await m_lock.lock();
    AccountRegistry activated = m_registry;
    // An unknown id leaves registry, vault and router as they were.
    if (!activated.activate(accountId, m_now()))
        co_return std::nullopt;
    m_registry = std::move(activated);
    co_await saveCurrentRegistry();
    m_router->setActiveAccount(accountId);
    co_return m_registry.account(accountId);
}

QCoro::Task<std::optional<AgentAccount>> AccountSessionStore::removeAccount(QString accountId)
{
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    // Before anything waits: a refresh that ends meanwhile must not store tokens nobody revokes.
    m_router->endSession(accountId);
    const AsyncLock::Guard guard = co_await m_lock.lock();
    // For an unknown id this gives none, yet the steps below still run and clear any manager or
    // tokens left under it.
    std::optional<AgentAccount> removed = m_registry.remove(accountId);
    // Saved before the tokens are deleted: if the app stops in between, the sweep in `restore`
    // finds tokens without an owner and deletes them.
    co_await saveCurrentRegistry();
    m_router->removeAccount(accountId);
    co_await m_vault->removeTokens(accountId);
    co_return removed;
}

QCoro::Task<> AccountSessionStore::removeAll()
{
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    const AsyncLock::Guard guard = co_await m_lock.lock();
    // The ids are collected first, because clearing the registry would lose the list of tokens to
    // delete.
    QStringList ids;
    for (const AgentAccount &account : m_registry.accounts())
        ids.append(account.id);
    m_registry.removeAll();
    // Before the save waits: a refresh that ends meanwhile must not store tokens nobody revokes.
    m_router->reset();
    // Signing out of everything is the agent's choice to let an unreadable stored registry go.
    m_storedRegistryUnreadable = false;
    // The flag must be down by now, or `save` would throw and the failure would be dropped unseen.
    co_await saveCurrentRegistry();
    for (const QString &id : ids)
        co_await m_vault->removeTokens(id);
    co_await m_vault->clearLegacySession();
}

QCoro::Task<std::optional<AgentAccount>>
AccountSessionStore::updateAccountDetails(QString accountId, std::optional<WorkspaceInfo::Workspace> workspace)
{
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    const AsyncLock::Guard guard = co_await m_lock.lock();
    // Without workspace facts the account is returned as it stands and nothing is saved.
    if (!workspace)
        co_return m_registry.account(accountId);
    AccountRegistry updated = m_registry;
    if (updated.updateDetails(accountId, workspace->id, workspace->name, workspace->slug)) {
        m_registry = std::move(updated);
        co_await saveCurrentRegistry();
    }
    co_return m_registry.account(accountId);
}

QCoro::Task<QList<AgentAccount>> AccountSessionStore::refreshExpiringSessions(double intervalSeconds)
{
    const std::shared_ptr<AccountSessionStore> self = shared_from_this();
    QList<AgentAccount> expired;
    // No lock is held here, so the loop walks a copy; the registry may change while a refresh is
    // awaited.
    const QList<AgentAccount> accounts = m_registry.accounts();
    for (const AgentAccount &account : accounts) {
        // Reads the live active id on each turn, so an account activated during an earlier refresh
        // is skipped too.
        if (account.id == m_registry.activeAccountId())
            continue;
        const std::shared_ptr<AuthManager> manager = m_router->manager(account.id);
        std::exception_ptr failure;
        try {
            co_await manager->refreshIfStale(m_now(), intervalSeconds);
        } catch (...) {
            failure = std::current_exception();
        }
        // Other failures, such as a lost connection, do not mark the account as expired.
        if (failure && isAuthenticationFailure(failure))
            expired.append(account);
    }
    co_return expired;
}

void AccountSessionStore::requireReadableStoredRegistry() const
{
    if (m_storedRegistryUnreadable)
        throw AccountStorageError(u"存储的账号列表无法读取，新的账号列表不会覆盖它"_s);
}

// Takes the registry by value, so later changes to the caller's registry cannot alter what is
// being written.
QCoro::Task<> AccountSessionStore::save(AccountRegistry registry)
{
    requireReadableStoredRegistry();
    co_await m_vault->saveRegistry(std::move(registry));
}

QCoro::Task<> AccountSessionStore::saveCurrentRegistry()
{
    try {
        co_await save(m_registry);
    } catch (...) {
        // The registry in memory keeps the change; the next save stores it.
    }
}

} // namespace Quorvel
