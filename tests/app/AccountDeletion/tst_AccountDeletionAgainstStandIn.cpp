/*
 * Drives the deletion page's model through its stages with a real session and a local server, and
 * then checks both ends: the model's stage and texts, and the request bodies and deletions the
 * server recorded. The usual path is to sign in, give the model the session, run the check, choose
 * a successor if asked, set the secret and delete. Server, session and model are created anew for
 * each test, because a successful deletion changes the server's data and signs the session out.
 * The model works on a session it does not own, so it has to be dropped before the fixture.
 */
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "AccountDeletion/DeleteAccountViewModel.h"
#include "AccountDeletionRoutes.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "RequestLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::DeleteAccountViewModel;
using Kestrio::Testing::waitForTask;

namespace {

// The path deletions() looks up in the server's log. Other methods on it are left out there.
const QString accountPath = u"/api/v1/auth/account"_s;

} // namespace

// Deleting an account from end to end: the page's model and the app's session against the stand-in,
// for an agent alone, an owner who hands the workspace over, an owner alone in hers, and a switch of
// workspace in the middle.
class TstAccountDeletionAgainstStandIn : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    std::unique_ptr<DeleteAccountViewModel> m_model;

    // Without a slug the server picks the workspace from the email, and a slug names it when
    // someone belongs to several. A refused sign-in comes out of waitForTask as an exception. The
    // QVERIFY leaves just this helper, so a calling test runs on, although it is already marked as
    // failed.
    void signIn(const QString &email, const std::optional<QString> &slug)
    {
        waitForTask(m_fixture->session->signIn(email, password, slug, std::nullopt,
                                               Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl())));
        QVERIFY(m_fixture->settle());
    }
    // Bodies are returned in the order they arrived, and refused attempts may be among them. A
    // body that is not a JSON object shows up as an empty object.
    QList<QJsonObject> deletions()
    {
        QList<QJsonObject> bodies;
        for (const auto &entry : m_standIn.server().requests().entries(accountPath)) {
            if (entry.method == u"DELETE")
                bodies.append(QJsonDocument::fromJson(entry.body).object());
        }
        return bodies;
    }
    // Turns the exception of a refused sign-in into false. A true result leaves the session signed
    // in, so this belongs at the end of a test.
    bool signsInAgain(const QString &email, const QString &slug)
    {
        try {
            signIn(email, slug);
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        // A fresh server is needed each time: Mira is deleted in one test and signs in again in
        // the next.
        QVERIFY(m_standIn.start());
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        // The restore is finished before a test signs in, so the two cannot overlap.
        waitForTask(m_fixture->session->restore());
        m_model = std::make_unique<DeleteAccountViewModel>();
    }

    // Taken down in reverse order of use: the model points at the session, and the session talks
    // to the server.
    void cleanup()
    {
        m_model.reset();
        m_fixture.reset();
        m_standIn.stop();
    }

    void lenaDeletesHerAccount()
    {
        signIn(u"lena@cove.test"_s, std::nullopt);
        m_model->setAppSession(m_fixture->session.get());
        waitForTask(m_model->runCheck());
        // An agent who owns nothing goes straight to the confirm stage, with no successor to
        // choose and an empty owner name.
        QCOMPARE(m_model->stageName(), u"confirm"_s);
        QCOMPARE(m_model->ownerName(), QString());
        QVERIFY(m_model->usesPassword());
        m_model->setSecret(password);
        waitForTask(m_model->runDeleteAccount());
        QCOMPARE(m_model->errorMessage(), QString());
        QVERIFY(!m_fixture->session->isAuthenticated());
        // Comparing the whole list proves two things: one deletion was sent, and it held the
        // password and nothing about an owner.
        QCOMPARE(deletions(), (QList<QJsonObject>{{{u"password"_s, password}}}));
        QVERIFY(m_standIn.server().accountDeletion().isAgentDeleted(u"agent-lena"_s));
        QVERIFY(!signsInAgain(u"lena@cove.test"_s, u"cove"_s));
    }

    void miraHandsHarborToTomas()
    {
        m_fixture->signInToHarbor(m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
        m_model->setAppSession(m_fixture->session.get());
        waitForTask(m_model->runCheck());
        QCOMPARE(m_model->stageName(), u"chooseSuccessor"_s);
        QCOMPARE(m_model->workspaceName(), u"Harbor Outfitters"_s);
        // Only admins and agents: Noor, a viewer, is not offered.
        const QVariantList candidates = m_model->candidates();
        // The size is checked first because the single candidate is read with first(), which needs
        // a non-empty list.
        QCOMPARE(candidates.size(), 1);
        const QVariantMap tomas = candidates.first().toMap();
        QCOMPARE(tomas.value(u"name"_s).toString(), u"Tomás Reyes"_s);
        QCOMPARE(tomas.value(u"roleLabel"_s).toString(), u"Agent"_s);

        m_model->selectSuccessor(tomas.value(u"id"_s).toString());
        waitForTask(m_model->runConfirmSuccessor());
        QCOMPARE(m_model->stageName(), u"confirm"_s);
        QCOMPARE(m_model->ownerName(), u"transfer"_s);
        QVERIFY(!m_model->usesPassword());
        // Read directly after the code was sent, so the countdown is still at its full 30 seconds.
        QCOMPARE(m_model->resendCountdown(), 30);
        QVERIFY(m_model->confirmationFooter().contains(u"m***@harbor.test"_s));

        // Choosing again asks for another code at once: the stand-in says to use the one just sent.
        m_model->setSecret(u"000000"_s);
        // Running the check from the confirm stage goes back to the choice and keeps the earlier
        // successor selected, so confirming again needs no new selection.
        waitForTask(m_model->runCheck());
        QCOMPARE(m_model->stageName(), u"chooseSuccessor"_s);
        QCOMPARE(m_model->selectedSuccessorId(), std::optional(u"agent-tomas"_s));
        waitForTask(m_model->runConfirmSuccessor());
        QCOMPARE(m_model->stageName(), u"confirm"_s);
        QVERIFY(m_model->reusedExistingCode());
        // The earlier code is still the valid one and some of its time may have passed, so a range
        // is checked here and not exactly 30.
        QVERIFY(m_model->resendCountdown() > 0 && m_model->resendCountdown() <= 30);

        m_model->setSecret(u"123456"_s);
        waitForTask(m_model->runDeleteAccount());
        QCOMPARE(m_model->errorMessage(), QString());
        // Two rounds of confirming still lead to a single deletion, which carries the code and the
        // new owner's id.
        QCOMPARE(deletions(), (QList<QJsonObject>{{{u"code"_s, u"123456"_s}, {u"newOwnerId"_s, u"agent-tomas"_s}}}));
        QCOMPARE(m_standIn.server().accountDeletion().transferredOwner(harbor), std::optional(u"agent-tomas"_s));
        QVERIFY(!m_fixture->session->isAuthenticated());
    }

    void miraDeletesLumenWithHerAccount()
    {
        // The slug matters here: Mira also belongs to Harbor, where she would have to choose a
        // successor instead.
        signIn(u"mira@harbor.test"_s, u"lumen"_s);
        m_model->setAppSession(m_fixture->session.get());
        waitForTask(m_model->runCheck());
        QCOMPARE(m_model->stageName(), u"confirm"_s);
        QCOMPARE(m_model->ownerName(), u"deleteWorkspace"_s);
        QCOMPARE(m_model->deleteButtonTitle(), u"Delete Account and Workspace"_s);
        m_model->setSecret(u"654321"_s);
        waitForTask(m_model->runDeleteAccount());
        // A wrong code leaves the flow where it was but empties the field, so the next attempt
        // needs just a new secret and no new check.
        QCOMPARE(m_model->errorMessage(), u"That didn’t match. Check what you entered and try again."_s);
        QCOMPARE(m_model->secret(), QString());
        m_model->setSecret(u"123456"_s);
        waitForTask(m_model->runDeleteAccount());
        // Only the last body is compared, since the attempt with the wrong code came before it. It
        // asks for the workspace to be deleted and names no new owner.
        QCOMPARE(deletions().constLast(), (QJsonObject{{u"code"_s, u"123456"_s}, {u"deleteWorkspace"_s, true}}));
        QVERIFY(m_standIn.server().accountDeletion().isWorkspaceDeleted(u"ws-lumen"_s));
        QVERIFY(!m_fixture->session->isAuthenticated());
    }

    // Another workspace becoming active in the middle starts the page over; nothing is deleted.
    void aSwitchMidFlowSendsNothing()
    {
        m_fixture->signInToHarbor(m_standIn.baseUrl());
        // Mira's account id has to be read now, because the next sign-in makes Lena's account the
        // active one.
        const QString miraAccount = m_fixture->session->activeAccountId();
        signIn(u"lena@cove.test"_s, std::nullopt);
        m_model->setAppSession(m_fixture->session.get());
        waitForTask(m_model->runCheck());
        QCOMPARE(m_model->stageName(), u"confirm"_s);
        m_model->setSecret(password);

        // By now the model holds a checked stage and a password for Lena. If they survived the
        // switch, the next deletion could be sent for the wrong account.
        waitForTask(m_fixture->session->switchWorkspace(miraAccount));
        QCOMPARE(m_model->stageName(), u"intro"_s);
        QCOMPARE(m_model->secret(), QString());
        waitForTask(m_model->runDeleteAccount());
        // Gives a request sent by mistake time to reach the server. Without it an empty log would
        // prove little.
        QVERIFY(m_fixture->settle());
        QVERIFY(deletions().isEmpty());
        // Both sign-ins are still there, so the switch dropped neither account.
        QCOMPARE(m_fixture->session->accounts().size(), 2);
    }
};

static const Kestrio::Testing::Registration<TstAccountDeletionAgainstStandIn> registeredAccountDeletionAgainstStandIn{
    "AccountDeletionAgainstStandIn"};
#include "tst_AccountDeletionAgainstStandIn.moc"
