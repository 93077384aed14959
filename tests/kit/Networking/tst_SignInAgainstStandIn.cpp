/*
 * Runs sign-in, token refresh, revocation and the consent check over HTTP against a server held by
 * the fixture. A call goes from a short-lived APIClient through the shared transport, with the
 * AuthManager looking after its tokens; the assertions then read the result, the token store and
 * the server's request log. The server lives as long as the class, while init() gives each test
 * its own store and manager. Sessions and log entries therefore pile up from test to test, so
 * counts are compared with values taken earlier in the same test.
 */
#include "AuthTestSupport.h"
#include "StandInFixture.h"
#include "TestRegistry.h"

#include "AgentSessions.h"
#include "AuthRoutes.h"
#include "RequestLog.h"

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "QuorvelKit/Networking/WorkspaceSelectionRequired.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace AuthTest;
using namespace Quorvel;
using Kestrio::Testing::StandInFixture;

namespace {

// Holds just the two fields the tests need: the id tells who a member is, and the flag must be set
// for the signed-in agent alone.
struct TeamMembers {
    struct Member {
        QString id;
        bool isCurrentUser = false;
        static Member fromJson(const JSONReader &reader)
        {
            return {reader.required<QString>(u"id"), reader.required<bool>(u"isCurrentUser")};
        }
    };
    QList<Member> members;

    static TeamMembers fromJson(const JSONReader &reader) { return {reader.required<QList<Member>>(u"members")}; }
};

const DeviceInfo standInDevice{.installId = u"install-1"_s,
                               .name = u"Test desk"_s,
                               .model = std::nullopt,
                               .platform = u"linux"_s,
                               .appVersion = u"0.1"_s};

// tomas can sign in without naming a workspace, whereas mira is offered two and must choose. Tests
// that merely need a session use tomas.
const auto tomas = u"tomas@harbor.test"_s;
const auto mira = u"mira@harbor.test"_s;
const auto password = u"harbor-demo-2026"_s;

// The ordinary authenticated call of these tests. Its path is repeated as a literal where
// sharesOneRefreshAmongConcurrentCalls() counts requests, so both must change together.
Endpoint teamMembers()
{
    return {.method = u"GET"_s,
            .path = u"api/v1/inbox/team-members"_s,
            .query = {},
            .body = std::nullopt,
            .expectedStatus = 200,
            .contentType = std::nullopt};
}

} // namespace

class TstSignInAgainstStandIn : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    // Declared before m_transport, which is built on it: members are destroyed in reverse order,
    // so this class lets go of its transport first.
    QNetworkAccessManager m_network;
    std::shared_ptr<URLSessionTransport> m_transport;
    std::shared_ptr<InMemoryTokenStore> m_store;
    std::shared_ptr<AuthManager> m_manager;

    StandIn::StandInServer &server() { return m_standIn.server(); }

    // Builds a new client per call on the same transport and manager. Whatever concurrent calls
    // share, such as one refresh, must therefore come from those two and not from the client.
    APIClient client(bool consent = false) const
    {
        return APIClient(m_transport, m_manager, std::nullopt, std::make_shared<FixedAIConsent>(consent));
    }

    // Waits until the login has finished. A refused login leaves here as an exception, which the
    // workspace test relies on.
    void signIn(const QString &email, const std::optional<QString> &slug = std::nullopt)
    {
        waitForTask(m_manager->login(email, password, slug, standInDevice));
    }

    // Dereferences the loaded value without a check, so call it only while a session is stored,
    // that is after signIn() and before anything that clears the store.
    [[nodiscard]] QString storedRefreshToken() { return waitForTask(m_store->load())->refreshToken; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.start());
        m_transport = std::make_shared<URLSessionTransport>(m_network);
    }

    // Runs before each test function. The new store and manager keep a token from an earlier test
    // out of the next one.
    void init()
    {
        m_store = std::make_shared<InMemoryTokenStore>();
        m_manager = AuthManager::create(m_transport, m_store, m_standIn.baseUrl());
    }

    // Puts the token endpoint back to its default answers. Qt Test runs this after a failed test
    // too, so a forced 503 or 429 cannot spill over.
    void cleanup() { server().auth().setBehaviour({}); }

    void signsInAndReadsTheTeam()
    {
        signIn(tomas);
        QCOMPARE(m_manager->currentUser()->tenantSlug, u"harbor"_s);
        QCOMPARE(waitForTask(m_store->load())->refreshEndpoint, m_standIn.url(u"api/oauth/token"_s));

        const TeamMembers team = waitForTask(client().sendDecoding<TeamMembers>(teamMembers()));
        QCOMPARE(team.members.size(), 3);
        // Checks both directions: a flag on another member fails just as a missing one on
        // agent-tomas does.
        for (const TeamMembers::Member &member : team.members)
            QCOMPARE(member.isCurrentUser, member.id == u"agent-tomas"_s);
    }

    void offersTheWorkspaceChoiceAndSignsInToTheChosenOne()
    {
        try {
            signIn(mira);
            QFAIL("signed in without a workspace");
        } catch (const WorkspaceSelectionRequired &selection) {
            QCOMPARE(selection.workspaces(),
                     (QList<WorkspaceChoice>{{u"harbor"_s, u"Harbor Outfitters"_s}, {u"lumen"_s, u"Lumen Books"_s}}));
        }
        // The slug is given in capitals on purpose: it must still match the workspace offered as
        // "lumen".
        signIn(mira, u"LUMEN"_s);
        QCOMPARE(m_manager->currentUser()->tenantId, u"ws-lumen"_s);
        // Calls login() directly because signIn() has the right password built in. With a valid
        // slug, the wrong password must give InvalidCredentials.
        QCOMPARE(quorvelErrorOf(m_manager->login(mira, u"wrong"_s, u"lumen"_s, standInDevice)),
                 QuorvelError(QuorvelError::InvalidCredentials{}));
    }

    // Three calls meet an expired token at once: one token exchange, and all three retry with its token.
    void sharesOneRefreshAmongConcurrentCalls()
    {
        signIn(tomas);
        // Read before the calls, since a refresh may put another token in the store, and the form
        // checked below must carry the old one.
        const QString refreshToken = storedRefreshToken();
        server().sessions().expireAccessTokens();
        // Taken after the sign-in, so that the differences below cover the three calls alone.
        const qsizetype tokenPosts = server().requests().count(u"api/oauth/token"_s);
        const qsizetype teamReads = server().requests().count(u"api/v1/inbox/team-members"_s);

        // All three tasks are created before the first wait. Waiting in between would let the
        // first call finish its refresh, and the others would never meet the expired token.
        auto first = client().sendDecoding<TeamMembers>(teamMembers());
        auto second = client().sendDecoding<TeamMembers>(teamMembers());
        auto third = client().sendDecoding<TeamMembers>(teamMembers());
        QCOMPARE(waitForTask(std::move(first)).members.size(), 3);
        QCOMPARE(waitForTask(std::move(second)).members.size(), 3);
        QCOMPARE(waitForTask(std::move(third)).members.size(), 3);

        const QList<StandIn::RequestLog::Entry> posts = server().requests().entries(u"api/oauth/token"_s);
        QCOMPARE(posts.size(), tokenPosts + 1);
        // Compares the whole body, which fixes the order of the fields as well as the
        // percent-encoding of the token.
        QCOMPARE(posts.constLast().body,
                 "client_id=quorvel-agent-app&grant_type=refresh_token&refresh_token="
                     + QUrl::toPercentEncoding(refreshToken));
        QCOMPARE(posts.constLast().header("Content-Type"), "application/x-www-form-urlencoded");
        // Each of the three calls is logged twice, once refused and once retried: 3 x 2 = 6.
        QCOMPARE(server().requests().count(u"api/v1/inbox/team-members"_s), teamReads + 6);
    }

    void endsTheSessionWhenTheRefreshIsRefused()
    {
        signIn(tomas);
        // The expired access token forces a refresh, and the revoked refresh token makes that
        // refresh fail. The token to revoke has to be read while the store still holds it.
        server().sessions().revoke(storedRefreshToken());
        server().sessions().expireAccessTokens();
        QCOMPARE(quorvelErrorOf(client().send(teamMembers())), QuorvelError(QuorvelError::SessionExpired{}));
        QCOMPARE(waitForTask(m_store->load()), std::nullopt);
    }

    void keepsTheSessionWhenTheTokenEndpointFails()
    {
        signIn(tomas);
        server().sessions().expireAccessTokens();
        // A 503 says nothing about whether the refresh token is still valid, so the error reaches
        // the caller and the stored session stays.
        server().auth().setBehaviour({.tokenStatus = 503, .tokenRetryAfter = u"5"_s});
        const QuorvelError error = quorvelErrorOf(client().send(teamMembers()));
        QCOMPARE(error.as<QuorvelError::Server>()->status, 503);
        QVERIFY(waitForTask(m_store->load()).has_value());

        // The failed refresh brought no new access token, so the next call has to refresh again
        // and now meets the 429. Its Retry-After of "5" becomes the 5.0 in the error.
        server().auth().setBehaviour({.tokenStatus = 429, .tokenRetryAfter = u"5"_s});
        QCOMPARE(quorvelErrorOf(client().send(teamMembers())), QuorvelError(QuorvelError::IPRateLimited{5.0}));
        QVERIFY(waitForTask(m_store->load()).has_value());
    }

    void revokesWithItsForm()
    {
        signIn(tomas);
        // Both values are needed from before the revocation: the token for the expected form, the
        // count because sessions of earlier tests may still be on the server.
        const QString refreshToken = storedRefreshToken();
        const qsizetype sessions = server().sessions().count();
        waitForTask(m_manager->revoke());
        const QList<StandIn::RequestLog::Entry> revocations = server().requests().entries(u"api/oauth/revoke"_s);
        QCOMPARE(revocations.constLast().body,
                 "client_id=quorvel-agent-app&token=" + QUrl::toPercentEncoding(refreshToken)
                     + "&token_type_hint=refresh_token");
        QCOMPARE(server().sessions().count(), sessions - 1);
    }

    // Nothing that would reach the outside AI service leaves without the agent's consent.
    void keepsAIBoundContentWithoutConsent()
    {
        signIn(tomas);
        const QString path = u"api/v1/messages/m1/translate"_s;
        Endpoint translate{.method = u"POST"_s,
                           .path = path,
                           .query = {},
                           .body = QByteArray(R"({"to":"de"})"),
                           .expectedStatus = 200,
                           .contentType = std::nullopt};
        QCOMPARE(quorvelErrorOf(client(false).send(translate)), QuorvelError(QuorvelError::AIConsentRequired{}));
        // An absolute 0 works here because no other test of the class requests this path. It shows
        // that the refusal came before anything was sent.
        QCOMPARE(server().requests().count(path), 0);

        // The same path as a GET without a body is let through. The 404 comes from the server and
        // is handed back as a response, not thrown, and the log now holds one entry.
        translate.method = u"GET"_s;
        translate.body.reset();
        QCOMPARE(waitForTask(client(false).send(translate)).response.statusCode, 404);
        QCOMPARE(server().requests().count(path), 1);
    }
};

static const Kestrio::Testing::Registration<TstSignInAgainstStandIn> registeredSignInAgainstStandIn{
    "SignInAgainstStandIn"};
#include "tst_SignInAgainstStandIn.moc"
