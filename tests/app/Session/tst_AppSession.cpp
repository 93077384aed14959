#include "AccountTestSupport.h"
#include "FlakyKeychain.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "StandInSeed.h"
#include "StoredAccounts.h"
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
using AppTest::withOneAccount;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

namespace {

// How long a wait may take on a slow, busy machine (sanitizers, two cores).
using Kestrio::Testing::StandInSeed::patience;

//! The keyring of the session's vault in memory, able to fail like a locked one.
std::shared_ptr<AppTest::FlakyKeychain> memoryKeychain()
{
    return std::make_shared<AppTest::FlakyKeychain>(std::make_shared<AppTest::MemoryKeychain>());
}

//! Clicks the item in the middle.
void click(QQuickWindow *window, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}

bool isShown(QObject *object)
{
    return object && object->property("visible").toBool();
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
        // The connection to the account's server is opened while the window is made.
        QCOMPARE(transport->preconnected(), QList<QUrl>{session.activeAccount()->server.apiBaseURL()});

        QVERIFY(QTest::qWaitFor([&] { return session.activeWorkspaceName() == u"Acme Support"_s; }, patience));
        QCOMPARE(session.capabilities().csatAgentCard, std::optional(true));
        QCOMPARE(transport->requests().size(), 1);
        const Quorvel::HTTPRequest &request = transport->requests().first();
        QVERIFY(request.url.path().endsWith(u"/api/v1/inbox/workspace"_s));
        QCOMPARE(request.headers.value(u"Authorization"_s), u"Bearer access-a"_s);

        // A second restore waits for nothing and reads nothing again.
        waitForTask(session.restore());
        QCOMPARE(transport->requests().size(), 1);
        QCOMPARE(transport->preconnected().size(), 1);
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
        transport->enqueue(workspaceAnswer());
        SessionFixture fixture(transport, withOneAccount(std::make_shared<Quorvel::InMemoryAccountVault>(), true));
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitFor([&] { return findByName(window, u"inboxRoot"_s) != nullptr; }, patience));

        // The routing of a tap to an unknown workspace leaves no notice; the active account's
        // deletion moves to the other one and says so.
        QVERIFY(!waitForTask(fixture.session->routeToWorkspace(u"elsewhere"_s, std::nullopt)));
        QCOMPARE(fixture.session->workspaceNoticeText(), QString());
        waitForTask(fixture.session->handleAccountDeleted(u"a"_s));
        QCOMPARE(fixture.session->activeAccountId(), u"b"_s);
        const QString notice = fixture.session->workspaceNoticeText();
        QVERIFY(!notice.isEmpty());

        QObject *alert = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                alert = findByName(window, u"workspaceNoticeAlert"_s);
                return isShown(alert) && alert->property("opened").toBool();
            },
            patience));
        const QObject *message = findByName(window, u"workspaceNoticeMessage"_s);
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(), notice);
        // Its button says the app's own OK, as every alert's does, not Qt's.
        const QObject *ok = findByName(window, u"workspaceNoticeOkButton"_s);
        QVERIFY(ok);
        QCOMPARE(ok->property("text").toString(), qtTrId("common.ok"));

        // Dismissing it is what the OK button does; the notice is gone and stays gone.
        QVERIFY(QMetaObject::invokeMethod(alert, "accept"));
        QVERIFY(QTest::qWaitFor([&] { return fixture.session->workspaceNoticeText().isEmpty(); }, patience));
        QVERIFY(QTest::qWaitFor([&] { return !isShown(findByName(window, u"workspaceNoticeAlert"_s)); }, patience));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(QLatin1Char('\n'))));
    }

    // An unreadable account list is shown on the sign-in screen with a Retry that reads it again;
    // nothing stored is touched meanwhile.
    void anUnreadableAccountListIsShownUntilARetryReadsIt()
    {
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        transport->enqueue(workspaceAnswer());
        const auto keychain = memoryKeychain();
        SessionFixture fixture(transport, withOneAccount(std::make_shared<Kestrio::KeychainAccountVault>(keychain)));
        keychain->forgetChanges();
        keychain->failReads = true;
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitFor([&] { return findByName(window, u"signInRoot"_s) != nullptr; }, patience));
        QVERIFY(!fixture.session->storageProblem().isEmpty());
        QObject *banner = findByName(window, u"loginStorageProblemBanner"_s);
        QVERIFY(isShown(banner));
        QCOMPARE(banner->property("message").toString(), fixture.session->storageProblem());
        QVERIFY(keychain->changes().isEmpty());

        // A retry while the keyring still refuses changes nothing; once it answers, the account is back.
        click(window, findByName(window, u"loginStorageRetryButton"_s));
        QTest::qWait(100);
        QVERIFY(!fixture.session->isAuthenticated());
        QVERIFY(!fixture.session->storageProblem().isEmpty());
        keychain->heal();
        click(window, findByName(window, u"loginStorageRetryButton"_s));
        QVERIFY(QTest::qWaitFor([&] { return findByName(window, u"inboxRoot"_s) != nullptr; }, patience));
        QCOMPARE(fixture.session->activeAccountId(), u"a"_s);
        QCOMPARE(fixture.session->storageProblem(), QString());
        // The restore's usual sweep of the old single-account items may run; the account list stays as it was.
        const QString registry = Kestrio::KeychainAccountVault::registryKey.toString();
        for (const QString &change : keychain->changes())
            QVERIFY2(!change.endsWith(u' ' + registry), qPrintable(change));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(QLatin1Char('\n'))));
    }

    // A list that reads but does not decode is set aside, and the agent can sign in again.
    void anUndecodableAccountListLeavesSignInOpen()
    {
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        const auto keychain = memoryKeychain();
        waitForTask(keychain->write(Kestrio::KeychainAccountVault::registryKey.toString(), "{\"accounts\": [oops"));
        SessionFixture fixture(transport, std::make_shared<Kestrio::KeychainAccountVault>(keychain));
        waitForTask(fixture.session->restore());
        QVERIFY(!fixture.session->isAuthenticated());
        QCOMPARE(fixture.session->storageProblem(), QString());
        QVERIFY(!fixture.session->accountStore()->isStoredRegistryUnreadable());
    }

    // A session check that cannot read the stored tokens cannot tell the sign-in ended: it keeps it.
    void aCheckThatCannotReadTheTokensChangesNothing()
    {
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        transport->enqueue(workspaceAnswer());
        const auto keychain = memoryKeychain();
        SessionFixture fixture(transport, withOneAccount(std::make_shared<Kestrio::KeychainAccountVault>(keychain)));
        Kestrio::AppSession &session = *fixture.session;
        waitForTask(session.restore());
        QVERIFY(QTest::qWaitFor([&] { return transport->pendingAnswers() == 0; }, patience));
        QTest::qWait(50);
        keychain->forgetChanges();
        const qsizetype requestsBefore = transport->requests().size();

        keychain->failReads = true;
        session.handleAPIError(std::make_exception_ptr(Quorvel::QuorvelError(Quorvel::QuorvelError::Unauthorized{})));
        QTest::qWait(200);
        QCOMPARE(session.activeAccountId(), u"a"_s);
        QVERIFY(session.isAuthenticated());
        QCOMPARE(keychain->changes(), QStringList());
        QCOMPARE(transport->requests().size(), requestsBefore);

        // Once the keyring answers, a later refusal is checked again (the first check has ended).
        keychain->heal();
        transport->enqueue(Quorvel::QuorvelError(Quorvel::QuorvelError::Unauthorized{}));
        session.handleAPIError(std::make_exception_ptr(Quorvel::QuorvelError(Quorvel::QuorvelError::Unauthorized{})));
        QVERIFY(QTest::qWaitFor([&] { return transport->requests().size() > requestsBefore; }, patience));
    }
};

static const Kestrio::Testing::Registration<TstAppSession> registeredAppSession{"AppSession"};
#include "tst_AppSession.moc"
