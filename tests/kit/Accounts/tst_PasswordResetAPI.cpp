#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "StandInFixture.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "PasswordResetRoutes.h"
#include "QuorvelKit/Accounts/PasswordResetAPI.h"
#include "QuorvelKit/Accounts/PasswordResetRules.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;

Q_DECLARE_METATYPE(PasswordResetError)

namespace QTest {

// Gives QCOMPARE readable text for a failed comparison. Qt Test frees the result with delete[], so
// it has to be a qstrdup copy and not the pointer from what().
template<>
char *toString(const PasswordResetError &error)
{
    return qstrdup(error.what());
}

} // namespace QTest

namespace {

const QString agentEmail = u"mira@harbor.test"_s;

HTTPResponse response(int status, const QByteArray &body = {}, const HTTPHeaders &headers = {})
{
    return HTTPResponse{.statusCode = status, .headers = headers, .body = body};
}

// Without a message the key is left out instead of being written as null, which the weak_password
// row without a message relies on.
QByteArray errorBody(const QString &code, const std::optional<QString> &message)
{
    QJsonObject error{{u"code"_s, code}};
    if (message)
        error.insert(u"message"_s, *message);
    return QJsonDocument(QJsonObject{{u"error"_s, error}}).toJson();
}

} // namespace

class TstPasswordResetAPI : public QObject {
    Q_OBJECT

private:
    // Shared with each API object that scriptedAPI() makes, so the test can still queue answers
    // and read requests after those objects are gone.
    std::shared_ptr<ScriptedHTTPTransport> m_scripted;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    // The API object is a temporary. It lives to the end of the full expression, so a task waited
    // for in the same statement finishes before its API is destroyed.
    [[nodiscard]] PasswordResetAPI scriptedAPI() const
    {
        return PasswordResetAPI(m_scripted, QUrl(u"https://help.acme.com"_s));
    }

    [[nodiscard]] PasswordResetAPI standInAPI()
    {
        return PasswordResetAPI(std::make_shared<URLSessionTransport>(m_network), m_standIn.baseUrl());
    }

    // Refers into the running server, so the changes a test makes here affect its next call.
    StandIn::PasswordResetRoutes &routes() { return m_standIn.server().passwordReset(); }

private slots:
    // Runs once before the tests. If the server does not start, Qt Test skips the rest, which need
    // its address.
    void initTestCase() { QVERIFY(m_standIn.start()); }

    // Runs before each test and each data row, so unused answers, recorded requests and a rate
    // limit set earlier cannot leak into the next one.
    void init()
    {
        m_scripted = std::make_shared<ScriptedHTTPTransport>();
        routes().setBehaviour({});
    }

    void sendsTheThreeRequests()
    {
        // The answer must be queued before the call that uses it. The address goes out trimmed, as
        // the body check below shows.
        m_scripted->enqueue(response(200, "{}"));
        Kestrio::Testing::waitForTask(scriptedAPI().requestReset(u"  ann@acme.com \n"_s));
        m_scripted->enqueue(response(
            200, "{\"email\":\"a\",\"tenantSlug\":\"s\",\"tenantName\":\"n\",\"expiresAt\":\"2024-05-01T08:30:00Z\"}"));
        // Unlike the address, the token is not trimmed. Its spaces, plus, slash and equals sign
        // are percent-encoded, because a bare plus in a query is often read as a space.
        Kestrio::Testing::waitForTask(scriptedAPI().verify(u" a+b/c= "_s));
        m_scripted->enqueue(response(200, "{\"ok\":true,\"tenantSlug\":\"acme\"}"));
        // A password may start with a space or hold quotes and control characters, so it must
        // arrive exactly as typed.
        Kestrio::Testing::waitForTask(scriptedAPI().complete(u" a+b "_s, u" pass \"word\" \u0001"_s));

        const QList<HTTPRequest> &requests = m_scripted->requests();
        // Checked first, because the indexing below needs three entries.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[0].method, u"POST"_s);
        QCOMPARE(requests[0].url, QUrl(u"https://help.acme.com/api/v1/auth/password-reset/request"_s));
        QCOMPARE(QJsonDocument::fromJson(*requests[0].body).object(), (QJsonObject{{u"email"_s, u"ann@acme.com"_s}}));
        QCOMPARE(requests[0].headers,
                 (HTTPHeaders{{u"Accept"_s, u"application/json"_s}, {u"Content-Type"_s, u"application/json"_s}}));

        QCOMPARE(requests[1].method, u"GET"_s);
        // FullyEncoded is needed here: the default form of a QUrl decodes some characters and
        // could hide a wrong encoding.
        QCOMPARE(requests[1].url.toString(QUrl::FullyEncoded),
                 u"https://help.acme.com/api/v1/auth/password-reset/verify?token=%20a%2Bb%2Fc%3D%20"_s);
        QCOMPARE(requests[1].headers, (HTTPHeaders{{u"Accept"_s, u"application/json"_s}}));
        QCOMPARE(requests[1].body, std::nullopt);

        QCOMPARE(requests[2].url, QUrl(u"https://help.acme.com/api/v1/auth/password-reset/complete"_s));
        // The server reads the keys in this order, so the text is compared, not the object.
        QCOMPARE(requests[2].body, QByteArray("{\"token\":\" a+b \",\"password\":\" pass \\\"word\\\" \\u0001\"}"));
    }

    void mapsRefusals_data()
    {
        QTest::addColumn<HTTPResponse>("answer");
        QTest::addColumn<PasswordResetError>("error");
        // Builds the expected error from the same response, so these rows check that a general
        // error is wrapped, not how fromResponse reads it.
        const auto other = [](const HTTPResponse &answer) {
            return PasswordResetError(PasswordResetError::Other{QuorvelError::fromResponse(answer)});
        };
        // The body names invalid_token on purpose: the status 429 has to win over the code in the
        // body.
        const HTTPResponse throttledWithoutHeader = response(429, errorBody(u"invalid_token"_s, u"x"_s));
        // Same status as the invalid_token row, but a code without a case of its own, so it ends
        // up in Other.
        const HTTPResponse unknownCode = response(400, errorBody(u"token_used"_s, u"Used."_s));
        const HTTPResponse emptyBody = response(400);
        const HTTPResponse serverError = response(503, errorBody(u"maintenance"_s, u"Later."_s));
        // The header text "30" becomes the number 30; without the header the delay stays empty
        // instead of becoming 0.
        QTest::newRow("429 with Retry-After") << response(429, {}, {{u"Retry-After"_s, u"30"_s}})
                                              << PasswordResetError(PasswordResetError::RateLimited{30});
        QTest::newRow("429 without it, whatever the body")
            << throttledWithoutHeader << PasswordResetError(PasswordResetError::RateLimited{std::nullopt});
        QTest::newRow("invalid_token") << response(400, errorBody(u"invalid_token"_s, u"Expired."_s))
                                       << PasswordResetError(PasswordResetError::InvalidToken{});
        // The code decides here, not the status: weak_password is recognised under 422 and, in the
        // next row, under 400.
        QTest::newRow("weak_password with message")
            << response(422, errorBody(u"weak_password"_s, u"Too common."_s))
            << PasswordResetError(PasswordResetError::WeakPassword{u"Too common."_s});
        QTest::newRow("weak_password without message") << response(400, errorBody(u"weak_password"_s, std::nullopt))
                                                       << PasswordResetError(PasswordResetError::WeakPassword{});
        QTest::newRow("another code") << unknownCode << other(unknownCode);
        QTest::newRow("empty body") << emptyBody << other(emptyBody);
        QTest::newRow("server error") << serverError << other(serverError);
    }
    void mapsRefusals()
    {
        QFETCH(HTTPResponse, answer);
        QFETCH(PasswordResetError, error);
        m_scripted->enqueue(answer);
        QCOMPARE(failureOf<PasswordResetError>(scriptedAPI().verify(u"t"_s)), std::optional(error));
    }

    void reportsUnreadableAnswers()
    {
        // tenantName is left out, so a 200 still fails to decode, and the message has to name both
        // the call and the missing field.
        m_scripted->enqueue(
            response(200, "{\"email\":\"a\",\"tenantSlug\":\"s\",\"expiresAt\":\"2024-05-01T08:30:00Z\"}"));
        const std::optional<PasswordResetError> verifyError
            = failureOf<PasswordResetError>(scriptedAPI().verify(u"t"_s));
        QVERIFY(verifyError);
        // wrappedError() gives a copy: keep it alive while its case is read.
        const std::optional<QuorvelError> wrapped = verifyError->wrappedError();
        QVERIFY(wrapped);
        const auto *decoding = wrapped->as<QuorvelError::Decoding>();
        QVERIFY(decoding);
        QVERIFY2(decoding->message.startsWith(u"解析 password-reset/verify 的响应失败: "_s),
                 qPrintable(decoding->message));
        QVERIFY(decoding->message.contains(u"tenantName"_s));

        // Here a field is present with the wrong type: "yes" is not taken as true. The password
        // has eight characters, enough to pass the length check and reach the server's answer.
        m_scripted->enqueue(response(200, "{\"ok\":\"yes\",\"tenantSlug\":\"s\"}"));
        const std::optional<PasswordResetError> completeError
            = failureOf<PasswordResetError>(scriptedAPI().complete(u"t"_s, u"12345678"_s));
        QVERIFY(completeError);
        const std::optional<QuorvelError> completeWrapped = completeError->wrappedError();
        QVERIFY(completeWrapped && completeWrapped->as<QuorvelError::Decoding>());
        QVERIFY(completeWrapped->as<QuorvelError::Decoding>()->message.startsWith(
            u"解析 password-reset/complete 的响应失败: "_s));
    }

    void wrapsTransportFailuresAndCancellation()
    {
        const QuorvelError offline(QuorvelError::Transport{URLErrorCode::notConnectedToInternet, u"offline"_s});
        // Queueing an error instead of a response makes the transport fail, and that same error
        // must come back inside Other.
        m_scripted->enqueue(offline);
        QCOMPARE(failureOf<PasswordResetError>(scriptedAPI().requestReset(u"a@b.c"_s)),
                 std::optional(PasswordResetError(PasswordResetError::Other{offline})));

        std::stop_source stop;
        // The stop is requested before the call begins. The failure still arrives as a
        // PasswordResetError, and isCancellationError has to see through it so that callers can
        // tell it from a real failure.
        stop.request_stop();
        const std::optional<PasswordResetError> cancelled
            = failureOf<PasswordResetError>(scriptedAPI().verify(u"t"_s, stop.get_token()));
        QVERIFY(cancelled);
        QVERIFY(isCancellationError(*cancelled));
    }

    void sendsNothingOverPlainHttp()
    {
        // With an http base address no URL is built, so the password never reaches the transport.
        // The password is long enough that the length check cannot be what stops the call.
        const PasswordResetAPI api(m_scripted, QUrl(u"http://help.acme.com"_s));
        const QuorvelError badURL(
            QuorvelError::Transport{URLErrorCode::badURL, u"无法构造 URL: api/v1/auth/password-reset/complete"_s});
        QCOMPARE(failureOf<PasswordResetError>(api.complete(u"t"_s, u"a long password"_s)),
                 std::optional(PasswordResetError(PasswordResetError::Other{badURL})));
        QVERIFY(m_scripted->requests().isEmpty());
    }

    void checksTheLengthBeforeSending_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("sent");
        QTest::newRow("seven") << u"1234567"_s << false;
        QTest::newRow("eight") << u"12345678"_s << true;
        // The length counts UTF-16 units, not visible characters: four emoji make 4 x 2 = 8 and
        // pass, three make 6 and are refused.
        QTest::newRow("four emoji of two units each") << u"😀😀😀😀"_s << true;
        QTest::newRow("three emoji") << u"😀😀😀"_s << false;
    }
    void checksTheLengthBeforeSending()
    {
        QFETCH(QString, password);
        QFETCH(bool, sent);
        // Queued for the refused rows too, where it stays unused until init() replaces the
        // transport.
        m_scripted->enqueue(response(200, "{\"ok\":true,\"tenantSlug\":\"acme\"}"));
        const std::optional<PasswordResetError> error
            = failureOf<PasswordResetError>(scriptedAPI().complete(u"t"_s, password));
        // A short password must be refused before anything is sent, so the recorded requests are
        // counted as well as the error compared.
        QCOMPARE(m_scripted->requests().size(), sent ? 1 : 0);
        if (!sent)
            QCOMPARE(error,
                     std::optional(
                         PasswordResetError(PasswordResetError::WeakPassword{PasswordResetRules::tooShortMessage()})));
    }

    void resetsAPasswordOnTheStandIn()
    {
        // The spaces and capitals are deliberate: the token must still be found under the
        // lower-case address.
        Kestrio::Testing::waitForTask(standInAPI().requestReset(u" Mira@Harbor.test "_s));
        const std::optional<QString> token = routes().lastToken(agentEmail);
        QVERIFY(token);

        // Taken before the call, so an expiry later than this moment shows that the ticket's time
        // was read as a sensible date.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const PasswordResetTicket ticket = Kestrio::Testing::waitForTask(standInAPI().verify(*token));
        QCOMPARE(ticket.email, agentEmail);
        QCOMPARE(ticket.tenantSlug, u"harbor"_s);
        QCOMPARE(ticket.tenantName, u"Harbor Outfitters"_s);
        QVERIFY(ticket.expiresAt > before);

        // Verifying does not use the token up, so the same one still completes the reset;
        // completing is what spends it.
        const PasswordResetCompletion completion
            = Kestrio::Testing::waitForTask(standInAPI().complete(*token, u"a much longer secret"_s));
        QCOMPARE(completion, (PasswordResetCompletion{.ok = true, .tenantSlug = u"harbor"_s}));
        QCOMPARE(routes().resetPassword(agentEmail), std::optional(u"a much longer secret"_s));

        // A token works once.
        QCOMPARE(failureOf<PasswordResetError>(standInAPI().verify(*token)),
                 std::optional(PasswordResetError(PasswordResetError::InvalidToken{})));
    }

    void meetsTheStandInsRefusals()
    {
        Kestrio::Testing::waitForTask(standInAPI().requestReset(agentEmail));
        const QString token = routes().lastToken(agentEmail).value_or(QString());

        // "nine char" has nine characters and passes the client's limit of eight, so this refusal
        // has to come from the server, along with its message.
        const std::optional<PasswordResetError> weak
            = failureOf<PasswordResetError>(standInAPI().complete(token, u"nine char"_s));
        QVERIFY(weak && weak->is<PasswordResetError::WeakPassword>());
        QVERIFY(weak->as<PasswordResetError::WeakPassword>()->message.has_value());

        // An expired token gives the same InvalidToken error as a spent one.
        routes().expireTokens();
        QCOMPARE(failureOf<PasswordResetError>(standInAPI().verify(token)),
                 std::optional(PasswordResetError(PasswordResetError::InvalidToken{})));

        // Set last, since it changes how the server answers from here on; init() clears it before
        // the next test. The text "42" must arrive as the number 42.
        routes().setBehaviour({.rateLimited = true, .retryAfter = u"42"_s});
        QCOMPARE(failureOf<PasswordResetError>(standInAPI().requestReset(agentEmail)),
                 std::optional(PasswordResetError(PasswordResetError::RateLimited{42})));
    }
};

static const Kestrio::Testing::Registration<TstPasswordResetAPI> registeredPasswordResetAPI{"PasswordResetAPI"};
#include "tst_PasswordResetAPI.moc"
