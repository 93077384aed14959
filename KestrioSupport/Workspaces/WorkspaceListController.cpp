/*
 * Keeps the lists of workspaces and domains in step with a session and runs the actions on them:
 * switch, sign out, add, rename and remove. attach() connects to the session, whose signals make
 * the refresh methods build the rows again. Switching and signing out run as detached coroutines
 * that end in switched(), in a dialog or, when cancelled, in silence. One dialog is held at a
 * time, and showDialog() sets its kind, account, server and serial together. What has to open
 * after a dialog has closed goes through followUp().
 */
#include "Workspaces/WorkspaceListController.h"

#include "Controls/LanguageChange.h"
#include "QuorvelKit/Accounts/ServerName.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppSession.h"
#include "Session/ServerLibrary.h"
#include "Session/WorkspaceMemory.h"
#include "Session/WorkspaceNotices.h"
#include "Workspaces/AppSessionWorkspaces.h"

#include <QTimer>

#include <algorithm>
#include <utility>

using Quorvel::AgentAccount;
using Quorvel::SavedServer;
using Quorvel::ServerProfile;

namespace Kestrio {

WorkspaceListController::WorkspaceListController(QObject *parent) : QObject(parent)
{
    m_followUpTimer.setSingleShot(true);
    m_followUpTimer.setInterval(followUpDelay);
    connect(&m_followUpTimer, &QTimer::timeout, this, [this] {
        // The stored step is taken out before it runs, so a step that calls followUp() itself does
        // not have its new step wiped afterwards.
        if (const std::function<void()> step = std::exchange(m_followUp, nullptr))
            step();
    });
    // A new dialog brings its own texts; the presentation rebuilds the alert only for a new dialog.
    connect(this, &WorkspaceListController::dialogChanged, this, &WorkspaceListController::dialogTextChanged);
    // A language change alters the words of an open dialog but not the dialog, so dialogChanged
    // and the serial stay out of it.
    LanguageChange::notify(this, &WorkspaceListController::dialogTextChanged);
}

WorkspaceListController::WorkspaceListController(WorkspaceSession &session, QObject *parent)
    : WorkspaceListController(parent)
{
    attach(&session);
}

void WorkspaceListController::followUp(std::function<void()> step)
{
    // There is room for one step: a second call before the timer fires replaces the first and
    // starts the delay again.
    m_followUp = std::move(step);
    m_followUpTimer.start();
}

WorkspaceListController::~WorkspaceListController() = default;

AppSession *WorkspaceListController::appSession() const
{
    return m_appSession;
}

void WorkspaceListController::setAppSession(AppSession *session)
{
    if (session == m_appSession)
        return;
    m_appSession = session;
    // The order matters: the new adapter is attached first, and the old one is destroyed only by
    // the move below, when m_session no longer points at it. A null session attaches nothing and
    // empties both lists.
    auto own = session ? std::make_unique<AppSessionWorkspaces>(*session) : nullptr;
    attach(own.get());
    m_ownSession = std::move(own);
    emit sessionChanged();
}

void WorkspaceListController::attach(WorkspaceSession *session)
{
    // Both connections are cut by handle before the new ones are made, so the session being
    // replaced no longer triggers a refresh.
    QObject::disconnect(m_sessionConnection);
    QObject::disconnect(m_serversConnection);
    m_session = session;
    if (session) {
        m_sessionConnection
            = connect(session, &WorkspaceSession::changed, this, &WorkspaceListController::refreshAccounts);
        m_serversConnection = connect(&session->servers(), &ServerLibrary::serversChanged, this, [this] {
            refreshDomains();
            // The badges and the dialog titles name domains.
            refreshAccounts();
        });
    }
    // This runs without a session too, which is what clears the rows of the one before.
    refreshDomains();
    refreshAccounts();
}

void WorkspaceListController::refreshAccounts()
{
    if (m_session) {
        m_workspaces.replaceRows(WorkspaceRows::build(
            {m_session->accounts(), m_session->activeAccount(), m_session->switchingAccountId(), m_signingOutId},
            m_session->servers()));
    } else {
        m_workspaces.replaceRows({});
    }
    // Sent on each refresh, without comparing the old rows with the new.
    emit accountsChanged();
}

void WorkspaceListController::refreshDomains()
{
    // The answer is taken before and after the rows are replaced, and the signal goes out only if
    // it flipped; a change that leaves it the same just updates the rows.
    const bool had = hasDomains();
    m_domains.replaceRows(m_session ? DomainRows::build(m_session->servers().servers()) : QList<DomainRow>());
    if (had != hasDomains())
        emit domainsChanged();
}

bool WorkspaceListController::canSignOutOne() const
{
    // With a single account this is false, as there would be no other workspace to stay in.
    return m_session && m_session->accounts().size() >= 2;
}

bool WorkspaceListController::isBusy() const
{
    // Covers a sign-out started here and a switch reported by the session; select() refuses to
    // start while either is running.
    return m_signingOutId || (m_session && m_session->switchingAccountId());
}

QString WorkspaceListController::currentName() const
{
    if (!m_session)
        return {};
    if (const auto active = m_session->activeAccount()) {
        // A missing or blank workspace name falls through to the name remembered for the signed-in
        // slug.
        QString name = active->workspaceName.value_or(QString()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return m_session->memory().displayName(m_session->signedInWorkspaceSlug().value_or(QString()));
}

QString WorkspaceListController::currentSlugLine() const
{
    const QString slug = m_session ? m_session->signedInWorkspaceSlug().value_or(QString()) : QString();
    // The slug is left out where it would repeat the name: name "acme" with slug "acme" gives an
    // empty line, name "Acme Support" gives "acme".
    return currentName() == slug ? QString() : slug;
}

QString WorkspaceListController::currentBadge() const
{
    // The domain is worth naming only when the accounts are spread over more than one server.
    if (!m_session || !AppSession::spansMultipleServers(m_session->accounts()))
        return {};
    const auto active = m_session->activeAccount();
    return active ? m_session->servers().displayName(active->server) : QString();
}

void WorkspaceListController::setAddingWorkspace(bool adding)
{
    if (adding == m_isAddingWorkspace)
        return;
    m_isAddingWorkspace = adding;
    emit isAddingWorkspaceChanged();
}

QString WorkspaceListController::dialogTitle() const
{
    // The optionals are read unchecked because showDialog() is given an account for
    // ConfirmSignOut, Expired and SignOutFailed, and a server for the three domain dialogs. A new
    // kind that names either has to be shown with it.
    switch (m_dialog) {
    case Dialog::None:
        return {};
    case Dialog::ConfirmSignOut:
        return WorkspaceNotices::signOutOneTitleText(workspaceLabel(*m_dialogAccount));
    case Dialog::Expired:
        return WorkspaceNotices::workspaceExpiredText(workspaceLabel(*m_dialogAccount));
    case Dialog::RenameDomain:
        //: Title of the prompt that renames a connected domain
        //% "Rename"
        return qtTrId("auth.server.rename");
    case Dialog::ConfirmRemoveDomain:
        return ServerTexts::removeDomainTitleText(m_dialogServer->name);
    case Dialog::DomainInUse:
        return ServerTexts::domainInUseTitleText(m_dialogServer->name);
    case Dialog::Failed:
        //: Alert after a switch to another workspace failed
        //% "Couldn’t switch workspaces. Please try again."
        return qtTrId("auth.workspaces.switchFailed");
    case Dialog::SignOutFailed:
        //: Alert after signing out of one workspace failed; it stays signed in. %1 is the workspace
        //% "Couldn’t sign out of %1. Please try again."
        return qtTrId("auth.workspaces.signOutFailed").arg(workspaceLabel(*m_dialogAccount));
    }
    return {};
}

QString WorkspaceListController::dialogMessage() const
{
    switch (m_dialog) {
    case Dialog::ConfirmSignOut:
        //: Message of the confirmation before signing out of one workspace
        //% "This device will stop receiving notifications from this workspace. Your other workspaces stay signed in."
        return qtTrId("auth.workspaces.signOutOne.message");
    case Dialog::RenameDomain:
        // After a refused name the reason takes the place of the usual hint.
        if (m_renameRejected)
            return qtTrId("auth.server.error.reservedName");
        //: Message of the prompt that renames a connected domain
        //% "The name is only shown on this device."
        return qtTrId("auth.server.rename.message");
    case Dialog::ConfirmRemoveDomain:
        //: Message of the confirmation before removing a connected domain
        //% "You can connect it again at any time."
        return qtTrId("auth.server.remove.message");
    case Dialog::DomainInUse:
        //: Why a connected domain cannot be removed yet
        //% "You’re still signed in to a workspace on this domain. Sign out of it in the list above first, then remove
        // the domain."
        return qtTrId("auth.server.inUse.message");
    // These kinds have a title at most. With no default label, a compiler that checks switches can
    // report a new kind that is not handled.
    case Dialog::None:
    case Dialog::Expired:
    case Dialog::Failed:
    case Dialog::SignOutFailed:
        return {};
    }
    return {};
}

void WorkspaceListController::setRenameText(const QString &text)
{
    // Returning on equal text keeps a field bound both ways from echoing its own change.
    if (text == m_renameText)
        return;
    m_renameText = text;
    emit renameTextChanged();
}

void WorkspaceListController::select(const QString &accountId)
{
    if (!m_session || isBusy())
        return;
    const auto active = m_session->activeAccount();
    // Choosing the active workspace, or an id that is no longer listed, does nothing.
    if ((active && active->id == accountId) || !account(accountId))
        return;
    // The id is captured by value, since the caller's reference may be gone before the coroutine
    // is done with it.
    Quorvel::detach(this, [this, accountId] { return runSwitch(accountId); });
}

QCoro::Task<> WorkspaceListController::runSwitch(QString accountId)
{
    // The controller may be destroyed during the await; an empty result then ends the coroutine
    // before a member is used.
    const QPointer<WorkspaceListController> self(this);
    const auto switched = co_await Quorvel::settle(self, m_session->switchWorkspace(accountId));
    if (!switched)
        co_return;
    const std::exception_ptr failure = switched->failure();
    if (!failure) {
        // The local result is also called switched and hides the signal, hence the explicit this.
        emit this->switched();
        co_return;
    }
    if (const auto error = Quorvel::errorAs<WorkspaceSwitchError>(failure)) {
        // An expired sign-in gets its own dialog with the account attached, which signInAgain()
        // needs to fill in the form.
        if (const auto *expired = error->as<WorkspaceSwitchError::Expired>()) {
            showDialog(Dialog::Expired, expired->account);
            co_return;
        }
    }
    // The error's own words are never shown: the agent only needs to know the switch did not happen.
    if (!Quorvel::isCancellationError(failure))
        showDialog(Dialog::Failed);
}

void WorkspaceListController::requestSignOut(const QString &accountId)
{
    // The dialog keeps a copy of the account, so signOut() acts on the one asked about even if the
    // list changes meanwhile. An unknown id opens nothing.
    if (const auto found = account(accountId))
        showDialog(Dialog::ConfirmSignOut, found);
}

void WorkspaceListController::signOut()
{
    if (m_dialog != Dialog::ConfirmSignOut || !m_session)
        return;
    // Copied first, because closing the dialog below clears m_dialogAccount.
    const AgentAccount target = *m_dialogAccount;
    const auto active = m_session->activeAccount();
    // Worked out before the sign-out starts, since afterwards the active account may be a
    // different one.
    const bool wasActive = active && active->id == target.id;
    showDialog(Dialog::None);
    // Set before the task starts, so isBusy() is already true and the row is rebuilt with the
    // sign-out under way.
    setSigningOutId(target.id);
    Quorvel::detach(this, [this, target, wasActive] { return runSignOut(target, wasActive); });
}

QCoro::Task<> WorkspaceListController::runSignOut(AgentAccount target, bool wasActive)
{
    const QPointer<WorkspaceListController> self(this);
    const auto signedOut = co_await Quorvel::settle(self, m_session->signOut(target.id));
    if (!signedOut)
        co_return;
    // Cleared on success and on failure alike; otherwise isBusy() would stay true and block
    // further switches.
    setSigningOutId(std::nullopt);
    if (signedOut->succeeded()) {
        // Signing out of a workspace in the background leaves the current one in place, so only
        // the active one's sign-out counts as a switch.
        if (wasActive)
            emit switched();
        co_return;
    }
    // The workspace stays signed in and listed: the agent is told, and Settings stays to try again.
    if (!Quorvel::isCancellationError(signedOut->failure()))
        showDialog(Dialog::SignOutFailed, target);
    // The task's runner logs why.
    signedOut->take();
}

void WorkspaceListController::signInAgain()
{
    if (m_dialog != Dialog::Expired)
        return;
    // Taken before the dialog is closed, which drops the stored account.
    const AgentAccount target = *m_dialogAccount;
    m_addPrefillEmail = target.email;
    m_addServer = target.server;
    emit addTargetChanged();
    showDialog(Dialog::None);
    // The form opens only after the follow-up delay, once the dialog has been told to close.
    followUp([this] { setAddingWorkspace(true); });
}

void WorkspaceListController::presentAddWorkspace()
{
    // Without an active account the form starts with no e-mail address and the product's own
    // server.
    const auto active = m_session ? m_session->activeAccount() : std::nullopt;
    m_addPrefillEmail = active ? active->email : QString();
    // The e-mail given is the active account's, which belongs to that account's server.
    m_addServer = active ? active->server : ServerProfile::product();
    emit addTargetChanged();
    setAddingWorkspace(true);
}

void WorkspaceListController::workspaceAdded()
{
    // The form is closed before listeners hear of the switch.
    setAddingWorkspace(false);
    emit switched();
}

void WorkspaceListController::beginRename(const QString &serverId)
{
    const auto server = savedServer(serverId);
    if (!server)
        return;
    // The text and the cleared rejection are in place before the dialog is announced, so it opens
    // with the present name and the usual hint.
    setRenameText(server->name);
    m_renameRejected = false;
    showDialog(Dialog::RenameDomain, std::nullopt, server);
}

void WorkspaceListController::saveRename()
{
    if (m_dialog != Dialog::RenameDomain || !m_session)
        return;
    // A copy, because closing the dialog on the next line clears m_dialogServer.
    const SavedServer server = *m_dialogServer;
    showDialog(Dialog::None);
    // A name that looks like the product's own server is refused: the prompt closes, then comes
    // back after the delay with the reason as its message. m_renameText is not touched, so what
    // was typed is still there.
    if (Quorvel::looksLikeProductServer(m_renameText.trimmed())) {
        m_renameRejected = true;
        followUp([this, server] { showDialog(Dialog::RenameDomain, std::nullopt, server); });
        return;
    }
    m_renameRejected = false;
    // The library trims and cleans the name; a blank one keeps the old name.
    m_session->servers().rename(server.id(), m_renameText);
}

void WorkspaceListController::requestRemove(const QString &serverId)
{
    const auto server = savedServer(serverId);
    if (!server || !m_session)
        return;
    // The use of the domain is checked already here, so one with a signed-in workspace gets the
    // explanation instead of the question.
    showDialog(isInUse(*server, m_session->accounts()) ? Dialog::DomainInUse : Dialog::ConfirmRemoveDomain,
               std::nullopt, server);
}

void WorkspaceListController::confirmRemove()
{
    if (m_dialog != Dialog::ConfirmRemoveDomain || !m_session)
        return;
    const SavedServer server = *m_dialogServer;
    showDialog(Dialog::None);
    // A workspace on it may have been signed in since the question was asked.
    if (!isInUse(server, m_session->accounts()))
        m_session->servers().remove(server.id());
}

void WorkspaceListController::dismissDialog(int serial)
{
    // The serial tells a late report from a current one. If dialog 4 is replaced by dialog 5, a
    // dismissal carrying 4 arrives too late and leaves 5 open.
    if (serial == m_dialogSerial && m_dialog != Dialog::None)
        showDialog(Dialog::None);
}

bool WorkspaceListController::isInUse(const SavedServer &server, const QList<AgentAccount> &accounts)
{
    const QString id = server.id();
    // One account on the server is enough, matched by server id and not by name; with no accounts
    // the answer is false.
    return std::any_of(accounts.cbegin(), accounts.cend(),
                       [&id](const AgentAccount &account) { return account.server.id() == id; });
}

std::optional<AgentAccount> WorkspaceListController::account(const QString &accountId) const
{
    if (!m_session)
        return std::nullopt;
    // The list is a temporary copy held for the search, so the match is returned by value and not
    // as a pointer into it.
    const QList<AgentAccount> accounts = m_session->accounts();
    const auto found = std::find_if(accounts.cbegin(), accounts.cend(),
                                    [&accountId](const AgentAccount &account) { return account.id == accountId; });
    return found == accounts.cend() ? std::nullopt : std::optional(*found);
}

std::optional<SavedServer> WorkspaceListController::savedServer(const QString &serverId) const
{
    if (!m_session)
        return std::nullopt;
    const QList<SavedServer> &servers = m_session->servers().servers();
    const auto found = std::find_if(servers.cbegin(), servers.cend(),
                                    [&serverId](const SavedServer &server) { return server.id() == serverId; });
    // The copy lets a dialog go on naming the domain even if the library's list changes while it
    // is open.
    return found == servers.cend() ? std::nullopt : std::optional(*found);
}

QString WorkspaceListController::workspaceLabel(const AgentAccount &account) const
{
    // The whole account list and the servers go in too, as the label is made with the other
    // workspaces in view.
    return AppSession::workspaceLabel(account, m_session->accounts(), m_session->servers());
}

void WorkspaceListController::showDialog(Dialog dialog, std::optional<AgentAccount> account,
                                         std::optional<SavedServer> server)
{
    // All fields are set before the signal, so listeners never see a new kind with the old account
    // or server; arguments left out clear the previous ones. The serial also grows when a dialog
    // closes: open as 4, closed as 5, next one 6.
    m_dialog = dialog;
    m_dialogAccount = std::move(account);
    m_dialogServer = std::move(server);
    ++m_dialogSerial;
    emit dialogChanged();
}

void WorkspaceListController::setSigningOutId(const std::optional<QString> &id)
{
    if (id == m_signingOutId)
        return;
    // Stored before the refresh, because the rows are built from this id.
    m_signingOutId = id;
    refreshAccounts();
}

} // namespace Kestrio
