#include "AuthTestSupport.h"
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "StandInFixture.h"
#include "TestRegistry.h"

#include "AccountDeletionRoutes.h"
#include "FaultInjector.h"
#include "QuorvelKit/Accounts/AccountAPI.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAuthSource.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "RequestLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

using AuthTest::answer;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::waitForTask;
using namespace Qt::Literals::StringLiterals;
using namespace Quorvel;
using Kestrio::Testing::ScriptedHTTPTransport;

// QTest::addColumn() and QFETCH pass values through Qt's meta-type system by exact type, so an
// optional and its bare type are different column types. The macro has to stand at global scope,
// hence the fully qualified names.
Q_DECLARE_METATYPE(std::optional<Quorvel::AccountDeletionChallenge>)
Q_DECLARE_METATYPE(std::optional<Quorvel::AccountDeletionPlan>)
Q_DECLARE_METATYPE(std::optional<Quorvel::AccountDeletionReceipt>)
Q_DECLARE_METATYPE(Quorvel::AccountDeletionError)
Q_DECLARE_METATYPE(Quorvel::AccountDeletionConfirmation)
Q_DECLARE_METATYPE(std::optional<Quorvel::AccountDeletionOwnerAction>)

namespace {

using E = AccountDeletionError;
using Method = AccountDeletionConfirmationMethod;
using Outcome = AccountDeletionOutcome;

const QString planPath = u"/api/v1/auth/account/deletion-plan"_s;
const QString tokenPath = u"/api/oauth/token"_s;

//! The server's error body with a reason in "details".
QByteArray refusalBody(const QString &reason)
{
    // Code and message are the same for each reason, so tests built on this body can tell refusals
    // apart only by details.reason. The reason is inserted without JSON escaping, so it must not
    // contain quotes or backslashes.
    return QStringLiteral(R"({"error":{"code":"refused","message":"No.","details":{"reason":"%1"}}})")
        .arg(reason)
        .toUtf8();
}

// Builds the expected fallback through QuorvelError::fromResponse(), so the rows rely on the
// general mapping of a response instead of repeating its result.
E other(const HTTPResponse &response)
{
    return E(E::Other{QuorvelError::fromResponse(response)});
}

// Turns a DecodingError into nullopt, which lets one table hold accepted and rejected JSON side by
// side. Other exception types are not caught here.
template<typename T>
std::optional<T> decoded(const QByteArray &json)
{
    try {
        return QuorvelJSON::decode<T>(json);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

AccountDeletionSuccessor successor(const QString &id, std::optional<QString> name, const QString &role = u"AGENT"_s)
{
    return {.id = id, .name = std::move(name), .email = id + u"@harbor.test"_s, .role = AgentRole(role)};
}

} // namespace

// The account-deletion API: its values, the body of the deletion, the pipeline's 401 rules and the
// error of every refusal; then the same rules against the stand-in, counting what reached it.
class TstAccountAPI : public QObject {
    Q_OBJECT

    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    // Empty until init() has run, because the transport it is built on does not exist earlier.
    // emplace() destroys the API of the previous case before it builds the next.
    std::optional<AccountAPI> m_api;
    // Idle in the scripted tests; followsThe401RulesOnTheStandIn() is the one that starts and
    // stops it.
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    // Fixes the error type for calls that fetch a plan. A task that succeeds gives nullopt, which
    // is how the row "then success" states that no error is expected.
    std::optional<E> failure(QCoro::Task<AccountDeletionPlan> task) { return failureOf<E>(std::move(task)); }

private slots:
    // One scripted transport serves both the auth manager and the API. A token refresh therefore
    // takes its answer from the same queue as the calls around it and appears in the same request
    // list, which lets a test expect exactly three requests for call, refresh and resend.
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        // The store starts with access-1 and the clock is fixed, so the Authorization header can
        // be predicted and token expiry does not depend on the day the tests run.
        auto manager
            = AuthManager::create(m_transport, std::make_shared<InMemoryTokenStore>(AuthTest::tokens(u"access-1"_s)),
                                  AuthTest::helpDesk(), [] { return AuthTest::fixedNow(); });
        m_api.emplace(m_transport, std::make_shared<FixedAuthSource>(std::move(manager)));
    }

    void decodesChallenges_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<AccountDeletionChallenge>>("challenge");
        QTest::newRow("code with all")
            << QByteArray(R"({"method":"email_code","sentTo":"m***@x.test","expiresInSec":900,"resendAfterSec":30})")
            << std::optional(AccountDeletionChallenge{Method(Method::emailCode), u"m***@x.test"_s, 900, 30});
        // JSON null has to give the same value as a missing key: the fields after the method stay
        // unset.
        QTest::newRow("nulls are absent")
            << QByteArray(R"({"method":"email_code","sentTo":null,"expiresInSec":null,"resendAfterSec":null})")
            << std::optional(AccountDeletionChallenge{Method(Method::emailCode)});
        QTest::newRow("password alone") << QByteArray(R"({"method":"password"})")
                                        << std::optional(AccountDeletionChallenge{Method(Method::password)});
        // An unrecognised method does not fail the decoding. The expected value is built from the
        // raw text, so that text has to survive.
        QTest::newRow("upper case is unknown") << QByteArray(R"({"method":"EMAIL_CODE"})")
                                               << std::optional(AccountDeletionChallenge{Method(u"EMAIL_CODE"_s)});
        // The method must be present and must be text. The other keys may be missing, as the row
        // with the password alone shows.
        QTest::newRow("no method") << QByteArray(R"({"sentTo":"a"})") << std::optional<AccountDeletionChallenge>();
        QTest::newRow("method not text") << QByteArray(R"({"method":1})") << std::optional<AccountDeletionChallenge>();
    }
    void decodesChallenges()
    {
        QFETCH(QByteArray, json);
        // QTEST() compares with the named column of the current row; for rejected JSON both sides
        // are nullopt.
        QTEST(decoded<AccountDeletionChallenge>(json), "challenge");
    }

    void decodesPlans_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<AccountDeletionPlan>>("plan");
        // The value that an absent and a null "successors" must both lead to, with the remaining
        // fields at their defaults.
        const AccountDeletionPlan plain{Outcome(Outcome::deleteAccount)};
        QTest::newRow("outcome alone") << QByteArray(R"({"outcome":"delete_account"})") << std::optional(plain);
        QTest::newRow("null successors") << QByteArray(R"({"outcome":"delete_account","successors":null})")
                                         << std::optional(plain);
        QTest::newRow("unknown outcome kept")
            << QByteArray(R"({"outcome":"archive"})") << std::optional(AccountDeletionPlan{Outcome(u"archive"_s)});
        // The ids come as b, then a, so sorting them would fail this row. " Ann " keeps its spaces
        // because decoding leaves names alone; trimming is the work of displayName().
        QTest::newRow("transfer in order")
            << QByteArray(R"({"outcome":"transfer_ownership","workspace":{"name":"Harbor"},"successors":[
                   {"id":"b","email":"b@harbor.test","role":"ADMIN"},{"id":"a","name":" Ann ","email":"a@harbor.test","role":"OWNER"}]})")
            << std::optional(AccountDeletionPlan{
                   Outcome(Outcome::transferOwnership),
                   AccountDeletionPlan::Workspace{u"Harbor"_s},
                   {successor(u"b"_s, std::nullopt, u"ADMIN"_s), successor(u"a"_s, u" Ann "_s, u"OWNER"_s)}});
        QTest::newRow("null workspace") << QByteArray(R"({"outcome":"delete_workspace","workspace":null})")
                                        << std::optional(AccountDeletionPlan{Outcome(Outcome::deleteWorkspace)});
        // A workspace may be null or absent, but once it is an object it needs a name, and {}
        // rejects the whole plan. Successors are as strict: in the rows below, one entry without a
        // role or an e-mail fails the plan instead of being dropped from the list.
        QTest::newRow("workspace without name")
            << QByteArray(R"({"outcome":"delete_workspace","workspace":{}})") << std::optional<AccountDeletionPlan>();
        QTest::newRow("successor without role")
            << QByteArray(R"({"outcome":"transfer_ownership","successors":[{"id":"a","email":"a@x"}]})")
            << std::optional<AccountDeletionPlan>();
        QTest::newRow("successor without email")
            << QByteArray(R"({"outcome":"transfer_ownership","successors":[{"id":"a","role":"AGENT"}]})")
            << std::optional<AccountDeletionPlan>();
    }
    void decodesPlans()
    {
        QFETCH(QByteArray, json);
        QTEST(decoded<AccountDeletionPlan>(json), "plan");
    }

    void decodesReceipts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<AccountDeletionReceipt>>("receipt");
        const QDateTime at(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        QTest::newRow("full") << QByteArray(R"({"deleted":true,"deletedAt":"2026-03-02T09:00:00Z","revokedSessions":2,
                                    "revokedDevices":1,"ownerOutcome":"transfer_ownership"})")
                              << std::optional(AccountDeletionReceipt{true, at, 2, 1, u"transfer_ownership"_s});
        // Both counts are required, and a missing revokedDevices is not read as zero. ownerOutcome
        // is missing as well, but that key is optional, as the receipt queued in
        // writesOnlyTheKeysItHas() shows.
        QTest::newRow("no devices") << QByteArray(
            R"({"deleted":true,"deletedAt":"2026-03-02T09:00:00Z","revokedSessions":2})")
                                    << std::optional<AccountDeletionReceipt>();
        // Both counts are present here, so the time without a zone is what has to reject the
        // receipt.
        QTest::newRow("date without zone") << QByteArray(
            R"({"deleted":true,"deletedAt":"2026-03-02T09:00:00","revokedSessions":0,"revokedDevices":0})")
                                           << std::optional<AccountDeletionReceipt>();
    }
    void decodesReceipts()
    {
        QFETCH(QByteArray, json);
        QTEST(decoded<AccountDeletionReceipt>(json), "receipt");
    }

    // displayName() trims the ends and falls back to the e-mail when nothing is left. Three
    // spaces, an empty string and no name at all give the address that successor() derives from
    // the id "t".
    void namesSuccessors_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trimmed") << std::optional(u"  Tomás Reyes \n"_s) << u"Tomás Reyes"_s;
        QTest::newRow("blank") << std::optional(u"   "_s) << u"t@harbor.test"_s;
        QTest::newRow("empty") << std::optional(QString()) << u"t@harbor.test"_s;
        QTest::newRow("absent") << std::optional<QString>() << u"t@harbor.test"_s;
    }
    void namesSuccessors()
    {
        QFETCH(std::optional<QString>, name);
        QTEST(successor(u"t"_s, name).displayName(), "shown");
    }

    // Bodies are compared byte for byte, so the rows also fix the key order and the compact form
    // without spaces. The kind of confirmation picks "password" or "code", the owner action adds
    // "newOwnerId" or "deleteWorkspace", and without an action no key is written, not even a null.
    void writesOnlyTheKeysItHas_data()
    {
        using Kind = AccountDeletionConfirmation::Kind;
        using Action = AccountDeletionOwnerAction;
        QTest::addColumn<AccountDeletionConfirmation>("confirmation");
        QTest::addColumn<std::optional<AccountDeletionOwnerAction>>("action");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("password") << AccountDeletionConfirmation{Kind::password, u"pw"_s} << std::optional<Action>()
                                  << QByteArray(R"({"password":"pw"})");
        QTest::newRow("code and transfer") << AccountDeletionConfirmation{Kind::emailCode, u"123456"_s}
                                           << std::optional(Action{Action::TransferOwnership{u"agent-tomas"_s}})
                                           << QByteArray(R"({"code":"123456","newOwnerId":"agent-tomas"})");
        QTest::newRow("password and workspace")
            << AccountDeletionConfirmation{Kind::password, u"pw"_s} << std::optional(Action{Action::DeleteWorkspace{}})
            << QByteArray(R"({"password":"pw","deleteWorkspace":true})");
    }
    void writesOnlyTheKeysItHas()
    {
        QFETCH(AccountDeletionConfirmation, confirmation);
        QFETCH(std::optional<AccountDeletionOwnerAction>, action);
        QFETCH(QByteArray, body);
        // deleteAccount() fails on an answer it cannot decode, so a complete receipt is queued
        // although the checks look only at the request.
        m_transport->enqueue(answer(
            200, R"({"deleted":true,"deletedAt":"2026-03-02T09:00:00Z","revokedSessions":1,"revokedDevices":0})"));
        waitForTask(m_api->deleteAccount(confirmation, action));
        const HTTPRequest &sent = m_transport->requests().constLast();
        QCOMPARE(sent.method, u"DELETE"_s);
        QCOMPARE(sent.url, QUrl(u"https://help.example.com/api/v1/auth/account"_s));
        QCOMPARE(sent.headers.value(u"Content-Type"_s), u"application/json"_s);
        QCOMPARE(sent.headers.value(u"Authorization"_s), u"Bearer access-1"_s);
        QCOMPARE(sent.body, std::optional(body));
    }

    void asksForThePlanAndTheChallenge()
    {
        // Answers are handed out in the order they were queued, so the plan comes first. The calls
        // run one after the other, which makes the plan request 0 and the challenge request 1.
        m_transport->enqueue(answer(200, R"({"outcome":"delete_account"})"));
        m_transport->enqueue(answer(200, R"({"method":"password"})"));
        waitForTask(m_api->fetchDeletionPlan());
        waitForTask(m_api->requestDeletionChallenge());
        const HTTPRequest &plan = m_transport->requests().at(0);
        QCOMPARE(plan.method, u"GET"_s);
        QCOMPARE(plan.url, QUrl(u"https://help.example.com/api/v1/auth/account/deletion-plan"_s));
        // A GET must carry neither a content type nor a body. The comparison with nullopt is
        // stricter than one with empty bytes, because an optional holding an empty array would
        // fail it.
        QVERIFY(!plan.headers.contains(u"Content-Type"_s));
        QCOMPARE(plan.body, std::nullopt);
        const HTTPRequest &challenge = m_transport->requests().at(1);
        QCOMPARE(challenge.method, u"POST"_s);
        QCOMPARE(challenge.headers.value(u"Content-Type"_s), u"application/json"_s);
        // The call takes no arguments, so this flag is supplied by the API itself.
        QCOMPARE(challenge.body, std::optional(QByteArray(R"({"supportsOwnerDeletion":true})")));
    }

    void mapsEveryRefusal_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<AccountDeletionError>("error");
        // The header text "30" has to arrive as 30.0 seconds in TooManyAttempts. The cooldown row
        // sends no header and expects nullopt, so an unknown wait stays distinct from a wait of
        // zero.
        const HTTPHeaders wait30{{u"Retry-After"_s, u"30"_s}};
        QTest::newRow("429 attempts with wait")
            << answer(429, refusalBody(u"too_many_attempts"_s), wait30) << E(E::TooManyAttempts{30.0});
        QTest::newRow("429 cooldown without wait")
            << answer(429, refusalBody(u"code_cooldown"_s)) << E(E::CodeCooldown{std::nullopt});
        // Three statuses with one reason must give one error, so the status plays no part in the
        // choice. Putting it into the row name, as in "409 owner must transfer", keeps the names
        // distinct.
        for (int status : {400, 409, 422})
            QTest::addRow("%d owner must transfer", status)
                << answer(status, refusalBody(u"owner_must_transfer"_s)) << E(E::OwnerMustTransfer{});
        QTest::newRow("billing") << answer(403, refusalBody(u"owner_has_active_billing"_s))
                                 << E(E::OwnerHasActiveBilling{});
        QTest::newRow("no successor") << answer(409, refusalBody(u"owner_no_successor"_s)) << E(E::OwnerNoSuccessor{});
        QTest::newRow("successor invalid")
            << answer(409, refusalBody(u"owner_successor_invalid"_s)) << E(E::OwnerSuccessorInvalid{});
        QTest::newRow("platform admin") << answer(403, refusalBody(u"platform_admin_forbidden"_s))
                                        << E(E::PlatformAdminForbidden{});
        QTest::newRow("impersonation") << answer(403, refusalBody(u"impersonation_forbidden"_s))
                                       << E(E::ImpersonationForbidden{});
        QTest::newRow("banned") << answer(403, refusalBody(u"account_banned"_s)) << E(E::AccountBanned{});
        QTest::newRow("already deleted") << answer(410, refusalBody(u"already_deleted"_s)) << E(E::AlreadyDeleted{});
        QTest::newRow("required") << answer(400, refusalBody(u"confirmation_required"_s))
                                  << E(E::ConfirmationRequired{});
        // This status would otherwise start a token refresh. The test queues a single answer, so
        // an attempted refresh would show up as a second request.
        QTest::newRow("failed on 401") << answer(401, refusalBody(u"confirmation_failed"_s))
                                       << E(E::ConfirmationFailed{});
        // Only the reason decides, and only in "details", in its exact letter case.
        const HTTPResponse codeOnly = answer(403, R"({"error":{"code":"owner_must_transfer","message":"No."}})");
        QTest::newRow("reason as code only") << codeOnly << other(codeOnly);
        const HTTPResponse upper = answer(403, refusalBody(u"ACCOUNT_BANNED"_s));
        QTest::newRow("reason in upper case") << upper << other(upper);
        // The reason is a known one in the right place, yet without a message the envelope does
        // not count and the general error is expected.
        const HTTPResponse noMessage = answer(403, R"({"error":{"code":"x","details":{"reason":"account_banned"}}})");
        QTest::newRow("envelope without message") << noMessage << other(noMessage);
        // An empty body holds no reason to read, so the status alone feeds the general error.
        const HTTPResponse notFound = answer(404, {});
        QTest::newRow("plain 404") << notFound << other(notFound);
    }
    void mapsEveryRefusal()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(AccountDeletionError, error);
        m_transport->enqueue(response);
        const std::optional<E> failed = failure(m_api->fetchDeletionPlan());
        // QVERIFY() returns from the test if the call succeeded, so the dereference below sees
        // only a filled optional.
        QVERIFY(failed);
        QCOMPARE(*failed, error);
        // A refusal with a reason is final, even a 401: nothing is refreshed or sent again.
        QCOMPARE(m_transport->requests().size(), 1);
    }

    // A 401 without a deletion reason is an expired token: one refresh, one resend.
    void refreshesOnceForAPlain401_data()
    {
        // Holds the answer to the resent request. The first 401 and the token answer are the same
        // for each row and are queued in the test itself.
        QTest::addColumn<HTTPResponse>("second");
        QTest::addColumn<std::optional<AccountDeletionError>>("error");
        QTest::newRow("then success") << answer(200, R"({"outcome":"delete_account"})") << std::optional<E>();
        // A second plain 401 must not start another refresh. It ends as SessionExpired wrapped in
        // Other.
        QTest::newRow("then 401") << answer(401, "{}")
                                  << std::optional(E(E::Other{QuorvelError(QuorvelError::SessionExpired{})}));
        // The reason is read from the answer to the resend too, and it takes precedence over
        // SessionExpired.
        QTest::newRow("then 401 with a reason")
            << answer(401, refusalBody(u"confirmation_failed"_s)) << std::optional(E(E::ConfirmationFailed{}));
    }
    void refreshesOnceForAPlain401()
    {
        QFETCH(HTTPResponse, second);
        QFETCH(std::optional<AccountDeletionError>, error);
        // This body does have a reason, but not one the deletion API knows, so it has to be
        // treated like a 401 without any.
        m_transport->enqueue(answer(401, refusalBody(u"not_a_deletion_reason"_s)));
        // Second in the queue because the refresh is the second request. Its access-2 must then
        // appear in the header of the third one, at index 2.
        m_transport->enqueue(answer(200, AuthTest::tokenAnswer(u"access-2"_s, u"refresh-2"_s)));
        m_transport->enqueue(second);
        QCOMPARE(failure(m_api->fetchDeletionPlan()), error);
        QCOMPARE(m_transport->requests().size(), 3);
        QCOMPARE(m_transport->requests().at(2).headers.value(u"Authorization"_s), u"Bearer access-2"_s);
    }

    void failsOnAnAnswerItCannotRead()
    {
        // 204 is a success status, so the mapping of refusals does not apply. The error has to
        // come from decoding the empty body as a receipt.
        m_transport->enqueue(answer(204, {}));
        const std::optional<E> failed
            = failureOf<E>(m_api->deleteAccount({AccountDeletionConfirmation::Kind::password, u"pw"_s}, std::nullopt));
        QVERIFY(failed);
        const auto *wrapped = failed->as<E::Other>();
        QVERIFY(wrapped && wrapped->error.is<QuorvelError::Decoding>());
        // The message names the method and the path without its leading slash. Only this part is
        // compared, since text from the decoder may follow the colon.
        QVERIFY(QString::fromUtf8(failed->what()).contains(u"解析 DELETE api/v1/auth/account 的响应失败: "_s));
    }

    void keepsTheTokenOnTheAccountsServer()
    {
        // A second manager is needed because init() moved its own into the API under test.
        auto manager
            = AuthManager::create(m_transport, std::make_shared<InMemoryTokenStore>(AuthTest::tokens(u"access-1"_s)),
                                  AuthTest::helpDesk(), [] { return AuthTest::fixedNow(); });
        // The base URL given here differs from the server of the auth manager, and that mismatch
        // is what must make the call fail.
        const AccountAPI foreign(m_transport, std::make_shared<FixedAuthSource>(manager),
                                 QUrl(u"https://elsewhere.example.net"_s));
        const std::optional<E> failed = failure(foreign.fetchDeletionPlan());
        QVERIFY(failed && failed->as<E::Other>() && failed->as<E::Other>()->error.is<QuorvelError::Transport>());
        // An empty request list shows that the call stopped before the transport, so access-1 was
        // not sent to the other host.
        QVERIFY(m_transport->requests().isEmpty());
    }

    // The 401 rules on the stand-in, counted there: a reason is final; without one the token is
    // refreshed once and the request sent once more.
    void followsThe401RulesOnTheStandIn()
    {
        QVERIFY(m_standIn.start());
        const auto transport = std::make_shared<URLSessionTransport>(m_network);
        // Unlike in init(), the token store starts empty; the login below has to fill it before
        // the API can authorise a call.
        const auto manager
            = AuthManager::create(transport, std::make_shared<InMemoryTokenStore>(), m_standIn.baseUrl());
        // Signing in is not counted under tokenPath: the total is still 0 after the first case
        // below. Later values of that count therefore show refreshes alone.
        waitForTask(manager->login(u"lena@cove.test"_s, u"harbor-demo-2026"_s, std::nullopt,
                                   DeviceInfo{.installId = u"install-9"_s,
                                              .name = u"Desk"_s,
                                              .model = std::nullopt,
                                              .platform = u"linux"_s,
                                              .appVersion = std::nullopt}));
        const AccountAPI api(transport, std::make_shared<FixedAuthSource>(manager));
        // References to the running server's objects, so each count() below includes everything
        // received up to that moment.
        const StandIn::RequestLog &log = m_standIn.server().requests();
        StandIn::FaultInjector &faults = m_standIn.server().faults();

        faults.add({.method = u"GET"_s, .path = planPath, .status = 401, .body = refusalBody(u"account_banned"_s)});
        QCOMPARE(failure(api.fetchDeletionPlan()), std::optional(E(E::AccountBanned{})));
        QCOMPARE(log.count(planPath), 1);
        QCOMPARE(log.count(tokenPath), 0);

        // Without .times the fault answers one request, so the resend reaches the real route and
        // gets a plan. The plan count goes from 1 to 3 and the token count from 0 to 1.
        faults.add({.method = u"GET"_s, .path = planPath, .status = 401, .body = "{}"});
        const AccountDeletionPlan plan = waitForTask(api.fetchDeletionPlan());
        QCOMPARE(plan, AccountDeletionPlan{Outcome(Outcome::deleteAccount)});
        QCOMPARE(log.count(planPath), 3);
        QCOMPARE(log.count(tokenPath), 1);

        // The fault has to hit the first try and the resend; with a single hit this would succeed
        // like the case above. The plan count goes from 3 to 5 and the token count from 1 to 2.
        faults.add({.method = u"GET"_s, .path = planPath, .times = 2, .status = 401, .body = "{}"});
        QCOMPARE(failure(api.fetchDeletionPlan()),
                 std::optional(E(E::Other{QuorvelError(QuorvelError::SessionExpired{})})));
        QCOMPARE(log.count(planPath), 5);
        QCOMPARE(log.count(tokenPath), 2);

        // The stand-in's own refusal of a wrong password, and the deletion that ends the sign-in.
        QCOMPARE(
            failureOf<E>(api.deleteAccount({AccountDeletionConfirmation::Kind::password, u"wrong"_s}, std::nullopt)),
            std::optional(E(E::ConfirmationFailed{})));
        // Unchanged from the case before, so the refused password caused no refresh.
        QCOMPARE(log.count(tokenPath), 2);
        // Has to come last, because it deletes the account that the calls above are signed in
        // with.
        const AccountDeletionReceipt receipt = waitForTask(
            api.deleteAccount({AccountDeletionConfirmation::Kind::password, u"harbor-demo-2026"_s}, std::nullopt));
        QVERIFY(receipt.deleted);
        // The receipt shows only what the answer claimed, so the server's own state is checked
        // too.
        QVERIFY(m_standIn.server().accountDeletion().isAgentDeleted(u"agent-lena"_s));
        m_standIn.stop();
    }
};

// A static object, set up at program start, ties the class to its name; no other code here creates
// the test. The moc output is included below the class because the code generated for Q_OBJECT in
// a .cpp file needs the full class definition.
static const Kestrio::Testing::Registration<TstAccountAPI> registeredAccountAPI{"AccountAPI"};
#include "tst_AccountAPI.moc"
