/*
 * Checks which notifications PushCoordinator shows, where a tapped one leads, and how it registers
 * and withdraws the device token for each account. The payload tests pass plain maps and need no
 * sign-in. The token test first calls configure(), which signs the accounts in and gives the
 * coordinator the install id, the account list and a way to make each account's PushAPI. Requests
 * then pass through m_requests to m_transport, whose answers are used in the order queued, so they
 * are queued before the step that sends the requests.
 */
#include "KitTestValues.h"
#include "RequestTrackingTransport.h"
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/FixedAuthSource.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/PushCoordinator.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::PushCoordinator;
using Kestrio::Testing::RequestTrackingTransport;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

namespace {

QCoro::Task<QString> installId()
{
    co_return u"INSTALL-1"_s;
}

QCoro::Task<bool> answer(bool routed, QStringList *calls, QString tenantId, std::optional<QString> host)
{
    calls->append(tenantId + u"@"_s + host.value_or(u"-"_s));
    co_return routed;
}

Quorvel::HTTPResponse ok()
{
    return {.statusCode = 200, .headers = {}, .body = "{}"};
}

} // namespace

// Push tokens reported once per account, withdrawn at sign-out, and notifications routed to their
// workspace and conversation.
class TstPushCoordinator : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    //! The coordinator's requests go through this one to m_transport.
    std::shared_ptr<RequestTrackingTransport> m_requests;
    std::unique_ptr<PushCoordinator> m_push;
    // Read again whenever the coordinator asks for the accounts, and also the order in which
    // configure() signs them in.
    QStringList m_accounts;

    // Filled by configure() and looked up for each PushAPI; an id missing here would give a null
    // source.
    QHash<QString, std::shared_ptr<Quorvel::AuthManagerSource>> m_signIns;

    //! Each account signed in with the access token "token-" + its id.
    void configure()
    {
        for (const QString &accountId : std::as_const(m_accounts)) {
            auto tokens = std::make_shared<Quorvel::InMemoryTokenStore>();
            // An expiry a year ahead keeps the tokens from needing a refresh, which would use up
            // an answer queued for a push request.
            waitForTask(tokens->save({.accessToken = u"token-"_s + accountId,
                                      .refreshToken = u"refresh"_s,
                                      .accessTokenExpiresAt = QDateTime::currentDateTimeUtc().addYears(1),
                                      .refreshEndpoint = std::nullopt}));
            m_signIns.insert(accountId,
                             std::make_shared<Quorvel::FixedAuthSource>(
                                 Quorvel::AuthManager::create(m_requests, tokens, Quorvel::ServerProfile::product())));
        }
        // The sign-ins above have to be in place by the time the coordinator asks for an API. The
        // lambdas hold `this`, which is sound as m_push belongs to this object.
        m_push->configure(
            installId, [this] { return m_accounts; },
            [this](const QString &accountId) {
                return Quorvel::PushAPI(Quorvel::APIClient(m_requests, m_signIns.value(accountId), std::nullopt,
                                                           std::make_shared<Quorvel::FixedAIConsent>(false)));
            });
    }

private slots:
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        m_requests = std::make_shared<RequestTrackingTransport>(m_transport);
        m_push = std::make_unique<PushCoordinator>();
        m_accounts = {u"a"_s, u"b"_s};
    }

    void serverHostOfAPayload_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<QString>>("host");
        QTest::newRow("bare host") << QVariant(u"  Help.Example.COM \n"_s) << std::optional(u"help.example.com"_s);
        // The port stays because 8443 is not the default for https, while scheme and path go; 443
        // in the next row is the default and is dropped.
        QTest::newRow("address with a port")
            << QVariant(u"https://Help.Example.com:8443/path"_s) << std::optional(u"help.example.com:8443"_s);
        QTest::newRow("default port") << QVariant(u"https://help.example.com:443"_s)
                                      << std::optional(u"help.example.com"_s);
        QTest::newRow("no port") << QVariant(u"https://help.example.com"_s) << std::optional(u"help.example.com"_s);
        QTest::newRow("scheme only") << QVariant(u"https://"_s) << std::optional<QString>();
        QTest::newRow("blank") << QVariant(u"  "_s) << std::optional<QString>();
        // A value of another type counts as no host: the number 42 is not turned into the text
        // "42".
        QTest::newRow("not text") << QVariant(42) << std::optional<QString>();
        QTest::newRow("missing") << QVariant() << std::optional<QString>();
    }

    void serverHostOfAPayload()
    {
        QFETCH(QVariant, value);
        QFETCH(std::optional<QString>, host);
        QVariantMap userInfo;
        // The invalid value of the "missing" row leaves the key out of the map altogether.
        if (value.isValid())
            userInfo.insert(u"serverHost"_s, value);
        QCOMPARE(PushCoordinator::normalizedServerHost(userInfo), host);
    }

    void notificationOfTheConversationOnScreenIsNotPresented()
    {
        m_push->setVisibleConversationId(u"c-1"_s);
        QVERIFY(!m_push->shouldPresent({{u"conversationId"_s, u"c-1"_s}}));
        QVERIFY(m_push->shouldPresent({{u"conversationId"_s, u"c-2"_s}}));
        // A payload that names no conversation cannot be the one on screen, so it is shown.
        QVERIFY(m_push->shouldPresent({}));
    }

    void tapsOpenTheirConversationOnlyWhereTheyBelong()
    {
        QStringList calls;
        // Without a router, or without a workspace, the conversation opens where the agent is.
        waitForTask(m_push->routeNotificationTap({{u"conversationId"_s, u"c-1"_s}, {u"tenantId"_s, u"t-1"_s}}));
        // Taking also clears the pending id; otherwise c-1 would still be there when the refused
        // tap below is checked.
        QCOMPARE(m_push->takePendingConversationId(), u"c-1"_s);

        m_push->setWorkspaceRouter([&calls](QString tenantId, std::optional<QString> host) {
            return answer(false, &calls, std::move(tenantId), std::move(host));
        });
        // The router hears the host in its normalized form, desk.example, and its refusal keeps
        // c-2 from becoming pending.
        waitForTask(m_push->routeNotificationTap(
            {{u"conversationId"_s, u"c-2"_s}, {u"tenantId"_s, u"t-2"_s}, {u"serverHost"_s, u"Desk.Example"_s}}));
        QCOMPARE(calls, QStringList{u"t-2@desk.example"_s});
        QVERIFY(!m_push->pendingConversationId());

        m_push->setWorkspaceRouter([&calls](QString tenantId, std::optional<QString> host) {
            return answer(true, &calls, std::move(tenantId), std::move(host));
        });
        waitForTask(m_push->routeNotificationTap({{u"conversationId"_s, u"c-3"_s}, {u"tenantId"_s, u"t-3"_s}}));
        // The router agreed this time, so the conversation is left pending for whoever opens it.
        QCOMPARE(m_push->pendingConversationId(), std::optional(u"c-3"_s));
        waitForTask(m_push->routeNotificationTap({{u"conversationId"_s, u"  "_s}, {u"tenantId"_s, u"t-3"_s}}));
        QCOMPARE(calls.size(), 2); // a blank conversation opens nothing and asks nobody
    }

    void aTokenIsReportedOncePerAccountAndAgainAfterAFailure()
    {
        configure();
        waitForTask(m_push->reportToken());
        QVERIFY(m_transport->requests().isEmpty()); // no token yet

        // One answer per account in the order of m_accounts: a is registered, b gets a 404.
        m_transport->enqueue(ok());
        m_transport->enqueue(Quorvel::HTTPResponse{.statusCode = 404, .headers = {}, .body = {}});
        // The two bytes 0a and ff become the text "0aff", with the leading zero kept.
        m_push->setDeviceToken(QByteArray::fromHex("0aff"));
        // Setting the token starts the reports by itself and gives no task to wait for, so the
        // test waits until the requests have settled.
        QVERIFY(m_requests->waitUntilQuiet());
        QCOMPARE(m_transport->requests().size(), 2);
        QCOMPARE(m_push->deviceToken(), std::optional(u"0aff"_s));
        // The failed account is left out of this map, which is why the next report tries b and
        // passes over a.
        QCOMPARE(m_push->reportedTokenByAccount(), (QHash<QString, QString>{{u"a"_s, u"0aff"_s}}));
        QCOMPARE(m_transport->requests().first().headers.value(u"Authorization"_s), u"Bearer token-a"_s);

        // Only the account whose registration failed is tried again.
        m_transport->enqueue(ok());
        waitForTask(m_push->reportToken());
        QCOMPARE(m_transport->requests().size(), 3);
        QCOMPARE(m_transport->requests().last().headers.value(u"Authorization"_s), u"Bearer token-b"_s);
        // Both accounts are now on record with this token, so no request goes out and no answer is
        // queued for one.
        waitForTask(m_push->reportToken());
        QCOMPARE(m_transport->requests().size(), 3);

        // A withdrawal that fails still forgets the account, so that a new sign-in registers again.
        m_transport->enqueue(Quorvel::QuorvelError(Quorvel::QuorvelError::Transport{}));
        // The queued transport error meets the DELETE request; the call still ends normally, and a
        // is off the record.
        waitForTask(m_push->unregister(u"a"_s));
        QCOMPARE(m_transport->requests().last().method, u"DELETE"_s);
        QVERIFY(!m_push->reportedTokenByAccount().contains(u"a"_s));
    }
};

static const Kestrio::Testing::Registration<TstPushCoordinator> registeredPushCoordinator{"PushCoordinator"};
#include "tst_PushCoordinator.moc"
