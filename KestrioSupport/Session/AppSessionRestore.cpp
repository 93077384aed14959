#include "Session/AppSession.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/AppLog.h"
#include "Session/WorkspaceMemory.h"
#include "Session/WorkspaceNotices.h"

namespace Kestrio {

using Quorvel::AccountSessionStore;
using Quorvel::AgentAccount;
using Quorvel::QuorvelError;

namespace {

// The keep-alive of the other accounts runs at most this often...
constexpr qint64 keepAliveSpacingSeconds = 43200;
// ...and renews the sign-ins that expire within this interval.
constexpr double renewalWindowSeconds = 259200;

//! Reads the account's tokens, which the keychain then keeps at hand; a failure shows at the
//! account's first request, as it would without this.
QCoro::Task<> readTokens(std::shared_ptr<Quorvel::AuthManager> manager)
{
    co_await manager->storedTokens();
}

} // namespace

// MARK: Restore, workspace refresh, keep-alive

QCoro::Task<> AppSession::restore()
{
    if (!m_restoreTask)
        m_restoreTask.emplace(restoreBody());
    // A copy: the session may go while this caller waits.
    const Quorvel::SharedTask<void> task = *m_restoreTask;
    co_await task.result();
}

void AppSession::startRestore()
{
    Quorvel::detach(this, [this] { return restore(); });
}

void AppSession::retryRestore()
{
    if (!m_accountsUnreadable || !m_restoreTask || !m_restoreTask->isFinished())
        return;
    m_restoreTask.reset();
    startRestore();
}

QCoro::Task<> AppSession::restoreBody()
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self)
        co_return;
    const AccountSessionStore::RestoreResult restored = co_await m_accountStore->restore();
    if (!self)
        co_return;
    if (restored.storageProblem)
        AppLog::general.warning(QStringLiteral("無法讀取已儲存的帳號：") + *restored.storageProblem);
    // Only an unreadable account list keeps every sign-in out; the agent is told, and may retry.
    setAccountsUnreadable(m_accountStore->isStoredRegistryUnreadable());
    publishAccountState();
    setCurrentUser(std::nullopt);
    if (restored.activeAccount) {
        // The first screen's first request finds its connection open, made while the window is.
        m_transport->preconnect(restored.activeAccount->server.apiBaseURL());
        setCapabilities(m_capabilityCache.restored(restored.activeAccount->id, m_accounts.size()));
        setAuthenticated(true);
        startAccountServices(*restored.activeAccount);
        // Read while the window is made, so that the first screen's first request need not wait
        // for the keyring.
        Quorvel::detach(
            this, [manager = m_accountStore->authManager(restored.activeAccount->id)] { return readTokens(manager); });
        // Not shown on the first screen: at start it waits until that screen has been drawn.
        m_firstScreen.detachWhenOpen(this, [this] { return refreshActiveWorkspace(); });
        Quorvel::detach(this, [this] { return refreshSignedInAccounts(); });
    } else {
        setCapabilities(m_capabilityCache.restored(std::nullopt, m_accounts.size()));
        setAuthenticated(false);
    }
    if (m_isRestoring) {
        m_isRestoring = false;
        emit isRestoringChanged();
    }
}

QCoro::Task<> AppSession::refreshActiveWorkspace()
{
    if (!m_activeAccount)
        co_return;
    const QString target = m_activeAccount->id;
    const QPointer<AppSession> self(this);
    const auto fetched = co_await Quorvel::settle(self, m_clients.workspace.fetchWorkspace());
    // A failure keeps the cached capabilities and names.
    if (!fetched || !fetched->succeeded() || !m_activeAccount || m_activeAccount->id != target)
        co_return;
    const Quorvel::WorkspaceInfo &info = fetched->value();
    const auto &workspace = info.workspace;
    if (m_activeAccount->tenantId && workspace && workspace->id && *workspace->id != *m_activeAccount->tenantId)
        co_return;
    setCapabilities(info.capabilities);
    m_capabilityCache.store(info.capabilities, target);
    if (workspace)
        m_memory->record(workspace->slug, workspace->name, m_activeAccount->server);
    co_await m_accountStore->updateAccountDetails(target, workspace);
    if (self)
        publishAccountState();
}

QCoro::Task<> AppSession::refreshSignedInAccounts()
{
    if (!m_isAuthenticated || m_isRestoring || m_accounts.size() < 2)
        co_return;
    const QDateTime now = m_now();
    if (m_lastKeepAliveAt && m_lastKeepAliveAt->secsTo(now) < keepAliveSpacingSeconds)
        co_return;
    m_lastKeepAliveAt = now;
    const QPointer<AppSession> self(this);
    const QList<AgentAccount> expired = co_await m_accountStore->refreshExpiringSessions(renewalWindowSeconds);
    if (!self)
        co_return;
    QList<AgentAccount> dropped;
    for (const AgentAccount &account : expired) {
        if (!m_activeAccount || account.id != m_activeAccount->id)
            dropped.append(account);
    }
    if (dropped.isEmpty())
        co_return;
    for (const AgentAccount &account : std::as_const(dropped)) {
        const auto removed = co_await Quorvel::settle(self, m_accountStore->removeAccount(account.id));
        if (!removed)
            co_return;
        if (!removed->succeeded())
            std::rethrow_exception(removed->failure());
        forgetAccountTraces(account.id);
    }
    publishAccountState();
    QStringList labels;
    for (const AgentAccount &account : std::as_const(dropped))
        labels.append(workspaceLabel(account));
    setWorkspaceNotice(WorkspaceNotices::signedOutInactiveText(labels.join(QStringLiteral(", "))));
}

void AppSession::appDidBecomeActive()
{
    Quorvel::detach(this, [this] { return refreshSignedInAccounts(); });
}

} // namespace Kestrio
