#include "FindItem.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "AgentSessions.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Session/ServerLibrary.h"
#include "Shell/QuickStyle.h"
#include "SignIn/ServerPickerViewModel.h"
#include "Workspaces/WorkspaceRows.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::waitForTask;
using Quorvel::ServerProfile;

// Workspaces and domains in Settings, in the program's window, against two stand-ins that are two
// domains: Mira's "harbor" on the north one, Lena's "cove" on the south one. The sections, a switch,
// the inbox's title over both servers, and a notice with no text.
class TstWorkspacesInSettings : public QObject {
    Q_OBJECT

    StandInFixture m_north;
    //! Made once the north one trusts its CA, so that the process trusts both.
    std::unique_ptr<StandInFixture> m_south;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    QTemporaryDir m_folder;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;
    ServerProfile m_northProfile;
    ServerProfile m_southProfile;

    Kestrio::AppSession &session() { return *m_fixture->session; }

    QQuickItem *shown(const QString &name)
    {
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }
    bool waitForShown(const QString &name)
    {
        return QTest::qWaitFor([&] { return shown(name) != nullptr; }, patience);
    }
    //! Scrolls the page that holds the item until the item is in view.
    static void reveal(QQuickItem *item)
    {
        for (QQuickItem *page = item->parentItem(); page; page = page->parentItem()) {
            if (page->inherits("QQuickFlickable")) {
                const qreal top = item->mapToItem(page->property("contentItem").value<QQuickItem *>(), QPointF()).y();
                page->setProperty("contentY", std::max(0.0, top - 40));
                return;
            }
        }
    }
    void click(const QString &name, Qt::MouseButton button = Qt::LeftButton)
    {
        QQuickItem *item = shown(name);
        QVERIFY2(item, qPrintable(name));
        reveal(item);
        QTest::mouseClick(m_window, button, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    //! Whether a dialog of that name is open.
    bool isOpen(const QString &name)
    {
        const auto dialogs = m_window->findChildren<QObject *>(name);
        return std::any_of(dialogs.cbegin(), dialogs.cend(),
                           [](QObject *found) { return found->property("opened").toBool(); });
    }
    bool waitForOpen(const QString &name)
    {
        return QTest::qWaitFor([&] { return isOpen(name); }, patience);
    }
    void openSettings()
    {
        QVERIFY(waitForShown(u"settingsButton"_s));
        click(u"settingsButton"_s);
        QVERIFY(waitForOpen(u"settingsScreen"_s));
        QVERIFY(waitForShown(u"addWorkspaceButton"_s));
    }
    std::optional<Quorvel::AgentAccount> accountOf(const QString &slug)
    {
        for (const Quorvel::AgentAccount &account : session().accounts()) {
            if (account.workspaceSlug == slug)
                return account;
        }
        return std::nullopt;
    }
    QString rowOf(const QString &slug)
    {
        return accountOf(slug) ? Kestrio::WorkspaceRows::rowIdentifier(*accountOf(slug)) : QString();
    }
    QString activeSlug() { return session().activeAccount() ? session().activeAccount()->workspaceSlug : QString(); }
    bool waitForInbox()
    {
        return QTest::qWaitFor([&] { return !isOpen(u"settingsScreen"_s) && shown(u"inboxRoot"_s); }, patience);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_folder.isValid());
        // What the sheets remember goes to the test's folder, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        Kestrio::chooseQuickStyle();
        QVERIFY(m_north.start());
        m_south = std::make_unique<StandInFixture>();
        QVERIFY(m_south->start());
    }

    void init()
    {
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        waitForTask(session().restore());
        m_northProfile = m_fixture->library.connect(ServerProfile::fallbackCustom(m_north.baseUrl()));
        m_southProfile = m_fixture->library.connect(ServerProfile::fallbackCustom(m_south->baseUrl()));
        QVERIFY(m_fixture->library.rename(m_northProfile.id(), u"North Desk"_s));
        QVERIFY(m_fixture->library.rename(m_southProfile.id(), u"South Desk"_s));
        // Harbor's access token runs out at once, so a switch back to it asks its server.
        m_north.server().sessions().setAccessTokenLifetime(10);
        m_fixture->signInToHarbor(m_north.baseUrl());
        m_north.server().sessions().setAccessTokenLifetime(StandIn::AgentSessions::defaultAccessTokenLifetime);
        waitForTask(session().signIn(u"lena@cove.test"_s, password, u"cove"_s, std::nullopt, m_southProfile));
        QCOMPARE(activeSlug(), u"cove"_s);
        QVERIFY(m_fixture->settle());

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadMainWindow(*m_engine);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        QVERIFY(waitForShown(u"inboxRoot"_s));
    }

    void cleanup()
    {
        if (m_guard)
            QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
        m_engine.reset();
        m_guard.reset();
        m_window = nullptr;
        m_fixture.reset();
    }

    void showsTheWorkspacesOfBothDomains()
    {
        QVERIFY(waitForShown(u"inboxServerTitleDetail"_s));
        QVERIFY(shown(u"inboxServerTitleDetail"_s)->property("text").toString().startsWith(u"South Desk · "_s));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"inbox-two-servers.png"_s));

        openSettings();
        for (const QString &name : {rowOf(u"harbor"_s), rowOf(u"cove"_s), u"currentWorkspaceRow"_s})
            QVERIFY2(shown(name), qPrintable(name));
        QVERIFY(rowOf(u"harbor"_s).startsWith(u"workspaceRow-"_s + Kestrio::identifierToken(m_northProfile)));
        const QString northRow = u"domainRow-"_s + m_fixture->library.servers().first().hostLabel();
        QVERIFY2(shown(northRow), qPrintable(northRow));
        QTest::qWait(100);
        QVERIFY(AppTest::saveScreenshot(*m_window, u"settings-workspaces.png"_s));
    }

    void aClickSwitchesAndClosesSettings()
    {
        openSettings();
        click(rowOf(u"harbor"_s));
        QVERIFY(QTest::qWaitFor([&] { return activeSlug() == u"harbor"_s; }, patience));
        QVERIFY(waitForInbox());
    }

    void anEmptyNoticeIsShownAllTheSame()
    {
        session().setWorkspaceNotice(QString());
        QVERIFY(waitForOpen(u"workspaceNoticeAlert"_s));
        QCOMPARE(shown(u"workspaceNoticeMessage"_s)->property("text").toString(), QString());
        QObject *alert = m_window->findChild<QObject *>(u"workspaceNoticeAlert"_s);
        QVERIFY(QMetaObject::invokeMethod(alert, "accept"));
        QVERIFY(QTest::qWaitFor([&] { return !session().hasWorkspaceNotice(); }, patience));
    }
};

static const Kestrio::Testing::Registration<TstWorkspacesInSettings> registration{"WorkspacesInSettings"};
#include "tst_WorkspacesInSettings.moc"
