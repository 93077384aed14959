#include "AccessibleName.h"
#include "DarkPalette.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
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
#include "RequestLog.h"
#include "WorkspaceRoutes.h"

#include "Controls/Theme.h"
#include "Conversation/ConversationFlags.h"
#include "Conversation/ConversationRowActions.h"
#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"
#include "Organize/ConversationPinStore.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "Session/AppSession.h"
#include "Shell/QuickStyle.h"

#include "KestrioQmlModules.h"
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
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
using Kestrio::Testing::waitForTask;

namespace {

// The seed's conversation of canned replies, skipped AI, notes, an unknown sender, flags and quotes.
const auto metaShowcase = u"c-harbor-0002"_s;

// Empty on purpose: each test puts its own view into the window. It has to be visible, because the
// lookups count only shown items and the clicks go to positions in the window.
const QByteArray conversationWindowQml = R"(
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
//! conversation. Reply quotes a message into the composer and the sent reply
//! carries it, where a quote can go; seeded flags show their stars, and a flag
//! toggled at the server appears and goes again.
class TstConversationView : public QObject {
    Q_OBJECT

private:
    // The tests compare literal English sentences such as "Message deleted.", so they depend on
    // these texts being installed; initTestCase checks that before anything else.
    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    // Declared before the session that is built on it. Members are destroyed in reverse order, so
    // the manager outlives the session.
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::LiveHarborSession> m_live;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Collects what the engine warns about. It explains a window that fails to load, and cleanup
    // reads it after each test function.
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    // Set once in initTestCase and not deleted through this pointer. The helpers use it unchecked,
    // because QtTest runs no test function after initTestCase has failed.
    QQuickWindow *m_window = nullptr;

    // Leaves the deletion to the event loop instead of doing it at the end of the scope, so a
    // handler of the view that is still running is not cut off from its own object. A unique_ptr
    // does not call its deleter for null, so an empty ShownItem needs no check here.
    struct LaterDeleter {
        void operator()(QQuickItem *item) const { item->deleteLater(); }
    };
    using ShownItem = std::unique_ptr<QQuickItem, LaterDeleter>;

    // Writes a one-line QML document around the ids and creates it. The id c-harbor-0002 without a
    // focus message gives conversationId: "c-harbor-0002"; focusMessageId: "". The ids are pasted
    // in unescaped, so they must hold no quote or backslash. The view comes back as soon as it
    // exists, not when its conversation has loaded; showLoaded adds that wait.
    ShownItem showConversation(const QString &conversationId, const QString &focusMessageId = {})
    {
        QQmlComponent component(m_engine.get());
        component.setData("import Kestrio.Conversation\nConversationView { conversationId: \"" + conversationId.toUtf8()
                              + "\"; focusMessageId: \"" + focusMessageId.toUtf8() + "\" }",
                          QUrl());
        // The cast gives null when creation fails and also when the root object is not an item, so
        // the one check below covers both.
        ShownItem item(qobject_cast<QQuickItem *>(component.create()));
        if (item) {
            // Without a visual parent the item would be neither drawn nor found by the lookups.
            // The visual parent does not own it: the returned ShownItem still decides when it
            // goes. Nothing anchors the view, so its size is set by hand.
            item->setParentItem(m_window->contentItem());
            item->setSize(m_window->contentItem()->size());
        } else {
            qWarning() << component.errors();
        }
        return item;
    }

    // Reads the C++ object behind the view from its screen property; the result is null when the
    // property is absent or holds another type. Callers keep the view alive for as long as they
    // use the screen.
    static ConversationScreen *screenOf(QQuickItem *view)
    {
        return qvariant_cast<ConversationScreen *>(view->property("screen"));
    }

    // Starts at the window's root item. Popups are placed in an overlay below that same item, so
    // open menus and confirmations are found as well as the parts of the view.
    QQuickItem *find(const QString &name) { return findIn(m_window->contentItem(), name); }

    // Clicks the middle of the item. The middle is taken in the item's own coordinates, so (20,
    // 10) for an item of 40 by 20, and then mapped to the window, which is where mouseClick counts
    // from. The function returns void because QVERIFY leaves with a plain return; a null item
    // fails the test, but only this helper is left early.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Looks at shown items only. A test that expects no result therefore checks that the item
    // cannot be seen, not that it has been destroyed.
    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        return AppTest::findItem(item, name, AppTest::Shown::only);
    }

    //! The shown conversation's view, loaded.
    ShownItem showLoaded(const QString &conversationId)
    {
        // An empty result stands for a view that could not be created as well as for one that did
        // not load in time, so a caller needs a single QVERIFY. On a timeout the view is dropped
        // on the way out.
        ShownItem view = showConversation(conversationId);
        if (!view
            || !QTest::qWaitFor(
                [&] {
                    // Both halves are needed: a model that is not loading need not have a
                    // conversation, and one that has a conversation may still be loading.
                    return screenOf(view.get())->model()->hasDetail() && !screenOf(view.get())->model()->isLoading();
                },
                patience))
            return {};
        return view;
    }

    //! The id of the screen's message whose text starts so.
    static QString messageStarting(const ConversationScreen &screen, const QString &start)
    {
        // Takes the first match in the model's order and treats a message without content as empty
        // text. Tests keep the id and not the row number, because an id stays right when rows are
        // added or removed.
        for (const Quorvel::Message &message : screen.model()->messages()) {
            if (message.content.value_or(QString()).startsWith(start))
                return message.id;
        }
        return {};
    }

    //! The row of the message, brought into view.
    QQuickItem *rowOf(const ConversationScreen &screen, const QString &messageId)
    {
        // Relies on the list having one row for each message of the model, in the same order, so
        // that a position in this list is also the index of the delegate. showsAnOpenConversation
        // checks that the two counts agree.
        const QList<Quorvel::Message> &messages = screen.model()->messages();
        int index = -1;
        for (qsizetype row = 0; row < messages.size(); ++row) {
            if (messages.at(row).id == messageId)
                index = static_cast<int>(row);
        }
        QQuickItem *list = find(u"messageList"_s);
        const int centre = 1;
        // A ListView creates delegates only around its visible part, and itemAtIndex returns null
        // for a row without one. The row is therefore scrolled to the centre first; the mode is
        // passed as a plain number, 1 being ListView.Center. The returned item lasts only as long
        // as the list keeps that delegate, so tests ask again instead of holding on to it.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, centre));
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        return row;
    }

    //! The object names of the menu's items, in order; an item the menu hides is left out.
    static QStringList itemNames(QObject *menu)
    {
        // The menu must be open when this is called. An item's visible property also takes its
        // parents into account, so in a closed menu the items would read as hidden and be left
        // out.
        QStringList names;
        const int count = menu->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
            // A position without an item adds an empty name instead of being skipped, so it shows
            // up as a difference when the lists are compared.
            if (!item || item->property("visible").toBool())
                names.append(item ? item->objectName() : QString());
        }
        return names;
    }

    //! The item of the menu that opens its submenu of that name.
    static QQuickItem *submenuItem(QObject *menu, const QString &submenuName)
    {
        // The entry that opens a submenu is recognised by the menu it points to, not by a name of
        // its own, so the submenu is looked up first and the entries are compared with it.
        const QObject *submenu = menu->findChild<QObject *>(submenuName);
        const int count = menu->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
            // The check on submenu matters: an ordinary entry has a null subMenu, which would
            // equal a submenu that was not found, and the first such entry would be returned.
            if (item && submenu && item->property("subMenu").value<QObject *>() == submenu)
                return item;
        }
        return nullptr;
    }

    //! The colour of a control's text.
    static QColor textColourOf(const QQuickItem *control)
    {
        // Assumes that the control's content item carries the colour itself. Without a content
        // item or a color property the result is an invalid QColor, which equals no valid theme
        // colour, so a comparison fails.
        const auto *content = control->property("contentItem").value<QQuickItem *>();
        return content ? content->property("color").value<QColor>() : QColor();
    }

    //! The ⋯ menu, opened.
    QObject *openActionsMenu()
    {
        // Calls the button's openMenu by name and looks for the menu only afterwards, because each
        // opening makes a new one. The menu's opened property turns true once the opening
        // transition is over, so callers can rely on its items standing still. Null means that one
        // of these steps failed.
        QQuickItem *button = find(u"conversationActionsMenu"_s);
        if (!button || !QMetaObject::invokeMethod(button, "openMenu"))
            return nullptr;
        QObject *menu = button->findChild<QObject *>(u"conversationActionsMenuContent"_s);
        return menu && QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, patience) ? menu : nullptr;
    }

    //! Closes the menu and waits until it is gone, so the next opening makes a new one.
    static bool closeMenu(QObject *menu)
    {
        // A QPointer turns null when its object is destroyed, so the wait is for the menu's
        // destruction and not just for its closing. A menu that is closed but kept alive would
        // time out and give false.
        const QPointer<QObject> closed(menu);
        QMetaObject::invokeMethod(menu, "close");
        return QTest::qWaitFor([&] { return !closed; }, patience);
    }

    //! The object names of the entries the message's menu offers; the menu is closed again.
    QStringList menuOf(const ConversationScreen &screen, const QString &messageId)
    {
        // An empty list means that the row or its menu could not be reached, or that the menu did
        // not go away in time.
        QQuickItem *row = rowOf(screen, messageId);
        if (!row || !QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false)))
            return {};
        QObject *menu = row->findChild<QObject *>(u"messageContextMenu"_s);
        // What the menu holds now; the items it took out go only later.
        const QStringList names = itemNames(menu);
        // Gone before the next menu opens, so that one is the only menu of the row.
        return closeMenu(menu) ? names : QStringList();
    }

    //! What a screen reader says for the message's flag; empty without one.
    QString flagFooterOf(const ConversationScreen &screen, const QString &messageId)
    {
        // Scrolls to the row on every call, so it can be polled while a flag is on its way. The
        // footer reads "Flagged" for a flag without a note and the note's own text for a flag with
        // one.
        QQuickItem *footer = findIn(rowOf(screen, messageId), u"messageFlagFooter"_s);
        return footer ? AppTest::accessibleName(footer) : QString();
    }

    // A picture that cannot be saved fails the test, like any other check.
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
        // Qt Quick Controls settles its style when the controls are first loaded, so the choice
        // has to come before the engine loads the window.
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_live = std::make_unique<AppTest::LiveHarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_live->fixture.settle());

        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Attached before the window is loaded, so that warnings from the load itself are caught
        // and can be printed below when there is no window.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadWindow(*m_engine, conversationWindowQml);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
    }

    void cleanupTestCase()
    {
        // The engine goes first and takes the QML objects with it while the session they use still
        // exists.
        m_engine.reset();
        if (m_live->fixture.session->isAuthenticated())
            waitForTask(m_live->fixture.session->signOutAll());
        m_live.reset();
    }

    void cleanup()
    {
        // The order matters. A fault that was not used up could otherwise hit a request made while
        // the session settles, and the warnings are read last so that those from this remaining
        // work count too. With a data table this runs after each row.
        m_standIn.server().faults().clear();
        QVERIFY(m_live->fixture.settle());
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
        // The palette and the theme belong to the whole application, so the old palette is kept
        // and both are put back at the end; otherwise the dark row would colour the functions that
        // follow.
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
        QVERIFY(m_live->fixture.settle());
        QCOMPARE(screen->displayTitle(), u"Broken tent pole — replacement"_s);
        QVERIFY(find(u"messageList"_s));
        QVERIFY(find(u"conversationTitle"_s));
        QVERIFY(!find(u"conversationLoadFailedText"_s));
        // One row in the list for each message in the model; rowOf depends on it when it turns a
        // message's position into a list index.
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
        // Gives the list time to lay out its rows before the focus arrives.
        QTest::qWait(300);
        // No Tab key is sent. The focus is given with the reason Tab would carry, which lets the
        // view tell keyboard focus from a mouse click.
        list->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *ring = find(u"messageFocusRing"_s);
        QVERIFY(ring);
        // The newest message is the last one in the model, and it has to be the current one when
        // the focus arrives.
        QCOMPARE(list->property("keyboardMessageId").toString(), screen->model()->messages().constLast().id);

        QTest::keyClick(m_window, Qt::Key_Up);
        saveScreenshot(u"conversation-keyboard.png"_s);
        // The key goes to whatever has the focus, so the menu opens only if the list still holds
        // it after the Up key.
        QTest::keyClick(m_window, Qt::Key_Menu);
        QTRY_VERIFY(find(u"copyMessageMenuItem"_s));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!find(u"copyMessageMenuItem"_s));
        // Closing the menu has to give the focus back to the list and show the ring again, or a
        // keyboard user would lose their place.
        QTRY_VERIFY(list->hasActiveFocus());
        QVERIFY(find(u"messageFocusRing"_s));
    }

    // The header and the ⋯ menu as the agent sees them; blocking from the menu (in the destructive
    // colour) goes through its confirmation, and the menu then offers to unblock.
    void theActionsMenuBlocksAfterConfirming()
    {
        const QList<const StandIn::ConversationStore::Conversation *> all
            = m_standIn.server().conversations().conversations(harbor);
        // Compares with an explicit false. A visitor without the blocked key gives an undefined
        // value, which is not equal to false, and is passed over.
        const auto notBlocked = std::find_if(all.cbegin(), all.cend(), [](const auto *conversation) {
            return conversation->visitor.value(u"blocked"_s) == QJsonValue(false);
        });
        QVERIFY(notBlocked != all.cend());
        const ShownItem view = showConversation((*notBlocked)->id);
        QVERIFY(view);
        ConversationScreen *screen = screenOf(view.get());
        QVERIFY(
            QTest::qWaitFor([&] { return screen->model()->hasDetail() && !screen->model()->isLoading(); }, patience));
        QVERIFY(m_live->fixture.settle());
        QVERIFY(find(u"conversationHeader"_s));
        // Which of the three subtitle variants is shown is left open here; one of them has to be.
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
        // Starts counting before the block, so the zero below shows that neither the menu nor the
        // confirmation asked for the visitor's details. The click on the header afterwards then
        // accounts for the single request.
        QSignalSpy visitorDetails(screen, &ConversationScreen::visitorDetailsRequested);
        QVERIFY(find(u"blockVisitorMenuItem"_s));
        QCOMPARE(textColourOf(find(u"blockVisitorMenuItem"_s)), Kestrio::Theme::shared().errorInk());
        click(find(u"blockVisitorMenuItem"_s));
        QTRY_VERIFY(find(u"confirmBlockVisitorButton"_s));
        // At this point the block is only pending. The menu's entry turns into "unblock" after the
        // confirmation, and the test waits for that because the change arrives later.
        QCOMPARE(screen->moderation()->pendingBlockName(), u"block"_s);
        QCOMPARE(textColourOf(find(u"confirmBlockVisitorButton"_s)), Kestrio::Theme::shared().errorInk());
        saveScreenshot(u"conversation-block-confirmation.png"_s);
        click(find(u"confirmBlockVisitorButton"_s));
        QTRY_COMPARE(screen->moderation()->blockMenuItemName(), u"unblock"_s);
        QTRY_VERIFY(!find(u"confirmBlockVisitorButton"_s));
        QCOMPARE(visitorDetails.count(), 0);

        click(find(u"conversationHeader"_s));
        QTRY_COMPARE(visitorDetails.count(), 1);
    }

    // One table over the opened ⋯ menu: what the workspace allows and whether the server keeps pins
    // decide its optional items; without a team the assign submenu holds only the line that says
    // so, and a team that arrives while the menu is open takes that line's place.
    void theActionsMenuOffersWhatApplies_data()
    {
        // The optional column lists the expected names in menu order, because the lists are
        // compared entry by entry.
        QTest::addColumn<QJsonObject>("capabilities");
        QTest::addColumn<bool>("pinsWork");
        QTest::addColumn<bool>("teamLoads");
        QTest::addColumn<QStringList>("optional");

        const QString resumeAI = u"resumeAIMenuItem"_s;
        const QString ratingCard = u"sendRatingCardButton"_s;
        const QString pin = u"conversationPinButton"_s;
        // An empty object names no capability, and yet this row expects the same items as the next
        // one with both set to true: a missing capability counts as allowed, and only an explicit
        // false takes an item away.
        QTest::newRow("everything allowed") << QJsonObject() << true << true << QStringList{resumeAI, ratingCard, pin};
        QTest::newRow("explicitly allowed") << QJsonObject{{u"aiEnabled"_s, true}, {u"csatAgentCard"_s, true}} << true
                                            << true << QStringList{resumeAI, ratingCard, pin};
        QTest::newRow("no AI in the workspace")
            << QJsonObject{{u"aiEnabled"_s, false}} << true << true << QStringList{ratingCard, pin};
        QTest::newRow("agents send no rating cards")
            << QJsonObject{{u"csatAgentCard"_s, false}} << true << true << QStringList{resumeAI, pin};
        QTest::newRow("no pins on this server") << QJsonObject() << false << true << QStringList{resumeAI, ratingCard};
        // A missing team does not touch the optional items. What changes is the content of the
        // assign submenu, which the test function checks by itself.
        QTest::newRow("the team failed to load")
            << QJsonObject() << true << false << QStringList{resumeAI, ratingCard, pin};
    }

    void theActionsMenuOffersWhatApplies()
    {
        QFETCH(QJsonObject, capabilities);
        QFETCH(bool, pinsWork);
        QFETCH(bool, teamLoads);
        Kestrio::AppSession &session = *m_live->fixture.session;
        // The capabilities are set at the server and reach the app only through the refresh, so
        // both steps come before the view is created.
        m_standIn.server().workspaces().setCapabilities(harbor, capabilities);
        waitForTask(session.refreshActiveWorkspace());
        if (!teamLoads) {
            // Fails exactly one request. The load that comes with the view uses it up, so the
            // explicit load further down gets a proper answer.
            m_standIn.server().faults().add(
                {.method = u"GET"_s, .path = u"/api/v1/inbox/team-members"_s, .times = 1, .status = 500, .body = {}});
        }
        // An open conversation the AI does not handle, so that it can be handed back.
        const QList<const StandIn::ConversationStore::Conversation *> all
            = m_standIn.server().conversations().conversations(harbor);
        const auto humanHandled = std::find_if(all.cbegin(), all.cend(), [](const auto *conversation) {
            return !conversation->aiHandling && conversation->status == u"OPEN";
        });
        QVERIFY(humanHandled != all.cend());
        const ShownItem view = showLoaded((*humanHandled)->id);
        QVERIFY(view);
        QVERIFY(m_live->fixture.settle());
        ConversationScreen &screen = *screenOf(view.get());
        Kestrio::ConversationPinStore &pins = session.service<Kestrio::ConversationPinStore>();
        // What the inbox's first page tells the pins: a list of pinned ids, or none from a server without pins.
        std::optional<QList<QString>> pinnedIds;
        if (pinsWork)
            pinnedIds = QList<QString>();
        // Handed to the pin store directly, since this window shows no inbox that would do it. It
        // comes after the session has settled, so that an answer still under way does not decide
        // the matter instead.
        pins.applyServerPins(std::nullopt, pinnedIds, pins.requestStamp(), true);

        QObject *menu = openActionsMenu();
        QVERIFY(menu);
        QStringList optional = itemNames(menu);
        // Keeps only the three names the table is about, in their order. Other entries of the menu
        // can change without touching the table.
        optional.removeIf([](const QString &name) {
            return name != u"resumeAIMenuItem"_s && name != u"sendRatingCardButton"_s
                && name != u"conversationPinButton"_s;
        });
        QTEST(optional, "optional");
        QObject *assign = menu->findChild<QObject *>(u"assignMenu"_s);
        QVERIFY(assign);
        click(submenuItem(menu, u"assignMenu"_s));
        // The submenu has to be fully open before its names are read, because the items of a
        // closed menu read as hidden.
        QTRY_VERIFY(assign->property("opened").toBool());
        const QStringList withTeam{u"unassignMenuItem"_s, u"membersSeparator"_s};
        if (teamLoads) {
            // Only the first two entries are fixed; the team members follow after the separator.
            QCOMPARE(itemNames(assign).mid(0, 2), withTeam);
        } else {
            QCOMPARE(itemNames(assign), QStringList{u"noTeamMembersItem"_s});
            // Loads the team while the submenu stays open. The single line must give way to the
            // two fixed entries and one for each member, so a team of three makes five entries.
            waitForTask(screen.actions()->loadTeamMembers(session.clients().api));
            QVERIFY(!screen.actions()->teamMembers().isEmpty());
            const QStringList names = itemNames(assign);
            QCOMPARE(names.mid(0, 2), withTeam);
            QCOMPARE(names.size(), 2 + screen.actions()->teamMembers().size());
        }
        QVERIFY(closeMenu(menu));
        // Server and session are shared with the other functions. The row's capabilities are taken
        // back and the session is refreshed, so that the next function does not start with them.
        m_standIn.server().workspaces().setCapabilities(harbor, QJsonValue(QJsonValue::Undefined));
        waitForTask(session.refreshActiveWorkspace());
    }

    // Through the window, as the agent does it: a visitor's message is reported from its menu's
    // Report submenu, then deleted from its menu once the confirmation's Delete (drawn, like the
    // menu's item, in the destructive colour) is clicked; each reaches the server once.
    void aMessageIsReportedThenDeletedFromItsMenu()
    {
        const QList<const StandIn::ConversationStore::Conversation *> all
            = m_standIn.server().conversations().conversations(harbor);
        // Internal notes are kept out by their own flag, whatever their sender type says.
        const auto isVisitors = [](const QJsonObject &message) {
            return message.value(u"senderType"_s) == u"CONTACT"_s && !message.value(u"isInternal"_s).toBool();
        };
        const auto found = std::find_if(all.cbegin(), all.cend(), [&](const auto *conversation) {
            // The screen shows at most the 50 most recent messages. A conversation with fewer than
            // 40 is therefore loaded whole, and the chosen message is sure to have a row.
            return conversation->messages.size() < 40
                && std::any_of(conversation->messages.cbegin(), conversation->messages.cend(), isVisitors);
        });
        QVERIFY(found != all.cend());
        const QString conversationId = (*found)->id;
        // Searches from the end and so finds the visitor's newest message. There is one, because
        // the conversation was chosen for having it. The id is copied out of the store before the
        // message is deleted there.
        const auto message = std::find_if((*found)->messages.crbegin(), (*found)->messages.crend(), isVisitors);
        const QString messageId = message->value(u"id"_s).toString();
        const ShownItem view = showLoaded(conversationId);
        QVERIFY(view);
        ConversationScreen &screen = *screenOf(view.get());
        QVERIFY(m_live->fixture.settle());

        QQuickItem *row = rowOf(screen, messageId);
        QVERIFY(row && QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false)));
        QObject *menu = row->findChild<QObject *>(u"messageContextMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        click(submenuItem(menu, u"reportMessageMenu"_s));
        QTRY_VERIFY(find(u"reportReason_spam"_s));
        click(find(u"reportReason_spam"_s));
        const QString reportPath = u"/api/v1/messages/"_s + messageId + u"/report"_s;
        // The path contains the message's id, so other messages' reports do not count, and a
        // second click reaching the server would make it 2.
        QTRY_COMPARE(m_standIn.server().requests().count(reportPath), 1);
        QCOMPARE(QJsonDocument::fromJson(m_standIn.server().requests().entries(reportPath).constFirst().body).object(),
                 (QJsonObject{{u"reason"_s, u"spam"_s}}));
        QTRY_COMPARE(screen.model()->noticeText(), u"Report received. Our team will review it."_s);
        QTRY_VERIFY(!find(u"reportReason_spam"_s));

        // The pointer still rests where the report reason was. It is moved to the corner so that
        // the next menu does not open beneath it and react to the hover.
        QTest::mouseMove(m_window, QPoint(1, 1));
        // The row is asked for again, since the list may have replaced the delegate in the
        // meantime.
        row = rowOf(screen, messageId);
        QVERIFY(row && QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false)));
        QTRY_VERIFY(find(u"deleteMessageMenuItem"_s));
        QQuickItem *deleteItem = find(u"deleteMessageMenuItem"_s);
        QCOMPARE(textColourOf(deleteItem), Kestrio::Theme::shared().errorInk());
        click(deleteItem);
        QTRY_VERIFY(find(u"confirmDeleteMessageButton"_s));
        QCOMPARE(screen.rowActions()->pendingDeletion()->id, messageId);
        QQuickItem *confirm = find(u"confirmDeleteMessageButton"_s);
        QCOMPARE(textColourOf(confirm), Kestrio::Theme::shared().errorInk());
        saveScreenshot(u"conversation-delete-confirmation.png"_s);
        click(confirm);
        const QString deletePath = u"/api/v1/messages/"_s + messageId;
        // The report's path begins with this one and its request is already in the log. The count
        // is for the exact path, so the report does not add to it.
        QTRY_COMPARE(m_standIn.server().requests().count(deletePath), 1);
        QTRY_COMPARE(screen.model()->noticeText(), u"Message deleted."_s);
        QTRY_VERIFY(!find(u"confirmDeleteMessageButton"_s));
        QVERIFY(std::none_of(screen.model()->messages().cbegin(), screen.model()->messages().cend(),
                             [&](const Quorvel::Message &shown) { return shown.id == messageId; }));
        // Fetched anew from the store: the message has to be gone at the server as well as from
        // the screen.
        const StandIn::ConversationStore::Conversation *stored
            = m_standIn.server().conversations().conversation(harbor, conversationId);
        QVERIFY(std::none_of(stored->messages.cbegin(), stored->messages.cend(),
                             [&](const QJsonObject &kept) { return kept.value(u"id"_s).toString() == messageId; }));
    }

    void aFailedLoadOffersReload()
    {
        // Only the first request for the conversation fails, so the load started by Reload gets
        // through.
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
        // The text shown has to be the model's own message, whatever its wording. The list is not
        // merely empty in this state but not shown at all.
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
        // The made-up id matches none of the loaded messages, which is the case the notice is for.
        // The conversation itself is opened as usual.
        const ShownItem view = showConversation(showcase, u"msg_not_among_the_latest"_s);
        QVERIFY(view);
        ConversationScreen *screen = screenOf(view.get());
        QVERIFY(QTest::qWaitFor([&] { return find(u"conversationNotice"_s) != nullptr; }, patience));
        QCOMPARE(screen->model()->noticeText(), u"That message is older than the 50 most recent ones shown here."_s);

        // Searched for inside the notice only, so a button of the same name elsewhere cannot be
        // taken for it.
        QQuickItem *dismiss = findIn(find(u"conversationNotice"_s), u"noticeDismissButton"_s);
        QVERIFY(dismiss);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          dismiss->mapToScene(QPointF(dismiss->width() / 2, dismiss->height() / 2)).toPoint());
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->noticeText().isEmpty(); }, patience));
    }
    void replyThenSendCarriesTheQuote()
    {
        const ShownItem view = showLoaded(metaShowcase);
        QVERIFY(view);
        ConversationScreen &screen = *screenOf(view.get());
        QVERIFY(m_live->fixture.settle());
        // This message also supplies the quote that is checked below.
        const QString quoted = messageStarting(screen, u"One more thing"_s);
        QQuickItem *row = rowOf(screen, quoted);
        QVERIFY(row);
        QVERIFY(QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false)));
        QObject *reply
            = row->findChild<QObject *>(u"messageContextMenu"_s)->findChild<QObject *>(u"replyMessageMenuItem"_s);
        QVERIFY(reply);
        // Emits the entry's signal instead of clicking it, so the position of the menu plays no
        // part. The reply target is compared directly afterwards, so it has to be set within this
        // call.
        QMetaObject::invokeMethod(reply, "triggered");
        QCOMPARE(screen.composer()->replyTargetId(), quoted);

        // The bar shows whom the reply answers and the quote cut at 80 characters.
        QQuickItem *bar = nullptr;
        // The extra parentheses mark the assignment as meant: each try stores the bar, and the
        // pointer from the successful one is used below.
        QTRY_VERIFY((bar = find(u"replyPreviewBar"_s)));
        QCOMPARE(findIn(bar, u"replyPreviewHeader"_s)->property("text").toString(), u"↩ Replying to Customer"_s);
        // Counted out, the first 80 characters end with the word "normal"; the ellipsis is added
        // as the 81st.
        QCOMPARE(findIn(bar, u"replyPreviewText"_s)->property("text").toString(),
                 u"One more thing: the canister I bought last week leaks at the valve. Is it normal…"_s);
        saveScreenshot(u"conversation-replying.png"_s);

        const QString replies = u"/api/v1/inbox/conversations/"_s + metaShowcase + u"/reply"_s;
        // The request log is shared by the test functions, so the test counts from here and
        // expects one more, not a total of one.
        const qsizetype before = m_standIn.server().requests().count(replies);
        screen.composer()->setDraft(u"Please bring it back."_s);
        screen.composer()->sendTapped();
        QVERIFY(QTest::qWaitFor([&] { return m_standIn.server().requests().count(replies) == before + 1; }, patience));
        const QJsonObject body
            = QJsonDocument::fromJson(m_standIn.server().requests().entries(replies).constLast().body).object();
        QCOMPARE(body.value(u"quotedMessageId"_s).toString(), quoted);
        // A sent reply clears its target, so that the next message does not carry the same quote.
        QTRY_COMPARE(screen.composer()->replyTargetId(), QString());
        QTRY_VERIFY(!find(u"replyPreviewBar"_s));
    }

    void replyIsOfferedOnlyWhereAQuoteCanGo()
    {
        const ShownItem view = showLoaded(metaShowcase);
        QVERIFY(view);
        ConversationScreen &screen = *screenOf(view.get());
        const QString note = messageStarting(screen, u"Rule r-7 keeps firing"_s);
        const QString visitor = messageStarting(screen, u"Do you sell gas"_s);
        QVERIFY(menuOf(screen, visitor).contains(u"replyMessageMenuItem"_s));
        QVERIFY(!menuOf(screen, note).contains(u"replyMessageMenuItem"_s));
        // The same note is now quotable, because the answer will be an internal note too. The
        // visitor's message above was quotable with the switch off.
        screen.composer()->setInternalNote(true);
        QVERIFY(menuOf(screen, note).contains(u"replyMessageMenuItem"_s));
        screen.composer()->setInternalNote(false);
        // A system event's line has no menu at all.
        int events = 0;
        for (const Quorvel::Message &message : screen.model()->messages()) {
            if (message.senderType != Quorvel::MessageSenderType::system)
                continue;
            QQuickItem *row = rowOf(screen, message.id);
            QVERIFY(row);
            // Searches the row's method table for openMenu. Trying the call would only log a
            // warning and return false, which says less about why it failed.
            const QMetaObject *type = row->metaObject();
            for (int method = 0; method < type->methodCount(); ++method)
                QVERIFY(type->method(method).name() != "openMenu");
            ++events;
        }
        // Without a system event in the seed the loop would check nothing and still pass.
        QVERIFY(events > 0);
    }

    //! Triggers the entry of the message's menu; false when the menu lacks it.
    bool triggerMenuItem(const ConversationScreen &screen, const QString &messageId, const QString &itemName)
    {
        // Stands among the private slots but is not run as a test: QtTest takes only slots that
        // return void and have no parameters. It emits the entry's signal without a click and asks
        // the menu to close without waiting for it to go, so callers that open another menu settle
        // the session first.
        QQuickItem *row = rowOf(screen, messageId);
        if (!row || !QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false)))
            return false;
        QObject *menu = row->findChild<QObject *>(u"messageContextMenu"_s);
        QObject *item = menu ? menu->findChild<QObject *>(itemName) : nullptr;
        if (!item)
            return false;
        QMetaObject::invokeMethod(item, "triggered");
        QMetaObject::invokeMethod(menu, "close");
        return true;
    }

    // Seeded flags show their star and note; the row's menu flags a message and takes the flag off
    // again, and a flagged message's note item reaches the screen's note hook.
    void flagsShowTheirStarAndGo()
    {
        const ShownItem view = showLoaded(metaShowcase);
        QVERIFY(view);
        ConversationScreen &screen = *screenOf(view.get());
        QVERIFY(m_live->fixture.settle());
        // The two seeded flags cover both forms of the footer: the plain word for a flag without a
        // note, and the note's text in its place for a flag with one.
        QCOMPARE(flagFooterOf(screen, messageStarting(screen, u"Ticket 4711"_s)), u"Flagged"_s);
        QCOMPARE(flagFooterOf(screen, messageStarting(screen, u"One more thing"_s)), u"Check the valve recall list"_s);

        const QString parking = messageStarting(screen, u"And do you have parking"_s);
        const QString toggles = u"/api/v1/inbox/saved-messages/toggle"_s;
        const qsizetype before = m_standIn.server().requests().count(toggles);
        // The message must start without a flag, or the first toggle would take one away instead
        // of setting it.
        QCOMPARE(flagFooterOf(screen, parking), QString());
        QVERIFY(triggerMenuItem(screen, parking, u"flagMenuItem"_s));
        QTRY_COMPARE(flagFooterOf(screen, parking), u"Flagged"_s);

        QSignalSpy notes(screen.flags(), &Kestrio::ConversationFlags::noteEditRequested);
        // Lets the toggle finish before the menu is opened again, since the note and remove
        // entries belong to a flagged message.
        QVERIFY(m_live->fixture.settle());
        QVERIFY(triggerMenuItem(screen, parking, u"editFlagNoteMenuItem"_s));
        QCOMPARE(notes.count(), 1);
        // The signal carries the message's id and nothing else; editing the note is left to
        // whoever listens.
        QCOMPARE(notes.constFirst(), QVariantList{parking});

        QVERIFY(m_live->fixture.settle());
        QVERIFY(triggerMenuItem(screen, parking, u"removeFlagMenuItem"_s));
        QTRY_COMPARE(flagFooterOf(screen, parking), QString());
        // Flagging and removing the flag use the same path, which makes two requests. The note
        // entry in between must not have sent a third one.
        QCOMPARE(m_standIn.server().requests().count(toggles), before + 2);
    }
};

// Constructed when the program starts, which makes the class known to the test program under this
// name without a main here. The moc output is included below because a class with Q_OBJECT is
// defined in this source file and not in a header.
static const Kestrio::Testing::Registration<TstConversationView> registeredConversationView{"ConversationView"};
#include "tst_ConversationView.moc"
