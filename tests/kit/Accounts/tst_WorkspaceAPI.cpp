#include "AccountTestSupport.h"
#include "AuthTestSupport.h"
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "StandInFixture.h"
#include "TaskFailure.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Accounts/AccountSessionStore.h"
#include "QuorvelKit/Accounts/InMemoryAccountVault.h"
#include "QuorvelKit/Accounts/WorkspaceAPI.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/FixedAuthSource.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "WorkspaceRoutes.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Quorvel;
using namespace AccountTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

Q_DECLARE_METATYPE(std::optional<WorkspaceInfo::Workspace>)

namespace {

const QDateTime workspaceNow = at(2);

using AuthTest::answer;

} // namespace

class TstWorkspaceAPI : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    std::optional<WorkspaceAPI> m_api;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }

    void init()
    {
        // A new transport starts with no queued answers and no recorded requests, so the first
        // request a test finds is its own.
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        // The manager's clock stands still at workspaceNow, 600 seconds before the access token
        // expires. The workspace request therefore goes out without a token refresh ahead of it,
        // which the check on the first recorded request relies on.
        const auto store
            = std::make_shared<InMemoryTokenStore>(TokenPair{.accessToken = u"access-1"_s,
                                                             .refreshToken = u"refresh-1"_s,
                                                             .accessTokenExpiresAt = workspaceNow.addSecs(600),
                                                             .refreshEndpoint = std::nullopt});
        const auto manager = AuthManager::create(m_transport, store, customServer(), [] { return workspaceNow; });
        m_api.emplace(APIClient(m_transport, std::make_shared<FixedAuthSource>(manager), std::nullopt,
                                std::make_shared<FixedAIConsent>(false)));
    }

    void readsTheAnswerLeniently_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<WorkspaceInfo::Workspace>>("workspace");
        QTest::addColumn<AgentCapabilities>("capabilities");

        const std::optional<WorkspaceInfo::Workspace> none;
        // The fields stand in the order csatAgentCard, transcription, aiEnabled; std::nullopt
        // means that the answer did not say, which differs from false.
        const AgentCapabilities ratingOff{false, std::nullopt, std::nullopt};
        QTest::newRow("empty") << QByteArray("{}") << none << AgentCapabilities::unknown();
        QTest::newRow("full") << QByteArray(R"({"workspace":{"id":"ws-1","name":"Acme","slug":"acme","plan":"x"},
                             "capabilities":{"csatAgentCard":false},"other":1})")
                              << std::optional(WorkspaceInfo::Workspace{u"ws-1"_s, u"Acme"_s, u"acme"_s}) << ratingOff;
        // The two parts are read apart: a workspace of the wrong type is dropped, while the
        // capabilities next to it still count.
        QTest::newRow("workspace that is text")
            << QByteArray(R"({"workspace":"acme","capabilities":{"csatAgentCard":false}})") << none << ratingOff;
        // One field of the wrong type drops the whole workspace, not just the slug.
        QTest::newRow("slug that is a number")
            << QByteArray(R"({"workspace":{"slug":7},"capabilities":{"csatAgentCard":false}})") << none << ratingOff;
        // A null name and a missing id both read as std::nullopt and leave the slug usable; a list
        // in place of the capabilities object gives unknown().
        QTest::newRow("capabilities that are a list")
            << QByteArray(R"({"workspace":{"slug":"acme","name":null},"capabilities":[true]})")
            << std::optional(WorkspaceInfo::Workspace{std::nullopt, std::nullopt, u"acme"_s})
            << AgentCapabilities::unknown();
    }

    void readsTheAnswerLeniently()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<WorkspaceInfo::Workspace>, workspace);
        QFETCH(AgentCapabilities, capabilities);
        m_transport->enqueue(answer(200, body));

        const WorkspaceInfo info = waitForTask(m_api->fetchWorkspace());

        QCOMPARE(info, (WorkspaceInfo{workspace, capabilities}));
        const HTTPRequest sent = m_transport->requests().constFirst();
        QCOMPARE(sent.method, u"GET"_s);
        QCOMPARE(sent.url, QUrl(u"https://help.example.com/api/v1/inbox/workspace"_s));
        QCOMPARE(sent.body, std::nullopt);
        QVERIFY(!sent.headers.contains(u"Content-Type"_s));
    }

    void failuresAreMapped_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        // True where a 200 answer has the wrong shape; false where the status itself is the
        // failure and the error must equal fromResponse() of the same response.
        QTest::addColumn<bool>("decoding");

        QTest::newRow("not found") << answer(404, "") << false;
        QTest::newRow("server error") << answer(500, R"({"error":{"code":"boom","message":"Boom"}})") << false;
        // The leniency ends at the top level: a list is valid JSON, yet the answer has to be an
        // object.
        QTest::newRow("body that is no object") << answer(200, "[]") << true;
    }

    void failuresAreMapped()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(bool, decoding);
        m_transport->enqueue(response);

        const std::optional<QuorvelError> error = failureOf<QuorvelError>(m_api->fetchWorkspace());
        QVERIFY(error);
        if (decoding)
            QVERIFY(error->is<QuorvelError::Decoding>());
        else
            QCOMPARE(*error, QuorvelError::fromResponse(response));
    }

    // The store signs in to the stand-in and keeps the account's workspace facts from its answer.
    void signedInAccountReadsItsWorkspaceFromTheStandIn()
    {
        // csatAgentCard is left out, so it must come back as std::nullopt below, with
        // transcription true and aiEnabled false.
        m_standIn.server().workspaces().setCapabilities(
            u"ws-harbor"_s, QJsonObject{{u"transcription"_s, true}, {u"aiEnabled"_s, false}});
        const auto transport = std::make_shared<URLSessionTransport>(m_network);
        // Declared before the store because the id maker holds a reference to it; the first id
        // made is id-1.
        int lastId = 0;
        const auto store = AccountSessionStore::create(
            std::make_shared<InMemoryAccountVault>(),
            [transport](std::shared_ptr<TokenStore> tokens, const QUrl &apiBaseURL) {
                return AuthManager::create(transport, std::move(tokens), apiBaseURL);
            },
            [] { return QDateTime::currentDateTimeUtc(); }, [&lastId] { return u"id-%1"_s.arg(++lastId); });
        const ServerProfile standIn = ServerProfile::fallbackCustom(m_standIn.baseUrl());
        const AccountSessionStore::SignInResult signedIn = waitForTask(
            store->signIn(u"tomas@harbor.test"_s, u"harbor-demo-2026"_s, std::nullopt, std::nullopt, standIn,
                          DeviceInfo{u"install-1"_s, u"Desk"_s, std::nullopt, u"linux"_s, std::nullopt}));
        QVERIFY(waitForTask(store->activate(signedIn.account.id)));

        const WorkspaceAPI api(
            APIClient(transport, store->router(), std::nullopt, std::make_shared<FixedAIConsent>(false)));
        const WorkspaceInfo info = waitForTask(api.fetchWorkspace());
        QCOMPARE(info.workspace, (WorkspaceInfo::Workspace{u"ws-harbor"_s, u"Harbor Outfitters"_s, u"harbor"_s}));
        QCOMPARE(info.capabilities, (AgentCapabilities{std::nullopt, true, false}));

        // What was fetched goes back into the store under the account's id. The returned account
        // must then carry the workspace name, which also serves as its display name.
        const std::optional<AgentAccount> updated
            = waitForTask(store->updateAccountDetails(signedIn.account.id, info.workspace));
        QCOMPARE(updated->workspaceName, u"Harbor Outfitters"_s);
        QCOMPARE(updated->workspaceDisplayName(), u"Harbor Outfitters"_s);
    }
};

static const Kestrio::Testing::Registration<TstWorkspaceAPI> registeredWorkspaceAPI{"WorkspaceAPI"};
#include "tst_WorkspaceAPI.moc"
