#include "Session/AppSession.h"

#include "QuorvelKit/Async/AliveAfter.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/PushCoordinator.h"
#include "Session/WorkspaceNotices.h"

namespace Kestrio {

using Quorvel::AccountRegistry;
using Quorvel::AgentAccount;
using Quorvel::QuorvelError;

// MARK: Session checks

void AppSession::handleAPIError(const std::exception_ptr &error)
{
    // Feature errors are not unwrapped; cancellations and the rest say nothing of the sign-in.
    const auto quorvelError = Quorvel::errorAs<QuorvelError>(error);
    if (!quorvelError || !quorvelError->isAuthenticationFailure())
        return;
    if (isTransitioning() || m_isVerifyingSession || !m_activeAccount)
        return;
    m_isVerifyingSession = true;
    Quorvel::detach(this, [this, account = *m_activeAccount] { return verifySession(account); });
}

QCoro::Task<> AppSession::verifySession(AgentAccount account)
{
    const QPointer<AppSession> self(this);
    bool ended = false;
    const Quorvel::AuthManager::StoredTokens tokens = co_await m_accountStore->authManager(account.id)->storedTokens();
    if (!self)
        co_return;
    if (tokens == Quorvel::AuthManager::StoredTokens::unreadable) {
        // The keyring is not answering: that says nothing of the sign-in, so nothing changes.
        m_isVerifyingSession = false;
        co_return;
    }
    if (tokens == Quorvel::AuthManager::StoredTokens::absent) {
        ended = true;
    } else {
        // Probes for this account even if another became active meanwhile.
        const Quorvel::WorkspaceAPI probe(clientFor(account.id));
        try {
            co_await probe.fetchWorkspace();
        } catch (const QuorvelError &error) {
            ended = error.isAuthenticationFailure();
        } catch (...) {
            // Cannot tell: the account stays.
        }
    }
    if (!self)
        co_return;
    if (ended && m_activeAccount && m_activeAccount->id == account.id && !isTransitioning())
        co_await handOverExpired(account);
    if (self)
        m_isVerifyingSession = false;
}

QCoro::Task<> AppSession::handOverExpired(AgentAccount account)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self || !m_activeAccount || m_activeAccount->id != account.id)
        co_return;
    if (!co_await Quorvel::aliveAfter(self, m_push->unregister(account.id)))
        co_return;
    if (!co_await Quorvel::aliveAfter(self, resetWorkspaceServices()))
        co_return;
    // The drafts stay, and nothing is revoked: the server has already ended the sign-in.
    if (!co_await Quorvel::aliveAfter(self, m_accountStore->removeAccount(account.id)))
        co_return;
    forgetAccountTraces(account.id);
    const std::optional<AgentAccount> next = co_await activateNextAccount(account.email);
    if (self && next)
        setWorkspaceNotice(WorkspaceNotices::expiredSwitchedText(workspaceLabel(account), workspaceLabel(*next)));
}

// MARK: Notification routing

QCoro::Task<bool> AppSession::routeToWorkspace(QString tenantId, std::optional<QString> serverHost)
{
    const QPointer<AppSession> self(this);
    if (m_isRestoring) {
        if (!co_await Quorvel::aliveAfter(self, restore()))
            co_return false;
    }
    if (!m_isAuthenticated)
        co_return false;
    const AccountRegistry registry(m_accounts, m_activeAccount ? std::optional(m_activeAccount->id) : std::nullopt);
    const AccountRegistry::PushRoute route = registry.pushRoute(tenantId, serverHost);
    if (route.kind == AccountRegistry::PushRoute::Kind::stay)
        co_return true;
    if (route.kind == AccountRegistry::PushRoute::Kind::unroutable || !route.account)
        co_return false;
    std::optional<AgentAccount> expired;
    try {
        co_await switchWorkspace(route.account->id);
        co_return true;
    } catch (const WorkspaceSwitchError &error) {
        if (const auto *expiredCase = error.as<WorkspaceSwitchError::Expired>())
            expired = expiredCase->account;
    } catch (...) {
    }
    if (self && expired)
        setWorkspaceNotice(WorkspaceNotices::workspaceExpiredText(workspaceLabel(*expired)));
    co_return false;
}

} // namespace Kestrio
