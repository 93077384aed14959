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
#include "ConversationStore.h"
#include "FaultInjector.h"
#include "Inbox/InboxSelectionMemory.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"
#include "RequestLog.h"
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
    // The tests compare English sentences, such as the expired alert's title, so initTestCase
    // stops the run when these texts did not install.
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    QTemporaryDir m_folder;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    // Set from the engine in init and cleared right after the engine is reset, so it is valid only
    // while m_engine lives.
    QQuickWindow *m_window = nullptr;
    //! The realtime store of the window's conversation screens, for the tests that open one.
    std::unique_ptr<Kestrio::SystemLifecycle> m_lifecycle;
    // Built from a reference to m_lifecycle, so it has to go first; the declaration order and
    // cleanup both keep to that.
    std::unique_ptr<Kestrio::RealtimeStore> m_realtime;
    ServerProfile m_northProfile;
    ServerProfile m_southProfile;

    // Usable only between init and cleanup, since the fixture is replaced for each test.
    Kestrio::AppSession &session() { return *m_fixture->session; }

    // Gives null when no shown item has the name, which the tests also use to check that something
    // is gone.
    QQuickItem *shown(const QString &name)
    {
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }
    // Runs the event loop while polling, so loading, animations and replies go on; the item is
    // looked up anew each time because it may not exist yet.
    bool waitForShown(const QString &name)
    {
        return QTest::qWaitFor([&] { return shown(name) != nullptr; }, patience);
    }
    //! Scrolls the page that holds the item until the item is in view.
    static void reveal(QQuickItem *item)
    {
        for (QQuickItem *page = item->parentItem(); page; page = page->parentItem()) {
            if (page->inherits("QQuickFlickable")) {
                // Measured against the flickable's content and not its viewport, so the result
                // does not depend on how far the page is scrolled already.
                const qreal top = item->mapToItem(page->property("contentItem").value<QQuickItem *>(), QPointF()).y();
                // Leaves 40 pixels above the item but never scrolls before the start: an item at
                // 300 gives 260, one at 25 gives 0.
                page->setProperty("contentY", std::max(0.0, top - 40));
                return;
            }
        }
    }
    // A QVERIFY in here returns from this helper alone; the failure is recorded, but the calling
    // test runs on to its next line.
    void click(const QString &name, Qt::MouseButton button = Qt::LeftButton)
    {
        QQuickItem *item = shown(name);
        QVERIFY2(item, qPrintable(name));
        // An item of a menu takes clicks once the menu has opened.
        if (auto *menu = item->property("menu").value<QObject *>())
            QVERIFY(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, patience));
        else
            reveal(item);
        // The point is worked out only now, because reveal may have moved the item. Scene
        // coordinates are what mouseClick expects, relative to the window's content.
        QTest::mouseClick(m_window, button, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    //! Whether a dialog of that name is open.
    bool isOpen(const QString &name)
    {
        // Several dialogs may carry the same name, so one open one is enough. They are searched as
        // QObjects because a popup is not a QQuickItem and findItem would not meet it.
        const auto dialogs = m_window->findChildren<QObject *>(name);
        return std::any_of(dialogs.cbegin(), dialogs.cend(),
                           [](QObject *found) { return found->property("opened").toBool(); });
    }
    bool waitForOpen(const QString &name)
    {
        return QTest::qWaitFor([&] { return isOpen(name); }, patience);
    }
    // Returns once the add button is shown too, so that the list's page is there before a test
    // looks for rows.
    void openSettings()
    {
        QVERIFY(waitForShown(u"settingsButton"_s));
        click(u"settingsButton"_s);
        QVERIFY(waitForOpen(u"settingsScreen"_s));
        QVERIFY(waitForShown(u"addWorkspaceButton"_s));
    }
    // Empty when the session holds no account for the slug, which is how the tests see that a
    // workspace was signed out or dropped.
    std::optional<Quorvel::AgentAccount> accountOf(const QString &slug)
    {
        for (const Quorvel::AgentAccount &account : session().accounts()) {
            if (account.workspaceSlug == slug)
                return account;
        }
        return std::nullopt;
    }
    // Gives an empty name once the account is gone, so a test that signs a workspace out has to
    // keep the row's name beforehand.
    QString rowOf(const QString &slug)
    {
        return accountOf(slug) ? Kestrio::WorkspaceRows::rowIdentifier(*accountOf(slug)) : QString();
    }
    QString activeSlug() { return session().activeAccount() ? session().activeAccount()->workspaceSlug : QString(); }
    //! Types into a field as the keyboard does, after clearing it.
    void type(const QString &name, const QString &text)
    {
        QQuickItem *field = shown(name);
        QVERIFY2(field, qPrintable(name));
        // Clears through the field's own method, so text filled in beforehand, such as the
        // suggested address, is not added to.
        QMetaObject::invokeMethod(field, "clear");
        field->forceActiveFocus();
        // Key by key, so the field's handlers run as for a user. The conversion limits this to
        // Latin-1 text.
        for (const QChar character : text)
            QTest::keyClick(m_window, character.toLatin1());
    }
    QString textOf(const QString &name)
    {
        QQuickItem *item = shown(name);
        return item ? item->property("text").toString() : u"<none>"_s;
    }
    // Matches by id and names the row by host label, so the result stays the same when the domain
    // is renamed.
    QString domainRowOf(const ServerProfile &profile)
    {
        for (const Quorvel::SavedServer &server : m_fixture->library.servers()) {
            if (server.id() == profile.id())
                return u"domainRow-"_s + server.hostLabel();
        }
        return {};
    }
    // Both conditions are needed, since the inbox may count as shown behind Settings while that is
    // still open.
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
        // Done before init builds the first engine, because Qt Quick Controls takes its style
        // before its QML is first loaded.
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
        // The profile returned by connect is the one kept, as its id is what rename, sign-in rows
        // and cleanup go by.
        m_northProfile = m_fixture->library.connect(ServerProfile::fallbackCustom(m_north.baseUrl()));
        m_southProfile = m_fixture->library.connect(ServerProfile::fallbackCustom(m_south->baseUrl()));
        QVERIFY(m_fixture->library.rename(m_northProfile.id(), u"North Desk"_s));
        QVERIFY(m_fixture->library.rename(m_southProfile.id(), u"South Desk"_s));
        // The add-workspace sheet offers the program's own domains, as the session's are there.
        Kestrio::ServerLibrary &shared = Kestrio::ServerLibrary::shared();
        // This library belongs to the whole process and outlives the fixture, so cleanup removes
        // both profiles again.
        shared.connect(m_northProfile);
        shared.connect(m_southProfile);
        QVERIFY(shared.rename(m_northProfile.id(), u"North Desk"_s));
        QVERIFY(shared.rename(m_southProfile.id(), u"South Desk"_s));
        // Harbor's access token runs out at once, so a switch back to it asks its server.
        m_north.server().sessions().setAccessTokenLifetime(10);
        m_fixture->signInToHarbor(m_north.baseUrl());
        // Only the sign-in above is to get the short lifetime; tokens the north server gives out
        // later, on a refresh or a new sign-in, last as usual.
        m_north.server().sessions().setAccessTokenLifetime(StandIn::AgentSessions::defaultAccessTokenLifetime);
        // Signed in last, which makes Cove the active workspace that every test starts from.
        waitForTask(session().signIn(u"lena@cove.test"_s, password, u"cove"_s, std::nullopt, m_southProfile));
        QCOMPARE(activeSlug(), u"cove"_s);
        // Lets the requests of both sign-ins finish before the window exists, so they do not mix
        // with its own.
        QVERIFY(m_fixture->settle());

        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Made before the window is loaded, so that warnings from loading are caught too and can
        // explain a null window below.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadMainWindow(*m_engine);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        QVERIFY(waitForShown(u"inboxRoot"_s));
    }

    void cleanup()
    {
        if (m_guard)
            QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
        // The QML goes first, while the guard, the realtime store and the session it is bound to
        // still exist; the rest follows from user to used.
        m_engine.reset();
        m_guard.reset();
        m_window = nullptr;
        // The registered pointer is cleared before the store it points to is destroyed.
        Kestrio::RealtimeStore::setQmlInstance(nullptr);
        m_realtime.reset();
        m_lifecycle.reset();
        m_fixture.reset();
        Kestrio::ServerLibrary::shared().remove(m_northProfile.id());
        Kestrio::ServerLibrary::shared().remove(m_southProfile.id());
    }

    void showsTheWorkspacesOfBothDomains()
    {
        QVERIFY(waitForShown(u"inboxServerTitleDetail"_s));
        // Cove is active, so the title's detail names its domain first; only that start is
        // compared, as more text follows the separator.
        QVERIFY(shown(u"inboxServerTitleDetail"_s)->property("text").toString().startsWith(u"South Desk · "_s));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"inbox-two-servers.png"_s));

        openSettings();
        for (const QString &name : {rowOf(u"harbor"_s), rowOf(u"cove"_s), u"currentWorkspaceRow"_s})
            QVERIFY2(shown(name), qPrintable(name));
        // The row's name begins with its domain's token, which keeps rows of equal slugs on two
        // servers apart.
        QVERIFY(rowOf(u"harbor"_s).startsWith(u"workspaceRow-"_s + Kestrio::identifierToken(m_northProfile)));
        const QString northRow = u"domainRow-"_s + m_fixture->library.servers().first().hostLabel();
        QVERIFY2(shown(northRow), qPrintable(northRow));
        // Gives the page a moment to be drawn before the picture is taken.
        QTest::qWait(100);
        QVERIFY(AppTest::saveScreenshot(*m_window, u"settings-workspaces.png"_s));
    }

    void aClickSwitchesAndClosesSettings()
    {
        openSettings();
        // Harbor's access token has run out by now, so this switch also goes through a refresh
        // that the server grants.
        click(rowOf(u"harbor"_s));
        QVERIFY(QTest::qWaitFor([&] { return activeSlug() == u"harbor"_s; }, patience));
        QVERIFY(waitForInbox());
    }

    // A switch builds the other workspace's inbox once: its first page, its unread total and the
    // conversation it had open are each asked for once, and the old workspace hears nothing more.
    void aSwitchLoadsTheInboxAndTheOpenConversationOnce()
    {
        m_lifecycle = std::make_unique<Kestrio::SystemLifecycle>();
        m_realtime = std::make_unique<Kestrio::RealtimeStore>(
            Kestrio::RealtimeStore::dependenciesFor(session(), *m_lifecycle));
        // Registered before a conversation is opened, as the conversation's screen takes its
        // realtime store from here.
        Kestrio::RealtimeStore::setQmlInstance(m_realtime.get());
        // The selection is set on the view's screen object directly, since this test is about the
        // switch and not about clicking a row.
        QObject *inbox = shown(u"inboxView"_s)->property("screen").value<QObject *>();
        inbox->setProperty("selectedConversationId",
                           m_south->server().conversations().conversations(u"ws-cove"_s).constFirst()->id);
        QVERIFY(waitForShown(u"conversationScreen"_s));
        // Cove's own requests must be over before the marks are taken, or late ones would be
        // counted against the switch.
        QVERIFY(m_fixture->settle());
        // Gives Harbor a conversation to reopen; without it the switch would have no third request
        // to check.
        Kestrio::InboxSelectionMemory::shared().remember(showcase, accountOf(u"harbor"_s)->id);
        openSettings();
        // Marks are log lengths taken with Settings already open: with 20 entries logged, mid(20)
        // below yields just what the switch caused.
        const qsizetype northMark = m_north.server().requests().all().size();
        const qsizetype southMark = m_south->server().requests().all().size();
        click(rowOf(u"harbor"_s));
        QVERIFY(QTest::qWaitFor([&] { return activeSlug() == u"harbor"_s; }, patience));
        QVERIFY(waitForInbox());
        QVERIFY(waitForShown(u"conversationScreen"_s));
        QVERIFY(m_fixture->settle());
        QStringList gets;
        for (const auto &entry : m_north.server().requests().all().mid(northMark)) {
            // The composer's check of draft translation is another resource.
            if (entry.method == u"GET" && entry.path.startsWith(u"/api/v1/inbox/conversations")
                && !entry.path.endsWith(u"/translate-draft"))
                gets.append(entry.path);
        }
        // The list's path comes twice, for the first page and for the unread total, then the
        // remembered conversation once. The order counts as well as the number.
        QCOMPARE(gets,
                 (QStringList{u"/api/v1/inbox/conversations"_s, u"/api/v1/inbox/conversations"_s,
                              u"/api/v1/inbox/conversations/"_s + showcase}));
        // An unchanged length means the south server got no request of any kind since the mark.
        QCOMPARE(m_south->server().requests().all().size(), southMark);
    }

    // One more workspace through the sheet: the picker's Cancel leaves the sheet and Settings
    // open; choosing a workspace signs it in and closes both.
    void addingAWorkspaceClosesSettings()
    {
        openSettings();
        click(u"addWorkspaceButton"_s);
        QVERIFY(waitForOpen(u"addWorkspaceScreen"_s));
        // The sheet starts with the active account's address, which is why type has to clear the
        // field first.
        QCOMPARE(textOf(u"addWorkspaceEmail"_s), u"lena@cove.test"_s);
        auto *picker = shown(u"serverPicker"_s)->property("picker").value<Kestrio::ServerPickerViewModel *>();
        if (!picker)
            QFAIL("no server picker");
        // The sheet would otherwise stay on its preselected domain; Mira's account is on the north
        // server.
        picker->select(m_northProfile.id());
        type(u"addWorkspaceEmail"_s, u"mira@harbor.test"_s);
        type(u"addWorkspacePassword"_s, password);
        // Return in the password field submits the form, a second way in beside the Submit button
        // used further down.
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(waitForShown(u"workspaceChoice-lumen"_s));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"add-workspace-picker.png"_s));
        click(u"workspacePickerCancel"_s);
        QVERIFY(QTest::qWaitFor([&] { return !shown(u"workspacePicker"_s); }, patience));
        // A wrong close of the sheet or of Settings could follow the picker's with a delay; the
        // pause gives it time to show before the two checks.
        QTest::qWait(400);
        QVERIFY(isOpen(u"addWorkspaceScreen"_s));
        QVERIFY(isOpen(u"settingsScreen"_s));

        // Nothing is typed again, so this also checks that the sheet kept its domain, address and
        // password after Cancel.
        click(u"addWorkspaceSubmit"_s);
        QVERIFY(waitForShown(u"workspaceChoice-lumen"_s));
        click(u"workspaceChoice-lumen"_s);
        QVERIFY(QTest::qWaitFor([&] { return activeSlug() == u"lumen"_s; }, patience));
        QVERIFY(waitForInbox());
        QVERIFY(!isOpen(u"addWorkspaceScreen"_s));
        // Harbor and Cove from init, and Lumen added beside them.
        QCOMPARE(session().accounts().size(), 3);
    }

    // Harbor's refresh is refused: the switch ends in the expired alert, whose "Sign In Again"
    // opens the sheet on Harbor's domain with its address, the cursor in Password.
    void anExpiredWorkspaceIsSignedInAgain()
    {
        // Harbor's access token has run out, so the switch must ask this endpoint and meets the
        // refusal. Five times leaves room for repeats.
        m_north.server().faults().add({.method = u"POST"_s,
                                       .path = u"/api/oauth/token"_s,
                                       .times = 5,
                                       .status = 401,
                                       .body = R"({"error": "invalid_grant"})"});
        openSettings();
        click(rowOf(u"harbor"_s));
        QVERIFY(waitForOpen(u"workspaceListAlert"_s));
        QCOMPARE(textOf(u"workspaceListAlertTitle"_s),
                 u"Your sign-in to Harbor Outfitters (North Desk) has expired. Sign in to it again to switch back."_s);
        // The failed switch leaves the active workspace alone but drops Harbor's account, so rowOf
        // for it is empty from here on.
        QCOMPARE(activeSlug(), u"cove"_s);
        QVERIFY(!accountOf(u"harbor"_s));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"workspace-expired.png"_s));
        // Signing in again needs the same token endpoint, so the remaining refusals have to go
        // first.
        m_north.server().faults().clear();

        click(u"workspaceListAlertConfirm"_s);
        QVERIFY(waitForOpen(u"addWorkspaceScreen"_s));
        QCOMPARE(textOf(u"addWorkspaceEmail"_s), u"mira@harbor.test"_s);
        auto *picker = shown(u"serverPicker"_s)->property("picker").value<Kestrio::ServerPickerViewModel *>();
        if (!picker)
            QFAIL("no server picker");
        // Takes the part before the first separator, the domain's display name, and leaves out
        // what follows it.
        QCOMPARE(picker->selectionTitle().section(u" · "_s, 0, 0), u"North Desk"_s);
        // Focus may arrive a little after the sheet counts as open, so this polls.
        QTRY_VERIFY(shown(u"addWorkspacePassword"_s)->hasActiveFocus());
        QVERIFY(isOpen(u"settingsScreen"_s));

        // Sent to whatever has focus, without the helper that would force focus on the field; the
        // sign-in works only if the cursor really is in Password.
        for (const QChar character : password)
            QTest::keyClick(m_window, character.toLatin1());
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(waitForShown(u"workspaceChoice-harbor"_s));
        click(u"workspaceChoice-harbor"_s);
        QVERIFY(QTest::qWaitFor([&] { return activeSlug() == u"harbor"_s; }, patience));
        QVERIFY(waitForInbox());
    }

    // Signing out of the workspace that is not active asks first and keeps Settings open; the
    // one left has no sign-out of its own.
    void signingOutOfAnotherWorkspaceKeepsSettingsOpen()
    {
        openSettings();
        // Kept now, because the name can no longer be worked out once the account is gone.
        const QString harborRow = rowOf(u"harbor"_s);
        click(harborRow, Qt::RightButton);
        // The menu's item is named after its row, so it cannot be mistaken for another
        // workspace's.
        QVERIFY(waitForShown(harborRow + u"-signOutMenuItem"_s));
        click(harborRow + u"-signOutMenuItem"_s);
        QVERIFY(waitForOpen(u"workspaceListAlert"_s));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"workspace-sign-out-one.png"_s));
        click(u"workspaceListAlertConfirm"_s);
        QVERIFY(QTest::qWaitFor([&] { return !accountOf(u"harbor"_s); }, patience));
        // Time for a late close of Settings to show, as a switch would cause one.
        QTest::qWait(400);
        QVERIFY(isOpen(u"settingsScreen"_s));
        QCOMPARE(activeSlug(), u"cove"_s);
        QVERIFY(!shown(harborRow));
        const QString coveRow = rowOf(u"cove"_s);
        QVERIFY(shown(coveRow));
        // The row itself is checked just above, so the missing sign-out is not merely a missing
        // row.
        QVERIFY(!shown(coveRow + u"-signOut"_s));
    }

    // A domain's click renames it: the product's name brings the prompt back with the reason,
    // another name is saved. Remove says a domain in use stays; an unused one goes after asking.
    void renamingAndRemovingDomains()
    {
        // No account uses this domain, which is what makes it removable at the end. It is added
        // before Settings opens.
        const Quorvel::ServerProfile spare
            = m_fixture->library.connect(ServerProfile::fallbackCustom(QUrl(u"https://spare.example:9443"_s)));
        openSettings();
        // Named by host, so the same string still finds the row after the rename.
        const QString northRow = domainRowOf(m_northProfile);
        click(northRow);
        QVERIFY(waitForOpen(u"workspaceListAlert"_s));
        type(u"renameDomainField"_s, u"Kestrio West"_s);
        click(u"workspaceListAlertConfirm"_s);
        // The prompt must be seen closed first; otherwise the next wait would be met by the prompt
        // that is still open.
        QVERIFY(QTest::qWaitFor([&] { return !isOpen(u"workspaceListAlert"_s); }, patience));
        QVERIFY(waitForOpen(u"workspaceListAlert"_s));
        QVERIFY(waitForShown(u"workspaceListAlertMessage"_s));
        QCOMPARE(textOf(u"workspaceListAlertMessage"_s), qtTrId("auth.server.error.reservedName"));
        // The refused name stays in the field for the user to correct.
        QCOMPARE(textOf(u"renameDomainField"_s), u"Kestrio West"_s);
        QVERIFY(AppTest::saveScreenshot(*m_window, u"domain-rename-refused.png"_s));
        // The blanks around the name are there to be trimmed: "North Office" is what the library
        // has to hold.
        type(u"renameDomainField"_s, u"  North Office "_s);
        click(u"workspaceListAlertConfirm"_s);
        QVERIFY(QTest::qWaitFor([&] { return m_fixture->library.displayName(m_northProfile) == u"North Office"_s; },
                                patience));

        click(northRow, Qt::RightButton);
        QVERIFY(waitForShown(u"domainRemoveMenuItem"_s));
        click(u"domainRemoveMenuItem"_s);
        QVERIFY(waitForOpen(u"workspaceListAlert"_s));
        // Harbor's account is on this domain, so the alert only explains; confirming it closes it
        // and the domain stays, as the count at the end shows.
        QCOMPARE(textOf(u"workspaceListAlertTitle"_s), u"“North Office” is still in use"_s);
        click(u"workspaceListAlertConfirm"_s);
        QVERIFY(QTest::qWaitFor([&] { return !isOpen(u"workspaceListAlert"_s); }, patience));

        const QString spareRow = domainRowOf(spare);
        click(spareRow, Qt::RightButton);
        QVERIFY(waitForShown(u"domainRemoveMenuItem"_s));
        click(u"domainRemoveMenuItem"_s);
        QVERIFY(waitForOpen(u"workspaceListAlert"_s));
        click(u"workspaceListAlertConfirm"_s);
        // The wait is on the row, so it covers the list's update as well as the removal.
        QVERIFY(QTest::qWaitFor([&] { return !shown(spareRow); }, patience));
        QCOMPARE(m_fixture->library.servers().size(), 2);
    }

    void anEmptyNoticeIsShownAllTheSame()
    {
        // An empty text still counts as a notice: whether there is one is asked with
        // hasWorkspaceNotice, not read from the text.
        session().setWorkspaceNotice(QString());
        QVERIFY(waitForOpen(u"workspaceNoticeAlert"_s));
        QCOMPARE(shown(u"workspaceNoticeMessage"_s)->property("text").toString(), QString());
        QObject *alert = m_window->findChild<QObject *>(u"workspaceNoticeAlert"_s);
        // Accepting the dialog is what clears the notice from the session, so the next line waits
        // for that.
        QVERIFY(QMetaObject::invokeMethod(alert, "accept"));
        QVERIFY(QTest::qWaitFor([&] { return !session().hasWorkspaceNotice(); }, patience));
    }
};

// Constructed at program start, before main runs. The include after it brings in the moc output
// that a Q_OBJECT class inside a .cpp needs.
static const Kestrio::Testing::Registration<TstWorkspacesInSettings> registeredWorkspacesInSettings{
    "WorkspacesInSettings"};
#include "tst_WorkspacesInSettings.moc"
