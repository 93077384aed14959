/*
 * Decides what a refused request means for the active account's sign-in, and brings a
 * notification's workspace to the front. handleAPIError starts verifySession, which weighs the
 * stored tokens and a probe of the server, then leaves the account alone, tells the services it is
 * confirmed, or passes it to handOverExpired. routeToWorkspace lets a running restore finish and
 * then follows the account registry's route. The session may go during any wait, so each coroutine
 * checks its QPointer or an empty settle result before touching members again.
 */
#include "Session/AppSession.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/Settle.h"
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
    // Set here rather than in the coroutine, which starts later: of five requests refused
    // together, the first sets the flag and the other four return above. The account is captured
    // by value, so the check concerns the one active now.
    m_isVerifyingSession = true;
    Quorvel::detach(this, [this, account = *m_activeAccount] { return verifySession(account); });
}

QCoro::Task<> AppSession::verifySession(AgentAccount account)
{
    const QPointer<AppSession> self(this);
    const Quorvel::AuthManager::StoredTokens tokens = co_await m_accountStore->authManager(account.id)->storedTokens();
    if (!self)
        co_return;
    if (tokens == Quorvel::AuthManager::StoredTokens::unreadable) {
        // The keyring is not answering: that says nothing of the sign-in, so nothing changes.
        m_isVerifyingSession = false;
        co_return;
    }
    // These defaults are the answer for absent tokens: nothing is left to probe with, so the
    // sign-in counts as ended without a request.
    bool ended = true;
    bool confirmed = false;
    if (tokens != Quorvel::AuthManager::StoredTokens::absent) {
        // Probes for this account even if another became active meanwhile.
        const Quorvel::WorkspaceAPI probe(clientFor(account.id));
        const auto probed = co_await Quorvel::settle(self, probe.fetchWorkspace());
        if (!probed)
            co_return;
        confirmed = probed->succeeded();
        // Any other failure cannot tell: the account stays.
        const auto error = Quorvel::errorAs<QuorvelError>(probed->failure());
        ended = error && error->isAuthenticationFailure();
    }
    // The agent may have switched, or begun to, during the probe. Then neither branch runs and the
    // result is dropped.
    const bool stillActive = m_activeAccount && m_activeAccount->id == account.id && !isTransitioning();
    if (ended && stillActive) {
        co_await handOverExpired(account);
    } else if (confirmed && stillActive) {
        // What stopped on the refusal (the realtime connection) runs again.
        for (SessionService *service : std::as_const(m_services))
            service->signInConfirmed();
    }
    if (self)
        m_isVerifyingSession = false;
}

QCoro::Task<> AppSession::handOverExpired(AgentAccount account)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    // Another change may have finished while this one waited for its turn, so the account is
    // compared again before anything is torn down.
    if (!self || !m_activeAccount || m_activeAccount->id != account.id)
        co_return;
    const auto unregistered = co_await Quorvel::settle(self, m_push->unregister(account.id));
    if (!unregistered)
        co_return;
    unregistered->take();
    const auto stopped = co_await Quorvel::settle(self, resetWorkspaceServices());
    if (!stopped)
        co_return;
    stopped->take();
    // The drafts stay, and nothing is revoked: the server has already ended the sign-in.
    const auto removed = co_await Quorvel::settle(self, m_accountStore->removeAccount(account.id));
    if (!removed)
        co_return;
    // Thrown on before the traces go or another account is activated: both happen only once the
    // store has let this account go.
    if (!removed->succeeded())
        std::rethrow_exception(removed->failure());
    forgetAccountTraces(account.id);
    // The parameter is the coroutine's own copy, so its email and label outlast the removal.
    // Without a next account there is no switch to announce.
    const std::optional<AgentAccount> next = co_await activateNextAccount(account.email);
    if (self && next)
        setWorkspaceNotice(WorkspaceNotices::expiredSwitchedText(workspaceLabel(account), workspaceLabel(*next)));
}

// MARK: Notification routing

QCoro::Task<bool> AppSession::routeToWorkspace(QString tenantId, std::optional<QString> serverHost)
{
    const QPointer<AppSession> self(this);
    // Joins the restore already under way, as restore() shares one task. Without the wait, the
    // sign-in state read below would be the one from before it.
    if (m_isRestoring) {
        const auto restored = co_await Quorvel::settle(self, restore());
        if (!restored)
            co_return false;
        restored->take();
    }
    if (!m_isAuthenticated)
        co_return false;
    const AccountRegistry registry(m_accounts, m_activeAccount ? std::optional(m_activeAccount->id) : std::nullopt);
    const AccountRegistry::PushRoute route = registry.pushRoute(tenantId, serverHost);
    if (route.kind == AccountRegistry::PushRoute::Kind::stay)
        co_return true;
    if (route.kind == AccountRegistry::PushRoute::Kind::unroutable || !route.account)
        co_return false;
    const auto switched = co_await Quorvel::settle(self, switchWorkspace(route.account->id));
    if (!switched)
        co_return false;
    if (switched->succeeded())
        co_return true;
    // Only an expired sign-in is explained to the agent; other failures just return false.
    const auto error = Quorvel::errorAs<WorkspaceSwitchError>(switched->failure());
    if (const auto *expired = error ? error->as<WorkspaceSwitchError::Expired>() : nullptr)
        setWorkspaceNotice(WorkspaceNotices::workspaceExpiredText(workspaceLabel(expired->account)));
    co_return false;
}

} // namespace Kestrio
