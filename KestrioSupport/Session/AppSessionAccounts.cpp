#include "Session/AppSession.h"

#include "QuorvelKit/Async/AliveAfter.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WorkspaceChoice.h"
#include "Session/AccountService.h"
#include "Session/AttachmentDownloadRegistry.h"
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
    co_return Quorvel::DeviceInfo{
        .installId = installId,
        .name = QStringLiteral("Linux"),
        .model = QSysInfo::prettyProductName(),
        // The device kind the server's sign-in and push services know.
        .platform = QStringLiteral("ios"),
        .appVersion = version.isEmpty() ? std::nullopt : std::optional<QString>(version),
    };
}

QCoro::Task<> AppSession::signIn(QString email, QString password, std::optional<QString> workspaceSlug,
                                 std::optional<QString> workspaceName, Quorvel::ServerProfile server)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    const Quorvel::DeviceInfo device = co_await clientInfo();
    if (!self)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    const AccountSessionStore::SignInResult result = co_await m_accountStore->signIn(
        email.trimmed(), password, std::move(workspaceSlug), std::move(workspaceName), std::move(server), device);
    if (!self)
        co_return;
    m_usersByAccount.insert(result.account.id, result.response.user);
    if (!co_await Quorvel::aliveAfter(self, resetWorkspaceServices()))
        co_return;
    try {
        if (const auto &old = result.replaced) {
            if (result.replacedDifferentUser) {
                // Another agent's device registration and sign-in end with that agent's own credentials.
                if (!co_await Quorvel::aliveAfter(self, m_push->unregister(old->id)))
                    co_return;
                if (!co_await Quorvel::aliveAfter(self, m_accountStore->authManager(old->id)->revoke()))
                    co_return;
            } else {
                m_push->forgetReportedToken(old->id);
            }
            if (!co_await Quorvel::aliveAfter(self, m_accountStore->discardCredentials(old->id)))
                co_return;
            m_usersByAccount.remove(old->id);
            m_capabilityCache.remove(old->id);
        }
        // Signed in at the server but not usable here: the agent is told, and the previous account runs again.
        if (co_await activateOrRunPrevious(result.account.id))
            co_return;
    } catch (...) {
        if (self)
            resumeAccountService();
        throw;
    }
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

QCoro::Task<> AppSession::performSwitch(QString accountId)
{
    if (m_activeAccount && m_activeAccount->id == accountId)
        co_return;
    const std::optional<AgentAccount> target = findAccount(m_accounts, accountId);
    if (!target)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    const QPointer<AppSession> self(this);
    setSwitchingAccountId(accountId);
    bool valid = true;
    try {
        co_await m_accountStore->validateSession(accountId);
    } catch (...) {
        valid = false;
    }
    if (!self)
        co_return;
    if (!valid) {
        // The store has dropped an account whose sign-in was refused; the old account keeps running.
        forgetAccountTraces(accountId);
        publishAccountState();
        setSwitchingAccountId(std::nullopt);
        throw WorkspaceSwitchError(WorkspaceSwitchError::Expired{*target});
    }
    if (!co_await Quorvel::aliveAfter(self, resetWorkspaceServices()))
        co_return;
    try {
        if (co_await activateOrRunPrevious(accountId)) {
            if (self)
                setSwitchingAccountId(std::nullopt);
            co_return;
        }
    } catch (...) {
        if (self)
            resumeAccountService();
        throw;
    }
    if (self)
        setSwitchingAccountId(std::nullopt);
    throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
}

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
    const std::optional<AgentAccount> again = co_await m_accountStore->activate(m_activeAccount->id);
    if (self && again)
        activateAccount(*again);
    co_return false;
}

void AppSession::activateAccount(const AgentAccount &account)
{
    publishAccountState();
    setCurrentUser(m_usersByAccount.contains(account.id) ? std::optional(m_usersByAccount.value(account.id))
                                                         : std::nullopt);
    setCapabilities(m_capabilityCache.forAccount(account.id));
    std::optional<Quorvel::WorkspaceChoice> known;
    if (account.workspaceName)
        known = Quorvel::WorkspaceChoice{account.workspaceSlug, *account.workspaceName};
    m_memory->remember(account.workspaceSlug, known, account.server);
    setAuthenticated(true);
    startAccountService(account);
    Quorvel::detach(this, [this] { return reportPushToken(); });
    Quorvel::detach(this, [this] { return refreshActiveWorkspace(); });
}

QCoro::Task<> AppSession::resetWorkspaceServices()
{
    m_downloads->cancelAll();
    if (m_accountService)
        co_await m_accountService->deactivate();
}

void AppSession::startAccountService(const AgentAccount &account)
{
    if (!m_accountService)
        return;
    // The user fetched at sign-in, else the id stored with the account: scope "mine" needs one.
    const auto user = m_usersByAccount.constFind(account.id);
    m_accountService->activate(user != m_usersByAccount.constEnd() ? std::optional(user->id) : account.userId);
}

void AppSession::resumeAccountService()
{
    if (m_activeAccount)
        startAccountService(*m_activeAccount);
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
    const std::optional<AgentAccount> account = findAccount(m_accounts, accountId);
    if (!account)
        co_return;
    if (m_accounts.size() == 1) {
        co_await performSignOutAll();
        co_return;
    }
    const bool wasActive = m_activeAccount && m_activeAccount->id == accountId;
    if (!co_await Quorvel::aliveAfter(self, m_push->unregister(accountId)))
        co_return;
    if (!co_await Quorvel::aliveAfter(self, m_accountStore->authManager(accountId)->revoke()))
        co_return;
    if (wasActive && !co_await Quorvel::aliveAfter(self, resetWorkspaceServices()))
        co_return;
    if (!co_await Quorvel::aliveAfter(self, m_accountStore->removeAccount(accountId)))
        co_return;
    forgetAccountTraces(accountId);
    removeComposerDrafts(*account);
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
    if (!co_await Quorvel::aliveAfter(self, resetWorkspaceServices()))
        co_return;
    const QStringList ids = accountIds(m_accountStore->registry().accounts());
    for (const QString &id : ids) {
        if (!co_await Quorvel::aliveAfter(self, m_push->unregister(id)))
            co_return;
    }
    // Every account's sign-in ends at its server at the same time.
    std::vector<QCoro::Task<>> revocations;
    revocations.reserve(ids.size());
    for (const QString &id : ids)
        revocations.push_back(m_accountStore->authManager(id)->revoke());
    for (QCoro::Task<> &revocation : revocations)
        co_await std::move(revocation);
    if (!self)
        co_return;
    if (!co_await Quorvel::aliveAfter(self, m_accountStore->removeAll()))
        co_return;
    m_push->forgetReportedTokens();
    m_capabilityCache.clear(ids);
    m_usersByAccount.clear();
    if (m_drafts)
        m_drafts->removeAllDrafts();
    enterSignedOutState(std::nullopt);
}

QCoro::Task<> AppSession::handleAccountDeleted(std::optional<QString> accountId)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self)
        co_return;
    const std::optional<QString> id
        = accountId ? accountId : (m_activeAccount ? std::optional(m_activeAccount->id) : std::nullopt);
    const std::optional<AgentAccount> account = id ? findAccount(m_accounts, *id) : std::nullopt;
    if (!account || m_accounts.size() < 2) {
        co_await performSignOutAll();
        co_return;
    }
    const bool wasActive = m_activeAccount && m_activeAccount->id == account->id;
    m_downloads->cancelAll();
    if (!co_await Quorvel::aliveAfter(self, m_push->unregister(account->id)))
        co_return;
    if (wasActive && !co_await Quorvel::aliveAfter(self, resetWorkspaceServices()))
        co_return;
    // Nothing to revoke: the account no longer exists on the server.
    if (!co_await Quorvel::aliveAfter(self, m_accountStore->removeAccount(account->id)))
        co_return;
    forgetAccountTraces(account->id);
    removeComposerDrafts(*account);
    if (!wasActive) {
        publishAccountState();
        co_return;
    }
    const std::optional<AgentAccount> next = co_await activateNextAccount(std::nullopt);
    if (self && next)
        setWorkspaceNotice(
            WorkspaceNotices::accountDeletedSwitchedText(workspaceLabel(*account), workspaceLabel(*next)));
}

QCoro::Task<std::optional<AgentAccount>> AppSession::activateNextAccount(std::optional<QString> prefill)
{
    const QPointer<AppSession> self(this);
    qsizetype triesLeft = m_accountStore->registry().accounts().size();
    while (triesLeft > 0) {
        const std::optional<AgentAccount> candidate = m_accountStore->registry().mostRecentAccount();
        if (!candidate)
            break;
        bool valid = true;
        try {
            co_await m_accountStore->validateSession(candidate->id);
        } catch (...) {
            valid = false; // the store has dropped it
        }
        if (!self)
            co_return std::nullopt;
        if (!valid) {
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

void AppSession::enterSignedOutState(const std::optional<QString> &prefill)
{
    if (prefill)
        m_memory->setLoginEmailPrefill(prefill->trimmed());
    publishAccountState();
    setCurrentUser(std::nullopt);
    setCapabilities(AgentCapabilities::unknown());
    setAuthenticated(false);
}

void AppSession::forgetAccountTraces(const QString &accountId)
{
    m_push->forgetReportedToken(accountId);
    m_usersByAccount.remove(accountId);
    m_capabilityCache.remove(accountId);
}

void AppSession::removeComposerDrafts(const AgentAccount &account)
{
    if (!m_drafts)
        return;
    if (const std::optional<Quorvel::ComposerDraftScope> scope = Quorvel::ComposerDraftScope::forAccount(account))
        m_drafts->removeDraftsForScope(*scope);
}

} // namespace Kestrio
