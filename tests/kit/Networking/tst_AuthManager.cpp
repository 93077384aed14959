/*
 * Checks the life of a sign-in session: login, token hand-out, refresh, revocation and sign-out,
 * all against scripted HTTP answers and a fixed clock. A test queues the answers in the order the
 * manager will ask for them, runs or starts the manager's tasks, then checks the result, the
 * requests sent and what the token store holds. Several tests start tasks without waiting for
 * them, so that a refresh overlaps another refresh, a sign-in or the end of its session. The order
 * of queued answers and of started tasks is therefore part of what those tests set up.
 */
#include "AuthTestSupport.h"
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"
#include "QuorvelKit/Networking/WorkspaceSelectionRequired.h"

#include <QJsonDocument>
#include <QTest>

using namespace AuthTest;
using namespace Quorvel;
using Kestrio::Testing::ScriptedHTTPTransport;

namespace {

// The upper-case ENDPOINT is a placeholder that each test fills in. The 900 seconds of life matter
// too: with the fixed clock, a stored pair must expire at exactly fixedNow() plus 900 seconds.
const QByteArray loginAnswer = R"({
  "accessToken": "access-1", "refreshToken": "refresh-1", "tokenType": "Bearer", "expiresIn": 900,
  "scope": "agent", "refresh": {"endpoint": "ENDPOINT", "clientId": "desk-client", "grantType": "refresh_token"},
  "device": {"id": "d1", "name": "Desk"},
  "user": {"id": "u1", "email": "mira@harbor.test", "role": "OWNER", "tenantId": "ws-harbor",
           "tenantSlug": "harbor", "isPlatformAdmin": false}
})";

QByteArray loginAnswerWith(const QString &endpoint)
{
    // The replacement works in place, so it runs on a copy and leaves the shared constant intact.
    // It is case-sensitive, so the lower-case "endpoint" key is not touched.
    return QByteArray(loginAnswer).replace("ENDPOINT", endpoint.toUtf8());
}

// The two fields without a value must be missing from the login body, not sent as null; signsIn()
// checks that.
const DeviceInfo device{.installId = u"install-1"_s,
                        .name = u"Desk"_s,
                        .model = std::nullopt,
                        .platform = u"linux"_s,
                        .appVersion = std::nullopt};

//! A token store whose saves fail, and whose loads fail too when asked, as a locked keyring's do.
class FailingStore final : public TokenStore {
public:
    // Off by default, so that a test can let loading work and see only the save fail.
    bool failLoads = false;

    QCoro::Task<std::optional<TokenPair>> load() override
    {
        // This function is no coroutine, as it returns the inner store's task instead of awaiting
        // it. The error therefore leaves the call itself, before there is a task to wait for. The
        // same holds for save().
        if (failLoads)
            throw QuorvelError(QuorvelError::Decoding{u"keyring locked"_s});
        return m_store.load();
    }
    QCoro::Task<> save(TokenPair) override { throw QuorvelError(QuorvelError::Decoding{u"keyring locked"_s}); }
    QCoro::Task<> clear() override { return m_store.clear(); }

private:
    InMemoryTokenStore m_store;
};

} // namespace

class TstAuthManager : public QObject {
    Q_OBJECT

private:
    // Kept beside the manager so that tests can queue answers and read the requests it sent, in
    // order.
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    // The very store the manager uses: a test can change the tokens behind the manager's back, for
    // example to plant an expired pair.
    std::shared_ptr<InMemoryTokenStore> m_store;
    std::shared_ptr<AuthManager> m_manager;

    // Reads the store directly, so a check sees what was really saved and not what the manager may
    // remember.
    std::optional<TokenPair> stored() { return waitForTask(m_store->load()); }

private slots:
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        // Each test, and each data row, starts signed in with this pair. Finding it unchanged
        // later proves that a failed step did not touch the store.
        m_store = std::make_shared<InMemoryTokenStore>(tokens(u"access-0"_s, u"refresh-0"_s));
        // The fixed clock makes expiry times exact, so that whole token pairs can be compared.
        m_manager = AuthManager::create(m_transport, m_store, helpDesk(), [] { return fixedNow(); });
    }

    void signsIn()
    {
        // The store is emptied first, so that the pair found afterwards can only come from this
        // login.
        waitForTask(m_store->clear());
        // The spaces around the endpoint are deliberate: the stored address must come out without
        // them. The 201 shows that success is not limited to status 200.
        m_transport->enqueue(answer(201, loginAnswerWith(u" https://help.example.com/api/oauth/token "_s)));
        const AgentLoginResponse response
            = waitForTask(m_manager->login(u"mira@harbor.test"_s, u"pw+ word"_s, u"Harbor"_s, device));

        QCOMPARE(response.user.tenantSlug, u"harbor"_s);
        QCOMPARE(m_manager->currentUser()->id, u"u1"_s);
        QCOMPARE(m_manager->refreshConfiguration()->clientId, u"desk-client"_s);
        QCOMPARE(stored(),
                 tokens(u"access-1"_s, u"refresh-1"_s, fixedNow().addSecs(900),
                        QUrl(u"https://help.example.com/api/oauth/token"_s)));

        const HTTPRequest sent = m_transport->requests().constFirst();
        QCOMPARE(sent.method, u"POST"_s);
        QCOMPARE(sent.url, QUrl(u"https://help.example.com/api/v1/auth/agent-login"_s));
        // The whole header set is compared, so an added header, such as one carrying the old
        // token, would fail the test as well.
        QCOMPARE(sent.headers,
                 (HTTPHeaders{{u"Content-Type"_s, u"application/json"_s}, {u"Accept"_s, u"application/json"_s}}));
        // Both sides are parsed before comparing, so key order and spacing do not matter. The
        // password and the capital H of the workspace slug must arrive exactly as typed.
        QCOMPARE(QJsonDocument::fromJson(*sent.body).object(),
                 QJsonDocument::fromJson(R"({"email":"mira@harbor.test","password":"pw+ word","tenantSlug":"Harbor",
                                             "device":{"installId":"install-1","name":"Desk","platform":"linux"}})")
                     .object());
    }

    // An endpoint named by the login answer would receive the refresh token, so it is kept only if
    // it lies on the manager's own server. The second row has the right host but the wrong scheme,
    // which is enough to drop it.
    void keepsOnlyRefreshEndpointsOfItsServer_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("foreign host") << u"https://evil.example.net/api/oauth/token"_s;
        QTest::newRow("plain http") << u"http://help.example.com/api/oauth/token"_s;
        QTest::newRow("not a URL") << u"::"_s;
    }
    void keepsOnlyRefreshEndpointsOfItsServer()
    {
        QFETCH(QString, endpoint);
        m_transport->enqueue(answer(200, loginAnswerWith(endpoint)));
        // The login itself still succeeds; only the endpoint is dropped, and tokenEndpoint() then
        // falls back to the server's standard path.
        waitForTask(m_manager->login(u"a"_s, u"b"_s, std::nullopt, device));
        QCOMPARE(stored()->refreshEndpoint, std::nullopt);
        QCOMPARE(m_manager->tokenEndpoint(*stored()), QUrl(u"https://help.example.com/api/oauth/token"_s));
    }

    void reportsRefusedSignIns_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<QuorvelError>("expected");

        QTest::newRow("wrong password") << answer(
            401, R"({"error":{"code":"x","message":"No","details":{"reason":"invalid_credentials"}}})")
                                        << QuorvelError(QuorvelError::InvalidCredentials{});
        // Status 409 alone is not a workspace choice. Without the reason "workspace_ambiguous" in
        // the details it is an ordinary conflict carrying the server's message.
        QTest::newRow("409 that is no choice") << answer(409, R"({"error":{"code":"x","message":"Busy"}})")
                                               << QuorvelError(QuorvelError::Conflict{u"Busy"_s});
        // A status outside the 2xx range is no success even when it is not an error code. With an
        // empty body the message is built from the status number.
        QTest::newRow("300") << answer(300, "")
                             << QuorvelError(QuorvelError::Unexpected{300, u"HTTP 300（响应体为空）"_s});
    }
    void reportsRefusedSignIns()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(QuorvelError, expected);
        m_transport->enqueue(response);
        QCOMPARE(quorvelErrorOf(m_manager->login(u"a"_s, u"b"_s, std::nullopt, device)), expected);
        // A refused sign-in must not cost the user the session already stored, nor leave a current
        // user behind.
        QCOMPARE(stored(), tokens(u"access-0"_s, u"refresh-0"_s));
        QCOMPARE(m_manager->currentUser(), std::nullopt);
    }

    void offersTheWorkspaceChoice()
    {
        m_transport->enqueue(
            answer(409, R"({"error":{"code":"c","message":"m","details":{"reason":"workspace_ambiguous",
            "workspaces":[{"slug":"harbor","name":"Harbor"},{"slug":"lumen","name":"Lumen"}]}}})"));
        // The choices travel inside the exception, so it is caught by its own type here instead of
        // being turned into a QuorvelError. QFAIL catches the case where login returns normally.
        try {
            waitForTask(m_manager->login(u"a"_s, u"b"_s, std::nullopt, device));
            QFAIL("signed in");
        } catch (const WorkspaceSelectionRequired &selection) {
            QCOMPARE(selection.workspaces(),
                     (QList<WorkspaceChoice>{{u"harbor"_s, u"Harbor"_s}, {u"lumen"_s, u"Lumen"_s}}));
        }
    }

    void refusesAnUnreadableSignInAnswer()
    {
        QJsonObject body = QJsonDocument::fromJson(loginAnswer).object();
        // Without the "refresh" object the answer is valid JSON but not a complete login. It must
        // be rejected as a whole: no current user is set and the old pair stays, although the
        // access and refresh tokens could be read.
        body.remove(u"refresh"_s);
        m_transport->enqueue(answer(200, QJsonDocument(body).toJson()));
        const QuorvelError error = quorvelErrorOf(m_manager->login(u"a"_s, u"b"_s, std::nullopt, device));
        QVERIFY(error.as<QuorvelError::Decoding>()->message.startsWith(u"登录响应解析失败: "_s));
        QCOMPARE(m_manager->currentUser(), std::nullopt);
        QCOMPARE(stored(), tokens(u"access-0"_s, u"refresh-0"_s));
    }

    // Once the server has issued tokens that cannot be stored, nobody could use or end that
    // session later, so login gives the refresh token back before it fails.
    void revokesWhenTheNewTokensCannotBeSaved()
    {
        auto store = std::make_shared<FailingStore>();
        const auto manager = AuthManager::create(m_transport, store, helpDesk());
        m_transport->enqueue(answer(200, loginAnswerWith(u"https://help.example.com/api/oauth/token"_s)));
        // This second answer is for the revocation. The caller still gets the store's error, not
        // the outcome of the revocation.
        m_transport->enqueue(answer(200));
        QCOMPARE(quorvelErrorOf(manager->login(u"a"_s, u"b"_s, std::nullopt, device)),
                 QuorvelError(QuorvelError::Decoding{u"keyring locked"_s}));
        QCOMPARE(m_transport->requests().size(), 2);
        const HTTPRequest revocation = m_transport->requests().at(1);
        QCOMPARE(revocation.url, QUrl(u"https://help.example.com/api/oauth/revoke"_s));
        // The client id is the one from the login answer, not the default used when no login has
        // taken place, and the token is the new refresh-1.
        QCOMPARE(*revocation.body, "client_id=desk-client&token=refresh-1&token_type_hint=refresh_token");
    }

    void neverSendsAPasswordOverPlainHttp()
    {
        const auto manager = AuthManager::create(m_transport, m_store, QUrl(u"http://help.example.com"_s));
        const QuorvelError error = quorvelErrorOf(manager->login(u"a"_s, u"b"_s, std::nullopt, device));
        // The address is refused before anything is sent: no answer is queued and the request list
        // must stay empty.
        QCOMPARE(error.as<QuorvelError::Transport>()->code, URLErrorCode::badURL);
        QVERIFY(m_transport->requests().isEmpty());
    }

    void handsOutTheStoredToken()
    {
        QCOMPARE(waitForTask(m_manager->accessToken()), u"access-0"_s);
        QCOMPARE(waitForTask(m_manager->storedTokens()), AuthManager::StoredTokens::stored);
        waitForTask(m_store->save(tokens(u"expired"_s, u"r"_s, fixedNow().addDays(-1))));
        // accessToken() does not judge expiry: a token that ran out a day ago is returned as it
        // is, without a request. Renewing is left to the refresh calls.
        QCOMPARE(waitForTask(m_manager->accessToken()), u"expired"_s);
        waitForTask(m_manager->signOutLocally());
        QCOMPARE(quorvelErrorOf(m_manager->accessToken()), QuorvelError(QuorvelError::SessionExpired{}));
        QCOMPARE(waitForTask(m_manager->storedTokens()), AuthManager::StoredTokens::absent);
        QVERIFY(m_transport->requests().isEmpty());

        // A store that cannot be read is neither: the sign-in may well still be there.
        auto locked = std::make_shared<FailingStore>();
        locked->failLoads = true;
        const auto manager = AuthManager::create(m_transport, locked, helpDesk(), [] { return fixedNow(); });
        // Had this been reported as absent, a caller would take a locked store for a signed-out
        // user.
        QCOMPARE(waitForTask(manager->storedTokens()), AuthManager::StoredTokens::unreadable);
    }

    void sharesOneRefreshAmongConcurrentCallers()
    {
        // Only one answer is queued for three callers, so they must all be served by the same
        // request.
        m_transport->enqueue(answer(200, tokenAnswer(u"access-1"_s, u"refresh-1"_s)));
        const qint64 generation = m_manager->refreshGeneration();
        // All three tasks are started before the first is awaited. Awaiting each in turn would let
        // the first refresh finish and never test the sharing.
        auto first = m_manager->refreshAfterUnauthorized(u"access-0"_s);
        auto second = m_manager->refreshAfterUnauthorized(u"access-0"_s);
        auto third = m_manager->refreshAfterUnauthorized(u"access-0"_s);
        QCOMPARE(waitForTask(std::move(first)), u"access-1"_s);
        QCOMPARE(waitForTask(std::move(second)), u"access-1"_s);
        QCOMPARE(waitForTask(std::move(third)), u"access-1"_s);
        QCOMPARE(m_transport->requests().size(), 1);
        // The generation counts refreshes, not callers: three waiters raise it by one.
        QCOMPARE(m_manager->refreshGeneration(), generation + 1);

        // A 401 for a token that was replaced meanwhile takes the stored one without a request.
        QCOMPARE(waitForTask(m_manager->refreshAfterUnauthorized(u"access-0"_s)), u"access-1"_s);
        QCOMPARE(m_transport->requests().size(), 1);

        const HTTPRequest sent = m_transport->requests().constFirst();
        QCOMPARE(sent.url, QUrl(u"https://help.example.com/api/oauth/token"_s));
        QCOMPARE(sent.headers.value(u"Content-Type"_s), u"application/x-www-form-urlencoded"_s);
        QCOMPARE(sent.headers.value(u"Accept"_s), u"application/json"_s);
        // No login has run on this manager, so the default client id is sent instead of the
        // "desk-client" a login answer would bring.
        QCOMPARE(*sent.body, "client_id=quorvel-agent-app&grant_type=refresh_token&refresh_token=refresh-0");
        QCOMPARE(stored(), tokens(u"access-1"_s, u"refresh-1"_s, fixedNow().addSecs(900)));
    }

    void reportsAFailedRefreshToEveryWaiter()
    {
        m_transport->enqueue(answer(500, R"({"error":{"code":"down","message":"Down"}})"));
        // Both calls join the one request that gets the 500, and each must receive the full error,
        // not just the caller that started it.
        auto first = m_manager->refresh();
        auto second = m_manager->refresh();
        const QuorvelError down(QuorvelError::Server{500, u"down"_s, u"Down"_s});
        QCOMPARE(quorvelErrorOf(std::move(first)), down);
        QCOMPARE(quorvelErrorOf(std::move(second)), down);
        // A failed refresh counts as a generation too. The failure is not remembered: the next
        // call sends a new request, succeeds and brings the count to 2.
        QCOMPARE(m_manager->refreshGeneration(), 1);

        m_transport->enqueue(answer(200, tokenAnswer(u"access-1"_s, u"refresh-1"_s)));
        QCOMPARE(waitForTask(m_manager->refreshAfterUnauthorized(u"access-0"_s)), u"access-1"_s);
        QCOMPARE(m_manager->refreshGeneration(), 2);
    }

    // A refusal ends the session; a server failure, a time-out or a rate limit keeps the tokens.
    void judgesTheTokenEndpoint_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<QuorvelError>("expected");
        QTest::addColumn<bool>("keepsTokens");

        const QuorvelError expired(QuorvelError::SessionExpired{});
        QTest::newRow("400 invalid_grant") << answer(400, R"({"error":"invalid_grant"})") << expired << false;
        QTest::newRow("401") << answer(401) << expired << false;
        QTest::newRow("403") << answer(403) << expired << false;
        QTest::newRow("408") << answer(408, "")
                             << QuorvelError(QuorvelError::Unexpected{408, u"HTTP 408（响应体为空）"_s}) << true;
        // The header value "30" must reach the caller as 30.0 seconds in the error, so that it
        // knows how long to wait.
        QTest::newRow("429 with Retry-After") << answer(429, "", {{u"Retry-After"_s, u"30"_s}})
                                              << QuorvelError(QuorvelError::IPRateLimited{30.0}) << true;
        QTest::newRow("503") << answer(503, R"({"error":{"code":"busy","message":"Later"}})")
                             << QuorvelError(QuorvelError::Server{503, u"busy"_s, u"Later"_s}) << true;
    }
    void judgesTheTokenEndpoint()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(QuorvelError, expected);
        QFETCH(bool, keepsTokens);
        m_transport->enqueue(response);
        QCOMPARE(quorvelErrorOf(m_manager->refresh()), expected);
        QCOMPARE(stored().has_value(), keepsTokens);
        // When the session has ended, asking for a token must fail as well.
        if (!keepsTokens)
            QCOMPARE(quorvelErrorOf(m_manager->accessToken()), QuorvelError(QuorvelError::SessionExpired{}));
        // One request in every row means that a failure is not retried here, and that a refusal is
        // not followed by a revocation.
        QCOMPARE(m_transport->requests().size(), 1);
    }

    void keepsTheTokensWhenTheAnswerDoesNotRead()
    {
        // The answer has status 200 but no access token. That says nothing about the old refresh
        // token, so it counts as a reading error and the stored pair stays, unlike after a
        // refusal.
        m_transport->enqueue(answer(200, R"({"refresh_token":"r"})"));
        const QuorvelError error = quorvelErrorOf(m_manager->refresh());
        const QString message = error.as<QuorvelError::Decoding>()->message;
        QVERIFY(message.startsWith(u"续期响应解析失败: "_s));
        QVERIFY(message.contains(u"续期响应缺少 access_token / accessToken"_s));
        QCOMPARE(stored(), tokens(u"access-0"_s, u"refresh-0"_s));
    }

    void encodesTheRefreshForm()
    {
        waitForTask(m_store->save(tokens(u"a"_s, u"a+b/c d=é"_s)));
        m_transport->enqueue(answer(200, tokenAnswer(u"x"_s, u"y"_s)));
        waitForTask(m_manager->refresh());
        // In a form body a bare plus sign reads as a space, so the plus in the token must become
        // %2B or the server would see another token. The space itself is written as %20.
        QCOMPARE(*m_transport->requests().constFirst().body,
                 "client_id=quorvel-agent-app&grant_type=refresh_token&refresh_token=a%2Bb%2Fc%20d%3D\xC3\xA9");
    }

    void choosesTokenAndRevocationEndpoints_data()
    {
        QTest::addColumn<QString>("pairEndpoint"); // empty: none
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("revocation");

        QTest::newRow("none") << QString() << u"https://help.example.com/api/oauth/token"_s
                              << u"https://help.example.com/api/oauth/revoke"_s;
        // The revocation address is derived from the pair's own endpoint by swapping the last path
        // part: /v2/oauth/token gives /v2/oauth/revoke.
        QTest::newRow("own, ending in token")
            << u"https://help.example.com/v2/oauth/token"_s << u"https://help.example.com/v2/oauth/token"_s
            << u"https://help.example.com/v2/oauth/revoke"_s;
        // With no final "token" to swap, the revocation address cannot be derived and falls back
        // to the server's standard path, while refreshes still use the pair's own endpoint.
        QTest::newRow("own, ending otherwise")
            << u"https://help.example.com/auth/refresh"_s << u"https://help.example.com/auth/refresh"_s
            << u"https://help.example.com/api/oauth/revoke"_s;
        // A foreign endpoint is ignored for both purposes, even when it is already in a stored
        // pair and did not come through login.
        QTest::newRow("foreign") << u"https://evil.example.net/oauth/token"_s
                                 << u"https://help.example.com/api/oauth/token"_s
                                 << u"https://help.example.com/api/oauth/revoke"_s;
    }
    void choosesTokenAndRevocationEndpoints()
    {
        QFETCH(QString, pairEndpoint);
        QFETCH(QString, token);
        QFETCH(QString, revocation);
        const TokenPair pair = tokens(u"a"_s, u"r"_s, fixedNow(),
                                      pairEndpoint.isEmpty() ? std::nullopt : std::optional(QUrl(pairEndpoint)));
        QCOMPARE(m_manager->tokenEndpoint(pair), QUrl(token));
        QCOMPARE(m_manager->revokeEndpoint(pair), QUrl(revocation));
    }

    void refreshesTokensAboutToExpire_data()
    {
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("61 s") << 61 << false;
        // The limit is inclusive: exactly 60 seconds left already refreshes, 61 does not.
        QTest::newRow("60 s") << 60 << true;
        QTest::newRow("59 s") << 59 << true;
        QTest::newRow("expired") << -5 << true;
    }
    void refreshesTokensAboutToExpire()
    {
        QFETCH(int, secondsLeft);
        QFETCH(bool, refreshes);
        waitForTask(m_store->save(tokens(u"a"_s, u"r"_s, fixedNow().addSecs(secondsLeft))));
        // Queued for every row; where no refresh is due the answer stays unused and the request
        // count is 0.
        m_transport->enqueue(answer(200, tokenAnswer(u"x"_s, u"y"_s)));
        waitForTask(m_manager->refreshIfExpiringSoon(fixedNow()));
        QCOMPARE(m_transport->requests().size(), refreshes ? 1 : 0);
    }

    void refreshesOnlyStaleSessions_data()
    {
        QTest::addColumn<qint64>("expiredSecondsAgo");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("expires tomorrow") << qint64(-86400) << false;
        QTest::newRow("expired an hour ago") << qint64(3600) << false;
        // Four days are 345600 seconds, more than the limit of 259200 (three days) passed below.
        // One hour past expiry is well under it, so being expired is not enough to be stale.
        QTest::newRow("expired four days ago") << qint64(4 * 86400) << true;
    }
    void refreshesOnlyStaleSessions()
    {
        QFETCH(qint64, expiredSecondsAgo);
        QFETCH(bool, refreshes);
        // The sign is turned round: the row with -86400 becomes an expiry one day ahead, the row
        // with 3600 one an hour back.
        waitForTask(m_store->save(tokens(u"a"_s, u"r"_s, fixedNow().addSecs(-expiredSecondsAgo))));
        m_transport->enqueue(answer(200, tokenAnswer(u"x"_s, u"y"_s)));
        QCOMPARE(waitForTask(m_manager->refreshIfStale(fixedNow(), 259200)), refreshes);
        QCOMPARE(m_transport->requests().size(), refreshes ? 1 : 0);

        // Having no session is an error, not a "false", so that a caller can tell it from a
        // session that needs no refresh.
        waitForTask(m_store->clear());
        QCOMPARE(quorvelErrorOf(m_manager->refreshIfStale(fixedNow(), 259200)),
                 QuorvelError(QuorvelError::SessionExpired{}));
    }

    void revokesAsABestEffort()
    {
        m_transport->enqueue(answer(500));
        // waitForTask() would pass on an error, so merely getting past this line and the next
        // revocation shows that a 500 and a time-out are both swallowed.
        waitForTask(m_manager->revoke());
        m_transport->enqueue(QuorvelError(QuorvelError::Transport{URLErrorCode::timedOut, u"slow"_s}));
        waitForTask(m_manager->revoke());
        QCOMPARE(m_transport->requests().size(), 2);
        const HTTPRequest sent = m_transport->requests().constFirst();
        QCOMPARE(sent.url, QUrl(u"https://help.example.com/api/oauth/revoke"_s));
        QCOMPARE(*sent.body, "client_id=quorvel-agent-app&token=refresh-0&token_type_hint=refresh_token");
        // Revoking does not clear the store, which is also why the second call above still had a
        // token to send.
        QCOMPARE(stored(), tokens(u"access-0"_s, u"refresh-0"_s));

        waitForTask(m_store->clear());
        waitForTask(m_manager->revoke());
        // With no stored pair there is nothing to give back: the count stays at 2.
        QCOMPARE(m_transport->requests().size(), 2);
    }

    void discardsARefreshOfAnEndedSession_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("revokedTokens");
        QTest::addColumn<bool>("keepsTokens");
        QTest::newRow("local sign-out") << u"signOutLocally"_s << QStringList{u"late-refresh"_s} << false;
        // The revocation ends the session first, so the pair the refresh brings is revoked as well.
        QTest::newRow("revocation") << u"revoke"_s << QStringList{u"refresh-0"_s, u"late-refresh"_s} << true;
        QTest::newRow("removal of the account") << u"endSession"_s << QStringList{u"late-refresh"_s} << true;
    }

    // A refresh that outlives its session stores nothing and gives its new token back.
    void discardsARefreshOfAnEndedSession()
    {
        QFETCH(QString, ending);
        QFETCH(QStringList, revokedTokens);
        QFETCH(bool, keepsTokens);
        m_transport->enqueue(answer(200, tokenAnswer(u"late-access"_s, u"late-refresh"_s)));
        // Two spare answers follow the refresh's own: the "revocation" row needs both, the other
        // two rows need one, for the late token.
        m_transport->enqueue(answer(200));
        m_transport->enqueue(answer(200));
        // The refresh is started but not awaited, so the session ends while its request is still
        // under way.
        auto refreshing = m_manager->refresh();
        if (ending == u"signOutLocally")
            waitForTask(m_manager->signOutLocally());
        else if (ending == u"revoke")
            waitForTask(m_manager->revoke());
        else
            m_manager->endSession();
        QCOMPARE(quorvelErrorOf(std::move(refreshing)), QuorvelError(QuorvelError::SessionExpired{}));
        // Only the local sign-out empties the store. The other two endings leave the old pair, and
        // in no row may the late pair appear.
        QCOMPARE(stored(), keepsTokens ? std::optional(tokens(u"access-0"_s, u"refresh-0"_s)) : std::nullopt);
        QCOMPARE(m_manager->currentUser(), std::nullopt);
        QStringList revoked;
        // The first request is the refresh itself and is skipped; all that follow must be
        // revocations, compared in the order they were sent.
        for (const HTTPRequest &request : m_transport->requests().mid(1))
            revoked.append(AuthTest::formFields(*request.body).value(u"token"_s));
        QCOMPARE(revoked, revokedTokens);
    }

    void neitherOverwritesNorClearsANewerSignIn_data()
    {
        QTest::addColumn<HTTPResponse>("refreshAnswer");
        QTest::newRow("refresh succeeds late") << answer(200, tokenAnswer(u"late-access"_s, u"late-refresh"_s));
        // Normally this refusal clears the store. Here it concerns the token from before the
        // sign-in, so it must not remove the new pair.
        QTest::newRow("refresh refused late") << answer(400, R"({"error":"invalid_grant"})");
    }
    void neitherOverwritesNorClearsANewerSignIn()
    {
        QFETCH(HTTPResponse, refreshAnswer);
        // The sign-in is answered first, while the refresh that started before its answer still waits.
        m_transport->enqueue(answer(200, loginAnswerWith(u""_s)));
        m_transport->enqueue(refreshAnswer);
        // For the row where the refresh succeeds late: the pair it brings is unwanted and its
        // token is given back with one more request.
        m_transport->enqueue(answer(200));
        auto signingIn = m_manager->login(u"a"_s, u"b"_s, std::nullopt, device);
        auto refreshing = m_manager->refresh();
        waitForTask(std::move(signingIn));
        // Both rows end alike for the caller of the refresh: its session was replaced by the
        // sign-in, whatever the server answered.
        QCOMPARE(quorvelErrorOf(std::move(refreshing)), QuorvelError(QuorvelError::SessionExpired{}));
        QCOMPARE(stored(), tokens(u"access-1"_s, u"refresh-1"_s, fixedNow().addSecs(900)));
    }
};

static const Kestrio::Testing::Registration<TstAuthManager> registeredAuthManager{"AuthManager"};
#include "tst_AuthManager.moc"
