/*
 * Runs the deletion page's view model without a window or a network. Each test queues server
 * answers in the order the model will ask for them, runs one of its tasks to the end, then
 * compares the model's state, the requests sent and the accounts handed over. Model, session and
 * transport are new for each test function and data row. An answer left in the queue fails the
 * test, so the length of a script also states how many requests the flow makes.
 */
#include "AuthTestSupport.h"
#include "EnglishTexts.h"
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"

#include "AccountDeletion/AccountDeletionSession.h"
#include "AccountDeletion/DeleteAccountTexts.h"
#include "AccountDeletion/DeleteAccountViewModel.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAuthSource.h"
#include "Session/UserFacingMessage.h"

#include <QTest>

#include <limits>

using namespace AuthTest;
using Kestrio::DeleteAccountViewModel;
using Kestrio::Testing::ScriptedHTTPTransport;
using Quorvel::HTTPResponse;
namespace Texts = Kestrio::DeleteAccountTexts;

namespace {

const QByteArray passwordChallenge = R"({"method":"password"})";
// The wait of 3 is small enough for a test to count it down with a few calls to `tick()`.
const QByteArray codeChallenge = R"({"method":"email_code","sentTo":"m***@harbor.test","resendAfterSec":3})";
const QByteArray plainPlan = R"({"outcome":"delete_account"})";
// Lists one successor, so tests can choose "agent-tomas" and later see what happens when a plan no
// longer names him.
const QByteArray transferPlan = R"({"outcome":"transfer_ownership","workspace":{"name":"Harbor Outfitters"},
    "successors":[{"id":"agent-tomas","name":"Tomás Reyes","email":"tomas@harbor.test","role":"AGENT"}]})";
const QByteArray receipt
    = R"({"deleted":true,"deletedAt":"2026-03-02T09:00:00Z","revokedSessions":1,"revokedDevices":0})";

// The code and message are the same for each refusal, so differences in the model's reaction come
// from the reason and the HTTP status.
QByteArray refusal(const QString &reason)
{
    return QStringLiteral(R"({"error":{"code":"refused","message":"No.","details":{"reason":"%1"}}})")
        .arg(reason)
        .toUtf8();
}

//! The session as the page sees it: one active account of the test's choice, deletion APIs over one
//! scripted transport, and a record of the hand-overs.
class ScriptedDeletionSession final : public Kestrio::AccountDeletionSession {
public:
    explicit ScriptedDeletionSession(std::shared_ptr<ScriptedHTTPTransport> transport)
        : m_transport(std::move(transport))
    {
    }

    [[nodiscard]] QString activeAccountId() const override { return activeId; }
    // Builds a new client on each call, with the same token and transport whatever the account.
    // The requests therefore do not show whom they act for; `requestedFor` does, with one entry
    // per call.
    [[nodiscard]] Quorvel::AccountAPI accountAPI(const QString &accountId) const override
    {
        requestedFor.append(accountId);
        auto manager = Quorvel::AuthManager::create(
            m_transport, std::make_shared<Quorvel::InMemoryTokenStore>(tokens(u"access-1"_s)), helpDesk(),
            [] { return fixedNow(); });
        return {m_transport, std::make_shared<Quorvel::FixedAuthSource>(std::move(manager))};
    }
    // Records the account and finishes without suspending, so the entry is there as soon as the
    // model has made the call.
    [[nodiscard]] QCoro::Task<> handleAccountDeleted(QString accountId) override
    {
        handedOver.append(accountId);
        co_return;
    }
    void activate(const QString &id)
    {
        // The id changes before the signal, so a listener that reads `activeAccountId()` in its
        // handler gets the new account.
        activeId = id;
        emit activeAccountChanged();
    }

    QString activeId = u"account-1"_s;
    // Mutable because `accountAPI()` is const and still has to record its calls.
    mutable QStringList requestedFor;
    QStringList handedOver;

private:
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
};

} // namespace

// The deletion page's flow over scripted answers: the step each plan and challenge leads to, what
// each refusal does to the step, the message and the typed secret, the resend countdown, and that
// the deletion stays with the account it began with.
class TstDeleteAccountViewModel : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    std::shared_ptr<ScriptedDeletionSession> m_session;
    std::unique_ptr<DeleteAccountViewModel> m_model;

    // Answers are used in the order they were queued, so queue them before running the task that
    // needs them.
    void answer(int status, const QByteArray &body, Quorvel::HTTPHeaders headers = {})
    {
        m_transport->enqueue(AuthTest::answer(status, body, std::move(headers)));
    }
    //! Intro to the confirm step of a plain deletion with a password.
    void reachPasswordStep()
    {
        // Uses two requests, the plan and then the challenge. Tests that start here expect a
        // request count of 2 when nothing more was sent.
        answer(200, plainPlan);
        answer(200, passwordChallenge);
        waitForTask(m_model->runCheck());
        QCOMPARE(m_model->stageName(), u"confirm"_s);
        QVERIFY(m_model->usesPassword());
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    // Also runs before each data row, so request counts and hand-over records start empty.
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        m_session = std::make_shared<ScriptedDeletionSession>(m_transport);
        m_model = std::make_unique<DeleteAccountViewModel>();
        m_model->setDeletionSession(m_session);
    }

    void cleanup()
    {
        // The model goes first, then the queue must be empty. A flow that stops earlier than its
        // script expects fails here even if its state looked right.
        m_model.reset();
        QCOMPARE(m_transport->pendingAnswers(), 0);
    }

    // The number of answers in a row is part of the expectation: two when the flow goes on to the
    // challenge, one when the plan itself blocks it or asks for a successor.
    void reachesTheStepOfEachAnswer_data()
    {
        QTest::addColumn<QList<HTTPResponse>>("answers");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("usesPassword");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("contact");

        const auto ok = [](const QByteArray &body) { return AuthTest::answer(200, body); };
        QTest::newRow("account alone, password")
            << QList{ok(plainPlan), ok(passwordChallenge)} << u"confirm"_s << QString() << true << QString() << false;
        // A 404 for the plan does not stop the flow. It goes on to the challenge like a plain
        // deletion, with no owner name.
        QTest::newRow("no plan on the server") << QList{AuthTest::answer(404, {}), ok(codeChallenge)} << u"confirm"_s
                                               << QString() << false << QString() << false;
        QTest::newRow("sole owner, code")
            << QList{ok(R"({"outcome":"delete_workspace","workspace":{"name":"Lumen Books"}})"), ok(codeChallenge)}
            << u"confirm"_s << u"deleteWorkspace"_s << false << QString() << false;
        QTest::newRow("owner with teammates")
            << QList{ok(transferPlan)} << u"chooseSuccessor"_s << QString() << false << QString() << false;
        // A transfer with an empty successor list cannot go on, so the page blocks and offers
        // contact instead of showing an empty choice.
        QTest::newRow("owner with no one to take over")
            << QList{ok(R"({"outcome":"transfer_ownership","successors":[]})")} << u"blocked"_s << QString() << false
            << Texts::noSuccessorText() << true;
        // One answer is queued, so an outcome the app does not know must block before a challenge
        // is requested.
        QTest::newRow("unknown outcome") << QList{ok(R"({"outcome":"archive"})")} << u"blocked"_s << QString() << false
                                         << Texts::updateAppText() << false;
        QTest::newRow("unknown method") << QList{ok(plainPlan), ok(R"({"method":"passkey"})")} << u"blocked"_s
                                        << QString() << false << Texts::updateAppText() << false;
        QTest::newRow("banned at the plan") << QList{AuthTest::answer(403, refusal(u"account_banned"_s))}
                                            << u"blocked"_s << QString() << false << Texts::suspendedText() << true;
        // The plan succeeds here and the refusal comes with the second request; it blocks the flow
        // just as a refused plan does.
        QTest::newRow("impersonating at the challenge")
            << QList{ok(plainPlan), AuthTest::answer(403, refusal(u"impersonation_forbidden"_s))} << u"blocked"_s
            << QString() << false << Texts::impersonationText() << false;
    }
    void reachesTheStepOfEachAnswer()
    {
        QFETCH(QList<HTTPResponse>, answers);
        for (const HTTPResponse &response : answers)
            m_transport->enqueue(response);
        // Rows whose tag starts with "unknown" must log a warning. Qt Test fails the test if an
        // announced message never comes, so the tag prefix matters when rows are renamed or added.
        if (QByteArray(QTest::currentDataTag()).startsWith("unknown"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^\\[Kestrio\\]\\[account\\] 未知的"_s));
        waitForTask(m_model->runCheck());
        QTEST(m_model->stageName(), "stage");
        QTEST(m_model->ownerName(), "owner");
        QTEST(m_model->usesPassword(), "usesPassword");
        QTEST(m_model->blockedReason(), "blocked");
        QTEST(m_model->showsContact(), "contact");
        QVERIFY(!m_model->isChecking());
        QCOMPARE(m_model->errorMessage(), QString());
    }

    void handsTheWorkspaceToTheChosenTeammate()
    {
        answer(200, transferPlan);
        waitForTask(m_model->runCheck());
        // Without a selection, confirming returns without a request, so the count stays at the one
        // for the plan.
        waitForTask(m_model->runConfirmSuccessor());
        QCOMPARE(m_transport->requests().size(), 1); // nothing chosen yet
        m_model->selectSuccessor(u"agent-tomas"_s);
        answer(200, codeChallenge);
        waitForTask(m_model->runConfirmSuccessor());
        QCOMPARE(m_model->ownerName(), u"transfer"_s);
        QCOMPARE(m_model->finalConfirmationTitle(), u"Hand over the workspace and delete your account?"_s);
        QCOMPARE(
            m_model->transferBullet(),
            u"Tomás Reyes becomes the owner of “Harbor Outfitters”. Everything else in the workspace stays as it is."_s);
        // Choosing again keeps the teammate while the plan still lists them.
        answer(200, transferPlan);
        // Typed so that the check below can show that going back to the choice clears the secret.
        m_model->setSecret(u"123"_s);
        // Returns no task to wait for, so the test polls the stage. The plan queued above answers
        // the new check it starts.
        m_model->chooseSomeoneElse();
        QVERIFY(QTest::qWaitFor([this] { return m_model->stageName() == u"chooseSuccessor"; }));
        QCOMPARE(m_model->selectedSuccessorId(), std::optional(u"agent-tomas"_s));
        QCOMPARE(m_model->secret(), QString());
        // This plan lists someone else, so the earlier selection must be dropped rather than kept
        // for a person who can no longer take over.
        answer(200,
               R"({"outcome":"transfer_ownership","successors":[{"id":"agent-ada","email":"a@x","role":"ADMIN"}]})");
        waitForTask(m_model->runCheck());
        QCOMPARE(m_model->selectedSuccessorId(), std::nullopt);
    }

    // Each row answers a deletion sent from the password step with " pw " typed. The refusals that
    // name a reason clear the secret, apart from the already deleted account. A server failure, an
    // unusable receipt and the two finished deletions leave it as typed.
    void answersEachRejectedDeletion_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<bool>("handedOver");

        // Kept in a variable because the row below uses it twice: as the answer, and to derive the
        // message expected for it.
        const HTTPResponse serverDown = AuthTest::answer(503, {});
        QTest::newRow("wrong password") << AuthTest::answer(401, refusal(u"confirmation_failed"_s)) << u"confirm"_s
                                        << u"That didn’t match. Check what you entered and try again."_s << QString()
                                        << false;
        QTest::newRow("empty to the server")
            << AuthTest::answer(400, refusal(u"confirmation_required"_s)) << u"confirm"_s
            << u"Enter your password or code to continue."_s << QString() << false;
        QTest::newRow("too many attempts") << AuthTest::answer(429, refusal(u"too_many_attempts"_s)) << u"confirm"_s
                                           << Texts::tooManyAttemptsText() << QString() << false;
        // The chosen plan no longer holds, so the flow returns to the intro, where the message is
        // shown and a new check can start.
        QTest::newRow("members changed") << AuthTest::answer(409, refusal(u"owner_successor_invalid"_s)) << u"intro"_s
                                         << Texts::membersChangedText() << QString() << false;
        // The one refusal in this table that blocks the page, and it leaves the error message
        // empty.
        QTest::newRow("owner after all") << AuthTest::answer(409, refusal(u"owner_must_transfer"_s)) << u"blocked"_s
                                         << QString() << QString() << false;
        // The same reason blocks the page when it comes with the plan. At the deletion itself the
        // user stays on the confirm step and gets a message.
        QTest::newRow("banned") << AuthTest::answer(403, refusal(u"account_banned"_s)) << u"confirm"_s
                                << u"This account can’t be deleted from the app. Contact support."_s << QString()
                                << false;
        QTest::newRow("server down keeps the secret")
            << serverDown << u"confirm"_s << Kestrio::userFacingMessage(Quorvel::QuorvelError::fromResponse(serverDown))
            << u" pw "_s << false;
        // Status 200 is not enough: a receipt with `deleted` false counts as a failure, and the
        // account is not handed over.
        QTest::newRow("receipt that deleted nothing") << AuthTest::answer(
            200, R"({"deleted":false,"deletedAt":"2026-03-02T09:00:00Z","revokedSessions":0,"revokedDevices":0})")
                                                      << u"confirm"_s << Kestrio::genericErrorText() << u" pw "_s
                                                      << false;
        // A 410 means the account is already gone, so it ends like a success: no message, and the
        // account is handed over.
        QTest::newRow("already deleted") << AuthTest::answer(410, refusal(u"already_deleted"_s)) << u"confirm"_s
                                         << QString() << u" pw "_s << true;
        QTest::newRow("deleted") << AuthTest::answer(200, receipt) << u"confirm"_s << QString() << u" pw "_s << true;
    }
    void answersEachRejectedDeletion()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(bool, handedOver);
        reachPasswordStep();
        m_model->setSecret(u" pw "_s);
        m_transport->enqueue(response);
        waitForTask(m_model->runDeleteAccount());
        QTEST(m_model->stageName(), "stage");
        QTEST(m_model->errorMessage(), "message");
        QTEST(m_model->secret(), "secret");
        // Comparing whole lists also catches a second hand-over of the same account.
        QCOMPARE(m_session->handedOver, handedOver ? QStringList{u"account-1"_s} : QStringList());
        QVERIFY(!m_model->isDeleting());
        // The request carries "pw" although " pw " was typed: the secret is trimmed for sending
        // while the field keeps its spaces.
        QCOMPARE(m_transport->requests().constLast().body, std::optional(QByteArray(R"({"password":"pw"})")));
    }

    void sendsNothingWithoutASecret()
    {
        reachPasswordStep();
        // Whitespace alone trims to nothing, so it cannot be submitted, and running the deletion
        // anyway sends no request beyond the two of the setup.
        m_model->setSecret(u" \n\t"_s);
        QVERIFY(!m_model->canSubmit());
        waitForTask(m_model->runDeleteAccount());
        QCOMPARE(m_transport->requests().size(), 2);
    }

    // Fractions are cut off, so 12.9 gives 12 and 0.5 gives 0. A missing, infinite, NaN or huge
    // value gives 60. Converting such a value to an integer is undefined in C++, so it has to be
    // ruled out before the conversion.
    void countsCooldownsInWholeSeconds_data()
    {
        QTest::addColumn<std::optional<double>>("retryAfter");
        QTest::addColumn<int>("seconds");
        QTest::newRow("none") << std::optional<double>() << 60;
        QTest::newRow("12.9") << std::optional(12.9) << 12;
        QTest::newRow("below one") << std::optional(0.5) << 0;
        QTest::newRow("zero") << std::optional(0.0) << 0;
        QTest::newRow("endless") << std::optional(std::numeric_limits<double>::infinity()) << 60;
        QTest::newRow("not a number") << std::optional(std::numeric_limits<double>::quiet_NaN()) << 60;
        QTest::newRow("too large to count") << std::optional(1e300) << 60;
    }
    void countsCooldownsInWholeSeconds()
    {
        QFETCH(std::optional<double>, retryAfter);
        QTEST(DeleteAccountViewModel::cooldownSeconds(retryAfter), "seconds");
    }

    // A resend refused because a code went out moments ago: the code step with the code already sent,
    // counting down the server's wait.
    void waitsOutACooldown_data()
    {
        QTest::addColumn<Quorvel::HTTPHeaders>("headers");
        QTest::addColumn<int>("countdown");
        QTest::newRow("12.9 s") << Quorvel::HTTPHeaders{{u"Retry-After"_s, u"12.9"_s}} << 12;
        QTest::newRow("no wait given") << Quorvel::HTTPHeaders() << 60;
    }
    void waitsOutACooldown()
    {
        QFETCH(Quorvel::HTTPHeaders, headers);
        QFETCH(int, countdown);
        answer(200, plainPlan);
        // The challenge is refused, yet the flow still reaches the confirm step, because the
        // reason implies that a usable code is already in the mailbox.
        answer(429, refusal(u"code_cooldown"_s), headers);
        waitForTask(m_model->runCheck());
        QCOMPARE(m_model->stageName(), u"confirm"_s);
        QVERIFY(!m_model->usesPassword());
        QVERIFY(m_model->reusedExistingCode());
        QCOMPARE(m_model->resendCountdown(), countdown);
        QCOMPARE(m_model->confirmationFooter(),
                 u"Your account has no password, so we emailed a confirmation code. A code was sent moments ago — use "
                 "that one, it is still valid."_s);
        // The test ticks by hand instead of waiting, and one call takes one second off.
        m_model->tick();
        QCOMPARE(m_model->resendCountdown(), countdown - 1);
        // The countdown is still running, so asking for another code sends nothing and the count
        // stays at 2.
        waitForTask(m_model->runResendCode());
        QCOMPARE(m_transport->requests().size(), 2);
    }

    void resendsOnceTheCountdownEnds()
    {
        answer(200, plainPlan);
        answer(200, codeChallenge);
        waitForTask(m_model->runCheck());
        QCOMPARE(m_model->resendCountdown(), 3);
        // Five ticks on a countdown of 3 show that it stops at 0 and does not go negative.
        for (int step = 0; step < 5; ++step)
            m_model->tick();
        QCOMPARE(m_model->resendCountdown(), 0);
        // This answer has neither an address nor a wait, which the two checks after the resend
        // rely on.
        answer(200, R"({"method":"email_code"})");
        waitForTask(m_model->runResendCode());
        QCOMPARE(m_transport->requests().size(), 3);
        // A challenge without a wait leaves the countdown as it is.
        QCOMPARE(m_model->resendCountdown(), 0);
        QCOMPARE(m_model->confirmationFooter(), u"Your account has no password, so we emailed a confirmation code."_s);
    }

    // The flow acts for the account it began with: another account becoming active starts it over
    // and nothing more is sent; a deletion already sent hands that account over.
    void staysWithTheAccountItBeganWith()
    {
        reachPasswordStep();
        m_model->setSecret(u"pw"_s);
        // The flow began with account-1. The switch must drop the typed secret too, so that it
        // cannot be sent for account-2.
        m_session->activate(u"account-2"_s);
        QCOMPARE(m_model->stageName(), u"intro"_s);
        QCOMPARE(m_model->secret(), QString());
        // Back at the intro there is nothing to submit, so the count stays at the two requests of
        // the setup.
        waitForTask(m_model->runDeleteAccount());
        QCOMPARE(m_transport->requests().size(), 2);

        answer(200, plainPlan);
        answer(200, passwordChallenge);
        waitForTask(m_model->runCheck());
        m_model->setSecret(u"pw"_s);
        answer(200, receipt);
        // A QCoro task starts running when it is called, so the deletion is under way before the
        // account changes on the next line.
        QCoro::Task<> deleting = m_model->runDeleteAccount();
        m_session->activate(u"account-3"_s);
        waitForTask(std::move(deleting));
        // The deletion belonged to account-2, so that account is handed over although account-3 is
        // active by the time the task ends.
        QCOMPARE(m_session->handedOver, QStringList{u"account-2"_s});
        // Two clients for account-1, for plan and challenge, then three for account-2, for plan,
        // challenge and deletion. The attempt after the first switch and account-3 add none.
        QCOMPARE(m_session->requestedFor,
                 (QStringList{u"account-1"_s, u"account-1"_s, u"account-2"_s, u"account-2"_s, u"account-2"_s}));
    }

    void handsOverWhenThePageIsGone()
    {
        reachPasswordStep();
        m_model->setSecret(u"pw"_s);
        answer(200, receipt);
        QCoro::Task<> deleting = m_model->runDeleteAccount();
        // Destroys the model while its task is still unfinished. The hand-over must happen all the
        // same, so the rest of that coroutine may not depend on the model being alive.
        m_model.reset();
        waitForTask(std::move(deleting));
        QCOMPARE(m_session->handedOver, QStringList{u"account-1"_s});
    }
};

// Registers the class at start-up under a name of its own, separate from the window test's.
static const Kestrio::Testing::Registration<TstDeleteAccountViewModel> registeredDeleteAccountViewModel{
    "DeleteAccountViewModel"};
#include "tst_DeleteAccountViewModel.moc"
