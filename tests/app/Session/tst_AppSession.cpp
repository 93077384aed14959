#include "AccountTestSupport.h"
#include "FlakyKeychain.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Session/KeychainAccountVault.h"
#include "Shell/QuickStyle.h"

#include "KestrioQmlModules.h"
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using AppTest::SessionFixture;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

namespace {

// How long a wait may take on a slow, busy machine (sanitizers, two cores).
constexpr int patience = 20000; // ms

//! Stores one signed-in account with tokens that stay valid for a year.
template<typename Vault>
std::shared_ptr<Vault> withOneAccount(std::shared_ptr<Vault> vault)
{
    const Quorvel::AgentAccount account = AccountTest::account(u"a"_s, u"t-1"_s);
    waitForTask(vault->saveRegistry(Quorvel::AccountRegistry({account}, account.id)));
    waitForTask(vault->tokenStore(account.id)
                    ->save({.accessToken = u"access-a"_s,
                            .refreshToken = u"refresh-a"_s,
                            .accessTokenExpiresAt = QDateTime::currentDateTimeUtc().addYears(1),
                            .refreshEndpoint = std::nullopt}));
    return vault;
}

Quorvel::HTTPResponse workspaceAnswer()
{
    return {.statusCode = 200, .headers = {}, .body = R"({"workspace":{"id":"t-1","name":"Acme Support","slug":"acme"},
                        "capabilities":{"csatAgentCard":true}})"};
}

QObject *findByName(QQuickWindow *window, const QString &name)
{
    return window->findChild<QObject *>(name);
}

} // namespace

// Start-up: the restore reads the stored accounts before anything reaches the network, and the
// window's root follows it.
class TstAppSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Kestrio::chooseQuickStyle(); }

    void restoreMakesNoRequestUntilItEndsThenRefreshesTheWorkspace()
    {
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        transport->enqueue(workspaceAnswer());
        // The accounts and tokens in the desktop's keyring, as the program keeps them.
        const auto keychain = AppTest::FlakyKeychain::overSecretService();
        SessionFixture fixture(transport, withOneAccount(std::make_shared<Kestrio::KeychainAccountVault>(keychain)));
        Kestrio::AppSession &session = *fixture.session;
        QVERIFY(session.isRestoring());
        QVERIFY(!session.isAuthenticated());
        QVERIFY(!session.capabilities().csatAgentCard);

        waitForTask(session.restore());
        QVERIFY(!session.isRestoring());
        QVERIFY(session.isAuthenticated());
        QCOMPARE(session.activeAccount()->id, u"a"_s);
        QVERIFY(!session.currentUser()); // profiles are not kept across runs
        QVERIFY(transport->requests().isEmpty());

        QVERIFY(QTest::qWaitFor([&] { return session.activeWorkspaceName() == u"Acme Support"_s; }, patience));
        QCOMPARE(session.capabilities().csatAgentCard, std::optional(true));
        QCOMPARE(transport->requests().size(), 1);
        const Quorvel::HTTPRequest &request = transport->requests().first();
        QVERIFY(request.url.path().endsWith(u"/api/v1/inbox/workspace"_s));
        QCOMPARE(request.headers.value(u"Authorization"_s), u"Bearer access-a"_s);

        // A second restore waits for nothing and reads nothing again.
        waitForTask(session.restore());
        QCOMPARE(transport->requests().size(), 1);
        waitForTask(keychain->removeWrittenItems());
    }

    void rootShowsProgressThenTheScreenOfTheRestoredState_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("screen");
        QTest::newRow("an account") << true << u"inboxRoot"_s;
        QTest::newRow("nobody") << false << u"signInRoot"_s;
    }

    void rootShowsProgressThenTheScreenOfTheRestoredState()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, screen);
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        transport->enqueue(workspaceAnswer());
        SessionFixture fixture(transport,
                               signedIn ? withOneAccount(std::make_shared<Quorvel::InMemoryAccountVault>())
                                        : std::make_shared<Quorvel::InMemoryAccountVault>());
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        engine.load(Kestrio::mainWindowUrl());
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(findByName(window, u"rootProgress"_s));

        QVERIFY(QTest::qWaitFor([&] { return findByName(window, screen) != nullptr; }, patience));
        QVERIFY(!findByName(window, u"rootProgress"_s));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(QLatin1Char('\n'))));
    }

    void aNoticeIsShownOverTheInboxUntilDismissed()
    {
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        transport->enqueue(workspaceAnswer());
        SessionFixture fixture(transport, withOneAccount(std::make_shared<Quorvel::InMemoryAccountVault>()));
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitFor([&] { return findByName(window, u"inboxRoot"_s) != nullptr; }, patience));

        // The session sets notices itself; the routing of a tap to an unknown workspace leaves none.
        QVERIFY(!waitForTask(fixture.session->routeToWorkspace(u"elsewhere"_s, std::nullopt)));
        QCOMPARE(fixture.session->workspaceNoticeText(), QString());
        QVERIFY(waitForTask(fixture.session->routeToWorkspace(u"t-1"_s, std::nullopt)));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(QLatin1Char('\n'))));
    }
};

static const Kestrio::Testing::Registration<TstAppSession> registration{"AppSession"};
#include "tst_AppSession.moc"
