#include "AccessibleName.h"
#include "ConversationStore.h"
#include "DarkPalette.h"
#include "FindItem.h"
#include "HarborSession.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "Controls/CommandCenter.h"
#include "Controls/TextScale.h"
#include "Controls/Theme.h"
#include "Inbox/InboxConversationList.h"
#include "Inbox/InboxViewModel.h"
#include "Shell/QuickStyle.h"

#include <QDir>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::CommandCenter;

namespace {

const QByteArray screen = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Inbox

ApplicationWindow {
    width: 1100
    height: 720
    visible: true

    InboxView {
        anchors.fill: parent
    }
}
)";

} // namespace

// The inbox screen over the stand-in's seed data: it loads without a QML warning, answers the menu
// bar's commands, and screenshots of it are written for review.
class TstInboxView : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;
    QString m_longTitled;

    QQuickItem *find(const QString &name) { return AppTest::findItem(m_window->contentItem(), name); }
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(m_window, button, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }

    Kestrio::InboxConversationList &rows()
    {
        return *qobject_cast<Kestrio::InboxConversationList *>(
            screenModel()->property("conversations").value<QObject *>());
    }

    //! The list shows again after a change of filter.
    bool waitForTheList()
    {
        return QTest::qWaitFor(
            [this] {
                return find(u"inboxList"_s)->isVisible()
                    && !screenModel()->property("inbox").value<QObject *>()->property("isLoadingFirstPage").toBool();
            },
            patience);
    }

    QObject *screenModel() { return find(u"inboxView"_s)->property("screen").value<QObject *>(); }

    void saveScreenshot(const QString &file)
    {
        // Two frames, so that what changed last is drawn.
        QTest::qWait(100);
        QVERIFY(AppTest::saveScreenshot(*m_window, file));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());

        // The newest conversation, at the top, with a title longer than its row.
        StandIn::ConversationStore &store = m_standIn.server().conversations();
        m_longTitled = store.conversations(harbor).constFirst()->id;
        store.setTitle(harbor, m_longTitled,
                       u"Refund for the order of three boxes that arrived damaged, again and again"_s, u"Lena"_s);

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_engine->loadData(screen);
        QVERIFY2(m_engine->rootObjects().size() == 1, qPrintable(m_guard->warnings().join(u'\n')));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
        QVERIFY(
            QTest::qWaitFor([this] { return find(u"inboxList"_s) && find(u"inboxList"_s)->isVisible(); }, patience));
    }

    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void cleanupTestCase()
    {
        Kestrio::TextScale::shared().setFactor(1);
        QGuiApplication::setPalette(QPalette());
        Kestrio::Theme::shared().setDark(false);
        m_engine.reset();
        m_fixture.reset();
    }

    // The first page makes rows for the view and its cache only: a row knows its height when it is
    // made, so the list never makes rows on a guess and throws them away (or keeps them pooled).
    void theFirstPageMakesRowsOnlyForWhatIsShown()
    {
        QQuickItem *list = find(u"inboxList"_s);
        QVERIFY(QTest::qWaitFor([&] { return find(u"conversationRow-"_s + m_longTitled); }, patience));
        const QList<QQuickItem *> made = list->property("contentItem").value<QQuickItem *>()->childItems();
        qsizetype rowsMade = 0;
        qreal tallest = 0;
        qreal shortest = list->height();
        for (const QQuickItem *item : made) {
            if (!item->objectName().startsWith(u"conversationRow-"_s))
                continue;
            ++rowsMade;
            tallest = std::max(tallest, item->height());
            shortest = std::min(shortest, item->height());
        }
        QVERIFY(rowsMade > 0);
        // The view and its cache, in the shortest rows, and a row cut at each end.
        const qreal reach = list->height() + list->property("cacheBuffer").toReal();
        QVERIFY2(rowsMade <= std::ceil(reach / shortest) + 2,
                 qPrintable(u"%1 rows made, %2 to %3 px each"_s.arg(rowsMade).arg(shortest).arg(tallest)));
    }

    // At start only the first page loads, however many rows the view builds ahead of time; the next
    // page comes when the foot of the list is scrolled to.
    void theNextPageWaitsForTheEndOfTheList()
    {
        QObject *inbox = screenModel()->property("inbox").value<QObject *>();
        QTest::qWait(300);
        const int firstPage = rows().rowCount();
        int pinned = 0;
        for (int row = 0; row < firstPage; ++row)
            pinned += rows().data(rows().index(row), Kestrio::InboxConversationList::IsPinnedRole).toBool() ? 1 : 0;
        QVERIFY(!inbox->property("isLoadingMore").toBool());
        // Pinned rows come with the first page on top of it.
        QVERIFY2(firstPage <= Kestrio::InboxViewModel::pageSize + pinned, qPrintable(QString::number(firstPage)));

        QQuickItem *list = find(u"inboxList"_s);
        const qreal end
            = list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", end);
        QVERIFY(QTest::qWaitFor([&] { return rows().rowCount() > firstPage; }, patience));
        list->setProperty("contentY", list->property("originY"));
    }

    // A row made for a fresh list lays its long title out without drawing the visitor's name
    // over the presence dot.
    void aLongTitleLeavesTheNameClearOfThePresenceDot()
    {
        QQuickItem *row = find(u"conversationRow-"_s + m_longTitled);
        QVERIFY(row);
        QQuickItem *name = AppTest::findItem(row, u"conversationRowVisitorName"_s);
        QVERIFY(name);
        QVERIFY2(!name->isVisible() || name->x() > 0, qPrintable(QString::number(name->x())));
    }

    void showsTheSeedDataWithItsControls()
    {
        auto *list = qobject_cast<Kestrio::InboxConversationList *>(
            screenModel()->property("conversations").value<QObject *>());
        QVERIFY(list && list->rowCount() > 0);
        QVERIFY(find(u"conversationRow-"_s + list->at(0)->id));
        for (const QString &name : {u"inboxSearchField"_s, u"inboxList"_s, u"inboxMoreMenu"_s, u"inboxFilterMenu"_s,
                                    u"filterChip.All"_s, u"filterChip.Unread"_s, u"splitPlaceholder"_s})
            QVERIFY2(find(name), qPrintable(name));
        QCOMPARE(AppTest::accessibleName(find(u"inboxSearchField"_s)), u"Search name, email, or message"_s);
        saveScreenshot(u"inbox.png"_s);
    }

    void menuCommandsReachTheScreen()
    {
        auto &center = CommandCenter::shared();
        QVERIFY(center.hasInbox());
        QObject *model = screenModel();

        center.nextConversation();
        const QString first = model->property("selectedConversationId").toString();
        QVERIFY(!first.isEmpty());
        QQuickItem *row = find(u"conversationRow-"_s + first);
        QVERIFY(row);
        QVERIFY(row->property("selected").toBool());
        center.nextConversation();
        center.previousConversation();
        QCOMPARE(model->property("selectedConversationId").toString(), first);

        center.focusSearchField();
        QTRY_VERIFY(find(u"inboxSearchField"_s)->hasActiveFocus());
        saveScreenshot(u"inbox-selected.png"_s);
        model->setProperty("selectedConversationId", QString());
    }

    // The chip strip is narrower than its chips: one reached with Tab scrolls into view.
    void aFocusedFilterChipIsScrolledIntoView()
    {
        QQuickItem *unread = find(u"filterChip.Unread"_s);
        QVERIFY(unread);
        QQuickItem *strip = unread->parentItem()->parentItem();
        const auto shown = [&] {
            const QRectF place = unread->mapRectToItem(strip, QRectF(0, 0, unread->width(), unread->height()));
            return place.left() >= 0 && place.right() <= strip->width();
        };
        QVERIFY(!shown());
        unread->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(shown());
        // Back to where the strip starts, its left margin included.
        strip->setProperty("contentX", -strip->property("leftMargin").toReal());
    }

    // The list is one Tab stop: the arrows move the selection, and the selected row holds the focus
    // and draws the focus ring. (The menu key is tested on the conversation screen: a menu drawn in
    // this window leaves textures that Qt's scene graph does not free at exit.)
    void theKeyboardMovesThroughTheList()
    {
        QObject *model = screenModel();
        model->setProperty("selectedConversationId", QString());
        QQuickItem *list = find(u"inboxList"_s);
        list->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_Up);
        const QString first = model->property("selectedConversationId").toString();
        QVERIFY(!first.isEmpty());
        QQuickItem *row = find(u"conversationRow-"_s + first);
        QVERIFY(row && row->property("keyboardFocused").toBool());
        QVERIFY(row->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Down);
        QVERIFY(!row->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Up);
        QVERIFY(row->hasActiveFocus());
        saveScreenshot(u"inbox-keyboard.png"_s);

        find(u"inboxSearchField"_s)->forceActiveFocus();
        QVERIFY(!row->property("keyboardFocused").toBool());
        model->setProperty("selectedConversationId", QString());
    }

    // A chip's look follows the filter, however often it is clicked and whatever changed the filter.
    void filterChipsShowTheFilterInForce()
    {
        QObject *model = screenModel();
        QQuickItem *all = find(u"filterChip.All"_s);
        QVERIFY(all);
        for (int clicks = 1; clicks <= 2; ++clicks) {
            click(all);
            QVERIFY2(all->property("checked").toBool(), qPrintable(QString::number(clicks)));
        }
        QQuickItem *unread = find(u"filterChip.Unread"_s);
        unread->forceActiveFocus(Qt::TabFocusReason);
        click(unread);
        QVERIFY(model->property("unreadOnly").toBool());
        QVERIFY(unread->property("checked").toBool());
        QVERIFY(QMetaObject::invokeMethod(model, "clearFilters"));
        QVERIFY(!unread->property("checked").toBool());
        QVERIFY(all->property("checked").toBool());
        QVERIFY(waitForTheList());
    }

    // The chip strip scrolls sideways under a mouse wheel, and stops at its ends.
    void theWheelScrollsTheChipStrip()
    {
        QQuickItem *unread = find(u"filterChip.Unread"_s);
        QQuickItem *strip = unread->parentItem()->parentItem();
        const qreal start = -strip->property("leftMargin").toReal();
        strip->setProperty("contentX", start);
        const auto turn = [&](int notches) {
            const QPointF at = strip->mapToScene(strip->boundingRect().center());
            QWheelEvent wheel(at, m_window->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(m_window, &wheel);
        };
        turn(1);
        QVERIFY(strip->property("contentX").toReal() > start);
        turn(50);
        const QRectF place = unread->mapRectToItem(strip, QRectF(0, 0, unread->width(), unread->height()));
        QVERIFY(place.right() <= strip->width());
        QVERIFY(place.left() >= 0);
        turn(-50);
        QCOMPARE(strip->property("contentX").toReal(), start);
    }

    // Choosing a status glides its chip to the middle of the strip, as far as the strip's ends
    // allow; "All" brings the strip back to its start.
    void aChosenStatusChipGlidesToTheMiddle()
    {
        QObject *model = screenModel();
        QQuickItem *snoozed = find(u"filterChip.Snoozed"_s);
        QVERIFY(snoozed);
        QQuickItem *strip = snoozed->parentItem()->parentItem();
        const qreal start = -strip->property("leftMargin").toReal();
        strip->setProperty("contentX", start);
        const auto end = [&] {
            return std::max(start,
                            strip->property("originX").toReal() + strip->property("contentWidth").toReal()
                                + strip->property("rightMargin").toReal() - strip->width());
        };
        const auto centredOrAtAnEnd = [&] {
            const qreal middle = snoozed->mapToItem(strip, QPointF(snoozed->width() / 2, 0)).x();
            const qreal x = strip->property("contentX").toReal();
            return std::abs(middle - strip->width() / 2) < 1 || std::abs(x - end()) < 1;
        };
        QVERIFY(!centredOrAtAnEnd());

        // It glides: nothing has moved yet when the choice is made.
        QVERIFY(QMetaObject::invokeMethod(model, "tapStatusChip", Q_ARG(int, 4)));
        QCOMPARE(strip->property("contentX").toReal(), start);
        QVERIFY(QTest::qWaitFor(centredOrAtAnEnd, patience));
        QVERIFY(QMetaObject::invokeMethod(model, "tapStatusChip", Q_ARG(int, 0)));
        QTRY_COMPARE(strip->property("contentX").toReal(), start);
        QVERIFY(waitForTheList());
    }

    // A conversation selected out of view glides into view, not jumping there, and the list stops
    // once the row is whole.
    void aNewlySelectedRowGlidesIntoView()
    {
        QObject *model = screenModel();
        model->setProperty("selectedConversationId", QString());
        QQuickItem *list = find(u"inboxList"_s);
        const qreal top = list->property("originY").toReal();
        list->setProperty("contentY", top);
        const int far = std::min(rows().rowCount() - 1, 15);
        const QString id = rows().at(far)->id;

        model->setProperty("selectedConversationId", id);
        QCOMPARE(list->property("contentY").toReal(), top);
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *row = find(u"conversationRow-"_s + id);
                if (!row)
                    return false;
                const QRectF place = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
                return place.top() >= -0.5 && place.bottom() <= list->height() + 0.5;
            },
            patience));
        QVERIFY(find(u"conversationRow-"_s + id)->property("selected").toBool());
        model->setProperty("selectedConversationId", QString());
        list->setProperty("contentY", list->property("originY"));
    }

    // With only pinned rows listed, the others' header stands under them with nothing below it.
    void onlyPinnedRowsStillShowTheOthersHeader()
    {
        QObject *model = screenModel();
        const qsizetype row = rows().indexOf(m_longTitled);
        QVERIFY(row >= 0);
        const bool wasPinned
            = rows().data(rows().index(int(row)), Kestrio::InboxConversationList::IsPinnedRole).toBool();
        if (!wasPinned)
            QVERIFY(QMetaObject::invokeMethod(model, "togglePin", Q_ARG(QString, m_longTitled)));
        model->setProperty("searchText", u"three boxes that arrived"_s);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return rows().rowCount() == 1 && rows().at(0)->id == m_longTitled
                    && rows().data(rows().index(0), Kestrio::InboxConversationList::IsPinnedRole).toBool();
            },
            patience));
        QVERIFY(waitForTheList());
        QTRY_VERIFY(AppTest::findItem(m_window->contentItem(), u"inboxSectionHeader.pinned"_s, AppTest::Shown::only));
        QTRY_VERIFY(AppTest::findItem(m_window->contentItem(), u"inboxSectionHeader.others"_s, AppTest::Shown::only));
        saveScreenshot(u"inbox-only-pinned.png"_s);

        if (!wasPinned)
            QVERIFY(QMetaObject::invokeMethod(model, "togglePin", Q_ARG(QString, m_longTitled)));
        model->setProperty("searchText", QString());
        QTRY_VERIFY(rows().rowCount() > 1);
        QVERIFY(m_fixture->settle());
        QVERIFY(waitForTheList());
    }

    // A right click opens the row's menu, and only that: the row is not opened, so it is not marked
    // read. Esc closes the menu.
    void aRightClickOpensTheRowsMenuOnly()
    {
        QObject *model = screenModel();
        model->setProperty("selectedConversationId", QString());
        // Rows stay where they are: no request under way, no row moving.
        QVERIFY(m_fixture->settle());
        QVERIFY(waitForTheList());
        QQuickItem *list = find(u"inboxList"_s);
        list->setProperty("contentY", list->property("originY"));
        const QString id = rows().at(1)->id;
        const auto rowOnScreen
            = [&] { return AppTest::findItem(list, u"conversationRow-"_s + id, AppTest::Shown::only); };
        QTRY_VERIFY(rowOnScreen());
        click(rowOnScreen(), Qt::RightButton);
        QTRY_VERIFY(AppTest::findItem(m_window->contentItem(), u"conversationResolveMenuItem"_s, AppTest::Shown::only)
                    || AppTest::findItem(m_window->contentItem(), u"conversationPinMenuItem"_s, AppTest::Shown::only));
        QCOMPARE(model->property("selectedConversationId").toString(), QString());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!AppTest::findItem(m_window->contentItem(), u"conversationPinMenuItem"_s, AppTest::Shown::only));
        model->setProperty("selectedConversationId", QString());
    }

    void darkAndLargeText()
    {
        Kestrio::Theme::shared().setDark(true);
        QGuiApplication::setPalette(AppTest::darkPalette());
        saveScreenshot(u"inbox-dark.png"_s);
        QGuiApplication::setPalette(QPalette());
        Kestrio::Theme::shared().setDark(false);

        Kestrio::TextScale::shared().setFactor(1.6);
        saveScreenshot(u"inbox-large-text.png"_s);
        Kestrio::TextScale::shared().setFactor(1);
    }
};

static const Kestrio::Testing::Registration<TstInboxView> registeredInboxView{"InboxView"};
#include "tst_InboxView.moc"
