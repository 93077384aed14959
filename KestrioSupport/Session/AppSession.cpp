/*
 * Builds the session from its dependencies and publishes account state to QML bindings and
 * registered services. The account store's registry is the source: `publishAccountState` copies it
 * into the members, then signals and calls the services. The constructor also hands the push
 * coordinator callbacks for install id, account ids, per-account clients and workspace routing.
 * Account changes queue on one async lock through `beginTransition`. The program has to call
 * `setQmlInstance` before QML asks `create` for the session.
 */
#include "Session/AppSession.h"

#include "Controls/LanguageChange.h"
#include "Controls/SharedForQml.h"
#include "QuorvelKit/Networking/AIConsentStore.h"
#include "QuorvelKit/Networking/AccountBoundAuthSource.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Session/CachingKeychain.h"
#include "Session/KeychainAccountVault.h"
#include "Session/PushCoordinator.h"
#include "Session/SecretServiceKeychain.h"
#include "Session/ServerLibrary.h"
#include "Session/UserFacingMessage.h"
#include "Session/WorkspaceMemory.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QSettings>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace Kestrio {

using Quorvel::AccountRegistry;
using Quorvel::AccountSessionStore;
using Quorvel::AgentAccount;
using Quorvel::AgentCapabilities;
using Quorvel::APIClient;
using Quorvel::QuorvelError;

namespace {

AppSession *qmlInstance = nullptr;

// A free coroutine with by-value parameters: the pointer and the strings live in its own frame
// across the wait, independent of the lambda that called it. Answers false when the session is
// already gone.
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

// Returns a copy, so the result stays valid when the list is replaced; nothing when no account has
// the id.
std::optional<AgentAccount> AppSession::findAccount(const QList<AgentAccount> &accounts, const QString &id)
{
    for (const AgentAccount &account : accounts) {
        if (account.id == id)
            return account;
    }
    return std::nullopt;
}

QStringList AppSession::accountIds(const QList<AgentAccount> &accounts)
{
    QStringList ids;
    ids.reserve(accounts.size());
    for (const AgentAccount &account : accounts)
        ids.append(account.id);
    return ids;
}

AppSession::Dependencies AppSession::defaultDependencies()
{
    static auto *network = new QNetworkAccessManager(); // lives as long as the process
    static auto *settings = new QSettings();
    // The vault and the install ids share this one caching keychain, so both work through the same
    // cache.
    auto keychain = std::make_shared<CachingKeychain>(std::make_shared<SecretServiceKeychain>());
    return {
        .transport = std::make_shared<Quorvel::URLSessionTransport>(*network),
        .vault = std::make_shared<KeychainAccountVault>(keychain),
        .installIds = std::make_shared<InstallIdStore>(keychain),
        .settings = settings,
        .push = &PushCoordinator::shared(),
        // Made before the session's account store, so that stored accounts find their custom servers.
        .servers = &ServerLibrary::shared(),
        .memory = &WorkspaceMemory::shared(),
        .aiConsent = Quorvel::AIConsentStore::shared(),
        .now = [] { return QDateTime::currentDateTimeUtc(); },
        .makeId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); },
    };
}

// Keeps a plain pointer without taking ownership; the session's destructor clears it.
void AppSession::setQmlInstance(AppSession *session)
{
    qmlInstance = session;
}

AppSession *AppSession::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(qmlInstance, "AppSession::create", "the program sets the session before loading QML");
    return sharedForQml(*qmlInstance);
}

// Members initialise in the order the class declares them, not in the order written here.
// `m_transport` and `m_now` have to be declared before `m_accountStore`, which reads them, and
// `m_transport`, `m_accountStore` and `m_aiConsent` before `m_clients`.
AppSession::AppSession(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_push(dependencies.push), m_servers(dependencies.servers), m_memory(dependencies.memory),
      m_transport(std::move(dependencies.transport)), m_installIds(std::move(dependencies.installIds)),
      m_aiConsent(std::move(dependencies.aiConsent)), m_now(std::move(dependencies.now)),
      m_accountStore(AccountSessionStore::create(
          std::move(dependencies.vault),
          [transport = m_transport](std::shared_ptr<Quorvel::TokenStore> store, const QUrl &apiBaseURL) {
              return Quorvel::AuthManager::create(transport, std::move(store), apiBaseURL);
          },
          m_now, std::move(dependencies.makeId))),
      m_clients(APIClient(m_transport, m_accountStore->router(), std::nullopt, m_aiConsent)),
      m_capabilityCache(*dependencies.settings)
{
    // The coordinator is not owned and may outlive the session, so these callbacks hold shared
    // pointers or a guarded pointer, never a bare `this`. Once the session is gone the account
    // list is simply empty.
    m_push->configure(
        [installIds = m_installIds] { return installIds->installId(); },
        [self = QPointer<AppSession>(this)] { return self ? accountIds(self->m_accounts) : QStringList(); },
        [transport = m_transport, router = m_accountStore->router(), consent = m_aiConsent](const QString &accountId) {
            // Bound to the account asked for, whereas `m_clients` goes through the router
            // directly.
            return Quorvel::PushAPI(APIClient(transport,
                                              std::make_shared<Quorvel::AccountBoundAuthSource>(router, accountId),
                                              std::nullopt, consent));
        });
    m_push->setWorkspaceRouter([self = QPointer<AppSession>(this)](QString tenantId, std::optional<QString> host) {
        return routeThrough(self, std::move(tenantId), std::move(host));
    });
    // `storageProblem` builds its text on each call, so bindings have to read it again after a
    // language change.
    LanguageChange::notify(this, &AppSession::storageProblemChanged);
}

AppSession::~AppSession()
{
    // Only the registered session clears the pointer; destroying another one leaves it in place.
    if (qmlInstance == this)
        qmlInstance = nullptr;
}

void AppSession::clearWorkspaceNotice(const QString &)
{
    setWorkspaceNotice(std::nullopt);
}

APIClient AppSession::clientFor(const QString &accountId) const
{
    return {m_transport, std::make_shared<Quorvel::AccountBoundAuthSource>(m_accountStore->router(), accountId),
            std::nullopt, m_aiConsent};
}

Quorvel::AccountAPI AppSession::accountAPI(const QString &accountId) const
{
    return {m_transport, std::make_shared<Quorvel::AccountBoundAuthSource>(m_accountStore->router(), accountId)};
}

bool AppSession::spansMultipleServers() const
{
    return spansMultipleServers(m_accounts);
}

// Comparing with the first server is enough: servers A, A, B give true at the third account, A, A
// give false. The empty list returns early because `first()` needs an element.
bool AppSession::spansMultipleServers(const QList<AgentAccount> &accounts)
{
    if (accounts.isEmpty())
        return false;
    const QString first = accounts.first().server.id();
    return std::any_of(accounts.cbegin(), accounts.cend(),
                       [&first](const AgentAccount &account) { return account.server.id() != first; });
}

QString AppSession::workspaceLabel(const AgentAccount &account) const
{
    return workspaceLabel(account, m_accounts, *m_servers);
}

QString AppSession::workspaceLabel(const AgentAccount &account, const QList<AgentAccount> &accounts,
                                   const ServerLibrary &servers)
{
    // One account on Kestrio's own server shows its workspace name alone. Add an account on
    // another server and both labels name their server; a lone account on a custom server names it
    // too.
    if (spansMultipleServers(accounts) || !account.server.isKestrio())
        return ServerTexts::workspaceOnServerText(account.workspaceDisplayName(), servers.displayName(account.server));
    return account.workspaceDisplayName();
}

// Services are kept as plain pointers, each at most once, so one removal is enough. A service has
// to be removed before it is destroyed, since `publishAccountState` calls through every pointer.
void AppSession::addService(SessionService *service)
{
    if (!m_services.contains(service))
        m_services.append(service);
}

void AppSession::removeService(SessionService *service)
{
    m_services.removeOne(service);
}

// MARK: Account changes, one at a time

QCoro::Task<AppSession::Transition> AppSession::beginTransition()
{
    // Counted before waiting for the lock, so queued changes count too: one running and one
    // waiting make 2.
    ++m_pendingTransitions;
    const QPointer<AppSession> self(this);
    Quorvel::AsyncLock::Guard guard = co_await m_transitions.lock();
    // The guard moves into the transition, which keeps the lock held after this coroutine ends.
    // The session pointer is null if the session went away during the wait.
    co_return Transition(std::move(guard), self.data());
}

void AppSession::endTransition()
{
    // Takes back one increment from `beginTransition`, so it must run exactly once for each.
    --m_pendingTransitions;
}

// MARK: Published state

void AppSession::publishAccountState()
{
    // The order shows to listeners: during `accountsChanged` the active account is still the
    // previous one, and `m_account` is refreshed only after the services were called.
    const AccountRegistry &registry = m_accountStore->registry();
    m_accounts = registry.accounts();
    emit accountsChanged();
    const std::optional<AgentAccount> active = registry.account(registry.activeAccountId());
    // Compares the account values, not the ids alone, so changed details of the same account can
    // signal as well.
    if (active != m_activeAccount) {
        m_activeAccount = active;
        emit activeAccountChanged();
    }
    // Services are called on each publish, even when the active account is unchanged, so they must
    // accept repeats. They must not add or remove services during the call, because the loop walks
    // the live list.
    for (SessionService *service : std::as_const(m_services))
        service->activeAccountChanged(active);
    if (active)
        m_account = AgentIdentity{.name = active->name, .email = active->email, .workspace = active->workspaceSlug};
    else
        m_account.reset();
    emit accountChanged();
}

void AppSession::setAuthenticated(bool authenticated)
{
    // As in the setters below, the member is assigned before the signal, so handlers read the new
    // value, and an equal value emits nothing.
    if (m_isAuthenticated != authenticated) {
        m_isAuthenticated = authenticated;
        emit isAuthenticatedChanged();
    }
}

QString AppSession::storageProblem() const
{
    return m_accountsUnreadable ? storedAccountsUnreadableText() : QString();
}

void AppSession::setAccountsUnreadable(bool unreadable)
{
    if (m_accountsUnreadable != unreadable) {
        m_accountsUnreadable = unreadable;
        emit storageProblemChanged();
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
    // Clearing a notice that is already absent compares equal and stays silent.
    if (m_workspaceNotice != notice) {
        m_workspaceNotice = notice;
        emit workspaceNoticeChanged();
    }
}

} // namespace Kestrio
