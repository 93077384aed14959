#pragma once

#include "QuorvelKit/Accounts/AgentAccount.h"
#include "QuorvelKit/Accounts/SavedServer.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "Workspaces/DomainRows.h"
#include "Workspaces/WorkspaceRows.h"
#include "Workspaces/WorkspaceSession.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

Q_MOC_INCLUDE("Session/AppSession.h")

namespace Kestrio {

class AppSession;

//! What Settings does with workspaces and domains: switch, sign out of one, add one or sign in
//! again to an expired one, rename and remove a connected domain. Holds the one dialog on screen
//! (confirmations, the rename prompt, failures) and how the add-workspace sheet opens. Made for each
//! showing of Settings; main thread only.
class WorkspaceListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! The session to act on; QML sets it once.
    Q_PROPERTY(Kestrio::AppSession *session READ appSession WRITE setAppSession NOTIFY sessionChanged)
    Q_PROPERTY(Kestrio::WorkspaceRows *workspaces READ workspaces CONSTANT)
    Q_PROPERTY(Kestrio::DomainRows *domains READ domains CONSTANT)
    Q_PROPERTY(bool hasDomains READ hasDomains NOTIFY domainsChanged)
    //! Rows offer "Sign Out" only while two or more workspaces are signed in.
    Q_PROPERTY(bool canSignOutOne READ canSignOutOne NOTIFY accountsChanged)
    //! A switch or a sign-out runs: every row and "Add Workspace" are off.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY accountsChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY accountsChanged)
    //! The slug under the current workspace's name; empty when it is the name.
    Q_PROPERTY(QString currentSlugLine READ currentSlugLine NOTIFY accountsChanged)
    //! The current workspace's domain; empty while the accounts are on one server.
    Q_PROPERTY(QString currentBadge READ currentBadge NOTIFY accountsChanged)
    Q_PROPERTY(bool isAddingWorkspace READ isAddingWorkspace WRITE setAddingWorkspace NOTIFY isAddingWorkspaceChanged)
    Q_PROPERTY(QString addPrefillEmail READ addPrefillEmail NOTIFY addTargetChanged)
    //! The server the add-workspace sheet starts on.
    Q_PROPERTY(QVariant addServer READ addServerValue NOTIFY addTargetChanged)
    Q_PROPERTY(QString signingOutId READ signingOutIdText NOTIFY accountsChanged)
    Q_PROPERTY(Dialog dialog READ dialog NOTIFY dialogChanged)
    //! Grows with every dialog set, so that a late close never clears a newer one.
    Q_PROPERTY(int dialogSerial READ dialogSerial NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY dialogTextChanged)
    //! Empty when the dialog has none.
    Q_PROPERTY(QString dialogMessage READ dialogMessage NOTIFY dialogTextChanged)
    Q_PROPERTY(QString renameText READ renameText WRITE setRenameText NOTIFY renameTextChanged)

public:
    enum class Dialog {
        None,
        ConfirmSignOut,
        Expired,
        RenameDomain,
        ConfirmRemoveDomain,
        DomainInUse,
        Failed,
        SignOutFailed,
    };
    Q_ENUM(Dialog)

    //! How long a closed alert takes before the sheet or the prompt that follows it comes up.
    static constexpr std::chrono::milliseconds followUpDelay{350};

    explicit WorkspaceListController(QObject *parent = nullptr);
    //! Over a session of the caller's, which must outlive the controller.
    explicit WorkspaceListController(WorkspaceSession &session, QObject *parent = nullptr);
    ~WorkspaceListController() override;

    [[nodiscard]] AppSession *appSession() const;
    void setAppSession(AppSession *session);
    [[nodiscard]] WorkspaceRows *workspaces() { return &m_workspaces; }
    [[nodiscard]] DomainRows *domains() { return &m_domains; }
    [[nodiscard]] bool hasDomains() const { return m_domains.rowCount() > 0; }
    [[nodiscard]] bool canSignOutOne() const;
    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] QString currentName() const;
    [[nodiscard]] QString currentSlugLine() const;
    [[nodiscard]] QString currentBadge() const;
    [[nodiscard]] bool isAddingWorkspace() const { return m_isAddingWorkspace; }
    void setAddingWorkspace(bool adding);
    [[nodiscard]] const QString &addPrefillEmail() const { return m_addPrefillEmail; }
    [[nodiscard]] const Quorvel::ServerProfile &addServer() const { return m_addServer; }
    [[nodiscard]] QVariant addServerValue() const { return QVariant::fromValue(m_addServer); }
    [[nodiscard]] const std::optional<QString> &signingOutId() const { return m_signingOutId; }
    [[nodiscard]] QString signingOutIdText() const { return m_signingOutId.value_or(QString()); }
    [[nodiscard]] Dialog dialog() const { return m_dialog; }
    [[nodiscard]] int dialogSerial() const { return m_dialogSerial; }
    //! The account or the domain the dialog is about.
    [[nodiscard]] const std::optional<Quorvel::AgentAccount> &dialogAccount() const { return m_dialogAccount; }
    [[nodiscard]] const std::optional<Quorvel::SavedServer> &dialogServer() const { return m_dialogServer; }
    [[nodiscard]] QString dialogTitle() const;
    [[nodiscard]] QString dialogMessage() const;
    [[nodiscard]] const QString &renameText() const { return m_renameText; }
    void setRenameText(const QString &text);
    [[nodiscard]] bool renameRejected() const { return m_renameRejected; }

    //! A row's click: switches to that workspace; the current one's click does nothing.
    Q_INVOKABLE void select(const QString &accountId);
    //! A row's "Sign Out": asks first.
    Q_INVOKABLE void requestSignOut(const QString &accountId);
    //! The confirmation's "Sign Out": signs out of the workspace it asked about. Settings closes
    //! once the active workspace is signed out of; a sign-out that fails says so and leaves it open.
    Q_INVOKABLE void signOut();
    //! "Sign In Again" of the expired alert: the add-workspace sheet for that workspace, shortly.
    Q_INVOKABLE void signInAgain();
    //! "Add Workspace": the sheet on the active account's server, with its e-mail; without an active
    //! account, on the product's server with no e-mail.
    Q_INVOKABLE void presentAddWorkspace();
    //! The add-workspace sheet signed one more workspace in: it closes, and so does Settings.
    Q_INVOKABLE void workspaceAdded();
    Q_INVOKABLE void beginRename(const QString &serverId);
    //! The rename prompt's "Save"; a name that reads as the product's server brings it back.
    Q_INVOKABLE void saveRename();
    //! "Remove": asks first, or says that a signed-in workspace still uses the domain.
    Q_INVOKABLE void requestRemove(const QString &serverId);
    //! The confirmation's "Remove"; nothing when a workspace uses the domain by now.
    Q_INVOKABLE void confirmRemove();
    //! The alert of this serial closed; a newer dialog stays.
    Q_INVOKABLE void dismissDialog(int serial);

    //! Whether a signed-in account lives on the domain.
    [[nodiscard]] static bool isInUse(const Quorvel::SavedServer &server, const QList<Quorvel::AgentAccount> &accounts);

signals:
    void sessionChanged();
    void domainsChanged();
    void accountsChanged();
    void isAddingWorkspaceChanged();
    void addTargetChanged();
    void dialogChanged();
    void dialogTextChanged();
    void renameTextChanged();
    //! A switch or an added workspace made another account active: Settings closes.
    void switched();

private:
    void attach(WorkspaceSession *session);
    void refreshAccounts();
    void refreshDomains();
    [[nodiscard]] std::optional<Quorvel::AgentAccount> account(const QString &accountId) const;
    [[nodiscard]] std::optional<Quorvel::SavedServer> savedServer(const QString &serverId) const;
    [[nodiscard]] QString workspaceLabel(const Quorvel::AgentAccount &account) const;
    //! Runs the step once the dialog that leads to it has gone (`followUpDelay` later); a newer
    //! step replaces one still waiting.
    void followUp(std::function<void()> step);
    void showDialog(Dialog dialog, std::optional<Quorvel::AgentAccount> account = std::nullopt,
                    std::optional<Quorvel::SavedServer> server = std::nullopt);
    void setSigningOutId(const std::optional<QString> &id);
    [[nodiscard]] QCoro::Task<> runSwitch(QString accountId);
    [[nodiscard]] QCoro::Task<> runSignOut(Quorvel::AgentAccount target, bool wasActive);

    QPointer<AppSession> m_appSession;
    //! The session QML gave, seen as the list sees it.
    std::unique_ptr<WorkspaceSession> m_ownSession;
    WorkspaceSession *m_session = nullptr;
    WorkspaceRows m_workspaces;
    DomainRows m_domains;
    QMetaObject::Connection m_sessionConnection;
    QMetaObject::Connection m_serversConnection;
    bool m_isAddingWorkspace = false;
    QString m_addPrefillEmail;
    Quorvel::ServerProfile m_addServer = Quorvel::ServerProfile::product();
    std::optional<QString> m_signingOutId;
    Dialog m_dialog = Dialog::None;
    int m_dialogSerial = 0;
    std::optional<Quorvel::AgentAccount> m_dialogAccount;
    std::optional<Quorvel::SavedServer> m_dialogServer;
    QTimer m_followUpTimer;
    std::function<void()> m_followUp;
    QString m_renameText;
    bool m_renameRejected = false;
};

} // namespace Kestrio
