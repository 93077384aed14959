/*
 * Drives a LoginViewModel against a scripted session, so each attempt ends the way the test has
 * chosen beforehand. Every test gets new stores, a new session and a new model from init, with one
 * custom domain already connected. A test scripts the session, prepares the form with an e-mail
 * and a domain, submits, waits until the model is no longer submitting, and then reads the signals
 * and fields.
 */
#include "EnglishTexts.h"
#include "ScriptedSignInSession.h"
#include "SignInStores.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WorkspaceChoice.h"
#include "QuorvelKit/Networking/WorkspaceSelectionRequired.h"
#include "SignIn/LoginViewModel.h"

#include <QSignalSpy>
#include <QTest>

using Kestrio::LoginViewModel;
using Kestrio::Testing::ScriptedSignInSession;
using Quorvel::QuorvelError;
using Quorvel::ServerProfile;
using namespace Qt::Literals::StringLiterals;

namespace {

enum class Answer { signedIn, cancelled, refused, needsChoice };

} // namespace

// QTest carries column values in a QVariant, so the enum must be known as a metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Answer)

// The sign-in form as the add-workspace sheet uses it: opened on a given e-mail and domain, and
// reporting a workspace added only when an attempt really signed in.
class TstAddWorkspaceForm : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    std::unique_ptr<AppTest::SignInStores> m_stores;
    // Shared with the model, so a test can script the answers and count the attempts while the
    // model uses the same session.
    std::shared_ptr<ScriptedSignInSession> m_session;
    std::unique_ptr<LoginViewModel> m_model;
    ServerProfile m_west;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        m_stores = std::make_unique<AppTest::SignInStores>();
        m_session = std::make_shared<ScriptedSignInSession>();
        // The profile is kept as connect returns it, because later checks compare the form's
        // domain with its id.
        m_west = m_stores->library.connect(
            *ServerProfile::custom(QUrl(u"https://help.west.example"_s), {}, {}, std::nullopt, u"West Desk"_s));
        m_model = std::make_unique<LoginViewModel>(m_session, m_stores->library, m_stores->memory);
    }

    void cleanup()
    {
        // The model goes first because it was built on the library and memory that m_stores owns.
        m_model.reset();
        m_session.reset();
        m_stores.reset();
    }

    void opensOnTheGivenAddressAndDomain()
    {
        m_model->prepare(u"lena@cove.test"_s, QVariant::fromValue(m_west));
        QCOMPARE(m_model->email(), u"lena@cove.test"_s);
        QCOMPARE(m_model->flow().server().id(), m_west.id());
        QCOMPARE(m_model->serverPicker()->selectionTitle(), u"West Desk · help.west.example"_s);

        m_model->setEmail(u"typed@cove.test"_s);
        // The second call treats its two arguments differently: the domain moves to the product's,
        // while the e-mail gives way to the one set by hand.
        m_model->prepare(u"lena@cove.test"_s, QVariant::fromValue(ServerProfile::product()));
        QCOMPARE(m_model->email(), u"typed@cove.test"_s); // what was typed stays
        QVERIFY(m_model->flow().server().isKestrio());
    }

    void onlyARealSignInReportsAWorkspaceAdded_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("added");
        QTest::newRow("signed in") << Answer::signedIn << true;
        QTest::newRow("cancelled") << Answer::cancelled << false;
        QTest::newRow("refused") << Answer::refused << false;
        QTest::newRow("needs a workspace choice") << Answer::needsChoice << false;
    }

    void onlyARealSignInReportsAWorkspaceAdded()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, added);
        // The answer is scripted before submit, since the session must have it ready when the
        // attempt reaches it.
        switch (answer) {
        case Answer::signedIn:
            m_session->succeed(u"cove"_s);
            break;
        case Answer::cancelled:
            m_session->fail(QuorvelError::cancelled());
            break;
        case Answer::refused:
            m_session->fail(QuorvelError(QuorvelError::InvalidCredentials{}));
            break;
        case Answer::needsChoice:
            // Needing a choice between two workspaces reaches the model as a failure, so it counts
            // as no sign-in even though it is no refusal.
            m_session->fail(Quorvel::WorkspaceSelectionRequired({Quorvel::WorkspaceChoice{u"harbor"_s, u"Harbor"_s},
                                                                 Quorvel::WorkspaceChoice{u"lumen"_s, u"Lumen"_s}}));
            break;
        }
        // The spy is attached before submit so that no signal can be missed; its count is read
        // only after the attempt has ended.
        QSignalSpy signedIn(m_model.get(), &LoginViewModel::signedIn);
        m_model->prepare(u"lena@cove.test"_s, QVariant::fromValue(m_west));
        m_model->setPassword(u"secret"_s);
        m_model->submit();
        QTRY_VERIFY(!m_model->isSubmitting());
        QCOMPARE(signedIn.size(), added ? 1 : 0);
        // A sign-in empties the password, while the three other endings leave "secret" in the
        // field; the e-mail stays in all four.
        QCOMPARE(m_model->password(), added ? QString() : u"secret"_s);
        QCOMPARE(m_model->email(), u"lena@cove.test"_s);
    }

    void anAttemptDroppedByAChangeOfDomainReportsNothing()
    {
        // A refusal is scripted so that a dropped attempt can be told from a reported one: had it
        // been reported, the error message would not be empty.
        m_session->fail(QuorvelError(QuorvelError::InvalidCredentials{}));
        QSignalSpy signedIn(m_model.get(), &LoginViewModel::signedIn);
        m_model->prepare(u"lena@cove.test"_s, QVariant::fromValue(m_west));
        m_model->setPassword(u"secret"_s);
        m_model->submit();
        // Waits until the session has seen the attempt, so the change of domain below meets one
        // that has really begun.
        QTRY_COMPARE(m_session->attempts().size(), 1);
        m_model->serverPicker()->select(ServerProfile::product().id());
        QTRY_VERIFY(!m_model->isSubmitting());
        QCOMPARE(m_model->errorMessage(), QString());
        QCOMPARE(signedIn.size(), 0);
    }
};

static const Kestrio::Testing::Registration<TstAddWorkspaceForm> registeredAddWorkspaceForm{"AddWorkspaceForm"};
#include "tst_AddWorkspaceForm.moc"
