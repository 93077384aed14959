/*
 * Keeps the signed-in workspace accounts of the program: restores them at start, signs in,
 * switches, signs out, and hands over to another account when one expires or is deleted. These
 * changes first take a Transition, so they run one after another. Each works on the account store,
 * and publishAccountState then copies the store's registry into the session's own fields and emits
 * the signals. Until that call the fields still show the former state, which reactivatePrevious
 * relies on. Coroutines hold a QPointer to the session and test it after waiting, because the
 * session may be destroyed while they are suspended.
 */
#include "Shell/AppSession.h"

#include "Accounts/KeychainAccountVault.h"
#include "Accounts/SecretServiceKeychain.h"
#include "Accounts/WorkspaceChoice.h"
#include "Async/Detach.h"
#include "Networking/AIConsentStore.h"
#include "Networking/AccountBoundAuthSource.h"
#include "Networking/AuthManager.h"
#include "Networking/QuorvelError.h"
#include "Networking/URLSessionTransport.h"
#include "Shell/AttachmentDownloadRegistry.h"
#include "Shell/PushCoordinator.h"
#include "Shell/ServerLibrary.h"
#include "Shell/SharedForQml.h"
#include "Shell/WorkspaceMemory.h"
#include "Shell/WorkspaceNotices.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlEngine>
#include <QSettings>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <utility>
#include <vector>

namespace Kestrio {

using Quorvel::AccountRegistry;
using Quorvel::AccountSessionStore;
using Quorvel::AgentAccount;
using Quorvel::AgentCapabilities;
using Quorvel::APIClient;
using Quorvel::QuorvelError;

namespace {

// The keep-alive of the other accounts runs at most this often...
constexpr qint64 keepAliveSpacingSeconds = 43200;
// ...and renews the sign-ins that expire within this interval.
constexpr double renewalWindowSeconds = 259200;

// Not owned. The destructor clears it when it still points at the session being destroyed, so
// create() cannot hand QML a dangling pointer.
AppSession *qmlInstance = nullptr;

// Returns a copy, so the result stays usable after the list is replaced or the account is removed
// during a later co_await.
std::optional<AgentAccount> findAccount(const QList<AgentAccount> &accounts, const QString &id)
{
    for (const AgentAccount &account : accounts) {
        if (account.id == id)
            return account;
    }
    return std::nullopt;
}

QStringList accountIds(const QList<AgentAccount> &accounts)
{
    QStringList ids;
    ids.reserve(accounts.size());
    for (const AgentAccount &account : accounts)
        ids.append(account.id);
    return ids;
}

// A free coroutine instead of a coroutine lambda: the QPointer is copied into the coroutine frame,
// whereas a lambda's captures would live in the closure and could be gone when the coroutine
// resumes.
QCoro::Task<bool> routeThrough(QPointer<AppSession> session, QString tenantId, std::optional<QString> serverHost)
{
    if (!session)
        co_return false;
    co_return co_await session->routeToWorkspace(std::move(tenantId), std::move(serverHost));
}

} // namespace

const char *WorkspaceSwitchError::what() const noexcept
{
    return is<Expired>() ? "WorkspaceSwitchError.expired" : "WorkspaceSwitchError.unavailable";
}

// Holds the lock for one account change and the session's count of pending changes. The destructor
// body runs before the members are destroyed, so the count falls before the guard goes.
class AppSession::Transition {
public:
    Transition(Quorvel::AsyncLock::Guard guard, AppSession *session) : m_guard(std::move(guard)), m_session(session) { }
    // Leaves the source without a session, so that only the final owner lowers the count when
    // beginTransition's result is moved out to its caller.
    Transition(Transition &&other) noexcept
        : m_guard(std::move(other.m_guard)), m_session(std::exchange(other.m_session, nullptr))
    {
    }
    Transition &operator=(Transition &&) = delete;
    Transition(const Transition &) = delete;
    Transition &operator=(const Transition &) = delete;
    ~Transition()
    {
        // The pointer is null after a move, or when the session was destroyed meanwhile; neither
        // case has a count to lower.
        if (m_session)
            m_session->endTransition();
    }

private:
    Quorvel::AsyncLock::Guard m_guard;
    QPointer<AppSession> m_session;
};

AppSession::Dependencies AppSession::defaultDependencies()
{
    // Function-local statics, so that repeated calls share one network manager and one settings
    // object. The session takes references to both and does not delete them.
    static auto *network = new QNetworkAccessManager(); // lives as long as the process
    static auto *settings = new QSettings();
    // One keychain serves both the account vault and the install id store.
    auto keychain = std::make_shared<SecretServiceKeychain>();
    return {
        .transport = std::make_shared<Quorvel::URLSessionTransport>(*network),
        .vault = std::make_shared<KeychainAccountVault>(keychain),
        .installIds = std::make_shared<InstallIdStore>(keychain),
        .settings = settings,
        .push = &PushCoordinator::shared(),
        // Made before the session's account store, so that stored accounts find their custom servers.
        .servers = &ServerLibrary::shared(),
        .memory = &WorkspaceMemory::shared(),
        .downloads = &AttachmentDownloadRegistry::shared(),
        .aiConsent = Quorvel::AIConsentStore::shared(),
        .now = [] { return QDateTime::currentDateTimeUtc(); },
        .makeId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); },
    };
}

void AppSession::setQmlInstance(AppSession *session)
{
    qmlInstance = session;
}

AppSession *AppSession::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(qmlInstance, "AppSession::create", "the program sets the session before loading QML");
    return sharedForQml(*qmlInstance);
}

// Members are initialised in the order of their declaration, whatever the order here. The
// transport, consent store and clock are moved out of the dependencies and then read back as
// members, so m_transport, m_aiConsent and m_now must be declared before m_accountStore and
// m_client, and m_accountStore before m_client.
AppSession::AppSession(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_push(dependencies.push), m_servers(dependencies.servers), m_memory(dependencies.memory),
      m_downloads(dependencies.downloads), m_transport(std::move(dependencies.transport)),
      m_installIds(std::move(dependencies.installIds)), m_aiConsent(std::move(dependencies.aiConsent)),
      m_now(std::move(dependencies.now)),
      m_accountStore(AccountSessionStore::create(
          std::move(dependencies.vault),
          [transport = m_transport](std::shared_ptr<Quorvel::TokenStore> store, const QUrl &apiBaseURL) {
              return Quorvel::AuthManager::create(transport, std::move(store), apiBaseURL);
          },
          m_now, std::move(dependencies.makeId))),
      m_client(m_transport, m_accountStore->router(), std::nullopt, m_aiConsent), m_workspaceAPI(m_client),
      m_capabilityCache(*dependencies.settings)
{
    // The push coordinator keeps these callbacks and may outlive the session. The account list
    // therefore goes through a QPointer and yields an empty list once the session is gone, while
    // the other two callbacks share ownership of what they use.
    m_push->configure(
        [installIds = m_installIds] { return installIds->installId(); },
        [self = QPointer<AppSession>(this)] { return self ? accountIds(self->m_accounts) : QStringList(); },
        [transport = m_transport, router = m_accountStore->router(), consent = m_aiConsent](const QString &accountId) {
            // Bound to one account id, so push calls can be made for an account that is not the
            // active one, as when an inactive account signs out.
            return Quorvel::PushAPI(APIClient(transport,
                                              std::make_shared<Quorvel::AccountBoundAuthSource>(router, accountId),
                                              std::nullopt, consent));
        });
    m_push->setWorkspaceRouter([self = QPointer<AppSession>(this)](QString tenantId, std::optional<QString> host) {
        return routeThrough(self, std::move(tenantId), std::move(host));
    });
}

AppSession::~AppSession()
{
    if (qmlInstance == this)
        qmlInstance = nullptr;
}

void AppSession::clearWorkspaceNotice(const QString &)
{
    setWorkspaceNotice(std::nullopt);
}

// Gives a client tied to the given account, unlike m_client, which goes through the store's
// router. verifySession needs this to test one account whichever is active.
APIClient AppSession::clientFor(const QString &accountId) const
{
    return {m_transport, std::make_shared<Quorvel::AccountBoundAuthSource>(m_accountStore->router(), accountId),
            std::nullopt, m_aiConsent};
}

bool AppSession::spansMultipleServers() const
{
    // first() must not be called on an empty list.
    if (m_accounts.isEmpty())
        return false;
    const QString first = m_accounts.first().server.id();
    // Compares the others with the first, which is enough: servers A, A, B give true, and A, A or
    // a single account give false.
    return std::any_of(m_accounts.cbegin(), m_accounts.cend(),
                       [&first](const AgentAccount &account) { return account.server.id() != first; });
}

// Adds the server's name when the accounts are on different servers, or when this account's server
// is not Kestrio's own, even if it is the only account. The answer depends on the published
// m_accounts, so the same account can get another label after an account is added or removed.
QString AppSession::workspaceLabel(const AgentAccount &account) const
{
    if (spansMultipleServers() || !account.server.isKestrio())
        return ServerTexts::workspaceOnServerText(account.workspaceDisplayName(),
                                                  m_servers->displayName(account.server));
    return account.workspaceDisplayName();
}

// MARK: Account changes, one at a time

QCoro::Task<AppSession::Transition> AppSession::beginTransition()
{
    // Raised before waiting for the lock, so the count includes changes still in the queue as well
    // as the one running.
    ++m_pendingTransitions;
    const QPointer<AppSession> self(this);
    Quorvel::AsyncLock::Guard guard = co_await m_transitions.lock();
    // If the session went while waiting, the Transition is returned with a null session. Callers
    // must test their own QPointer before touching members.
    co_return Transition(std::move(guard), self.data());
}

// Counterpart of the increment in beginTransition, called from the destructor of Transition.
void AppSession::endTransition()
{
    --m_pendingTransitions;
}

// MARK: Restore, workspace refresh, keep-alive

QCoro::Task<> AppSession::restore()
{
    // The first caller starts the restore and later ones join the same task. The task stays stored
    // after it finishes, so a late call does not read the vault again.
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

QCoro::Task<> AppSession::restoreBody()
{
    const QPointer<AppSession> self(this);
    // Restoring holds a Transition too, so a sign-in or switch requested during start-up waits
    // until the stored accounts are published.
    const Transition transition = co_await beginTransition();
    if (!self)
        co_return;
    const AccountSessionStore::RestoreResult restored = co_await m_accountStore->restore();
    if (!self)
        co_return;
    // A storage problem is logged and does not stop the restore: whatever accounts the store did
    // return are still published.
    if (restored.storageProblem)
        qWarning("[Kestrio] 無法讀取已儲存的帳號：%s", qUtf8Printable(*restored.storageProblem));
    publishAccountState();
    // User records arrive with a sign-in response and are held in memory, so none is known yet for
    // a restored account.
    setCurrentUser(std::nullopt);
    if (restored.activeAccount) {
        setCapabilities(m_capabilityCache.restored(restored.activeAccount->id, m_accounts.size()));
        setAuthenticated(true);
        // Detached, so that the restore does not wait for the network; the cached capabilities are
        // used until the reply comes.
        Quorvel::detach(this, [this] { return refreshActiveWorkspace(); });
        Quorvel::detach(this, [this] { return refreshSignedInAccounts(); });
    } else {
        setCapabilities(m_capabilityCache.restored(std::nullopt, m_accounts.size()));
        setAuthenticated(false);
    }
    // Cleared last: whoever reacts to the signal finds the accounts, capabilities and
    // authentication state already set.
    m_isRestoring = false;
    emit isRestoringChanged();
}

QCoro::Task<> AppSession::refreshActiveWorkspace()
{
    if (!m_activeAccount)
        co_return;
    // Remembers which account the request was for, because the active one may change before the
    // reply arrives.
    const QString target = m_activeAccount->id;
    const QPointer<AppSession> self(this);
    std::optional<Quorvel::WorkspaceInfo> info;
    try {
        info = co_await m_workspaceAPI.fetchWorkspace();
    } catch (...) {
        co_return; // the cached capabilities and names stay
    }
    // A reply for an account that is no longer active is dropped; otherwise one workspace's
    // capabilities would be shown for another.
    if (!self || !m_activeAccount || m_activeAccount->id != target)
        co_return;
    const auto &workspace = info->workspace;
    // Also drops a reply from the wrong workspace: with tenant "t1" on the account, a reply for
    // "t2" is ignored. If either id is missing there is nothing to compare and the reply is
    // accepted.
    if (m_activeAccount->tenantId && workspace && workspace->id && *workspace->id != *m_activeAccount->tenantId)
        co_return;
    setCapabilities(info->capabilities);
    // Stored under the account's id, so that activateAccount has something to show at once on the
    // next switch to it.
    m_capabilityCache.store(info->capabilities, target);
    if (workspace)
        m_memory->record(workspace->slug, workspace->name, m_activeAccount->server);
    // The reply can change the stored names, so the registry is updated first and then published.
    co_await m_accountStore->updateAccountDetails(target, workspace);
    if (self)
        publishAccountState();
}

QCoro::Task<> AppSession::refreshSignedInAccounts()
{
    // This serves the accounts that are not active, so with fewer than two there is nothing to do.
    if (!m_isAuthenticated || m_isRestoring || m_accounts.size() < 2)
        co_return;
    const QDateTime now = m_now();
    // With the last run at 08:00, a call at 19:00 is 39600 seconds later and returns, while one at
    // 20:00 reaches 43200 and runs.
    if (m_lastKeepAliveAt && m_lastKeepAliveAt->secsTo(now) < keepAliveSpacingSeconds)
        co_return;
    // Set before the first wait, so a second call during a running renewal returns at the spacing
    // check.
    m_lastKeepAliveAt = now;
    const QPointer<AppSession> self(this);
    const QList<AgentAccount> expired = co_await m_accountStore->refreshExpiringSessions(renewalWindowSeconds);
    if (!self)
        co_return;
    QList<AgentAccount> dropped;
    for (const AgentAccount &account : expired) {
        // The active account is left alone even if it is among the expired ones; handing over from
        // it is the work of verifySession and handOverExpired. The active account is read after
        // the wait, so a switch made meanwhile counts.
        if (!m_activeAccount || account.id != m_activeAccount->id)
            dropped.append(account);
    }
    if (dropped.isEmpty())
        co_return;
    for (const AgentAccount &account : std::as_const(dropped)) {
        co_await m_accountStore->removeAccount(account.id);
        if (!self)
            co_return;
        forgetAccountTraces(account.id);
    }
    // Published before the labels are made, so whether a label names the server depends on the
    // accounts that remain.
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

// MARK: Sign-in

QCoro::Task<Quorvel::DeviceInfo> AppSession::clientInfo()
{
    const QString installId = co_await m_installIds->installId();
    // An unset application version is an empty string, and is sent as absent instead of as empty
    // text.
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

// The arguments are taken by value because they must survive in the coroutine frame while it is
// suspended; references to the caller's strings could dangle.
QCoro::Task<> AppSession::signIn(QString email, QString password, std::optional<QString> workspaceSlug,
                                 std::optional<QString> workspaceName, Quorvel::ServerProfile server)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    // Before the server has been asked, a vanished session is reported as a failure. After the
    // sign-in has succeeded, the later checks just return.
    if (!self)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    const Quorvel::DeviceInfo device = co_await clientInfo();
    if (!self)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    const AccountSessionStore::SignInResult result = co_await m_accountStore->signIn(
        email.trimmed(), password, std::move(workspaceSlug), std::move(workspaceName), std::move(server), device);
    if (!self)
        co_return;
    // Must come before activateAccount, which looks up the current user in this map.
    m_usersByAccount.insert(result.account.id, result.response.user);
    resetWorkspaceServices();
    // The new sign-in may take the place of an earlier account. That account's credentials are
    // discarded only at the end, since unregistering and revoking still use them.
    if (const auto &old = result.replaced) {
        if (result.replacedDifferentUser) {
            // Another agent's device registration and sign-in end with that agent's own credentials.
            co_await m_push->unregister(old->id);
            if (!self)
                co_return;
            co_await m_accountStore->authManager(old->id)->revoke();
            if (!self)
                co_return;
        } else {
            // The same agent signed in again, so neither the registration nor the old sign-in is
            // ended at the server. Only the note of the reported token goes.
            m_push->forgetReportedToken(old->id);
        }
        co_await m_accountStore->discardCredentials(old->id);
        if (!self)
            co_return;
        m_usersByAccount.remove(old->id);
        m_capabilityCache.remove(old->id);
    }
    // An empty result means the store could not make the account usable.
    const std::optional<AgentAccount> activated = co_await m_accountStore->activate(result.account.id);
    if (!self)
        co_return;
    if (activated) {
        activateAccount(*activated);
        co_return;
    }
    // Signed in at the server but not usable here: the agent is told, and the previous account runs again.
    co_await reactivatePrevious();
    throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
}

// MARK: Switching

QCoro::Task<> AppSession::switchWorkspace(QString accountId)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    // performSwitch takes no Transition itself; it expects the caller to hold one, as here.
    co_await performSwitch(std::move(accountId));
}

QCoro::Task<> AppSession::performSwitch(QString accountId)
{
    // Tested after the lock is held, so a second request for the same workspace, queued behind the
    // first, ends here without work.
    if (m_activeAccount && m_activeAccount->id == accountId)
        co_return;
    // Kept as a copy: the store may drop the account during validation, and the Expired error
    // still has to carry it.
    const std::optional<AgentAccount> target = findAccount(m_accounts, accountId);
    if (!target)
        throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
    const QPointer<AppSession> self(this);
    // Marks the switch as running. It is cleared below after success, after a refused sign-in and
    // after a failed activation.
    setSwitchingAccountId(accountId);
    bool valid = true;
    try {
        // Validation comes before anything is torn down, so a refused sign-in leaves the running
        // workspace and its downloads as they were.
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
        // Carries the whole account, so that routeToWorkspace can still name the workspace in its
        // notice.
        throw WorkspaceSwitchError(WorkspaceSwitchError::Expired{*target});
    }
    // Downloads belong to the workspace being left and must stop before the store activates
    // another account.
    resetWorkspaceServices();
    const std::optional<AgentAccount> activated = co_await m_accountStore->activate(accountId);
    if (!self)
        co_return;
    if (activated) {
        activateAccount(*activated);
        setSwitchingAccountId(std::nullopt);
        co_return;
    }
    co_await reactivatePrevious();
    if (self)
        setSwitchingAccountId(std::nullopt);
    throw WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{});
}

QCoro::Task<> AppSession::reactivatePrevious()
{
    if (!m_activeAccount)
        co_return;
    const QPointer<AppSession> self(this);
    // m_activeAccount still names the old account here, because nothing has been published since
    // the failed activation began.
    const std::optional<AgentAccount> again = co_await m_accountStore->activate(m_activeAccount->id);
    if (self && again)
        activateAccount(*again);
}

// Brings the published state in line with an account the store has just activated. Callers must
// have activated it first, since publishAccountState reads the store's registry.
void AppSession::activateAccount(const AgentAccount &account)
{
    publishAccountState();
    // Empty for an account restored from storage and not signed in again during this run.
    setCurrentUser(m_usersByAccount.contains(account.id) ? std::optional(m_usersByAccount.value(account.id))
                                                         : std::nullopt);
    setCapabilities(m_capabilityCache.forAccount(account.id));
    std::optional<Quorvel::WorkspaceChoice> known;
    // Without a known name, only the slug and the server are remembered.
    if (account.workspaceName)
        known = Quorvel::WorkspaceChoice{account.workspaceSlug, *account.workspaceName};
    m_memory->remember(account.workspaceSlug, known, account.server);
    setAuthenticated(true);
    // Both tasks are detached: they need the network, and the Transition held by the caller should
    // not wait for them.
    Quorvel::detach(this, [this] { return reportPushToken(); });
    Quorvel::detach(this, [this] { return refreshActiveWorkspace(); });
}

void AppSession::resetWorkspaceServices()
{
    m_downloads->cancelAll();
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
    // Looked up after the wait, since an earlier change in the queue may already have removed the
    // account; then there is nothing to do.
    const std::optional<AgentAccount> account = findAccount(m_accounts, accountId);
    if (!account)
        co_return;
    // With a single account there is none to switch to. performSignOutAll is called directly
    // because this coroutine already holds the Transition that signOutAll would ask for.
    if (m_accounts.size() == 1) {
        co_await performSignOutAll();
        co_return;
    }
    const bool wasActive = m_activeAccount && m_activeAccount->id == accountId;
    // The order matters: unregistering needs a working sign-in, revoking ends it, and only then
    // does the store drop the credentials.
    co_await m_push->unregister(accountId);
    if (!self)
        co_return;
    co_await m_accountStore->authManager(accountId)->revoke();
    if (!self)
        co_return;
    if (wasActive)
        resetWorkspaceServices();
    co_await m_accountStore->removeAccount(accountId);
    if (!self)
        co_return;
    forgetAccountTraces(accountId);
    // activateNextAccount publishes the new state itself. If A signs out and B is usable, B
    // becomes active; if B is refused as well, the login screen gets A's e-mail as its prefill.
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
    resetWorkspaceServices();
    // Copied before removeAll empties the registry, because the capability cache is cleared by
    // these ids at the end.
    const QStringList ids = accountIds(m_accountStore->registry().accounts());
    for (const QString &id : ids) {
        // Done for the whole list before the first revocation, while the sign-ins still work.
        co_await m_push->unregister(id);
        if (!self)
            co_return;
    }
    // Every account's sign-in ends at its server at the same time.
    std::vector<QCoro::Task<>> revocations;
    // A QCoro task starts running when it is created, so filling the vector starts all the
    // revocations and the loop below only waits for them to end.
    revocations.reserve(ids.size());
    for (const QString &id : ids)
        revocations.push_back(m_accountStore->authManager(id)->revoke());
    for (QCoro::Task<> &revocation : revocations)
        co_await std::move(revocation);
    // Tested after the loop and not inside it, so the remaining revocations are still awaited when
    // the session goes.
    if (!self)
        co_return;
    co_await m_accountStore->removeAll();
    if (!self)
        co_return;
    m_push->forgetReportedTokens();
    m_capabilityCache.clear(ids);
    m_usersByAccount.clear();
    enterSignedOutState(std::nullopt);
}

QCoro::Task<> AppSession::handleAccountDeleted(std::optional<QString> accountId)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    if (!self)
        co_return;
    // Without an id, the deletion concerns the active account.
    const std::optional<QString> id
        = accountId ? accountId : (m_activeAccount ? std::optional(m_activeAccount->id) : std::nullopt);
    const std::optional<AgentAccount> account = id ? findAccount(m_accounts, *id) : std::nullopt;
    if (!account || m_accounts.size() < 2) {
        co_await performSignOutAll();
        co_return;
    }
    const bool wasActive = m_activeAccount && m_activeAccount->id == account->id;
    m_downloads->cancelAll();
    co_await m_push->unregister(account->id);
    if (!self)
        co_return;
    if (wasActive)
        resetWorkspaceServices();
    // Nothing to revoke: the account no longer exists on the server.
    co_await m_accountStore->removeAccount(account->id);
    if (!self)
        co_return;
    forgetAccountTraces(account->id);
    if (!wasActive) {
        publishAccountState();
        co_return;
    }
    // No prefill here: the e-mail of a deleted account is of no use for signing in again.
    const std::optional<AgentAccount> next = co_await activateNextAccount(std::nullopt);
    // The notice speaks of a switch, so it is shown only if another account took over. The deleted
    // account's label comes from the copy made earlier.
    if (self && next)
        setWorkspaceNotice(
            WorkspaceNotices::accountDeletedSwitchedText(workspaceLabel(*account), workspaceLabel(*next)));
}

// Tries the remaining accounts, most recent first, until one validates and activates. Returns it,
// or enters the signed-out state and returns nothing. The caller must hold a Transition and have
// removed the former account from the store.
QCoro::Task<std::optional<AgentAccount>> AppSession::activateNextAccount(std::optional<QString> prefill)
{
    const QPointer<AppSession> self(this);
    // Limits the loop even if the store keeps offering the same account after a failed activation.
    // With two accounts left, a refused first one lowers this to 1, and a failed second one to 0,
    // which ends in the signed-out state.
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

// Publishes what the registry holds but removes nothing from the store. An empty prefill argument
// leaves the remembered e-mail unchanged.
void AppSession::enterSignedOutState(const std::optional<QString> &prefill)
{
    if (prefill)
        m_memory->setLoginEmailPrefill(prefill->trimmed());
    publishAccountState();
    setCurrentUser(std::nullopt);
    setCapabilities(AgentCapabilities::unknown());
    setAuthenticated(false);
}

// Drops what the session keeps about an account outside the store. It emits no signals, so callers
// must publish afterwards, directly or through activateNextAccount.
void AppSession::forgetAccountTraces(const QString &accountId)
{
    m_push->forgetReportedToken(accountId);
    m_usersByAccount.remove(accountId);
    m_capabilityCache.remove(accountId);
}

// MARK: Session checks

void AppSession::handleAPIError(const std::exception_ptr &error)
{
    try {
        // Rethrowing is how the type of a stored exception is found. The pointer must not be null:
        // rethrowing a null one is undefined behaviour.
        std::rethrow_exception(error);
    } catch (const QuorvelError &quorvelError) {
        if (!quorvelError.isAuthenticationFailure())
            return;
    } catch (...) {
        return; // feature errors are not unwrapped; cancellations and the rest say nothing of the sign-in
    }
    // One check runs at a time, so five requests failing together start a single one. During an
    // account change, a failure may stem from the change itself and is ignored.
    if (isTransitioning() || m_isVerifyingSession || !m_activeAccount)
        return;
    m_isVerifyingSession = true;
    // The account is copied now, because the active one may differ by the time the check runs.
    Quorvel::detach(this, [this, account = *m_activeAccount] { return verifySession(account); });
}

QCoro::Task<> AppSession::verifySession(AgentAccount account)
{
    const QPointer<AppSession> self(this);
    bool ended = false;
    // Without stored tokens there is nothing to probe with, and the sign-in counts as ended.
    const bool hasTokens = co_await m_accountStore->authManager(account.id)->hasStoredTokens();
    if (!self)
        co_return;
    if (!hasTokens) {
        ended = true;
    } else {
        // Probes for this account even if another became active meanwhile.
        const Quorvel::WorkspaceAPI probe(clientFor(account.id));
        try {
            co_await probe.fetchWorkspace();
        } catch (const QuorvelError &error) {
            // Only a refused sign-in ends the account. Any other server error leaves it signed in.
            ended = error.isAuthenticationFailure();
        } catch (...) {
            // Cannot tell: the account stays.
        }
    }
    if (!self)
        co_return;
    // Tested again because the probe took time: the agent may have switched, or a change may be
    // waiting that decides the account's fate.
    if (ended && m_activeAccount && m_activeAccount->id == account.id && !isTransitioning())
        co_await handOverExpired(account);
    // Cleared only after the hand-over, so failures reported during it do not start another check.
    if (self)
        m_isVerifyingSession = false;
}

QCoro::Task<> AppSession::handOverExpired(AgentAccount account)
{
    const QPointer<AppSession> self(this);
    const Transition transition = co_await beginTransition();
    // Waiting for the Transition may have let another change through, so the account must still be
    // the active one.
    if (!self || !m_activeAccount || m_activeAccount->id != account.id)
        co_return;
    co_await m_push->unregister(account.id);
    if (!self)
        co_return;
    resetWorkspaceServices();
    // The drafts stay, and nothing is revoked: the server has already ended the sign-in.
    co_await m_accountStore->removeAccount(account.id);
    if (!self)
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
    // A notification can arrive before the stored accounts are loaded. Joining the restore avoids
    // turning it away as not signed in.
    if (m_isRestoring) {
        co_await restore();
        if (!self)
            co_return false;
    }
    if (!m_isAuthenticated)
        co_return false;
    const AccountRegistry registry(m_accounts, m_activeAccount ? std::optional(m_activeAccount->id) : std::nullopt);
    const AccountRegistry::PushRoute route = registry.pushRoute(tenantId, serverHost);
    // The right workspace is already active, so the caller can go on without a switch.
    if (route.kind == AccountRegistry::PushRoute::Kind::stay)
        co_return true;
    if (route.kind == AccountRegistry::PushRoute::Kind::unroutable || !route.account)
        co_return false;
    std::optional<AgentAccount> expired;
    try {
        // Takes a Transition of its own, so this must not be awaited by code that already holds
        // one.
        co_await switchWorkspace(route.account->id);
        co_return true;
    } catch (const WorkspaceSwitchError &error) {
        // Only an expired sign-in gets a notice. Other failures are told to the caller through the
        // false result alone.
        if (const auto *expiredCase = error.as<WorkspaceSwitchError::Expired>())
            expired = expiredCase->account;
    } catch (...) {
    }
    if (self && expired)
        setWorkspaceNotice(WorkspaceNotices::workspaceExpiredText(workspaceLabel(*expired)));
    co_return false;
}

// MARK: Published state

void AppSession::publishAccountState()
{
    const AccountRegistry &registry = m_accountStore->registry();
    m_accounts = registry.accounts();
    emit accountsChanged();
    const std::optional<AgentAccount> active = registry.account(registry.activeAccountId());
    // activeAccountChanged is emitted only on a real difference, unlike accountsChanged and
    // accountChanged, which are emitted on each call.
    if (active != m_activeAccount) {
        m_activeAccount = active;
        emit activeAccountChanged();
    }
    if (active)
        m_account = AgentIdentity{.name = active->name, .email = active->email, .workspace = active->workspaceSlug};
    else
        m_account.reset();
    emit accountChanged();
}

void AppSession::setAuthenticated(bool authenticated)
{
    // Like the setters below, assigns before emitting, so handlers read the new value, and stays
    // silent when nothing changed.
    if (m_isAuthenticated != authenticated) {
        m_isAuthenticated = authenticated;
        emit isAuthenticatedChanged();
    }
}

void AppSession::setCurrentUser(const std::optional<Quorvel::AgentUser> &user)
{
    if (m_currentUser != user) {
        m_currentUser = user;
        emit currentUserChanged();
    }
}

void AppSession::setCapabilities(const AgentCapabilities &capabilities)
{
    if (m_capabilities != capabilities) {
        m_capabilities = capabilities;
        emit capabilitiesChanged();
    }
}

void AppSession::setSwitchingAccountId(const std::optional<QString> &id)
{
    if (m_switchingAccountId != id) {
        m_switchingAccountId = id;
        emit switchingAccountIdChanged();
    }
}

void AppSession::setWorkspaceNotice(const std::optional<QString> &notice)
{
    // Setting the same text again emits nothing; a repeated notice is announced anew only if it
    // was cleared in between.
    if (m_workspaceNotice != notice) {
        m_workspaceNotice = notice;
        emit workspaceNoticeChanged();
    }
}

} // namespace Kestrio
