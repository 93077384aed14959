#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "AuthRoutes.h"

#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Session/UserFacingMessage.h"
#include "SignIn/AppSessionSignIn.h"
#include "SignIn/LoginViewModel.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using AppTest::SessionFixture;
using Kestrio::LoginViewModel;
using Quorvel::QuorvelError;
using Refusal = StandIn::AuthRoutes::SignInRefusal;

// Lets the optional refusal be a column of a test table.
Q_DECLARE_METATYPE(std::optional<Refusal>)

// The sign-in screen's model over the real session and the stand-in: what each answer of the
// server shows, and where a sign-in lands.
class TstLoginAgainstStandIn : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    // Network managers cannot be copied, so the transport works through this one. It stands before
    // the fixture and is therefore destroyed after the session that uses it.
    QNetworkAccessManager m_network;
    std::unique_ptr<SessionFixture> m_fixture;
    // Built on the fixture's session, library and memory, so it has to be destroyed before the
    // fixture.
    std::unique_ptr<LoginViewModel> m_model;

    // Valid only between init and cleanup, while the fixture exists.
    Kestrio::AppSession &session() { return *m_fixture->session; }

    // Returns once the submission has settled, whether by signing in, being refused or stopping at
    // the choice of workspace, so callers can read the outcome at once.
    void signIn(const QString &email, const QString &typedPassword = password)
    {
        m_model->setEmail(email);
        m_model->setPassword(typedPassword);
        QVERIFY(m_model->canSubmit());
        m_model->submit();
        QTRY_VERIFY(!m_model->isSubmitting());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
    }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        // The new session has to finish restoring before a model is built on it.
        Kestrio::Testing::waitForTask(session().restore());
        const Quorvel::ServerProfile standIn
            = m_fixture->library.connect(Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl()));
        m_model
            = std::make_unique<LoginViewModel>(std::make_shared<Kestrio::AppSessionSignIn>(m_fixture->session.get()),
                                               m_fixture->library, m_fixture->memory);
        m_model->serverPicker()->select(standIn.id());
    }

    void cleanup()
    {
        // The server outlives the test, and a refusal left in place would turn away the sign-ins
        // of the next one.
        m_standIn.server().auth().setSignInRefusal(std::nullopt);
        m_model.reset();
        m_fixture.reset();
    }

    void anAgentInOneWorkspaceLandsInIt()
    {
        // The blanks around the address must not prevent the sign-in.
        signIn(u" tomas@harbor.test "_s);
        QCOMPARE(m_model->errorMessage(), QString());
        QVERIFY(session().isAuthenticated());
        QCOMPARE(session().activeAccount()->workspaceSlug, u"harbor"_s);
        // Signing in also stores the workspace as the last used one for this server.
        QCOMPARE(m_fixture->memory.store().load(session().activeAccount()->server)->slug, u"harbor"_s);
    }

    void anAgentInTwoWorkspacesChoosesOne()
    {
        // Remembered before the sign-in, so that the picker has a last-used workspace to put
        // first.
        m_fixture->memory.remember(u"lumen"_s, std::nullopt, m_model->flow().server());
        signIn(u"mira@harbor.test"_s);
        // The password was right, but with two workspaces there is no session until one is chosen.
        QVERIFY(!session().isAuthenticated());
        QVERIFY(!m_model->pickerId().isEmpty());
        const QVariantList rows = m_model->pickerRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().toMap().value(u"slug"_s), u"lumen"_s); // the last-used one first
        QVERIFY(rows.first().toMap().value(u"isLastUsed"_s).toBool());

        m_model->selectWorkspace(u"lumen"_s);
        QTRY_VERIFY(!m_model->isSubmitting());
        QVERIFY(session().isAuthenticated());
        QCOMPARE(session().activeAccount()->workspaceSlug, u"lumen"_s);
        QCOMPARE(session().activeAccount()->workspaceName, std::optional(u"Lumen Books"_s));
    }

    void refusalsAreShownInTheirWords_data()
    {
        QTest::addColumn<QString>("typedPassword");
        QTest::addColumn<std::optional<Refusal>>("refusal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asksForWorkspace");
        QTest::newRow("wrong password") << u"wrong"_s << std::optional<Refusal>()
                                        << Kestrio::userFacingMessage(QuorvelError(QuorvelError::InvalidCredentials{}))
                                        << false;
        // The scripted 120 has to arrive as the number in AccountLocked, since the expected text
        // is made from it.
        QTest::newRow("locked for two minutes")
            << password << std::optional(Refusal{423, u"account_locked"_s, u"120"_s})
            << Kestrio::userFacingMessage(QuorvelError(QuorvelError::AccountLocked{120})) << false;
        QTest::newRow("role not allowed")
            << password << std::optional(Refusal{403, u"role_not_allowed"_s, {}})
            << Kestrio::userFacingMessage(QuorvelError(QuorvelError::RoleNotAllowed{})) << false;
        QTest::newRow("rate limited") << password << std::optional(Refusal{429, u"ip_rate_limited"_s, u"30"_s})
                                      << Kestrio::userFacingMessage(QuorvelError(QuorvelError::IPRateLimited{30}))
                                      << false;
        // This refusal brings no workspaces to pick from, so the model asks for the ID to be typed
        // instead.
        QTest::newRow("ambiguous without a list")
            << password << std::optional(Refusal{400, u"workspace_ambiguous"_s, {}})
            << u"This email belongs to more than one workspace. Enter the workspace ID your admin gave you, then click "
               u"Sign In again."_s
            << true;
    }

    void refusalsAreShownInTheirWords()
    {
        QFETCH(QString, typedPassword);
        QFETCH(std::optional<Refusal>, refusal);
        QFETCH(QString, message);
        QFETCH(bool, asksForWorkspace);
        m_standIn.server().auth().setSignInRefusal(refusal);
        signIn(u"tomas@harbor.test"_s, typedPassword);
        QCOMPARE(m_model->errorMessage(), message);
        QCOMPARE(m_model->needsWorkspaceSlug(), asksForWorkspace);
        QVERIFY(!session().isAuthenticated());
        QCOMPARE(m_model->password(), typedPassword); // the fields stay as typed
    }

    void aWorkspaceIdTypedByHandSignsIn()
    {
        m_standIn.server().auth().setSignInRefusal(Refusal{400, u"workspace_ambiguous"_s, {}});
        signIn(u"mira@harbor.test"_s);
        QVERIFY(m_model->needsWorkspaceSlug());
        m_standIn.server().auth().setSignInRefusal(std::nullopt);
        // An unknown workspace gives the message that also names the workspace ID as a possible
        // mistake.
        m_model->setWorkspaceSlug(u"Nowhere"_s);
        signIn(u"mira@harbor.test"_s);
        QCOMPARE(m_model->errorMessage(), u"Incorrect email, password, or workspace ID."_s);
        // Blanks and capitals are evened out: " LUMEN " signs in to lumen.
        m_model->setWorkspaceSlug(u" LUMEN "_s);
        signIn(u"mira@harbor.test"_s);
        QCOMPARE(m_model->errorMessage(), QString());
        QCOMPARE(session().activeAccount()->workspaceSlug, u"lumen"_s);
    }
};

// Registers the class as the program loads, under the name given here.
static const Kestrio::Testing::Registration<TstLoginAgainstStandIn> registeredLoginAgainstStandIn{
    "LoginAgainstStandIn"};
#include "tst_LoginAgainstStandIn.moc"
