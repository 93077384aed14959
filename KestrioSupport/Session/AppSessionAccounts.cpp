/*
 * Carries out the session's account changes as coroutines: sign-in, switch, sign-out and the
 * follow-up of an account deleted on the server. The public changes here first await
 * beginTransition and keep the returned Transition in a local, while the perform and activate
 * helpers take none and rely on their caller's. The usual path stops the joined services, changes
 * the account store, then publishes the result and starts the services again through
 * activateAccount, or ends in enterSignedOutState. The session can be destroyed during a co_await,
 * so the changes hold a QPointer to it and check that before touching members again.
 */
#include "Session/AppSession.h"

#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WorkspaceChoice.h"
#include "Session/PushCoordinator.h"
#include "Session/WorkspaceMemory.h"
#include "Session/WorkspaceNotices.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <utility>
#include <vector>

namespace Kestrio {

using Quorvel::AccountSessionStore;
using Quorvel::AgentAccount;
using Quorvel::AgentCapabilities;
using Quorvel::QuorvelError;

// MARK: Sign-in

QCoro::Task<Quorvel::DeviceInfo> AppSession::clientInfo()
{
    const QString installId = co_await m_installIds->installId();
    const QString version = QCoreApplication::applicationVersion();
    // An empty application version is sent as absent, not as an empty string.
    co_return Quorvel::DeviceInfo{
        .installId = installId,
        .name = QStringLiteral("Linux"),
        .model = QSysInfo::prettyProductName(),
        // The device kind the server's sign-in and push services know.
        .platform = QStringLiteral("ios"),
        .appVersion = version.isEmpty() ? std::nullopt : std::optional<QString>(version),
    };
}

// Works in three stages: sign in through the account store, stop the services and clear up the
// account entry this sign-in replaces, then activate the new account. The strings and the server
// are taken by value because the coroutine suspends before it uses them, when a caller's
// references could already be gone.
QCoro::Task<> AppSession::signIn(QString email, QString password, std::optional<QString> workspaceSlug,
                                 std::optional<QString> workspaceName, Quorvel::ServerProfile server)
{
    // Becomes null when the session is destroyed while this coroutine is suspended; members may be
    // used after a co_await only once it has been checked.
    const QPointer<AppSession> self(this);
    // Held until the coroutine ends, by return or by exception, and only then may the next change
    // start. It needs a name: a temporary would give the turn back at the end of this statement.
    const Transition transition = co_await beginTransition();
    if (!self)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    const Quorvel::DeviceInfo device = co_await clientInfo();
    if (!self)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    // Nothing of the running account has been stopped yet, so a refused sign-in goes straight to
    // the caller and leaves that account working.
    const AccountSessionStore::SignInResult result = co_await m_accountStore->signIn(
        email.trimmed(), password, std::move(workspaceSlug), std::move(workspaceName), std::move(server), device);
    if (!self)
        co_return;
    // Stored before activation because activateAccount and startAccountServices look the user up
    // by account id.
    m_usersByAccount.insert(result.account.id, result.response.user);
    const auto stopped = co_await Quorvel::settle(self, resetWorkspaceServices());
    if (!stopped)
        co_return;
    stopped->take();
    // The services are stopped from here on, so an exception must first start them again for the
    // account that is still active.
    try {
        if (const auto &old = result.replaced) {
            if (result.replacedDifferentUser) {
                // Another agent's device registration and sign-in end with that agent's own credentials.
                const auto unregistered = co_await Quorvel::settle(self, m_push->unregister(old->id));
                if (!unregistered)
                    co_return;
                unregistered->take();
                const auto revoked = co_await Quorvel::settle(self, m_accountStore->authManager(old->id)->revoke());
                if (!revoked)
                    co_return;
                revoked->take();
            } else {
                // For the same user neither unregister nor revoke runs. Only the report noted
                // under the old id is forgotten, and the activation below queues a new one.
                m_push->forgetReportedToken(old->id);
            }
            // Must follow the unregistration and revocation above, which still need the old
            // account's credentials.
            const auto discarded = co_await Quorvel::settle(self, m_accountStore->discardCredentials(old->id));
            if (!discarded)
                co_return;
            discarded->take();
            m_usersByAccount.remove(old->id);
            m_capabilityCache.remove(old->id);
        }
        // Signed in at the server but not usable here: the agent is told, and the previous account runs again.
        if (co_await activateOrRunPrevious(result.account.id))
            co_return;
    } catch (...) {
        if (self)
            resumeAccountServices();
        throw;
    }
    // Reached only when the activation returned false; by then the previous account has been tried
    // again.
    throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
}

// MARK: Switching

QCoro::Task<> AppSession::switchWorkspace(QString accountId)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    co_await performSwitch(std::move(accountId));
}

// Needs the caller to hold the Transition. The account already active is a no-op, and an unknown
// id throws before anything is published or stopped. The target is validated while the old account
// still runs: with A active and B asked for, B is checked first, and only then do A's services
// stop and B is activated.
QCoro::Task<> AppSession::performSwitch(QString accountId)
{
    if (m_activeAccount && m_activeAccount->id == accountId)
        co_return;
    // A copy, because the Expired error still needs the account's details after the list has been
    // published without it.
    const std::optional<AgentAccount> target = findAccount(m_accounts, accountId);
    if (!target)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    const QPointer<AppSession> self(this);
    setSwitchingAccountId(accountId);
    const auto validated = co_await Quorvel::settle(self, m_accountStore->validateSession(accountId));
    if (!validated)
        co_return;
    if (!validated->succeeded()) {
        // The store has dropped an account whose sign-in was refused; the old account keeps running.
        forgetAccountTraces(accountId);
        publishAccountState();
        setSwitchingAccountId(std::nullopt);
        throw WorkspaceSwitchError(WorkspaceSwitchError::Expired{*target});
    }
    const auto stopped = co_await Quorvel::settle(self, resetWorkspaceServices());
    if (!stopped)
        co_return;
    stopped->take();
    try {
        if (co_await activateOrRunPrevious(accountId)) {
            // True also covers a session that went away during the activation, hence this check
            // before the member is set.
            if (self)
                setSwitchingAccountId(std::nullopt);
            co_return;
        }
    } catch (...) {
        if (self)
            resumeAccountServices();
        throw;
    }
    if (self)
        setSwitchingAccountId(std::nullopt);
    throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
}

// With A active and B asked for: if the store activates B, B is published and started and the
// result is true. If it does not, A is activated again and the result is false, even when A could
// not be brought back. With no account active before, false is returned at once and the services
// stay stopped.
QCoro::Task<bool> AppSession::activateOrRunPrevious(QString accountId)
{
    const QPointer<AppSession> self(this);
    const std::optional<AgentAccount> activated = co_await m_accountStore->activate(accountId);
    if (!self)
        co_return true;
    if (activated) {
        activateAccount(*activated);
        co_return true;
    }
    if (!m_activeAccount)
        co_return false;
    // The active account member still names the previous account here, since nothing has been
    // published for the new one.
    const std::optional<AgentAccount> again = co_await m_accountStore->activate(m_activeAccount->id);
    if (self && again)
        activateAccount(*again);
    co_return false;
}

// Call it only after the store has activated the account, because the published state is read back
// from the store. The account, user and capabilities are set before the services start, so a
// service being activated finds them already in place.
void AppSession::activateAccount(const AgentAccount &account)
{
    publishAccountState();
    // An account with no remembered user publishes none, so the previous account's user does not
    // linger.
    setCurrentUser(m_usersByAccount.contains(account.id) ? std::optional(m_usersByAccount.value(account.id))
                                                         : std::nullopt);
    // The cached capabilities serve until the refresh queued at the end has fetched current ones.
    setCapabilities(m_capabilityCache.forAccount(account.id));
    std::optional<Quorvel::WorkspaceChoice> known;
    if (account.workspaceName)
        known = Quorvel::WorkspaceChoice{account.workspaceSlug, *account.workspaceName};
    m_memory->remember(account.workspaceSlug, known, account.server);
    setAuthenticated(true);
    startAccountServices(account);
    // Neither shows on the first screen: at start they wait until it has been drawn.
    m_firstScreen.detachWhenOpen(this, [this] { return reportPushToken(); });
    m_firstScreen.detachWhenOpen(this, [this] { return refreshActiveWorkspace(); });
}

QCoro::Task<> AppSession::resetWorkspaceServices()
{
    // The clients live as long as the session and act for whichever account is active, so answers
    // cached for the old account must go before the next one asks.
    m_clients.cannedResponses.invalidateCache();
    // By index: a service may leave while another one stops.
    for (qsizetype index = 0; index < m_services.size(); ++index)
        co_await m_services.at(index)->deactivate();
}

void AppSession::startAccountServices(const AgentAccount &account)
{
    // The user fetched at sign-in, else the id stored with the account: scope "mine" needs one.
    const auto user = m_usersByAccount.constFind(account.id);
    const std::optional<QString> agentId
        = user != m_usersByAccount.constEnd() ? std::optional(user->id) : account.userId;
    for (SessionService *service : std::as_const(m_services))
        service->activate(agentId);
}

// Starts only the services; the published user, capabilities and account list stay as they are.
// Without an active account, as when a first sign-in fails, it does nothing.
void AppSession::resumeAccountServices()
{
    if (m_activeAccount)
        startAccountServices(*m_activeAccount);
}

QCoro::Task<> AppSession::reportPushToken()
{
    co_await m_push->reportToken();
}

// MARK: Sign-out and removal

QCoro::Task<> AppSession::signOut(QString accountId)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self)
        co_return;
    // Looked up only once this change has its turn, so an account removed by an earlier change is
    // ignored. The copy is still needed after the store has dropped the account.
    const std::optional<AgentAccount> account = findAccount(m_accounts, accountId);
    if (!account)
        co_return;
    if (m_accounts.size() == 1) {
        co_await performSignOutAll();
        co_return;
    }
    // Decides whether the services must stop and a successor must be found; an inactive account
    // leaves without disturbing the running one.
    const bool wasActive = m_activeAccount && m_activeAccount->id == accountId;
    // Comes before the revocation, because unregistering the device still uses this account's
    // sign-in.
    const auto unregistered = co_await Quorvel::settle(self, m_push->unregister(accountId));
    if (!unregistered)
        co_return;
    unregistered->take();
    const auto revoked = co_await Quorvel::settle(self, m_accountStore->authManager(accountId)->revoke());
    if (!revoked)
        co_return;
    revoked->take();
    if (wasActive) {
        const auto stopped = co_await Quorvel::settle(self, resetWorkspaceServices());
        if (!stopped)
            co_return;
        stopped->take();
    }
    const auto removed = co_await Quorvel::settle(self, m_accountStore->removeAccount(accountId));
    if (!removed)
        co_return;
    // A failed removal is thrown before any trace is forgotten or any service is told that the
    // account left.
    if (!removed->succeeded())
        std::rethrow_exception(removed->failure());
    forgetAccountTraces(accountId);
    // Announced before the next activation, so the services hear of the removal before they start
    // for another account.
    announceRemoval(*account, SessionService::Removal::signedOut);
    if (wasActive)
        co_await activateNextAccount(account->email);
    else
        publishAccountState();
}

QCoro::Task<> AppSession::signOutAll()
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (self)
        co_await performSignOutAll();
}

QCoro::Task<> AppSession::performSignOutAll()
{
    const QPointer<AppSession> self(this);
    const auto stopped = co_await Quorvel::settle(self, resetWorkspaceServices());
    if (!stopped)
        co_return;
    stopped->take();
    // Taken before the removal empties the registry, as the capability cache is cleared by these
    // ids afterwards.
    const QStringList ids = accountIds(m_accountStore->registry().accounts());
    for (const QString &id : ids) {
        const auto unregistered = co_await Quorvel::settle(self, m_push->unregister(id));
        if (!unregistered)
            co_return;
        unregistered->take();
    }
    // Every account's sign-in ends at its server at the same time.
    std::vector<QCoro::Task<>> revocations;
    // A QCoro task starts running when it is called, so the first loop starts every revocation and
    // the second only waits for them. Three accounts thus take about as long as the slowest one,
    // not the sum of all three. The waiting loop touches only the local vector, so the session is
    // checked once after it.
    revocations.reserve(ids.size());
    for (const QString &id : ids)
        revocations.push_back(m_accountStore->authManager(id)->revoke());
    for (QCoro::Task<> &revocation : revocations)
        co_await std::move(revocation);
    if (!self)
        co_return;
    const auto removedAll = co_await Quorvel::settle(self, m_accountStore->removeAll());
    if (!removedAll)
        co_return;
    removedAll->take();
    m_push->forgetReportedTokens();
    m_capabilityCache.clear(ids);
    m_usersByAccount.clear();
    for (SessionService *service : std::as_const(m_services))
        service->allAccountsSignedOut();
    enterSignedOutState(std::nullopt);
}

QCoro::Task<> AppSession::handleAccountDeleted(std::optional<QString> accountId)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self)
        co_return;
    // Resolved after the turn was granted: with no id given, this is the account active now, which
    // may differ from the one active at the call.
    const std::optional<QString> id
        = accountId ? accountId : (m_activeAccount ? std::optional(m_activeAccount->id) : std::nullopt);
    const std::optional<AgentAccount> account = id ? findAccount(m_accounts, *id) : std::nullopt;
    // A lone account has no successor, so the full sign-out handles it; the same path is taken
    // when no account matches.
    if (!account || m_accounts.size() < 2) {
        co_await performSignOutAll();
        co_return;
    }
    const bool wasActive = m_activeAccount && m_activeAccount->id == account->id;
    const auto unregistered = co_await Quorvel::settle(self, m_push->unregister(account->id));
    if (!unregistered)
        co_return;
    unregistered->take();
    if (wasActive) {
        const auto stopped = co_await Quorvel::settle(self, resetWorkspaceServices());
        if (!stopped)
            co_return;
        stopped->take();
    }
    // Nothing to revoke: the account no longer exists on the server.
    const auto removed = co_await Quorvel::settle(self, m_accountStore->removeAccount(account->id));
    if (!removed)
        co_return;
    if (!removed->succeeded())
        std::rethrow_exception(removed->failure());
    forgetAccountTraces(account->id);
    announceRemoval(*account, SessionService::Removal::deletedOnServer);
    if (!wasActive) {
        publishAccountState();
        co_return;
    }
    // No email is handed on, so the sign-in form is not prefilled with the address of a deleted
    // account.
    const std::optional<AgentAccount> next = co_await activateNextAccount(std::nullopt);
    if (self && next)
        setWorkspaceNotice(
            WorkspaceNotices::accountDeletedSwitchedText(workspaceLabel(*account), workspaceLabel(*next)));
}

QCoro::Task<std::optional<AgentAccount>> AppSession::activateNextAccount(std::optional<QString> prefill)
{
    const QPointer<AppSession> self(this);
    // Bounds the loop, since an account that validates but does not activate may stay in the
    // registry and be picked again. With three accounts left, the count goes from 3 to 0 in at
    // most three failed tries, and the session then ends signed out.
    qsizetype triesLeft = m_accountStore->registry().accounts().size();
    while (triesLeft > 0) {
        const std::optional<AgentAccount> candidate = m_accountStore->registry().mostRecentAccount();
        if (!candidate)
            break;
        const auto validated = co_await Quorvel::settle(self, m_accountStore->validateSession(candidate->id));
        if (!validated)
            co_return std::nullopt;
        if (!validated->succeeded()) { // the store has dropped it
            forgetAccountTraces(candidate->id);
            --triesLeft;
            continue;
        }
        const std::optional<AgentAccount> activated = co_await m_accountStore->activate(candidate->id);
        if (!self)
            co_return std::nullopt;
        if (activated) {
            activateAccount(*activated);
            co_return activated;
        }
        --triesLeft;
    }
    enterSignedOutState(prefill);
    co_return std::nullopt;
}

// Expects the store to have no usable active account left. Without a prefill the remembered login
// email is left as it is. The authenticated flag changes last, so whoever reacts to it finds the
// user and capabilities already cleared.
void AppSession::enterSignedOutState(const std::optional<QString> &prefill)
{
    if (prefill)
        m_memory->setLoginEmailPrefill(prefill->trimmed());
    publishAccountState();
    setCurrentUser(std::nullopt);
    setCapabilities(AgentCapabilities::unknown());
    setAuthenticated(false);
}

// Anything more the session comes to keep per account must be dropped here too, and in
// performSignOutAll, which clears the same three stores in bulk.
void AppSession::forgetAccountTraces(const QString &accountId)
{
    m_push->forgetReportedToken(accountId);
    m_usersByAccount.remove(accountId);
    m_capabilityCache.remove(accountId);
}

// The account is passed whole because the store no longer holds it by the time the services are
// told.
void AppSession::announceRemoval(const AgentAccount &account, SessionService::Removal removal)
{
    for (SessionService *service : std::as_const(m_services))
        service->accountRemoved(account, removal);
}

} // namespace Kestrio
