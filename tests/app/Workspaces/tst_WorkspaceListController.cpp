/*
 * Drives the workspace list's controller through its public calls and checks the dialog, the busy
 * state and the signals that result. Before each test, init() builds a new scripted session with
 * three accounts, harbor (active), lumen and one on a custom server, and a controller over it. A
 * test queues a failure where it needs one, calls the controller, and lets the event loop run
 * until the session's answer has arrived. Checks placed directly after a call, with no wait
 * between, pin down what the controller does at once rather than after the answer.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "ScriptedWorkspaceSession.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/AppSession.h"
#include "Session/ServerLibrary.h"
#include "Workspaces/WorkspaceListController.h"

#include <QSignalSpy>
#include <QTest>

using Kestrio::WorkspaceListController;
using Kestrio::WorkspaceSwitchError;
using Quorvel::ServerProfile;
using WorkspacesTest::account;
using WorkspacesTest::ScriptedWorkspaceSession;
using Dialog = WorkspaceListController::Dialog;
using namespace Qt::Literals::StringLiterals;

namespace {

// The result of custom() is dereferenced directly, so the address here has to be one that it
// accepts.
ServerProfile westServer()
{
    return *ServerProfile::custom(QUrl(u"https://help.west.example"_s), {}, {}, std::nullopt, u"West Desk"_s);
}

} // namespace

// The workspace list's flows over a scripted session: what each switch outcome shows, signing out
// of one workspace, signing in again to an expired one, adding one, renaming and removing domains,
// and which close of an alert clears it.
class TstWorkspaceListController : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    std::unique_ptr<ScriptedWorkspaceSession> m_session;
    // Holds on to the session it is built with, so it is declared after the session and reset
    // before it in cleanup().
    std::unique_ptr<WorkspaceListController> m_controller;
    ServerProfile m_west;

    const Quorvel::AgentAccount harbor = account(u"a-harbor"_s, u"harbor"_s, u"mira@harbor.test"_s);
    const Quorvel::AgentAccount lumen
        = account(u"a-lumen"_s, u"lumen"_s, u"mira@lumen.test"_s, ServerProfile::product(), u"Lumen Books"_s);
    // A method rather than a constant like the two above, because m_west gets its value only in
    // init().
    Quorvel::AgentAccount westAccount() const { return account(u"a-west"_s, u"cove"_s, u"lena@cove.test"_s, m_west); }

    //! Runs the event loop until the session has answered every call the controller made.
    void settle() { QTest::qWait(10); }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        m_session = std::make_unique<ScriptedWorkspaceSession>();
        // The profile that connect() returns is kept, and the accounts and the domain calls use
        // its id. This has to come before setAccounts(), since westAccount() reads m_west.
        m_west = m_session->servers().connect(westServer());
        m_session->setAccounts({harbor, lumen, westAccount()}, harbor.id);
        m_controller = std::make_unique<WorkspaceListController>(*m_session);
    }

    void cleanup()
    {
        m_controller.reset();
        m_session.reset();
    }

    void switchOutcomesShowTheirDialog_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<int>("switches");
        // The last column counts switched() signals: only a completed switch sends one. A
        // cancelled switch sends none and shows no dialog either, unlike the other failures.
        QTest::newRow("switched") << std::exception_ptr() << Dialog::None << 1;
        QTest::newRow("expired") << std::make_exception_ptr(WorkspaceSwitchError(WorkspaceSwitchError::Expired{lumen}))
                                 << Dialog::Expired << 0;
        QTest::newRow("unavailable") << std::make_exception_ptr(
            WorkspaceSwitchError(WorkspaceSwitchError::Unavailable{}))
                                     << Dialog::Failed << 0;
        QTest::newRow("any other failure")
            << std::make_exception_ptr(std::runtime_error("disk full")) << Dialog::Failed << 0;
        QTest::newRow("cancelled") << std::make_exception_ptr(Quorvel::QuorvelError::cancelled()) << Dialog::None << 0;
    }

    void switchOutcomesShowTheirDialog()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(Dialog, dialog);
        QFETCH(int, switches);
        if (failure)
            m_session->fail(failure);
        QSignalSpy switched(m_controller.get(), &WorkspaceListController::switched);
        // The busy state is over by the time the test can look, so each accountsChanged signal is
        // sampled and one sighting is remembered. Row 1 is lumen, the second account set in
        // init().
        bool targetShownBusy = false;
        connect(m_controller.get(), &WorkspaceListController::accountsChanged, this,
                [&] { targetShownBusy |= m_controller->isBusy() && m_controller->workspaces()->at(1).isBusy; });
        m_controller->select(lumen.id);
        QTRY_COMPARE(m_session->calls().size(), 1);
        QTRY_VERIFY(!m_controller->isBusy());
        // Gives the event loop a last chance to deliver a late signal or dialog, so that an
        // expected count of 0 means none came.
        settle();
        QVERIFY(targetShownBusy);
        QCOMPARE(m_controller->dialog(), dialog);
        QCOMPARE(switched.size(), switches);
        if (dialog == Dialog::Expired) {
            QCOMPARE(m_controller->dialogAccount(), std::optional(lumen));
            // The title joins the workspace's name with its server's name in brackets, here "Lumen
            // Books" and "Kestrio".
            QCOMPARE(m_controller->dialogTitle(),
                     u"Your sign-in to Lumen Books (Kestrio) has expired. Sign in to it again to switch back."_s);
        }
    }

    void theCurrentRowsClickDoesNothing()
    {
        QSignalSpy switched(m_controller.get(), &WorkspaceListController::switched);
        m_controller->select(harbor.id);
        // There is no state to wait for when nothing should happen, so a fixed wait comes before
        // checking that no call was made.
        settle();
        QVERIFY(m_session->calls().isEmpty());
        QCOMPARE(switched.size(), 0);
        QCOMPARE(m_controller->dialog(), Dialog::None);
    }

    void signingOutAsksFirstAndClosesSettingsOnlyForTheActiveWorkspace_data()
    {
        QTest::addColumn<QString>("accountId");
        QTest::addColumn<int>("switches");
        // Signing out of harbor makes the scripted session move on to lumen, so switched() is
        // expected once. Signing out of lumen leaves harbor active, and no signal is expected.
        QTest::newRow("the active one") << harbor.id << 1;
        QTest::newRow("another one") << lumen.id << 0;
    }

    void signingOutAsksFirstAndClosesSettingsOnlyForTheActiveWorkspace()
    {
        QFETCH(QString, accountId);
        QFETCH(int, switches);
        QSignalSpy switched(m_controller.get(), &WorkspaceListController::switched);
        QVERIFY(m_controller->canSignOutOne());
        m_controller->requestSignOut(accountId);
        QCOMPARE(m_controller->dialog(), Dialog::ConfirmSignOut);
        // Asking only opens the dialog; the session hears nothing until signOut() confirms it.
        QVERIFY(m_session->calls().isEmpty());

        // Takes no argument: the account is the one named in requestSignOut(). The checks that
        // follow run before the event loop does, so they see the dialog closed and the sign-out
        // still pending.
        m_controller->signOut();
        QCOMPARE(m_controller->dialog(), Dialog::None);
        QCOMPARE(m_controller->signingOutId(), std::optional(accountId));
        QVERIFY(m_controller->isBusy());
        QTRY_VERIFY(!m_controller->signingOutId());
        QCOMPARE(m_session->calls(), (QList<ScriptedWorkspaceSession::Call>{{u"signOut"_s, accountId}}));
        QCOMPARE(switched.size(), switches);
        // A negative index means that the row is gone from the list.
        QVERIFY(m_controller->workspaces()->indexOf(accountId) < 0);
    }

    // A refused sign-out (the keyring would not forget the sign-in) leaves the workspace signed in:
    // Settings stays open and says so; a cancelled one says nothing.
    void aFailedSignOutKeepsSettingsOpenWithTheFailure_data()
    {
        QTest::addColumn<QString>("accountId");
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<Dialog>("dialog");
        const auto refused = std::make_exception_ptr(std::runtime_error("keyring refused"));
        QTest::newRow("the active one") << harbor.id << refused << Dialog::SignOutFailed;
        QTest::newRow("another one") << lumen.id << refused << Dialog::SignOutFailed;
        QTest::newRow("cancelled") << harbor.id << std::make_exception_ptr(Quorvel::QuorvelError::cancelled())
                                   << Dialog::None;
    }

    void aFailedSignOutKeepsSettingsOpenWithTheFailure()
    {
        QFETCH(QString, accountId);
        QFETCH(std::exception_ptr, failure);
        QFETCH(Dialog, dialog);
        // Has to be queued before signOut() is called, as the session takes the failure when it
        // resumes.
        m_session->fail(failure);
        QSignalSpy switched(m_controller.get(), &WorkspaceListController::switched);
        m_controller->requestSignOut(accountId);
        m_controller->signOut();
        QTRY_VERIFY(!m_controller->signingOutId());
        settle();
        QCOMPARE(switched.size(), 0);
        QCOMPARE(m_controller->dialog(), dialog);
        // The row must still be there, and the controller idle again, so that the sign-out can be
        // tried once more.
        QVERIFY(m_controller->workspaces()->indexOf(accountId) >= 0);
        QVERIFY(!m_controller->isBusy());
        if (dialog == Dialog::SignOutFailed) {
            // lumen has a workspace name and is shown by it, while harbor has none and is shown by
            // its slug.
            QCOMPARE(m_controller->dialogTitle(),
                     u"Couldn’t sign out of "_s
                         + (accountId == lumen.id ? u"Lumen Books (Kestrio)"_s : u"harbor (Kestrio)"_s)
                         + u". Please try again."_s);
        }
    }

    void oneSignedInWorkspaceHasNoSignOutOfItsOwn()
    {
        // The accounts change after the controller was built, so this also shows that the answer
        // follows the session. With the three accounts from init() it is true.
        m_session->setAccounts({harbor}, harbor.id);
        QVERIFY(!m_controller->canSignOutOne());
    }

    void signInAgainOpensTheSheetShortlyOnTheExpiredWorkspace()
    {
        // This account has no workspace name, so the title below falls back to its slug, "cove",
        // followed by the custom server's name.
        m_session->fail(std::make_exception_ptr(WorkspaceSwitchError(WorkspaceSwitchError::Expired{westAccount()})));
        m_controller->select(westAccount().id);
        QTRY_COMPARE(m_controller->dialog(), Dialog::Expired);
        QCOMPARE(m_controller->dialogTitle(),
                 u"Your sign-in to cove (West Desk) has expired. Sign in to it again to switch back."_s);

        m_controller->signInAgain();
        QCOMPARE(m_controller->dialog(), Dialog::None);
        QCOMPARE(m_controller->addPrefillEmail(), u"lena@cove.test"_s);
        QCOMPARE(m_controller->addServer().id(), m_west.id());
        // The e-mail and server are filled in at once, but the sheet's flag follows later. This
        // check must stay ahead of anything that runs the event loop, or it would miss the gap.
        QVERIFY(!m_controller->isAddingWorkspace()); // after the alert has gone
        QTRY_VERIFY(m_controller->isAddingWorkspace());
    }

    void addWorkspaceStartsOnTheActiveAccountsServer_data()
    {
        QTest::addColumn<bool>("onWest");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("onProduct");
        QTest::newRow("a custom server") << true << u"lena@cove.test"_s << false;
        QTest::newRow("the product's server") << false << u"mira@harbor.test"_s << true;
    }

    void addWorkspaceStartsOnTheActiveAccountsServer()
    {
        QFETCH(bool, onWest);
        QFETCH(QString, email);
        QFETCH(bool, onProduct);
        const Quorvel::AgentAccount active = onWest ? westAccount() : harbor;
        // The custom server's account comes first in both rows. With harbor active, the result is
        // therefore right only if the controller takes the active account and not the first one.
        m_session->setAccounts({westAccount(), harbor}, active.id);
        m_controller->presentAddWorkspace();
        QVERIFY(m_controller->isAddingWorkspace());
        QCOMPARE(m_controller->addPrefillEmail(), email);
        QCOMPARE(m_controller->addServer().id(), active.server.id());
        QCOMPARE(m_controller->addServer().isKestrio(), onProduct);

        QSignalSpy switched(m_controller.get(), &WorkspaceListController::switched);
        // Closes the sheet and counts as a switch, both within the call, so neither check waits.
        m_controller->workspaceAdded();
        QVERIFY(!m_controller->isAddingWorkspace());
        QCOMPARE(switched.size(), 1);

        // Signed out of everything: the product's server, nothing typed for the agent.
        m_session->setAccounts({}, std::nullopt);
        m_controller->presentAddWorkspace();
        QCOMPARE(m_controller->addPrefillEmail(), QString());
        QVERIFY(m_controller->addServer().isKestrio());
    }

    void renamingRefusesTheProductsNameAndPassesOthersAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("stored");
        // The typed text is trimmed before it is stored: "  Harbor Desk  " becomes "Harbor Desk".
        // Three spaces trim to nothing, which keeps "West Desk" and is not treated as a refusal.
        QTest::newRow("spaces around") << u"  Harbor Desk  "_s << false << u"Harbor Desk"_s;
        QTest::newRow("the product's word") << u"Kestrio West"_s << true << u"West Desk"_s;
        QTest::newRow("blank keeps the old name") << u"   "_s << false << u"West Desk"_s;
    }

    void renamingRefusesTheProductsNameAndPassesOthersAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, stored);
        m_controller->beginRename(m_west.id());
        QCOMPARE(m_controller->dialog(), Dialog::RenameDomain);
        QCOMPARE(m_controller->renameText(), u"West Desk"_s);
        QCOMPARE(m_controller->dialogMessage(), u"The name is only shown on this device."_s);

        m_controller->setRenameText(typed);
        m_controller->saveRename();
        // The dialog closes on saving even when the name is refused, and opens again only later,
        // which is why the refused case polls for it below.
        QCOMPARE(m_controller->dialog(), Dialog::None);
        // The custom server is the only one connected in init(), so it is the first in the list.
        QCOMPARE(m_session->servers().servers().first().name, stored);
        if (!refused)
            return;
        QTRY_COMPARE(m_controller->dialog(), Dialog::RenameDomain);
        // The text comes back untrimmed and unshortened, so the agent can correct it instead of
        // typing it again.
        QCOMPARE(m_controller->renameText(), typed);
        QVERIFY(m_controller->renameRejected());
        QVERIFY(m_controller->dialogMessage().startsWith(u"This name can’t include “Kestrio”."_s));
    }

    void aDomainInUseIsNotRemoved()
    {
        // westAccount() is among the accounts from init(), so the question is replaced by the
        // notice that the domain is in use.
        m_controller->requestRemove(m_west.id());
        QCOMPARE(m_controller->dialog(), Dialog::DomainInUse);
        QCOMPARE(m_controller->dialogTitle(), u"“West Desk” is still in use"_s);

        // Asked while free, confirmed after a workspace on it was signed in.
        m_session->setAccounts({harbor}, harbor.id);
        m_controller->requestRemove(m_west.id());
        QCOMPARE(m_controller->dialog(), Dialog::ConfirmRemoveDomain);
        QCOMPARE(m_controller->dialogTitle(), u"Remove “West Desk”?"_s);
        m_session->setAccounts({harbor, westAccount()}, harbor.id);
        // Whether the domain is in use is decided again at this point, not taken from the moment
        // of asking. The dialog closes and the domain stays.
        m_controller->confirmRemove();
        QCOMPARE(m_controller->dialog(), Dialog::None);
        QVERIFY(m_controller->hasDomains());

        m_session->setAccounts({harbor}, harbor.id);
        // Created after the accounts are set, so that the one signal counted below can only come
        // from the removal.
        QSignalSpy domains(m_controller.get(), &WorkspaceListController::domainsChanged);
        m_controller->requestRemove(m_west.id());
        m_controller->confirmRemove();
        QVERIFY(m_session->servers().servers().isEmpty());
        QVERIFY(!m_controller->hasDomains());
        QCOMPARE(domains.size(), 1);
    }

    void aLateCloseClearsOnlyTheDialogItOpenedWith()
    {
        m_controller->requestSignOut(lumen.id);
        // Read before the next request, which gives the dialog a new serial.
        const int first = m_controller->dialogSerial();
        m_controller->requestRemove(m_west.id()); // replaces it
        // Carries the serial of the sign-out dialog, while the dialog now showing is the one for
        // the domain in use. The numbers differ, so the call leaves it open; the current serial
        // closes it.
        m_controller->dismissDialog(first);
        QCOMPARE(m_controller->dialog(), Dialog::DomainInUse);
        m_controller->dismissDialog(m_controller->dialogSerial());
        QCOMPARE(m_controller->dialog(), Dialog::None);
    }
};

static const Kestrio::Testing::Registration<TstWorkspaceListController> registeredWorkspaceListController{
    "WorkspaceListController"};
#include "tst_WorkspaceListController.moc"
