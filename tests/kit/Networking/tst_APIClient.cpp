/*
 * Runs the API client against a scripted transport that answers from a queue and records the
 * requests, so nothing reaches a network. Before each test init() builds a new transport, token
 * store and auth manager, and client() puts a client on top of them. A test queues its answers
 * first, waits for the returned task, then looks at the result and the recorded requests. Together
 * the tests follow a request through the consent check, the choice of server, the token, one
 * refresh after a 401, the judgement of the status and the decoding.
 */
#include "AuthTestSupport.h"
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/URLPath.h"

#include <QTest>

using namespace AuthTest;
using namespace Quorvel;
using Kestrio::Testing::ScriptedHTTPTransport;

namespace {

//! A small body type: {"members": [{"id"}]}.
struct MemberIds {
    struct Member {
        QString id;
        // The id is required, so a member without one makes the whole decode fail. The row "member
        // missing" relies on this.
        static Member fromJson(const JSONReader &reader) { return {reader.required<QString>(u"id")}; }
    };
    QList<Member> members;

    static MemberIds fromJson(const JSONReader &reader) { return {reader.required<QList<Member>>(u"members")}; }
};

// Expects status 200, yet a 201 is accepted as well, as judgesAndDecodesAnswers shows.
Endpoint get(const QString &path, QList<Endpoint::QueryItem> query = {})
{
    return {.method = u"GET"_s,
            .path = path,
            .query = std::move(query),
            .body = std::nullopt,
            .expectedStatus = 200,
            .contentType = std::nullopt};
}

// Without a body the request goes out with no Content-Type header; with a body but no type the
// client labels it as JSON.
Endpoint post(const QString &path, std::optional<QByteArray> body = std::nullopt,
              std::optional<QString> contentType = std::nullopt)
{
    return {.method = u"POST"_s,
            .path = path,
            .query = {},
            .body = std::move(body),
            .expectedStatus = 200,
            .contentType = std::move(contentType)};
}

} // namespace

class TstAPIClient : public QObject {
    Q_OBJECT

private:
    // Shared by the client and the auth manager, so API calls and token refreshes take their
    // answers from one queue and appear in one list of requests.
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    // Kept at hand so that a test can remove the tokens after the manager has been created.
    std::shared_ptr<InMemoryTokenStore> m_store;
    std::shared_ptr<AuthManager> m_manager;

    // Each call makes a new client over the same transport and manager, so two clients in one test
    // share the queue and the tokens. Consent is off by default, and without a base URL requests
    // go to the account's server.
    APIClient client(bool consent = false, std::optional<QUrl> baseURL = std::nullopt) const
    {
        return APIClient(m_transport, m_manager, std::move(baseURL), std::make_shared<FixedAIConsent>(consent));
    }

    // Needs at least one recorded request, since constLast() must not be called on an empty list.
    [[nodiscard]] QUrl lastURL() const { return m_transport->requests().constLast().url; }

private slots:
    // Qt calls this before each test function and again before each data row, so no queued answer,
    // recorded request or refreshed token carries over. The manager comes last because it takes
    // the other two.
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        m_store = std::make_shared<InMemoryTokenStore>(tokens(u"access-0"_s, u"refresh-0"_s));
        m_manager = AuthManager::create(m_transport, m_store, helpDesk());
    }

    void asksForConsentBeforeSendingToTheAIService()
    {
        const Endpoint transcribe
            = post(u"api/v1/inbox/conversations/c1/transcribe"_s, "audio", u"multipart/form-data"_s);
        // Refused before sending: the error alone would not show that the audio stayed on the
        // device, so the empty request list is checked too.
        QCOMPARE(quorvelErrorOf(client(false).send(transcribe)), QuorvelError(QuorvelError::AIConsentRequired{}));
        QVERIFY(m_transport->requests().isEmpty());

        // One answer is for the POST with consent, the other for a GET on the same path without
        // it. The GET has no AI purpose and therefore needs no consent.
        m_transport->enqueue(answer(200));
        m_transport->enqueue(answer(200));
        QCOMPARE(waitForTask(client(true).send(transcribe)).response.statusCode, 200);
        QCOMPARE(
            waitForTask(client(false).send(get(u"api/v1/inbox/conversations/c1/transcribe"_s))).response.statusCode,
            200);
        QCOMPARE(m_transport->requests().size(), 2);
    }

    void sendsWithTheAccountsToken()
    {
        m_transport->enqueue(answer(200, "{}"));
        const APIClient::Reply reply = waitForTask(client().send(post(u"api/v1/inbox/conversations/c1/read"_s)));
        QCOMPARE(reply.server, helpDesk());
        const HTTPRequest sent = m_transport->requests().constFirst();
        QCOMPARE(sent.method, u"POST"_s);
        QCOMPARE(sent.url, QUrl(u"https://help.example.com/api/v1/inbox/conversations/c1/read"_s));
        // The whole header set is compared, so a Content-Type on a request without a body would
        // fail here.
        QCOMPARE(sent.headers,
                 (HTTPHeaders{{u"Authorization"_s, u"Bearer access-0"_s}, {u"Accept"_s, u"application/json"_s}}));
        QCOMPARE(sent.body, std::nullopt);
    }

    void labelsBodies_data()
    {
        QTest::addColumn<QString>("contentType"); // empty: none given
        QTest::addColumn<QString>("expected");
        QTest::newRow("JSON by default") << QString() << u"application/json"_s;
        QTest::newRow("multipart") << u"multipart/form-data; boundary=x"_s << u"multipart/form-data; boundary=x"_s;
    }
    void labelsBodies()
    {
        QFETCH(QString, contentType);
        QFETCH(QString, expected);
        m_transport->enqueue(answer(200));
        // Starts from the POST helper and changes the method, since the helpers cover only GET and
        // POST.
        Endpoint patch = post(u"api/v1/auth/notification-preferences"_s, "{}");
        patch.method = u"PATCH"_s;
        // An empty column leaves the type at nullopt, which is what makes the client choose
        // application/json.
        if (!contentType.isEmpty())
            patch.contentType = contentType;
        waitForTask(client().send(patch));
        QCOMPARE(m_transport->requests().constFirst().headers.value(u"Content-Type"_s), expected);
    }

    void encodesQueriesAndPathSegments_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<Endpoint::QueryItem>>("query");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no query") << u"api/v1/inbox/conversations"_s << QList<Endpoint::QueryItem>{}
                                  << u"https://help.example.com/api/v1/inbox/conversations"_s;
        // A plus sign must become %2B, because servers often read a bare plus in a query as a
        // space. The space is written as %20 and é as its two UTF-8 bytes, %C3%A9. The order is
        // kept, and an item without a value gives its name alone, with no equals sign.
        QTest::newRow("reserved characters in order")
            << u"api/v1/inbox/conversations"_s
            << QList<Endpoint::QueryItem>{{u"q"_s, u"c++ & café=1"_s},
                                          {u"status"_s, u"OPEN"_s},
                                          {u"pinned"_s, std::nullopt}}
            << u"https://help.example.com/api/v1/inbox/conversations?q=c%2B%2B%20%26%20caf%C3%A9%3D1&status=OPEN&pinned"_s;
        // The id holds slashes, a question mark and a hash. Encoded as ..%2Fa%2Fb%3Fc%23d it stays
        // one segment, and the client must not encode the percent signs a second time.
        QTest::newRow("id as one segment")
            << u"api/v1/inbox/conversations/"_s + URLPath::segment(u"../a/b?c#d"_s) + u"/read"_s
            << QList<Endpoint::QueryItem>{}
            << u"https://help.example.com/api/v1/inbox/conversations/..%2Fa%2Fb%3Fc%23d/read"_s;
    }
    void encodesQueriesAndPathSegments()
    {
        QFETCH(QString, path);
        QFETCH(QList<Endpoint::QueryItem>, query);
        QFETCH(QString, expected);
        m_transport->enqueue(answer(200));
        waitForTask(client().send(get(path, query)));
        // Compared in encoded form, because the readable form of a QUrl may decode characters and
        // hide a difference.
        QCOMPARE(QString::fromLatin1(lastURL().toEncoded()), expected);
    }

    void refusesEmptyAndDotSegments()
    {
        // An empty id would leave two slashes in a row, and "." and ".." are resolved away as path
        // steps, so the request would end at another address. Encoding cannot help, as dots stay
        // as they are, so these ids throw.
        for (const QString &id : {QString(), u"."_s, u".."_s})
            QVERIFY_THROWS_EXCEPTION(QuorvelError, [[maybe_unused]] const QString segment = URLPath::segment(id));
    }

    void keepsTheTokenOnTheAccountsServer_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("sent");
        // Scheme, host and port must agree with the account's server; the path may differ.
        QTest::newRow("own host, other path") << u"https://help.example.com/v2"_s << true;
        QTest::newRow("own host over http") << u"http://help.example.com"_s << false;
        QTest::newRow("foreign host") << u"https://evil.example.net"_s << false;
        QTest::newRow("own host, other port") << u"https://help.example.com:8443"_s << false;
    }
    void keepsTheTokenOnTheAccountsServer()
    {
        QFETCH(QString, base);
        QFETCH(bool, sent);
        // An answer is queued even for rows that must not send, so a request that slips through is
        // served and then shows up in the count.
        m_transport->enqueue(answer(200));
        const std::optional<QuorvelError> failure
            = failureOf<QuorvelError>(client(false, QUrl(base)).send(get(u"api/v1/x"_s)));
        QCOMPARE(m_transport->requests().size(), sent ? 1 : 0);
        if (sent) {
            QVERIFY(!failure);
            QCOMPARE(lastURL(), QUrl(base + u"/api/v1/x"_s));
        } else {
            // The message names both the refused address and the account's server, so the user can
            // see which two do not match.
            QCOMPARE(failure,
                     std::optional(QuorvelError(QuorvelError::Transport{
                         URLErrorCode::badURL,
                         u"请求地址 "_s + base + u" 不属于这个账号的服务器 https://help.example.com"_s})));
        }
    }

    void refreshesOnceAfterA401_data()
    {
        QTest::addColumn<HTTPResponse>("retried");
        QTest::addColumn<int>("expectedStatus"); // 0: sessionExpired
        QTest::newRow("then 200") << answer(200) << 200;
        QTest::newRow("then 403") << answer(403) << 403;
        QTest::newRow("then 401") << answer(401) << 0;
    }
    void refreshesOnceAfterA401()
    {
        QFETCH(HTTPResponse, retried);
        QFETCH(int, expectedStatus);
        // The queue follows the order of the calls: the first try is refused, the refresh brings
        // new tokens, then the same request is tried again.
        m_transport->enqueue(answer(401));
        m_transport->enqueue(answer(200, tokenAnswer(u"access-1"_s, u"refresh-1"_s)));
        m_transport->enqueue(retried);
        auto sending = client().send(get(u"api/v1/inbox/team-members"_s));
        // 0 is no HTTP status and so is free to mark the expired session. Only a second 401 leads
        // there; a 403 after the refresh is handed back as an ordinary reply.
        if (expectedStatus == 0)
            QCOMPARE(quorvelErrorOf(std::move(sending)), QuorvelError(QuorvelError::SessionExpired{}));
        else
            QCOMPARE(waitForTask(std::move(sending)).response.statusCode, expectedStatus);
        // Three requests in each row: a second 401 must not start another refresh.
        QCOMPARE(m_transport->requests().size(), 3);
        // The third request is the retry, and it must carry the new token access-1 instead of
        // access-0.
        QCOMPARE(m_transport->requests().at(2).headers.value(u"Authorization"_s), u"Bearer access-1"_s);
    }

    void failsWithoutTokensOrAccount()
    {
        // The tokens are removed after the manager was created, so their absence has to be noticed
        // when sending. With no refresh token either, nothing goes out.
        waitForTask(m_store->clear());
        QCOMPARE(quorvelErrorOf(client().send(get(u"api/v1/x"_s))), QuorvelError(QuorvelError::SessionExpired{}));
        QVERIFY(m_transport->requests().isEmpty());
    }

    void judgesAndDecodesAnswers_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<std::optional<QuorvelError>>("expected"); // none: decoded

        QTest::newRow("200") << answer(200, R"({"members":[{"id":"m1"}]})") << std::optional<QuorvelError>();
        QTest::newRow("201 like 200") << answer(201, R"({"members":[]})") << std::optional<QuorvelError>();
        // This body has no members, so decoding it first would report a decoding error and lose
        // the server's code and message. The status must be judged before.
        QTest::newRow("422 before decoding")
            << answer(422, R"({"error":{"code":"too_long","message":"Too long"}})")
            << std::optional(QuorvelError(QuorvelError::Unprocessable{u"too_long"_s, u"Too long"_s}));
        // An empty body offers no message, so the text is made from the status.
        QTest::newRow("404") << answer(404, "")
                             << std::optional(QuorvelError(QuorvelError::NotFound{u"HTTP 404（响应体为空）"_s, true}));
        QTest::newRow("500") << answer(500, R"({"error":{"code":"boom","message":"Boom"}})")
                             << std::optional(QuorvelError(QuorvelError::Server{500, u"boom"_s, u"Boom"_s}));
    }
    void judgesAndDecodesAnswers()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(std::optional<QuorvelError>, expected);
        m_transport->enqueue(response);
        // Empty when the task succeeds, which is how rows without an expected error pass.
        const std::optional<QuorvelError> failure
            = failureOf<QuorvelError>(client().sendDecoding<MemberIds>(get(u"api/v1/inbox/team-members"_s)));
        QCOMPARE(m_transport->requests().constFirst().method, u"GET"_s);
        QCOMPARE(lastURL(), QUrl(u"https://help.example.com/api/v1/inbox/team-members"_s));
        QCOMPARE(failure, expected);
    }

    void judgesAnswersWithoutReadingTheirBodies_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<std::optional<QuorvelError>>("expected"); // none: succeeded

        QTest::newRow("204 without body") << answer(204, "") << std::optional<QuorvelError>();
        // The body is never parsed, so HTML does no harm. The row above shows that a 204 passes
        // too, although the endpoint names 200.
        QTest::newRow("200 with a body that is not JSON") << answer(200, "<html>") << std::optional<QuorvelError>();
        QTest::newRow("404") << answer(404, "")
                             << std::optional(QuorvelError(QuorvelError::NotFound{u"HTTP 404（响应体为空）"_s, true}));
    }
    void judgesAnswersWithoutReadingTheirBodies()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(std::optional<QuorvelError>, expected);
        m_transport->enqueue(response);
        const std::optional<QuorvelError> failure
            = failureOf<QuorvelError>(client().sendIgnoringBody(post(u"api/v1/auth/push-token"_s)));
        QCOMPARE(m_transport->requests().constFirst().method, u"POST"_s);
        QCOMPARE(failure, expected);
    }

    void namesTheRequestWhenASuccessDoesNotRead_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        // A 204 is a success by its status, but there is nothing to decode, so it fails here while
        // sendIgnoringBody accepts it.
        QTest::newRow("204 without body") << answer(204, "");
        QTest::newRow("member missing") << answer(200, R"({"members":[{"name":"x"}]})");
        QTest::newRow("not JSON") << answer(200, "<html>");
    }
    void namesTheRequestWhenASuccessDoesNotRead()
    {
        QFETCH(HTTPResponse, response);
        m_transport->enqueue(response);
        // The query is given on purpose: the message names only the method and the path, so
        // "limit=5" must not follow the path.
        const QuorvelError error = quorvelErrorOf(
            client().sendDecoding<MemberIds>(get(u"api/v1/inbox/team-members"_s, {{u"limit"_s, u"5"_s}})));
        // Points into the error, which must therefore be a named variable that outlives the
        // checks. The QVERIFY2 below leaves the slot on null before the message is read.
        const auto *decoding = error.as<QuorvelError::Decoding>();
        QVERIFY2(decoding, error.what());
        QVERIFY2(decoding->message.startsWith(u"解析 GET api/v1/inbox/team-members 的响应失败: "_s),
                 qPrintable(decoding->message));
    }
};

static const Kestrio::Testing::Registration<TstAPIClient> registeredAPIClient{"APIClient"};
#include "tst_APIClient.moc"
