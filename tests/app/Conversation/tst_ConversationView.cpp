#include "DarkPalette.h"
#include "FindItem.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FaultInjector.h"
#include "RealtimeHub.h"

#include "Controls/Theme.h"
#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"
#include "Shell/QuickStyle.h"

#include "KestrioQmlModules.h"
#include <QDir>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::ConversationScreen;
using Kestrio::RealtimeStore;
using Kestrio::Testing::waitForTask;

namespace {

// The seed's first conversation holds a message of every kind.
const auto showcase = u"c-harbor-0001"_s;

const QByteArray window = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 760
    height: 900
    visible: true
}
)";

} // namespace

//! The conversation screen as the agent sees it, against the stand-in: it loads
//! without a QML warning, shows an open conversation (screenshots in the light
//! and the dark palette), and shows a failed load with a Reload that brings the
//! conversation.
class TstConversationView : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    std::unique_ptr<Kestrio::SystemLifecycle> m_lifecycle;
    std::unique_ptr<RealtimeStore> m_realtime;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    struct LaterDeleter {
        void operator()(QQuickItem *item) const { item->deleteLater(); }
    };
    using ShownItem = std::unique_ptr<QQuickItem, LaterDeleter>;

    ShownItem showConversation(const QString &conversationId, const QString &focusMessageId = {})
    {
        QQmlComponent component(m_engine.get());
        component.setData("import Kestrio.Conversation\nConversationView { conversationId: \"" + conversationId.toUtf8()
                              + "\"; focusMessageId: \"" + focusMessageId.toUtf8() + "\" }",
                          QUrl());
        ShownItem item(qobject_cast<QQuickItem *>(component.create()));
        if (item) {
            item->setParentItem(m_window->contentItem());
            item->setSize(m_window->contentItem()->size());
        } else {
            qWarning() << component.errors();
        }
        return item;
    }

    static ConversationScreen *screenOf(QQuickItem *view)
    {
        return qvariant_cast<ConversationScreen *>(view->property("screen"));
    }

    QQuickItem *find(const QString &name) { return findIn(m_window->contentItem(), name); }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        return AppTest::findItem(item, name, AppTest::Shown::only);
    }

    void saveScreenshot(const QString &file)
    {
        // Let the list lay out and the scroll rules settle before the picture.
        QTest::qWait(300);
        QVERIFY(AppTest::saveScreenshot(*m_window, file));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        m_lifecycle = std::make_unique<Kestrio::SystemLifecycle>();
        m_realtime = std::make_unique<RealtimeStore>(RealtimeStore::dependenciesFor(*m_fixture->session, *m_lifecycle));
        RealtimeStore::setQmlInstance(m_realtime.get());
        waitForTask(m_fixture->session->restore());
        m_fixture->signInToHarbor(m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_engine->loadData(window);
        QVERIFY2(m_engine->rootObjects().size() == 1, qPrintable(m_guard->warnings().join(u'\n')));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        if (m_fixture->session->isAuthenticated())
            waitForTask(m_fixture->session->signOutAll());
        RealtimeStore::setQmlInstance(nullptr);
        m_realtime.reset();
        m_fixture.reset();
        m_lifecycle.reset();
    }

    void cleanup()
    {
        m_standIn.server().faults().clear();
        QVERIFY(m_fixture->settle());
        QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
    }

    void showsAnOpenConversation_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void showsAnOpenConversation()
    {
        QFETCH(bool, dark);
        const QPalette light = QGuiApplication::palette();
        Kestrio::Theme::shared().setDark(dark);
        if (dark)
            QGuiApplication::setPalette(AppTest::darkPalette());

        const ShownItem view = showConversation(showcase);
        QVERIFY(view);
        ConversationScreen *screen = screenOf(view.get());
        QVERIFY(screen);
        QVERIFY(
            QTest::qWaitFor([&] { return screen->model()->hasDetail() && !screen->model()->isLoading(); }, patience));
        QVERIFY(m_fixture->settle());
        QCOMPARE(screen->displayTitle(), u"Broken tent pole — replacement"_s);
        QVERIFY(find(u"messageList"_s));
        QVERIFY(find(u"conversationTitle"_s));
        QVERIFY(!find(u"conversationLoadFailedText"_s));
        QCOMPARE(screen->messages()->rowCount(), screen->model()->messageCount());
        saveScreenshot(dark ? u"conversation-dark.png"_s : u"conversation-light.png"_s);

        Kestrio::Theme::shared().setDark(false);
        QGuiApplication::setPalette(light);
    }

    // From the keyboard: Tab reaches the timeline, the newest message shows its focus ring and the
    // menu key opens its menu under the bubble.
    void theKeyboardOpensAMessagesMenu()
    {
        const ShownItem view = showConversation(showcase);
        QVERIFY(view);
        ConversationScreen *screen = screenOf(view.get());
        QVERIFY(
            QTest::qWaitFor([&] { return screen->model()->hasDetail() && !screen->model()->isLoading(); }, patience));
        QQuickItem *list = find(u"messageList"_s);
        QVERIFY(list);
        QTest::qWait(300);
        list->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *ring = find(u"messageFocusRing"_s);
        QVERIFY(ring);
        QCOMPARE(list->property("keyboardMessageId").toString(), screen->model()->messages().constLast().id);

        QTest::keyClick(m_window, Qt::Key_Up);
        saveScreenshot(u"conversation-keyboard.png"_s);
        QTest::keyClick(m_window, Qt::Key_Menu);
        QTRY_VERIFY(find(u"copyMessageMenuItem"_s));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!find(u"copyMessageMenuItem"_s));
        QTRY_VERIFY(list->hasActiveFocus());
        QVERIFY(find(u"messageFocusRing"_s));
    }

    // The header and the ⋯ menu as the agent sees them; blocking from the menu goes through its
    // confirmation, and the menu then offers to unblock.
    void theActionsMenuBlocksAfterConfirming()
    {
        const QList<const StandIn::ConversationStore::Conversation *> all
            = m_standIn.server().conversations().conversations(harbor);
        const auto notBlocked = std::find_if(all.cbegin(), all.cend(), [](const auto *conversation) {
            return conversation->visitor.value(u"blocked"_s) == QJsonValue(false);
        });
        QVERIFY(notBlocked != all.cend());
        const ShownItem view = showConversation((*notBlocked)->id);
        QVERIFY(view);
        ConversationScreen *screen = screenOf(view.get());
        QVERIFY(
            QTest::qWaitFor([&] { return screen->model()->hasDetail() && !screen->model()->isLoading(); }, patience));
        QVERIFY(m_fixture->settle());
        QVERIFY(find(u"conversationHeader"_s));
        QVERIFY(find(u"conversationSubtitleVariant0"_s) || find(u"conversationSubtitleVariant1"_s)
                || find(u"conversationSubtitleVariant2"_s));
        const QString item = screen->moderation()->blockMenuItemName();
        QCOMPARE(item, u"block"_s);

        QQuickItem *button = find(u"conversationActionsMenu"_s);
        QVERIFY(button);
        click(button);
        QTRY_VERIFY(find(u"visitorDetailsMenuItem"_s));
        QVERIFY(find(u"changeStatusMenu"_s) || find(u"conversationRenameButton"_s));
        saveScreenshot(u"conversation-actions-menu.png"_s);
        QSignalSpy visitorDetails(screen, &ConversationScreen::visitorDetailsRequested);
        QVERIFY(find(u"blockVisitorMenuItem"_s));
        click(find(u"blockVisitorMenuItem"_s));
        QTRY_VERIFY(find(u"confirmBlockVisitorButton"_s));
        QCOMPARE(screen->moderation()->pendingBlockName(), u"block"_s);
        saveScreenshot(u"conversation-block-confirmation.png"_s);
        click(find(u"confirmBlockVisitorButton"_s));
        QTRY_COMPARE(screen->moderation()->blockMenuItemName(), u"unblock"_s);
        QTRY_VERIFY(!find(u"confirmBlockVisitorButton"_s));
        QCOMPARE(visitorDetails.count(), 0);

        click(find(u"conversationHeader"_s));
        QTRY_COMPARE(visitorDetails.count(), 1);
    }

    void aFailedLoadOffersReload()
    {
        m_standIn.server().faults().add({.method = u"GET"_s,
                                         .path = u"/api/v1/inbox/conversations/"_s + showcase,
                                         .times = 1,
                                         .status = 503,
                                         .body = {}});
        const ShownItem view = showConversation(showcase);
        QVERIFY(view);
        ConversationScreen *screen = screenOf(view.get());
        QVERIFY(QTest::qWaitFor([&] { return find(u"conversationLoadFailedText"_s) != nullptr; }, patience));
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->errorMessage().has_value(); }, patience));
        QCOMPARE(find(u"conversationLoadFailedText"_s)->property("text").toString(), *screen->model()->errorMessage());
        QVERIFY(!find(u"messageList"_s));
        saveScreenshot(u"conversation-load-failed.png"_s);

        QQuickItem *reload = find(u"conversationReloadButton"_s);
        QVERIFY(reload);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          reload->mapToScene(QPointF(reload->width() / 2, reload->height() / 2)).toPoint());
        QVERIFY(
            QTest::qWaitFor([&] { return screen->model()->hasDetail() && !screen->model()->isLoading(); }, patience));
        QVERIFY(find(u"messageList"_s));
        QVERIFY(!find(u"conversationLoadFailedText"_s));
    }

    void aFocusMessageOlderThanTheLoadedOnesIsANotice()
    {
        const ShownItem view = showConversation(showcase, u"msg_not_among_the_latest"_s);
        QVERIFY(view);
        ConversationScreen *screen = screenOf(view.get());
        QVERIFY(QTest::qWaitFor([&] { return find(u"conversationNotice"_s) != nullptr; }, patience));
        QCOMPARE(screen->model()->noticeText(), u"That message is older than the 50 most recent ones shown here."_s);

        QQuickItem *dismiss = findIn(find(u"conversationNotice"_s), u"noticeDismissButton"_s);
        QVERIFY(dismiss);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          dismiss->mapToScene(QPointF(dismiss->width() / 2, dismiss->height() / 2)).toPoint());
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->noticeText().isEmpty(); }, patience));
    }
};

static const Kestrio::Testing::Registration<TstConversationView> registration{"ConversationView"};
#include "tst_ConversationView.moc"
