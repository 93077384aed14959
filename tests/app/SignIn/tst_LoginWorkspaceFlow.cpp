/*
 * Runs the sign-in workflow without the view model and compares both the Outcome it returns and
 * the state it leaves: picker, workspace ID field, password offer and server. The session is told
 * the answer first, then the task from signIn() or chooseWorkspace() is run to its end with
 * waitForTask(). Cases that must act before the answer arrives keep the task and wait for it
 * later. After a needed choice, the credentials go from takePendingCredentials() back into
 * chooseWorkspace(). The workspace memory connects the cases to what is suggested before a sign-in
 * and stored after it.
 */
#include "KitTestValues.h"
#include "ScriptedSignInSession.h"
#include "SessionFixture.h"
#include "SignInStores.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WorkspaceSelectionRequired.h"
#include "Session/UserFacingMessage.h"
#include "Session/WorkspaceMemory.h"
#include "SignIn/LoginWorkspaceFlow.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Kestrio::LoginWorkspaceFlow;
using Kestrio::WorkspaceMemory;
using Kestrio::Testing::ScriptedSignInSession;
using Kestrio::Testing::waitForTask;
using Quorvel::QuorvelError;
using Quorvel::ServerProfile;
using Quorvel::WorkspaceChoice;
using Quorvel::WorkspaceSelectionRequired;
using Outcome = LoginWorkspaceFlow::Outcome;
using namespace Qt::Literals::StringLiterals;

namespace {

// Goes with the workspace ID field: the flow returns this text when it starts asking for the ID.
const QString needsSlugText = u"This email belongs to more than one workspace. Enter the workspace ID your admin gave "
                              u"you, then click Sign In again."_s;
// Used where no picker can help: the server asked for a choice but listed nothing, or asked again
// after a choice was made.
const QString ambiguousText
    = u"This email belongs to more than one workspace. Enter the workspace ID on the sign-in screen and try again."_s;
// Takes the place of the usual wrong-password text when a workspace ID was sent, since the ID may
// be the wrong part.
const QString invalidOrWorkspaceText = u"Incorrect email, password, or workspace ID."_s;

// Calls with the same host give profiles with the same id. The tests rely on that when they build
// the server anew to compare ids or to load what was remembered for it.
ServerProfile customServer(const QString &host = u"help.example.com"_s)
{
    return *ServerProfile::custom(QUrl(u"https://"_s + host), {}, {}, std::nullopt, u"Help"_s);
}

// The text is part of the comparison, so an outcome of the right kind with other wording still
// fails.
Outcome message(const QString &text)
{
    return {Outcome::Kind::message, text};
}

// The third slug has a capital letter on purpose. It shows where slugs are matched without regard
// to case and where the listed spelling has to be kept.
const QList<WorkspaceChoice> threeWorkspaces{
    {u"alpha"_s, u"Alpha"_s}, {u"beta"_s, u"Beta"_s}, {u"Gamma"_s, u"Gamma Co"_s}};

using Failure = std::variant<QuorvelError, WorkspaceSelectionRequired>;

} // namespace

// Lets test data columns carry these types. The macro specialises a template of Qt, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Outcome)

// Holds the sign-in workflow to what a failure leads to, what is sent, and what is remembered.
class TstLoginWorkspaceFlow : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    // The flows get a plain pointer to the memory in here, so this has to outlive them. They are
    // local to each test and gone before init() replaces it.
    std::unique_ptr<AppTest::SignInStores> m_stores;
    // Shared with the flows, so that answers can still be scripted between two attempts of the
    // same flow.
    std::shared_ptr<ScriptedSignInSession> m_session;

    [[nodiscard]] std::unique_ptr<LoginWorkspaceFlow> makeFlow(const ServerProfile &server = ServerProfile::product())
    {
        return std::make_unique<LoginWorkspaceFlow>(server, m_session, &m_stores->memory);
    }

    // Waits for the end of the attempt, so it does not suit a test that has to look at the flow or
    // change it in between.
    static Outcome signIn(LoginWorkspaceFlow &flow, const QString &email = u"mira@harbor.test"_s,
                          const QString &password = u"secret"_s)
    {
        return waitForTask(flow.signIn(email, password));
    }

    // The generic lambda picks the overload of fail() that matches the alternative held, so one
    // data column can script both kinds of failure.
    void failWith(const Failure &failure)
    {
        std::visit([this](const auto &error) { m_session->fail(error); }, failure);
    }

    //! A flow that asks for a workspace ID after the server named no workspace.
    [[nodiscard]] std::unique_ptr<LoginWorkspaceFlow> flowAskingForSlug()
    {
        auto flow = makeFlow();
        m_session->fail(QuorvelError(QuorvelError::WorkspaceAmbiguous{}));
        // QCOMPARE leaves its function with a bare return, which a function returning a pointer
        // does not allow. The lambda gives it a void function to leave; a mismatch is recorded and
        // the flow is still returned.
        [&] { QCOMPARE(signIn(*flow), message(needsSlugText)); }();
        return flow;
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    // A new session for each data row keeps the attempt counts exact: a row that signs in once can
    // expect a size of 1.
    void init()
    {
        m_stores = std::make_unique<AppTest::SignInStores>();
        QVERIFY(m_stores->folder.isValid());
        m_session = std::make_shared<ScriptedSignInSession>();
    }

    // Each row is a first attempt on a fresh flow. Just one failure offers a password setup and
    // just one asks for the workspace ID. A cancellation gives a default Outcome, which carries no
    // text to show.
    void oneFailedAttemptLeadsToItsNextStep_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("offersPasswordSetup");
        QTest::addColumn<bool>("needsWorkspaceSlug");

        const auto error = [](QuorvelError::Case value) { return Failure(QuorvelError(std::move(value))); };
        QTest::newRow("wrong password") << error(QuorvelError::InvalidCredentials{})
                                        << message(Kestrio::userFacingMessage(
                                               QuorvelError(QuorvelError::InvalidCredentials{})))
                                        << false << false;
        QTest::newRow("no password yet") << error(QuorvelError::PasswordLoginUnavailable{})
                                         << message(Kestrio::userFacingMessage(
                                                QuorvelError(QuorvelError::PasswordLoginUnavailable{})))
                                         << true << false;
        QTest::newRow("locked with a wait")
            << error(QuorvelError::AccountLocked{90})
            << message(Kestrio::userFacingMessage(QuorvelError(QuorvelError::AccountLocked{90}))) << false << false;
        QTest::newRow("cancelled") << Failure(QuorvelError::cancelled()) << Outcome{} << false << false;
        QTest::newRow("ambiguous, no list")
            << error(QuorvelError::WorkspaceAmbiguous{}) << message(needsSlugText) << false << true;
        // With nothing to choose from, the flow has to return a message and open no picker.
        QTest::newRow("choice with an empty list")
            << Failure(WorkspaceSelectionRequired({})) << message(ambiguousText) << false << false;
    }

    // The checks after the two flags hold for each row: no picker, an untouched ID field, and a
    // single attempt sent without a workspace ID.
    void oneFailedAttemptLeadsToItsNextStep()
    {
        QFETCH(Failure, failure);
        QFETCH(Outcome, outcome);
        QFETCH(bool, offersPasswordSetup);
        QFETCH(bool, needsWorkspaceSlug);

        auto flow = makeFlow();
        failWith(failure);
        QCOMPARE(signIn(*flow), outcome);
        QCOMPARE(flow->offersPasswordSetup(), offersPasswordSetup);
        QCOMPARE(flow->needsWorkspaceSlug(), needsWorkspaceSlug);
        QVERIFY(!flow->picker());
        QCOMPARE(flow->workspaceSlug(), QString());
        QCOMPARE(m_session->attempts().size(), 1);
        QCOMPARE(m_session->attempts().first().workspaceSlug, std::nullopt);
    }

    void theNextAttemptWithdrawsThePasswordOffer()
    {
        auto flow = makeFlow();
        m_session->fail(QuorvelError(QuorvelError::PasswordLoginUnavailable{}));
        (void)signIn(*flow);
        QVERIFY(flow->offersPasswordSetup());
        // Created after the offer was made, so the count covers the withdrawal alone.
        QSignalSpy offers(flow.get(), &LoginWorkspaceFlow::offersPasswordSetupChanged);
        m_session->succeed(u"harbor"_s);
        // The task is kept instead of awaited, so that the withdrawn offer can be seen while the
        // attempt is still open.
        auto attempt = flow->signIn(u"mira@harbor.test"_s, u"secret"_s);
        QVERIFY(!flow->offersPasswordSetup()); // withdrawn before the answer arrives
        QCOMPARE(waitForTask(std::move(attempt)), (Outcome{Outcome::Kind::signedIn, {}}));
        // The success itself must not announce the offer a second time.
        QCOMPARE(offers.count(), 1);
    }

    void aSuccessRemembersTheWorkspaceOfItsServer()
    {
        auto flow = makeFlow(customServer());
        m_session->succeed(u"harbor"_s);
        QCOMPARE(signIn(*flow, u"  Mira@Harbor.test "_s, u" pw "_s), (Outcome{Outcome::Kind::signedIn, {}}));
        // The e-mail and password are handed on exactly as typed.
        QCOMPARE(m_session->attempts().first().email, u"  Mira@Harbor.test "_s);
        QCOMPARE(m_session->attempts().first().password, u" pw "_s);
        // No name came with this sign-in, so the slug "harbor" is stored as the name too.
        QCOMPARE(m_stores->memory.store().load(customServer()), (WorkspaceChoice{u"harbor"_s, u"harbor"_s}));
        // A workspace on another server is stored under that server and leaves the current one
        // unset.
        QCOMPARE(m_stores->memory.current(), std::nullopt);
    }

    // The typed text is cleaned for sending: "  Harbor \n" becomes "harbor". Text of spaces alone
    // counts as no ID at all, not as an empty one.
    void theWorkspaceIdIsSentOnlyWhileAskedFor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("sent");
        QTest::newRow("trimmed and lower-cased") << u"  Harbor \n"_s << std::optional(u"harbor"_s);
        QTest::newRow("only spaces") << u"   "_s << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
    }

    // Goes through two attempts. The first shows that text set before the server asked is kept in
    // the field but not sent; the second sends what each row typed, now that the field is asked
    // for.
    void theWorkspaceIdIsSentOnlyWhileAskedFor()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, sent);

        // Typed before the field is shown: never sent.
        auto flow = makeFlow();
        flow->setWorkspaceSlug(u"lumen"_s);
        m_session->fail(QuorvelError(QuorvelError::WorkspaceAmbiguous{}));
        (void)signIn(*flow);
        QCOMPARE(m_session->attempts().last().workspaceSlug, std::nullopt);
        QVERIFY(flow->needsWorkspaceSlug());
        QCOMPARE(flow->workspaceSlug(), u"lumen"_s); // text already there is kept

        flow->setWorkspaceSlug(typed);
        m_session->fail(QuorvelError(QuorvelError::InvalidCredentials{}));
        const Outcome outcome = signIn(*flow);
        QCOMPARE(m_session->attempts().last().workspaceSlug, sent);
        // Cleaning applies to the value sent; the field keeps the text exactly as typed.
        QCOMPARE(flow->workspaceSlug(), typed);
        QVERIFY(flow->needsWorkspaceSlug()); // later failures leave the field
        // Wrong credentials name the workspace ID too, but only when one was sent.
        QCOMPARE(outcome,
                 message(sent ? invalidOrWorkspaceText
                              : Kestrio::userFacingMessage(QuorvelError(QuorvelError::InvalidCredentials{}))));
    }

    // The remembered slug fills the empty field in its stored spelling, "Lumen". It has to be in
    // the memory before the flow starts asking.
    void theWorkspaceIdFieldStartsWithTheRememberedWorkspace()
    {
        m_stores->memory.setCurrent(u"Lumen"_s, u"Lumen Books"_s);
        auto flow = flowAskingForSlug();
        QCOMPARE(flow->workspaceSlug(), u"Lumen"_s);
    }

    void aListedChoiceOpensThePickerWithTheRememberedWorkspaceFirst()
    {
        // Remembered as "gamma" while the server lists "Gamma". The match ignores letter case, so
        // the third workspace moves to the front and the order alpha, beta, gamma becomes gamma,
        // alpha, beta.
        m_stores->memory.remember(u"gamma"_s, std::nullopt, customServer());
        auto flow = makeFlow(customServer());
        QSignalSpy pickers(flow.get(), &LoginWorkspaceFlow::pickerChanged);
        m_session->fail(WorkspaceSelectionRequired(threeWorkspaces));

        QCOMPARE(signIn(*flow), (Outcome{Outcome::Kind::needsChoice, {}}));
        QCOMPARE(pickers.count(), 1);
        QVERIFY(flow->picker());
        QCOMPARE(flow->picker()->choices,
                 (QList<WorkspaceChoice>{threeWorkspaces[2], threeWorkspaces[0], threeWorkspaces[1]}));
        // The request keeps the remembered spelling, not the listed one.
        QCOMPARE(flow->picker()->lastUsedSlug, std::optional(u"gamma"_s));

        // The choice signs in with the pending credentials and remembers the chosen name.
        const auto credentials = flow->takePendingCredentials();
        QVERIFY(credentials);
        // Taking the credentials also closes the picker, and a second take finds nothing, so one
        // request can lead to one choice at most.
        QVERIFY(!flow->picker());
        QCOMPARE(flow->takePendingCredentials(), std::nullopt);
        QCOMPARE(credentials->email, u"mira@harbor.test"_s);
        QCOMPARE(credentials->server.id(), customServer().id());

        m_session->succeed(u"Gamma"_s);
        QCOMPARE(waitForTask(flow->chooseWorkspace(threeWorkspaces[2], *credentials)),
                 (Outcome{Outcome::Kind::signedIn, {}}));
        const auto &last = m_session->attempts().last();
        // A slug from the list is sent in the server's own spelling; the lower-casing applies to a
        // typed ID.
        QCOMPARE(last.workspaceSlug, std::optional(u"Gamma"_s));
        QCOMPARE(last.workspaceName, std::optional(u"Gamma Co"_s));
        QCOMPARE(last.password, u"secret"_s);
        // The entry remembered without a name is replaced by the listed slug and name.
        QCOMPARE(m_stores->memory.store().load(customServer()), threeWorkspaces[2]);
    }

    // The same taken credentials serve three choices in a row, each with another failure. None of
    // them may bring back the picker or open the ID field, or the user could be asked in a circle.
    void aFailedChoiceShowsItsMessageAndNeverAsksAgain()
    {
        auto flow = makeFlow();
        m_session->fail(WorkspaceSelectionRequired(threeWorkspaces));
        (void)signIn(*flow);
        const auto credentials = flow->takePendingCredentials();
        QVERIFY(credentials);

        // The usual wrong-password text is expected although a workspace was sent: it was picked
        // from the list, so there is no typed ID to blame.
        m_session->fail(QuorvelError(QuorvelError::InvalidCredentials{}));
        QCOMPARE(waitForTask(flow->chooseWorkspace(threeWorkspaces[0], *credentials)),
                 message(Kestrio::userFacingMessage(QuorvelError(QuorvelError::InvalidCredentials{}))));
        // A second request for a choice turns into a message instead of a new picker.
        m_session->fail(WorkspaceSelectionRequired(threeWorkspaces));
        QCOMPARE(waitForTask(flow->chooseWorkspace(threeWorkspaces[0], *credentials)), message(ambiguousText));
        m_session->fail(QuorvelError(QuorvelError::PasswordLoginUnavailable{}));
        (void)waitForTask(flow->chooseWorkspace(threeWorkspaces[0], *credentials));
        QVERIFY(flow->offersPasswordSetup());
        QVERIFY(!flow->picker());
        QVERIFY(!flow->needsWorkspaceSlug());
    }

    void closingThePickerDropsTheCredentials()
    {
        auto flow = makeFlow();
        m_session->fail(WorkspaceSelectionRequired(threeWorkspaces));
        (void)signIn(*flow);
        // Closing has to forget the typed password as well, so a later take must find no
        // credentials.
        flow->dropPickerRequest();
        QVERIFY(!flow->picker());
        QCOMPARE(flow->takePendingCredentials(), std::nullopt);
    }

    // On an unchanged server these failures would open the picker, show the ID field or offer a
    // password setup. Each row checks that one such effect does not reach the new server.
    void aFailureAfterTheServerChangedIsDropped_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::newRow("choice") << Failure(WorkspaceSelectionRequired(threeWorkspaces));
        QTest::newRow("ambiguous") << Failure(QuorvelError(QuorvelError::WorkspaceAmbiguous{}));
        QTest::newRow("no password") << Failure(QuorvelError(QuorvelError::PasswordLoginUnavailable{}));
    }

    void aFailureAfterTheServerChangedIsDropped()
    {
        QFETCH(Failure, failure);
        auto flow = makeFlow();
        failWith(failure);
        // The attempt has to be started before setServer() and awaited after it; the other order
        // would test a plain failure on the new server.
        auto attempt = flow->signIn(u"mira@harbor.test"_s, u"secret"_s);
        flow->setServer(customServer());
        // A dropped failure looks like a cancellation: a default Outcome with no message.
        QCOMPARE(waitForTask(std::move(attempt)), Outcome{});
        QVERIFY(!flow->picker());
        QVERIFY(!flow->needsWorkspaceSlug());
        QVERIFY(!flow->offersPasswordSetup());
        QCOMPARE(flow->takePendingCredentials(), std::nullopt);
    }

    // Two flows are prepared, because a picker and an ID field come from different failures. Both
    // first get their own server again, then another one, then a renamed profile of that other
    // server.
    void onlyAnotherServerResetsTheFlow()
    {
        auto choosing = makeFlow();
        m_session->fail(WorkspaceSelectionRequired(threeWorkspaces));
        (void)signIn(*choosing);
        auto asking = flowAskingForSlug();
        asking->setWorkspaceSlug(u"harbor"_s);

        // A profile of the same server keeps what the flows hold.
        for (LoginWorkspaceFlow *flow : {choosing.get(), asking.get()}) {
            QSignalSpy servers(flow, &LoginWorkspaceFlow::serverChanged);
            // The profile has the same identity as the one held, so no signal is sent and the
            // picker, the field and its text stay.
            flow->setServer(ServerProfile::product());
            QCOMPARE(servers.count(), 0);
        }
        QVERIFY(choosing->picker());
        QVERIFY(asking->needsWorkspaceSlug());
        QCOMPARE(asking->workspaceSlug(), u"harbor"_s);

        for (LoginWorkspaceFlow *flow : {choosing.get(), asking.get()}) {
            QSignalSpy servers(flow, &LoginWorkspaceFlow::serverChanged);
            // A different server drops the picker, the ID field, its text and the pending
            // credentials, which belonged to the old one.
            flow->setServer(customServer());
            QCOMPARE(servers.count(), 1);
            QVERIFY(!flow->picker());
            QVERIFY(!flow->needsWorkspaceSlug());
            QCOMPARE(flow->workspaceSlug(), QString());
            QCOMPARE(flow->takePendingCredentials(), std::nullopt);
            // A renamed profile of that server is stored and announced, and resets nothing.
            flow->setWorkspaceSlug(u"kept"_s);
            flow->setServer(customServer().withDisplayName(u"Renamed"_s));
            // The spy counts on from the server change above: one signal for that and one for the
            // new name.
            QCOMPARE(servers.count(), 2);
            QCOMPARE(flow->server().displayName(), u"Renamed"_s);
            QCOMPARE(flow->workspaceSlug(), u"kept"_s);
        }
    }
};

// Static, so that the class is registered without a call from this file; the name given is
// separate from the C++ type.
static const Kestrio::Testing::Registration<TstLoginWorkspaceFlow> registeredLoginWorkspaceFlow{"LoginWorkspaceFlow"};
#include "tst_LoginWorkspaceFlow.moc"
