#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "AgentSessions.h"
#include "FlakyAccountVault.h"
#include "RequestLog.h"

#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Session/SessionService.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using AppTest::SessionFixture;
using Kestrio::AppSession;
using Kestrio::WorkspaceSwitchError;
using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::waitForTask;

namespace {

// These paths are the keys into the server's request log and are written without a leading slash.
// mark() takes its counts for these four.
const auto pushTokenPath = u"api/v1/auth/push-token"_s;
const auto revokePath = u"api/oauth/revoke"_s;
const auto workspacePath = u"api/v1/inbox/workspace"_s;
const auto tokenPath = u"api/oauth/token"_s;

// Keeps the order of the account list, so comparing the result checks the order of the accounts as
// well as which ones are there.
QStringList slugs(const QList<Quorvel::AgentAccount> &accounts)
{
    QStringList result;
    for (const Quorvel::AgentAccount &account : accounts)
        result.append(account.workspaceSlug);
    return result;
}

//! Records which agent each start was for.
class RecordingAccountService final : public Kestrio::SessionService {
public:
    // One entry per activate call, in call order. Tests compare the size before and after an act,
    // so the list is not cleared between sign-ins.
    QList<std::optional<QString>> starts;

    void activate(const std::optional<QString> &agentId) override { starts.append(agentId); }
    // Finishes at once and records nothing, so a stop shows up here just through the start that
    // follows it.
    QCoro::Task<> deactivate() override { co_return; }
};

} // namespace

// The session against the stand-in: sign-in, switching, sign-out and the checks of expired sign-ins,
// with the requests the server sees.
class TstAppSessionAgainstStandIn : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase and kept for the whole class, so its request log still holds
    // the requests of earlier tests.
    StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    //! Outlives the session that is given it.
    RecordingAccountService m_accountService;
    // Declared after the network manager and the account service, because members are destroyed in
    // reverse order and the session must go before what it uses.
    std::unique_ptr<SessionFixture> m_fixture;
    // For each path, the number of log entries at the last mark().
    QHash<QString, qsizetype> m_marks;

    // Usable between init and cleanup. A reference taken from here goes stale when a test resets
    // the fixture to build its own.
    AppSession &session() { return *m_fixture->session; }
    StandIn::StandInServer &server() { return m_standIn.server(); }
    Quorvel::ServerProfile standInProfile() const
    {
        return Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl());
    }

    //! Signs in and waits for the workspace's own name, which its refresh brings.
    void signIn(const QString &email, const QString &slug)
    {
        // The finished task does not yet promise the workspace's name, so the wait below polls
        // until the active account carries it or patience runs out.
        waitForTask(session().signIn(email, password, slug, std::nullopt, standInProfile()));
        QVERIFY(QTest::qWaitFor(
            [this] { return session().activeAccount() && session().activeAccount()->workspaceName.has_value(); },
            patience));
    }

    // Returns an empty id when no account has the slug. An account that is about to be dropped
    // therefore needs its id saved beforehand.
    QString accountIdOf(const QString &slug)
    {
        for (const Quorvel::AgentAccount &account : session().accounts()) {
            if (account.workspaceSlug == slug)
                return account.id;
        }
        return {};
    }

    //! Ends the account's sign-in at the server, as an administrator or an expiry would.
    void endSignInAtServer(const QString &slug)
    {
        // Takes the refresh token that the client itself holds, so exactly this account's sign-in
        // ends. The session is not told and finds out when it next turns to the server.
        const auto tokens = waitForTask(m_fixture->vault->tokenStore(accountIdOf(slug))->load());
        QVERIFY(tokens.has_value());
        server().sessions().revoke(tokens->refreshToken);
    }

    //! From now on, `requestsSinceMark` counts the requests of the paths the tests look at.
    void mark()
    {
        // Stores counts instead of clearing the log. Calling it again moves the starting point
        // forward, as the tests with two phases do.
        for (const QString &path : {pushTokenPath, revokePath, workspacePath, tokenPath})
            m_marks.insert(path, server().requests().count(path));
    }
    QList<StandIn::RequestLog::Entry> requestsSinceMark(const QString &path)
    {
        // Skips the entries that were there at the mark: with 3 logged then and 5 now, the last 2
        // are returned. A path that was never marked counts from 0 and yields its whole log.
        return server().requests().entries(path).mid(m_marks.value(path));
    }

private slots:
    void initTestCase()
    {
        // The notices are compared word for word in English, so the texts must be installed before
        // a test runs.
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
    }

    void init()
    {
        // Each test gets its own session, and restore() has finished before the test's first step.
        m_fixture = std::make_unique<SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        waitForTask(session().restore());
    }

    void cleanup()
    {
        // The session goes first, then the server's token lifetime returns to its default. The
        // server is shared, so a test that stops halfway would otherwise leave its short lifetime
        // to the next one.
        m_fixture.reset();
        server().sessions().setAccessTokenLifetime(StandIn::AgentSessions::defaultAccessTokenLifetime);
    }

    void signInAddsAndActivatesEachWorkspace()
    {
        QStringList activeIds; // each account made active, in order
        connect(&session(), &AppSession::activeAccountChanged, this, [&] {
            // The signal may come again for the same account, for instance when its details
            // change, so an id equal to the last one recorded is skipped.
            if (activeIds.isEmpty() || activeIds.last() != session().activeAccountId())
                activeIds.append(session().activeAccountId());
        });
        // The blanks and the line break around the address are deliberate: the session has to sign
        // in with the bare address, which the check of the current user expects.
        signIn(u"  mira@harbor.test \n"_s, u"harbor"_s);
        QVERIFY(session().isAuthenticated());
        QCOMPARE(session().currentUser()->email, u"mira@harbor.test"_s);
        QCOMPARE(session().activeAccount()->workspaceSlug, u"harbor"_s);

        // The same address in a second workspace makes a second account, added after the first and
        // made active, rather than replacing it.
        signIn(u"mira@harbor.test"_s, u"lumen"_s);
        QCOMPARE(slugs(session().accounts()), (QStringList{u"harbor"_s, u"lumen"_s}));
        QCOMPARE(session().activeAccount()->workspaceSlug, u"lumen"_s);

        waitForTask(session().switchWorkspace(accountIdOf(u"harbor"_s)));
        QCOMPARE(session().activeAccount()->workspaceSlug, u"harbor"_s);
        QCOMPARE(session().currentUser()->tenantId, u"ws-harbor"_s);
        // Switching to the active account changes nothing.
        waitForTask(session().switchWorkspace(accountIdOf(u"harbor"_s)));
        // The three entries come from the two sign-ins and the first switch back: harbor, lumen,
        // harbor.
        QCOMPARE(activeIds, (QStringList{accountIdOf(u"harbor"_s), accountIdOf(u"lumen"_s), accountIdOf(u"harbor"_s)}));
        QVERIFY(!session().isTransitioning());
    }

    void failedSignInChangesNothing()
    {
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        // Work left over from the sign-in could still change the account's details, which would
        // make the comparison with the copy taken next fail for the wrong reason.
        QVERIFY(m_fixture->settle());
        const auto before = session().accounts();
        QVERIFY_THROWS_EXCEPTION(Quorvel::QuorvelError,
                                 waitForTask(session().signIn(u"mira@harbor.test"_s, u"wrong"_s, u"lumen"_s,
                                                              std::nullopt, standInProfile())));
        QCOMPARE(session().accounts(), before);
        QCOMPARE(session().activeAccount()->workspaceSlug, u"harbor"_s);
        QVERIFY(!session().isTransitioning());
    }

    void aSignInThatFailsAfterStoppingTheActiveAccountsServiceStartsItAgain()
    {
        // The test keeps its own pointer to the vault so that it can turn a storage failure on
        // after the session has been given it.
        auto vault
            = std::make_shared<AccountTest::FlakyAccountVault>(std::make_shared<Quorvel::InMemoryAccountVault>());
        // The session from init is destroyed before its replacement is built, and the replacement
        // needs a restore() of its own.
        m_fixture.reset();
        m_fixture = std::make_unique<SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network), vault);
        waitForTask(session().restore());
        RecordingAccountService &service = m_accountService;
        // Added before the first sign-in, so that the sign-ins below are what starts the service.
        session().addService(&service);
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        signIn(u"mira@harbor.test"_s, u"lumen"_s);
        QVERIFY(m_fixture->settle());
        const QString lumen = session().activeAccountId();
        const qsizetype startsBefore = service.starts.size();
        // Shows that the session really drives the service. Without a start here, the count
        // compared after the failure would say little.
        QVERIFY(startsBefore > 0);

        // Signing in to harbor again replaces its account, and dropping the old tokens fails.
        vault->trouble().tokenRemoval = true;
        // The storage error, not a QuorvelError, shows that the server accepted the sign-in and
        // that the failure came while the account was being replaced.
        QVERIFY_THROWS_EXCEPTION(Quorvel::AccountStorageError,
                                 waitForTask(session().signIn(u"mira@harbor.test"_s, password, u"harbor"_s,
                                                              std::nullopt, standInProfile())));
        vault->trouble().tokenRemoval = false;
        QCOMPARE(session().activeAccountId(), lumen);
        // Exactly one more start, and the next check ties it to lumen's user: the service was
        // stopped for the sign-in to harbor and went back to the account that stayed active.
        QCOMPARE(service.starts.size(), startsBefore + 1);
        QCOMPARE(service.starts.last(), std::optional(session().currentUser()->id));
        QVERIFY(!session().isTransitioning());
    }

    void queuedSwitchesRunInOrderAndReportTheirOwnOutcome()
    {
        // Harbor's access token expires at once, so the switch checks its sign-in at the server.
        server().sessions().setAccessTokenLifetime(10);
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        // Set back before the other two sign-ins, so that harbor alone holds a short-lived token
        // and the switch to lumen meets no expiry.
        server().sessions().setAccessTokenLifetime(StandIn::AgentSessions::defaultAccessTokenLifetime);
        signIn(u"mira@harbor.test"_s, u"lumen"_s);
        signIn(u"lena@cove.test"_s, u"cove"_s);
        endSignInAtServer(u"harbor"_s);
        // Both ids are read now because the failed switch removes harbor, after which a lookup by
        // its slug would give an empty id.
        const QString harbor = accountIdOf(u"harbor"_s);
        const QString lumen = accountIdOf(u"lumen"_s);

        // Collects the id at each change; an empty text means that no switch is under way.
        QStringList switching;
        connect(&session(), &AppSession::switchingAccountIdChanged, this,
                [&] { switching.append(session().switchingAccountIdText()); });
        // A QCoro task starts running when it is called, so the first switch is already waiting
        // for the server when the second is asked for.
        QCoro::Task<> first = session().switchWorkspace(harbor);
        QCoro::Task<> second = session().switchWorkspace(lumen);
        QVERIFY(session().isTransitioning());

        // Caught by hand because the account inside the error is examined too, which a check of
        // the exception's type cannot do.
        try {
            waitForTask(std::move(first));
            QFAIL("the switch to an expired sign-in succeeded");
        } catch (const WorkspaceSwitchError &error) {
            // The pointer is null when the error is of another kind, so it is checked before it is
            // read.
            const auto *expired = error.as<WorkspaceSwitchError::Expired>();
            QVERIFY(expired);
            QCOMPARE(expired->account.id, harbor);
        }
        waitForTask(std::move(second));
        // Harbor is set and cleared by its failure before lumen is set and cleared. Overlapping
        // switches would put lumen directly after harbor.
        QCOMPARE(switching, (QStringList{harbor, QString(), lumen, QString()}));
        QCOMPARE(session().activeAccount()->id, lumen);
        QCOMPARE(slugs(session().accounts()), (QStringList{u"lumen"_s, u"cove"_s}));
        QVERIFY(!session().isTransitioning());

        // Switching to an unknown id throws, whereas signing out of one returns quietly.
        QVERIFY_THROWS_EXCEPTION(WorkspaceSwitchError, waitForTask(session().switchWorkspace(u"nobody"_s)));
    }

    void signingOutOfTheActiveAccountHandsOverToTheMostRecentOther()
    {
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        signIn(u"mira@harbor.test"_s, u"lumen"_s);
        signIn(u"lena@cove.test"_s, u"cove"_s);
        // Lumen is now active and cove was active just before it. Harbor comes first in the list,
        // so a handover by list order would pick the wrong account.
        waitForTask(session().switchWorkspace(accountIdOf(u"lumen"_s)));
        QVERIFY(m_fixture->settle());
        mark();

        waitForTask(session().signOut(accountIdOf(u"lumen"_s)));
        // Signing out withdraws the push registration and revokes the refresh token, with one
        // request each.
        QCOMPARE(requestsSinceMark(pushTokenPath).size(), 1);
        QCOMPARE(requestsSinceMark(revokePath).size(), 1);
        QCOMPARE(slugs(session().accounts()), (QStringList{u"harbor"_s, u"cove"_s}));
        QCOMPARE(session().activeAccount()->workspaceSlug, u"cove"_s);
        QVERIFY(session().isAuthenticated());

        // An inactive account leaves without touching the active one.
        const QString active = session().activeAccount()->id;
        waitForTask(session().signOut(accountIdOf(u"harbor"_s)));
        QCOMPARE(session().activeAccount()->id, active);
        QCOMPARE(slugs(session().accounts()), QStringList{u"cove"_s});
        // An unknown id changes nothing.
        waitForTask(session().signOut(u"nobody"_s));
        QCOMPARE(session().accounts().size(), 1);
    }

    void anotherAgentInTheSameWorkspaceEndsTheFirstAgentsSignIn()
    {
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        const QString mira = session().activeAccount()->id;
        QVERIFY(m_fixture->settle());
        // Read before the second agent signs in, since the vault no longer holds these tokens
        // afterwards.
        const std::optional<Quorvel::TokenPair> miraTokens = waitForTask(m_fixture->vault->tokenStore(mira)->load());
        QVERIFY(miraTokens);
        mark();

        signIn(u"tomas@harbor.test"_s, u"harbor"_s);
        QCOMPARE(session().accounts().size(), 1);
        QCOMPARE(session().currentUser()->email, u"tomas@harbor.test"_s);
        // The old agent's device registration and refresh token end with its own credentials.
        const auto withdrawals = requestsSinceMark(pushTokenPath);
        QCOMPARE(withdrawals.size(), 1);
        QCOMPARE(withdrawals.first().method, u"DELETE"_s);
        // The request must carry the first agent's access token, which shows that her registration
        // is withdrawn and not the new agent's.
        QCOMPARE(withdrawals.first().header("Authorization"),
                 QByteArray("Bearer ").append(miraTokens->accessToken.toUtf8()));
        const auto revocations = requestsSinceMark(revokePath);
        QCOMPARE(revocations.size(), 1);
        const QUrlQuery revocation(QString::fromUtf8(revocations.first().body));
        // The body is form-encoded, so the value is fully decoded before it is compared with the
        // token as stored.
        QCOMPARE(revocation.queryItemValue(u"token"_s, QUrl::FullyDecoded), miraTokens->refreshToken);
        QVERIFY(!waitForTask(m_fixture->vault->tokenStore(mira)->load()).has_value());
    }

    void signingOutOfAllEndsEverySignIn()
    {
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        signIn(u"mira@harbor.test"_s, u"lumen"_s);
        QVERIFY(m_fixture->settle());
        mark();

        waitForTask(session().signOutAll());
        // One request per account, the inactive one included.
        QCOMPARE(requestsSinceMark(pushTokenPath).size(), 2);
        QCOMPARE(requestsSinceMark(revokePath).size(), 2);
        QVERIFY(session().accounts().isEmpty());
        QVERIFY(!session().isAuthenticated());
        QVERIFY(!session().currentUser());
        // A deliberate sign-out leaves no address for the sign-in screen, unlike the expiry of the
        // only account.
        QVERIFY(!m_fixture->memory.takeLoginEmailPrefill());
        // Checks the account store as well, since an account left there would not show in the
        // session's empty list.
        QVERIFY(session().accountStore()->registry().accounts().isEmpty());
    }

    void aStormOfRefusedRequestsChecksTheSignInOnce()
    {
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        signIn(u"mira@harbor.test"_s, u"lumen"_s);
        QVERIFY(m_fixture->settle());
        endSignInAtServer(u"lumen"_s);
        // Both steps are needed: with a valid refresh token lumen could simply be renewed.
        // Harbor's refresh token stays valid, so harbor can take over.
        server().sessions().expireAccessTokens();
        // Read while lumen still has its tokens. Harbor uses the same workspace path, and the
        // bearer value tells the two accounts' requests apart.
        const QByteArray lumenBearer = "Bearer "
            + waitForTask(m_fixture->vault->tokenStore(accountIdOf(u"lumen"_s))->load())->accessToken.toUtf8();
        mark();

        // The loop never returns to the event loop, so all ten errors arrive before the answer to
        // a first check can.
        for (int failure = 0; failure < 10; ++failure)
            session().handleAPIError(
                std::make_exception_ptr(Quorvel::QuorvelError(Quorvel::QuorvelError::Unauthorized{})));
        QVERIFY(QTest::qWaitFor(
            [this] { return session().activeAccount() && session().activeAccount()->workspaceSlug == u"harbor"_s; },
            patience));
        // Waits for late requests too, so that a second check would be counted.
        QVERIFY(m_fixture->settle());
        const auto workspaceRequests = requestsSinceMark(workspacePath);
        QCOMPARE(std::count_if(workspaceRequests.cbegin(), workspaceRequests.cend(),
                               [&](const auto &request) { return request.header("Authorization") == lumenBearer; }),
                 1);
        QCOMPARE(slugs(session().accounts()), QStringList{u"harbor"_s});
        // QString::arg replaces every %1 at once, so the single port fills both addresses.
        QCOMPARE(
            session().workspaceNoticeText(),
            u"Your sign-in to Lumen Books (127.0.0.1:%1) has expired, so you’ve been switched to Harbor Outfitters "
            "(127.0.0.1:%1)."_s.arg(server().port()));

        // Errors that say nothing about the sign-in start no check.
        mark();
        session().handleAPIError(std::make_exception_ptr(Quorvel::QuorvelError(Quorvel::QuorvelError::NotFound{})));
        QVERIFY(m_fixture->settle());
        QCOMPARE(requestsSinceMark(workspacePath).size(), 0);
    }

    void keepAliveDropsTheOtherAccountsThatCannotBeRenewed()
    {
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        signIn(u"mira@harbor.test"_s, u"lumen"_s);
        signIn(u"lena@cove.test"_s, u"cove"_s);
        QVERIFY(m_fixture->settle());
        endSignInAtServer(u"harbor"_s);
        endSignInAtServer(u"lumen"_s);
        // Four days on, the other accounts' access tokens have long expired and are renewed.
        m_fixture->secondsAhead = qint64{4} * 86400;

        waitForTask(session().refreshSignedInAccounts());
        QCOMPARE(slugs(session().accounts()), QStringList{u"cove"_s});
        QCOMPARE(session().activeAccount()->workspaceSlug, u"cove"_s);
        // Both dropped accounts share one notice, in the order of the account list. The active
        // account stays, so the text speaks of missing notifications and not of a switch.
        QCOMPARE(session().workspaceNoticeText(),
                 u"Your sign-in to Harbor Outfitters (127.0.0.1:%1), Lumen Books (127.0.0.1:%1) has expired. Add it "
                 "again in Settings to keep getting its notifications."_s.arg(server().port()));

        // Within twelve hours the program coming to the front renews nothing.
        signIn(u"mira@harbor.test"_s, u"harbor"_s);
        QVERIFY(m_fixture->settle());
        // Marked after settling, so that token requests from the sign-in just made do not count as
        // renewals.
        mark();
        session().appDidBecomeActive();
        // appDidBecomeActive hands back no task to wait for, so settling gives a renewal the time
        // to reach the log.
        QVERIFY(m_fixture->settle());
        QCOMPARE(requestsSinceMark(tokenPath).size(), 0);
    }

    void theOnlyAccountExpiringShowsTheSignInScreenWithItsAddress()
    {
        signIn(u"lena@cove.test"_s, u"cove"_s);
        QVERIFY(m_fixture->settle());
        endSignInAtServer(u"cove"_s);
        server().sessions().expireAccessTokens();

        session().handleAPIError(
            std::make_exception_ptr(Quorvel::QuorvelError(Quorvel::QuorvelError::SessionExpired{})));
        QVERIFY(QTest::qWaitFor([this] { return !session().isAuthenticated(); }, patience));
        QVERIFY(session().accounts().isEmpty());
        // With no account left to switch to, the expired account's address is kept for the sign-in
        // screen, and the notice stays empty.
        QCOMPARE(m_fixture->memory.takeLoginEmailPrefill(), std::optional(u"lena@cove.test"_s));
        QCOMPARE(session().workspaceNoticeText(), QString());
    }
};

// A static object, so the class is registered under this name during static initialization. The
// .moc file is included because the Q_OBJECT class is defined in a source file.
static const Kestrio::Testing::Registration<TstAppSessionAgainstStandIn> registeredAppSessionAgainstStandIn{
    "AppSessionAgainstStandIn"};
#include "tst_AppSessionAgainstStandIn.moc"
