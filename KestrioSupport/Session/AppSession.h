#pragma once

#include "QuorvelKit/Accounts/AccountAPI.h"
#include "QuorvelKit/Accounts/AccountSessionStore.h"
#include "QuorvelKit/Accounts/AgentAccount.h"
#include "QuorvelKit/Accounts/AgentCapabilities.h"
#include "QuorvelKit/Accounts/PushAPI.h"
#include "QuorvelKit/Async/AsyncLock.h"
#include "QuorvelKit/Async/SharedTask.h"
#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/AgentUser.h"
#include "QuorvelKit/Networking/CaseValue.h"
#include "QuorvelKit/Networking/DeviceInfo.h"
#include "QuorvelKit/Networking/HTTPTransport.h"
#include "Session/AgentIdentity.h"
#include "Session/CapabilityCache.h"
#include "Session/FirstScreenGate.h"
#include "Session/InstallIdStore.h"
#include "Session/SessionClients.h"
#include "Session/SessionService.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

class QJSEngine;
class QQmlEngine;
class QSettings;

namespace Kestrio {

class PushCoordinator;
class ServerLibrary;
class WorkspaceMemory;

//! Why a switch to another workspace failed. Screens word it themselves.
struct WorkspaceSwitchErrorCases {
    //! The target's sign-in is no longer accepted; the account has left the session.
    struct Expired {
        Quorvel::AgentAccount account;
        bool operator==(const Expired &) const = default;
    };
    //! The target is not signed in, or could not be made active.
    struct Unavailable : Quorvel::NoPayload { };
    using Case = std::variant<Expired, Unavailable>;
};

class WorkspaceSwitchError final : public std::exception,
                                   public WorkspaceSwitchErrorCases,
                                   public Quorvel::CaseValue<WorkspaceSwitchErrorCases::Case> {
public:
    explicit WorkspaceSwitchError(Case value) : CaseValue(std::move(value)) { }
    [[nodiscard]] const char *what() const noexcept override;
};

//! The app's session and composition root: the signed-in accounts and the active one, the one
//! authenticated API client that every screen's requests go through, and every change of the
//! active account (restore, sign-in, switch, sign-out, removal, expiry hand-over). Such changes run
//! one at a time, in the order they were asked for, so the account shown, the account requests act
//! for and the services running never disagree. Main thread only.
class AppSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isRestoring READ isRestoring NOTIFY isRestoringChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    //! Empty when no account is active; the inbox is rebuilt when it changes.
    Q_PROPERTY(QString activeAccountId READ activeAccountId NOTIFY activeAccountChanged)
    Q_PROPERTY(QString activeWorkspaceName READ activeWorkspaceName NOTIFY activeAccountChanged)
    Q_PROPERTY(QString switchingAccountId READ switchingAccountIdText NOTIFY switchingAccountIdChanged)
    //! Why the stored accounts could not be read, for the sign-in screen; empty when they were.
    Q_PROPERTY(QString storageProblem READ storageProblem NOTIFY storageProblemChanged)
    //! Empty when there is none; the notice alert clears it.
    Q_PROPERTY(
        QString workspaceNotice READ workspaceNoticeText WRITE clearWorkspaceNotice NOTIFY workspaceNoticeChanged)
    //! Whether a notice waits, an empty one included.
    Q_PROPERTY(bool hasWorkspaceNotice READ hasWorkspaceNotice NOTIFY workspaceNoticeChanged)
    //! What holds back the work the first screen does not show.
    Q_PROPERTY(Kestrio::FirstScreenGate *firstScreen READ firstScreenForQml CONSTANT)

public:
    using Clock = std::function<QDateTime()>;

    //! What the session is built over; `defaultDependencies` gives the program's own.
    struct Dependencies {
        std::shared_ptr<Quorvel::HTTPTransport> transport;
        std::shared_ptr<Quorvel::AccountVault> vault;
        std::shared_ptr<InstallIdStore> installIds;
        //! Where capabilities are cached; must outlive the session.
        QSettings *settings = nullptr;
        PushCoordinator *push = nullptr;
        ServerLibrary *servers = nullptr;
        WorkspaceMemory *memory = nullptr;
        std::shared_ptr<const Quorvel::AIConsentChecking> aiConsent;
        Clock now;
        //! A new account id.
        std::function<QString()> makeId;
    };

    //! The HTTPS transport, the Secret Service, the application's settings and the shared stores;
    //! the feature stores join the session afterwards (`addService`).
    [[nodiscard]] static Dependencies defaultDependencies();

    //! The session QML sees; set once by the program before its QML loads.
    static void setQmlInstance(AppSession *session);
    [[nodiscard]] static AppSession *create(QQmlEngine *, QJSEngine *);

    //! Builds the services; touches neither the network nor the stored accounts (see `restore`).
    explicit AppSession(Dependencies dependencies, QObject *parent = nullptr);
    ~AppSession() override;

    [[nodiscard]] bool isRestoring() const { return m_isRestoring; }
    [[nodiscard]] bool isAuthenticated() const { return m_isAuthenticated; }
    [[nodiscard]] QString storageProblem() const;
    [[nodiscard]] const std::optional<Quorvel::AgentUser> &currentUser() const { return m_currentUser; }
    [[nodiscard]] const std::optional<AgentIdentity> &account() const { return m_account; }
    [[nodiscard]] const QList<Quorvel::AgentAccount> &accounts() const { return m_accounts; }
    [[nodiscard]] const std::optional<Quorvel::AgentAccount> &activeAccount() const { return m_activeAccount; }
    [[nodiscard]] QString activeAccountId() const { return m_activeAccount ? m_activeAccount->id : QString(); }
    [[nodiscard]] QString activeWorkspaceName() const
    {
        return m_activeAccount ? m_activeAccount->workspaceDisplayName() : QString();
    }
    [[nodiscard]] const std::optional<QString> &switchingAccountId() const { return m_switchingAccountId; }
    [[nodiscard]] QString switchingAccountIdText() const { return m_switchingAccountId.value_or(QString()); }
    [[nodiscard]] const std::optional<QString> &workspaceNotice() const { return m_workspaceNotice; }
    [[nodiscard]] QString workspaceNoticeText() const { return m_workspaceNotice.value_or(QString()); }
    [[nodiscard]] bool hasWorkspaceNotice() const { return m_workspaceNotice.has_value(); }
    //! The notice alert's dismissal: any written value clears the notice.
    void clearWorkspaceNotice(const QString & = {});
    //! Publishes a notice for the alert over the inbox; an empty text is a notice all the same.
    void setWorkspaceNotice(const std::optional<QString> &notice);
    [[nodiscard]] const Quorvel::AgentCapabilities &capabilities() const { return m_capabilities; }
    //! Whether an account change is running or waiting.
    [[nodiscard]] bool isTransitioning() const { return m_pendingTransitions > 0; }

    [[nodiscard]] const std::shared_ptr<Quorvel::AccountSessionStore> &accountStore() const { return m_accountStore; }
    [[nodiscard]] const std::shared_ptr<Quorvel::HTTPTransport> &transport() const { return m_transport; }
    //! The client every screen's requests go through: it acts for the active account.
    [[nodiscard]] const Quorvel::APIClient &client() const { return m_clients.client; }
    //! Every API client of the session; each acts for the active account.
    [[nodiscard]] const SessionClients &clients() const { return m_clients; }
    //! Where the conversation of a tapped notification waits for the inbox.
    [[nodiscard]] PushCoordinator &push() const { return *m_push; }
    //! Holds back the work the window's first screen does not show; open unless the program closed it.
    [[nodiscard]] FirstScreenGate &firstScreen() { return m_firstScreen; }
    [[nodiscard]] FirstScreenGate *firstScreenForQml() { return &m_firstScreen; }
    //! A client that acts for this account whether or not it is active.
    [[nodiscard]] Quorvel::APIClient clientFor(const QString &accountId) const;
    //! The account-deletion API of this account, whether or not it is active: a deletion acts for
    //! the account it began with, not for whichever is active when a request goes out.
    [[nodiscard]] Quorvel::AccountAPI accountAPI(const QString &accountId) const;

    //! The connected domains the accounts' servers are named from.
    [[nodiscard]] ServerLibrary &servers() const { return *m_servers; }
    //! The workspaces remembered on each server.
    [[nodiscard]] WorkspaceMemory &memory() const { return *m_memory; }

    //! True when the signed-in accounts are on more than one server.
    [[nodiscard]] bool spansMultipleServers() const;
    [[nodiscard]] static bool spansMultipleServers(const QList<Quorvel::AgentAccount> &accounts);
    //! The account's workspace, with its domain in parentheses when the accounts span several
    //! servers or the account is not on the product's own server.
    [[nodiscard]] QString workspaceLabel(const Quorvel::AgentAccount &account) const;
    [[nodiscard]] static QString workspaceLabel(const Quorvel::AgentAccount &account,
                                                const QList<Quorvel::AgentAccount> &accounts,
                                                const ServerLibrary &servers);

    //! Reads the stored accounts, once per session; later and concurrent calls wait for that run.
    [[nodiscard]] QCoro::Task<> restore();
    //! `restore` from the next turn of the event loop, for the root view.
    Q_INVOKABLE void startRestore();
    //! Reads the stored accounts again after a storage problem, once the first read has ended;
    //! a retry already running is joined.
    Q_INVOKABLE void retryRestore();
    //! Fetches the active workspace's facts and capabilities; a failure changes nothing.
    [[nodiscard]] QCoro::Task<> refreshActiveWorkspace();
    //! Renews the sign-ins of the other accounts that expire soon (at most every 12 hours) and
    //! drops, with a notice, those that cannot be renewed.
    [[nodiscard]] QCoro::Task<> refreshSignedInAccounts();

    //! Signs in and makes the account active. Throws the sign-in's error unchanged, with nothing
    //! changed; throws WorkspaceSwitchError (unavailable) when the new account could not be made
    //! active, with the previous account active again.
    [[nodiscard]] QCoro::Task<> signIn(QString email, QString password, std::optional<QString> workspaceSlug,
                                       std::optional<QString> workspaceName, Quorvel::ServerProfile server);
    //! Makes another signed-in account active; throws WorkspaceSwitchError.
    [[nodiscard]] QCoro::Task<> switchWorkspace(QString accountId);
    //! Signs out of one account; of everything when it is the only one.
    [[nodiscard]] QCoro::Task<> signOut(QString accountId);
    [[nodiscard]] QCoro::Task<> signOutAll();
    //! Follows up an account the server deleted (the active one when none is named).
    [[nodiscard]] QCoro::Task<> handleAccountDeleted(std::optional<QString> accountId);
    //! Makes the account of a notification's workspace active; false when none can be.
    [[nodiscard]] QCoro::Task<bool> routeToWorkspace(QString tenantId, std::optional<QString> serverHost);

    //! Every failed request of a screen ends here: a refused sign-in of the active account starts
    //! one check of it, which hands over to another account when the sign-in really ended.
    void handleAPIError(const std::exception_ptr &error);

    //! The program came to the front: the other accounts' sign-ins are kept alive.
    void appDidBecomeActive();

    //! Joins a service to the session's account changes, after those joined before it; a service
    //! that goes before the session leaves first (`removeService`).
    void addService(SessionService *service);
    void removeService(SessionService *service);
    //! The first joined service of the type; none when no such service joined.
    template<typename Service>
    [[nodiscard]] Service *findService() const
    {
        for (SessionService *joined : m_services) {
            if (auto *typed = dynamic_cast<Service *>(joined))
                return typed;
        }
        return nullptr;
    }
    //! The joined service of the type, for the screens of a program that joins it at start.
    template<typename Service>
    [[nodiscard]] Service &service() const
    {
        Service *found = findService<Service>();
        Q_ASSERT_X(found, "AppSession::service", "the program joins its feature stores to the session");
        return *found;
    }

    //! The device as a sign-in describes it.
    [[nodiscard]] QCoro::Task<Quorvel::DeviceInfo> clientInfo();

signals:
    void isRestoringChanged();
    void isAuthenticatedChanged();
    void storageProblemChanged();
    void currentUserChanged();
    void accountChanged();
    void accountsChanged();
    void activeAccountChanged();
    void switchingAccountIdChanged();
    void workspaceNoticeChanged();
    void capabilitiesChanged();

private:
    //! Holds the place of one account change; the next one starts when it goes.
    class Transition {
    public:
        Transition(Quorvel::AsyncLock::Guard guard, AppSession *session) : m_guard(std::move(guard)), m_session(session)
        {
        }
        Transition(Transition &&other) noexcept
            : m_guard(std::move(other.m_guard)), m_session(std::exchange(other.m_session, nullptr))
        {
        }
        Transition &operator=(Transition &&) = delete;
        Transition(const Transition &) = delete;
        Transition &operator=(const Transition &) = delete;
        ~Transition()
        {
            if (m_session)
                m_session->endTransition();
        }

    private:
        Quorvel::AsyncLock::Guard m_guard;
        QPointer<AppSession> m_session;
    };

    [[nodiscard]] static std::optional<Quorvel::AgentAccount> findAccount(const QList<Quorvel::AgentAccount> &accounts,
                                                                          const QString &id);
    [[nodiscard]] static QStringList accountIds(const QList<Quorvel::AgentAccount> &accounts);

    [[nodiscard]] QCoro::Task<Transition> beginTransition();
    void endTransition();

    [[nodiscard]] QCoro::Task<> restoreBody();
    [[nodiscard]] QCoro::Task<> performSwitch(QString accountId);
    [[nodiscard]] QCoro::Task<> performSignOutAll();
    [[nodiscard]] QCoro::Task<> verifySession(Quorvel::AgentAccount account);
    [[nodiscard]] QCoro::Task<> handOverExpired(Quorvel::AgentAccount account);

    //! The store's accounts and active account, published; the active one only when it changed.
    void publishAccountState();
    //! Makes the account the store has just activated the session's current one.
    void activateAccount(const Quorvel::AgentAccount &account);
    //! Makes the account active; when the store cannot, the account active before runs again where
    //! it can. False in that case; true when activated, or when the session went away meanwhile.
    [[nodiscard]] QCoro::Task<bool> activateOrRunPrevious(QString accountId);
    //! The most recently used account that still signs in, else the signed-out state.
    [[nodiscard]] QCoro::Task<std::optional<Quorvel::AgentAccount>> activateNextAccount(std::optional<QString> prefill);
    void enterSignedOutState(const std::optional<QString> &prefill);
    //! Stops what ran for the account that stops being active, and waits until it has stopped.
    [[nodiscard]] QCoro::Task<> resetWorkspaceServices();
    //! Starts the services for the account that has just become active.
    void startAccountServices(const Quorvel::AgentAccount &account);
    //! After a change failed past `resetWorkspaceServices`: the account still active runs again.
    void resumeAccountServices();
    [[nodiscard]] QCoro::Task<> reportPushToken();
    //! Forgets what the session kept of an account that left.
    void forgetAccountTraces(const QString &accountId);
    //! Tells every service that the account was signed out of or deleted on the server.
    void announceRemoval(const Quorvel::AgentAccount &account, SessionService::Removal removal);

    void setAuthenticated(bool authenticated);
    void setAccountsUnreadable(bool unreadable);
    void setCurrentUser(const std::optional<Quorvel::AgentUser> &user);
    void setCapabilities(const Quorvel::AgentCapabilities &capabilities);
    void setSwitchingAccountId(const std::optional<QString> &id);

    // Published state.
    bool m_isRestoring = true;
    bool m_isAuthenticated = false;
    //! The stored account list could not be read: nobody can sign in.
    bool m_accountsUnreadable = false;
    std::optional<Quorvel::AgentUser> m_currentUser;
    std::optional<AgentIdentity> m_account;
    QList<Quorvel::AgentAccount> m_accounts;
    std::optional<Quorvel::AgentAccount> m_activeAccount;
    std::optional<QString> m_switchingAccountId;
    std::optional<QString> m_workspaceNotice;
    Quorvel::AgentCapabilities m_capabilities = Quorvel::AgentCapabilities::unknown();

    // Services, fixed after construction.
    FirstScreenGate m_firstScreen;
    PushCoordinator *m_push;
    ServerLibrary *m_servers;
    WorkspaceMemory *m_memory;
    //! In the order they joined.
    QList<SessionService *> m_services;
    std::shared_ptr<Quorvel::HTTPTransport> m_transport;
    std::shared_ptr<InstallIdStore> m_installIds;
    std::shared_ptr<const Quorvel::AIConsentChecking> m_aiConsent;
    Clock m_now;
    std::shared_ptr<Quorvel::AccountSessionStore> m_accountStore;
    SessionClients m_clients;
    CapabilityCache m_capabilityCache;

    QHash<QString, Quorvel::AgentUser> m_usersByAccount;
    std::optional<Quorvel::SharedTask<void>> m_restoreTask;
    Quorvel::AsyncLock m_transitions;
    int m_pendingTransitions = 0;
    bool m_isVerifyingSession = false;
    std::optional<QDateTime> m_lastKeepAliveAt;
};

} // namespace Kestrio
