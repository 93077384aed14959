#include "AuthTestSupport.h"
#include "KitTestValues.h"
#include "ScriptedAccountClient.h"
#include "StandInFixture.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "PushTokenRoutes.h"
#include "QuorvelKit/Accounts/PushAPI.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

namespace {

// A fixed time for the scripted client, so its results do not depend on the day the tests run.
const QDateTime pushNow(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

using AuthTest::answer;

// Builds a client around a manager that the test has signed in itself. AI consent is fixed to
// false, which shows that push registration works without it.
APIClient clientFor(std::shared_ptr<HTTPTransport> transport, std::shared_ptr<AuthManager> manager)
{
    return APIClient(std::move(transport), std::move(manager), std::nullopt, std::make_shared<FixedAIConsent>(false));
}

} // namespace

class TstPushAPI : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ScriptedHTTPTransport> m_scripted;
    // Optional because it can be built only once init() has made the transport; emplace then
    // replaces it for each test and row.
    std::optional<PushAPI> m_scriptedAPI;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }

    void init()
    {
        // The order matters: the client built on the next line shares this transport, so a test
        // sees its requests through m_scripted.
        m_scripted = std::make_shared<ScriptedHTTPTransport>();
        m_scriptedAPI.emplace(Kestrio::Testing::scriptedAccountClient(m_scripted, pushNow));
    }

    void writesTokensAsLowerCaseHex_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        // Each byte gives two digits, so 00 0a 0f becomes 000a0f; dropping the zeros would produce
        // a different token.
        QTest::newRow("leading zeros kept") << QByteArray::fromHex("000a0f") << u"000a0f"_s;
        QTest::newRow("letters in lower case") << QByteArray::fromHex("ABCDEF10FF") << u"abcdef10ff"_s;
    }
    void writesTokensAsLowerCaseHex()
    {
        QFETCH(QByteArray, token);
        // QTEST compares with the "text" column directly, so that column needs no QFETCH.
        QTEST(PushAPI::hexString(token), "text");
    }

    void readsOnlyTheTwoEnvironments()
    {
        QCOMPARE(pushEnvironmentFromRawValue(u"sandbox"), std::optional(PushEnvironment::sandbox));
        QCOMPARE(pushEnvironmentFromRawValue(u"production"), std::optional(PushEnvironment::production));
        // The match is exact: another case or empty text gives nullopt, with no default
        // environment to fall back on.
        QCOMPARE(pushEnvironmentFromRawValue(u"Production"), std::nullopt);
        QCOMPARE(pushEnvironmentFromRawValue(u""), std::nullopt);
    }

    void sendsTheRegistrationAndTheWithdrawal()
    {
        // One answer for each of the two calls, both queued before the first is made.
        m_scripted->enqueue(answer(204, {}));
        m_scripted->enqueue(answer(204, {}));
        waitForTask(m_scriptedAPI->registerToken(u"install-1"_s, u"00ff"_s, PushEnvironment::production, u"ios"_s));
        // The space and the plus are there to test the query encoding: they must arrive as %20 and
        // %2B.
        waitForTask(m_scriptedAPI->unregister(u"install 1+"_s));
        QCOMPARE(m_scripted->requests().size(), 2);

        // The references into the request list are taken after both calls, so no later request can
        // move the entries.
        const HTTPRequest &registration = m_scripted->requests().at(0);
        QCOMPARE(registration.method, u"POST"_s);
        QCOMPARE(registration.url, QUrl(u"https://help.example.com/api/v1/auth/push-token"_s));
        QCOMPARE(registration.headers.value(u"Authorization"_s), u"Bearer access-1"_s);
        // The server reads the keys in this order, so the text is compared, not the object.
        QCOMPARE(registration.body,
                 QByteArray(R"({"installId":"install-1","token":"00ff","platform":"ios","environment":"production"})"));

        // The withdrawal names the installation in the query and has no body, while the
        // registration puts its data in the body.
        const HTTPRequest &withdrawal = m_scripted->requests().at(1);
        QCOMPARE(withdrawal.method, u"DELETE"_s);
        QCOMPARE(withdrawal.url.toString(QUrl::FullyEncoded),
                 u"https://help.example.com/api/v1/auth/push-token?installId=install%201%2B"_s);
        QCOMPARE(withdrawal.body, std::nullopt);
        QCOMPARE(withdrawal.headers.value(u"Authorization"_s), u"Bearer access-1"_s);
    }

    void judgesTheStatus_data()
    {
        QTest::addColumn<HTTPResponse>("answer");
        QTest::addColumn<std::optional<QuorvelError>>("error");
        // Kept in a variable because the row needs it twice: as the answer to send and as the
        // source of the expected error.
        const HTTPResponse notFound = answer(404, {});
        const HTTPResponse unavailable = answer(503, "{\"error\":{\"code\":\"down\",\"message\":\"Later\"}}");
        // 200 and 204 both count as success, and an empty optional stands for no failure.
        QTest::newRow("200") << answer(200) << std::optional<QuorvelError>();
        QTest::newRow("204") << answer(204, {}) << std::optional<QuorvelError>();
        QTest::newRow("plain 404") << notFound << std::optional(QuorvelError::fromResponse(notFound));
        QTest::newRow("503") << unavailable << std::optional(QuorvelError::fromResponse(unavailable));
    }
    void judgesTheStatus()
    {
        QFETCH(HTTPResponse, answer);
        QFETCH(std::optional<QuorvelError>, error);
        // Queued twice because the row is judged through both calls, and each takes one answer.
        m_scripted->enqueue(answer);
        m_scripted->enqueue(answer);
        QCOMPARE(
            failureOf<QuorvelError>(m_scriptedAPI->registerToken(u"i"_s, u"ab"_s, PushEnvironment::sandbox, u"ios"_s)),
            error);
        QCOMPARE(failureOf<QuorvelError>(m_scriptedAPI->unregister(u"i"_s)), error);
        // The 404 row has no error body, so NotFound has to follow from the status alone.
        if (error && answer.statusCode == 404)
            QVERIFY(error->is<QuorvelError::NotFound>());
    }

    void registersAndWithdrawsOnTheStandIn()
    {
        const auto transport = std::make_shared<URLSessionTransport>(m_network);
        const auto manager
            = AuthManager::create(transport, std::make_shared<InMemoryTokenStore>(), m_standIn.baseUrl());
        // The platform given at login is "linux" while the push call says "ios". The registration
        // below has "ios", so it follows the push call.
        const DeviceInfo device{.installId = u"install-7"_s,
                                .name = u"Desk"_s,
                                .model = std::nullopt,
                                .platform = u"linux"_s,
                                .appVersion = std::nullopt};
        // Must come before the push calls: the token store starts out empty, and the client uses
        // this same manager to authorize its requests.
        waitForTask(manager->login(u"tomas@harbor.test"_s, u"harbor-demo-2026"_s, std::nullopt, device));
        const PushAPI api(clientFor(transport, manager));
        StandIn::PushTokenRoutes &routes = m_standIn.server().pushTokens();

        const QString token = PushAPI::hexString(QByteArray::fromHex("0badc0ffee"));
        waitForTask(api.registerToken(u"install-7"_s, token, PushEnvironment::sandbox, u"ios"_s));
        // The request body has no agent in it; the server finds agentId from the signed-in
        // session.
        QCOMPARE(routes.registration(u"install-7"_s),
                 (StandIn::PushTokenRoutes::Registration{
                     .agentId = u"agent-tomas"_s,
                     .installId = u"install-7"_s,
                     .token = u"0badc0ffee"_s,
                     .platform = u"ios"_s,
                     .environment = u"sandbox"_s,
                 }));

        waitForTask(api.unregister(u"install-7"_s));
        QCOMPARE(routes.registration(u"install-7"_s), std::nullopt);
        // The registration is already gone, so a second withdrawal fails with NotFound. The API
        // passes that on instead of treating it as success, and callers who may withdraw twice
        // have to expect it.
        const std::optional<QuorvelError> unknown = failureOf<QuorvelError>(api.unregister(u"install-7"_s));
        QVERIFY(unknown && unknown->is<QuorvelError::NotFound>());
    }
};

// The moc file is included after the class because its code needs the full class definition, which
// exists only in this source file.
static const Kestrio::Testing::Registration<TstPushAPI> registeredPushAPI{"PushAPI"};
#include "tst_PushAPI.moc"
