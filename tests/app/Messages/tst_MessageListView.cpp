#include "EnglishTexts.h"
#include "FindItem.h"
#include "Messages/ManualViewTiming.h"
#include "Messages/TimelineModel.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include "Messages/MessageDayDividerText.h"
#include "Messages/MessageScrollController.h"
#include "Shell/QuickStyle.h"

#include "KestrioQmlModules.h"
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using AppTest::ManualViewTiming;
using AppTest::TimelineModel;

namespace {

// The list in a window of its own, with rows of a few heights and the screen's side of the contract:
// the anchor handed over once, the page requests and the notices counted.
const QByteArray window = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Messages

ApplicationWindow {
    id: window

    required property var timeline
    property string focusId: ""
    property string anchor: ""
    property string olderStatus: "more"
    property bool typing: false
    property bool listShown: true
    // The row that grows after it was placed, as a picture that loads late does, and by how much.
    property string growingId: ""
    property real growth: 0
    property var olderRequests: []
    property var notices: []

    width: 420
    height: 600
    visible: true

    MessageListView {
        anchors.fill: parent
        visible: window.listShown
        model: window.timeline
        focusMessageId: window.focusId
        hasDetail: true
        olderMessagesStatus: window.olderStatus
        visitorTyping: window.typing
        takeScrollAnchor: function () {
            const id = window.anchor;
            window.anchor = "";
            return id;
        }
        onOlderMessagesRequested: retry => window.olderRequests = window.olderRequests.concat([retry])
        onNoticeRaised: text => window.notices = window.notices.concat([text])
        delegate: Rectangle {
            required property string messageId

            objectName: messageId
            width: ListView.view.rowWidth
            height: 40 + Number(messageId.slice(1)) % 3 * 12 + (messageId === window.growingId ? window.growth : 0)
            color: messageId === ListView.view.highlightedMessageId ? "gold" : "lightgray"
        }
    }
    NoticeBar {
        objectName: "noticeBar"
        visible: window.notices.length > 0
        anchors.bottom: parent.bottom
        width: parent.width
        text: window.notices.length > 0 ? window.notices[window.notices.length - 1] : ""
        tone: NoticeBar.Warning
        onDismissRequested: window.notices = window.notices.concat(["dismissed"])
    }
}
)";

} // namespace

// The message list on screen: where it opens, that it keeps the reading place when older messages
// land above it, the jump to a focus message, the older-messages header, the typing indicator and
// the notice bar; none of it may raise a QML warning.
class TstMessageListView : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    AppTest::RestoreViewTiming m_restoreTiming;
    std::shared_ptr<ManualViewTiming> m_timing;
    std::unique_ptr<TimelineModel> m_model;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_list = nullptr;

    //! Shows the window over the model's messages; the focus message is given as the screen opens.
    void show(const QString &focusId = {}, bool listShown = true)
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_engine->setInitialProperties({{QStringLiteral("timeline"), QVariant::fromValue(m_model.get())},
                                        {QStringLiteral("focusId"), focusId},
                                        {QStringLiteral("listShown"), listShown}});
        m_engine->loadData(window);
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
        m_list = find(QStringLiteral("messageList"));
        QVERIFY(m_list);
        settle();
    }

    //! Lets the model's changes and the scrolls they ask for take effect.
    void settle()
    {
        QCoreApplication::processEvents();
        QMetaObject::invokeMethod(m_list, "forceLayout");
        QCoreApplication::processEvents();
    }

    //! The item of that name in the window's scene; items a view has let go of are no longer in it.
    QQuickItem *find(const QString &name) const { return AppTest::findItem(m_window->contentItem(), name); }

    QQuickItem *row(const QString &messageId) const { return find(messageId); }

    static QList<QQuickItem *> findAll(QQuickItem *item, const QString &name)
    {
        QList<QQuickItem *> found;
        if (item->objectName() == name)
            found << item;
        for (QQuickItem *child : item->childItems())
            found << findAll(child, name);
        return found;
    }

    //! The top of the message's row, measured from the top of the list's viewport.
    qreal viewportY(const QString &messageId) const
    {
        QQuickItem *item = row(messageId);
        return item ? item->y() - m_list->property("contentY").toReal() : qQNaN();
    }

    void click(QQuickItem *item)
    {
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    void saveScreenshot(const QString &file) { QVERIFY(AppTest::saveScreenshot(*m_window, file)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
    }

    void init()
    {
        m_timing = ManualViewTiming::install();
        m_model = std::make_unique<TimelineModel>();
    }

    void cleanup()
    {
        if (m_guard)
            QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
        m_engine.reset();
        m_guard.reset();
        m_model.reset();
        m_window = nullptr;
        m_list = nullptr;
    }

    void opensAtTheNewestAndKeepsThePlaceWhenOlderMessagesLand()
    {
        m_model->append(100, 160);
        show();
        QVERIFY(m_list->property("atYEnd").toBool());
        QVERIFY(row(QStringLiteral("m159")));
        // A day divider, naming its day, stands right above the first message of each day (ten a
        // day here) and nowhere else.
        const auto dividerRightAbove = [this](const QString &messageId) {
            const QQuickItem *message = row(messageId);
            for (const QQuickItem *label : findAll(m_window->contentItem(), QStringLiteral("messageDayDivider"))) {
                const qreal gap = message->mapFromItem(label, QPointF(0, label->height())).y();
                if (gap < 0 && gap > -30 && !label->property("text").toString().isEmpty())
                    return true;
            }
            return false;
        };
        QVERIFY(dividerRightAbove(QStringLiteral("m150")));
        QVERIFY(!dividerRightAbove(QStringLiteral("m151")));
        saveScreenshot(QStringLiteral("message-list.png"));

        // Opened at the bottom, the header asks nothing; once back in view, for the page before m100.
        m_timing->advance(700ms);
        QVERIFY(m_window->property("olderRequests").toList().isEmpty());
        QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
        settle();
        QCOMPARE(m_window->property("olderRequests").toList(), QVariantList{false});
        const qreal before = viewportY(QStringLiteral("m100"));
        QVERIFY(before > 0);

        m_window->setProperty("anchor", QStringLiteral("m100"));
        m_model->prepend(50, 100);
        settle();
        QCOMPARE(viewportY(QStringLiteral("m100")), before);
        QCOMPARE(m_window->property("anchor").toString(), QString());
        // The page sits above, out of view; the header coming back into view asks for the next one.
        QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
        settle();
        QCOMPARE(m_window->property("olderRequests").toList(), (QVariantList{false, false}));
    }

    // The list is one Tab stop: the keyboard starts at the lowest message on screen, the arrows go
    // from message to message and bring each into view, and older messages landing above keep it
    // on its message. The menu key asks for that message's menu.
    void theKeyboardGoesFromMessageToMessage()
    {
        m_model->append(100, 160);
        show();
        const auto current = [this] { return m_list->property("keyboardMessageId").toString(); };
        QCOMPARE(current(), QString());
        m_list->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(current(), QStringLiteral("m159"));
        QTest::keyClick(m_window, Qt::Key_Down);
        QCOMPARE(current(), QStringLiteral("m159"));

        for (int step = 0; step < 20; ++step)
            QTest::keyClick(m_window, Qt::Key_Up);
        settle();
        QCOMPARE(current(), QStringLiteral("m139"));
        const qreal top = viewportY(QStringLiteral("m139"));
        QVERIFY2(top >= 0 && top + row(QStringLiteral("m139"))->height() <= m_list->height(),
                 qPrintable(QString::number(top)));

        m_model->prepend(50, 100);
        settle();
        QCOMPARE(current(), QStringLiteral("m139"));
        QTest::keyClick(m_window, Qt::Key_Up);
        QCOMPARE(current(), QStringLiteral("m138"));

        QSignalSpy menus(m_list, SIGNAL(keyboardMenuRequested(int)));
        QTest::keyClick(m_window, Qt::Key_F10, Qt::ShiftModifier);
        QTest::keyClick(m_window, Qt::Key_Menu);
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.first().first().toInt(), 88);

        // Without the keyboard the list draws no focus ring.
        m_list->setFocus(false);
        QCOMPARE(current(), QString());
    }

    void newMessagesBringTheNewestIntoViewEvenWhileReadingFurtherUp()
    {
        m_model->append(100, 160);
        show();
        m_model->append(160, 161);
        settle();
        QVERIFY(m_list->property("atYEnd").toBool());

        m_list->setProperty("contentY", m_list->property("contentY").toReal() - 400);
        settle();
        m_timing->advance(Kestrio::MessageScrollController::scrolledAwayAfter);
        QVERIFY(!m_list->property("atYEnd").toBool());
        m_model->append(161, 162);
        settle();
        QVERIFY(m_list->property("atYEnd").toBool());
    }

    // Pictures that load after the list was placed lengthen their rows: a list at its newest end
    // stays there, while one the agent scrolled up keeps its place.
    void rowsGrowingLateKeepTheNewestInView_data()
    {
        QTest::addColumn<bool>("readingFurtherUp");
        QTest::addColumn<QString>("growing");
        QTest::newRow("at the newest, the last row grows") << false << QStringLiteral("m159");
        QTest::newRow("at the newest, a row above grows") << false << QStringLiteral("m157");
        QTest::newRow("reading further up") << true << QStringLiteral("m159");
    }
    void rowsGrowingLateKeepTheNewestInView()
    {
        QFETCH(bool, readingFurtherUp);
        QFETCH(QString, growing);
        m_model->append(100, 160);
        show();
        QVERIFY(m_list->property("atYEnd").toBool());
        if (readingFurtherUp) {
            m_list->setProperty("contentY", m_list->property("contentY").toReal() - 400);
            settle();
        }
        const qreal before = viewportY(QStringLiteral("m150"));
        m_window->setProperty("growingId", growing);
        m_window->setProperty("growth", 300);
        settle();
        if (readingFurtherUp) {
            QCOMPARE(viewportY(QStringLiteral("m150")), before);
            QVERIFY(!m_list->property("atYEnd").toBool());
            return;
        }
        QVERIFY(m_list->property("atYEnd").toBool());
        // The window shrinking (a taller composer below) keeps it there too.
        m_window->setHeight(m_window->height() - 150);
        settle();
        QVERIFY(m_list->property("atYEnd").toBool());
    }

    // The glide to the bottom that focusing the reply field starts must not carry the list back to
    // where the bottom was, after a new message moved it further down.
    void aNewMessageDuringTheGlideToTheBottomEndsAtTheNewest()
    {
        m_model->append(100, 160);
        show();
        m_list->setProperty("contentY", m_list->property("contentY").toReal() - 300);
        settle();
        m_list->setProperty("composerFocused", true);
        m_timing->advance(Kestrio::MessageScrollController::focusScrollDelay);
        m_model->append(160, 161);
        settle();
        QVERIFY(m_list->property("atYEnd").toBool());
        QTest::qWait(400);
        QVERIFY(m_list->property("atYEnd").toBool());
        QVERIFY(row(QStringLiteral("m160")));
    }

    void focusMessageIsCentredAndHighlighted()
    {
        m_model->append(100, 160);
        show(QStringLiteral("m133"));
        QQuickItem *focused = row(QStringLiteral("m133"));
        QVERIFY(focused);
        const qreal centre = viewportY(QStringLiteral("m133")) + focused->height() / 2;
        QVERIFY2(qAbs(centre - m_list->height() / 2) <= 1, qPrintable(QString::number(centre)));
        QCOMPARE(m_list->property("highlightedMessageId").toString(), QStringLiteral("m133"));
        QCOMPARE(focused->property("color").value<QColor>(), QColor("gold"));

        m_timing->advance(Kestrio::MessageScrollController::highlightDuration);
        QCOMPARE(focused->property("color").value<QColor>(), QColor("lightgray"));
        QVERIFY(m_window->property("notices").toList().isEmpty());
    }

    void focusMessageNotLoadedShowsTheNoticeUntilDismissed()
    {
        m_model->append(100, 160);
        show(QStringLiteral("m7"));
        QVERIFY(m_list->property("atYEnd").toBool());
        QQuickItem *bar = find(QStringLiteral("noticeBar"));
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(find(QStringLiteral("noticeText"))->property("text").toString(),
                 QStringLiteral("That message is older than the 50 most recent ones shown here."));

        // Dismissing asks once; the caller's next notice replaces the text.
        click(find(QStringLiteral("noticeDismissButton")));
        QCOMPARE(m_window->property("notices").toList().size(), 2);
        QCOMPARE(find(QStringLiteral("noticeText"))->property("text").toString(), QStringLiteral("dismissed"));
    }

    // A conversation short enough to show its header as it opens asks for older messages only once
    // the header stayed in view a while. The header asks whatever it shows: whether a page may
    // start is the view model's to say.
    void headerOfAShortConversation_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shown");

        QTest::newRow("more history") << "more"
                                      << "";
        QTest::newRow("the beginning") << "beginning"
                                       << "beginningOfConversationLabel";
        QTest::newRow("a failure offers Retry") << "failed"
                                                << "olderMessagesRetryButton";
    }

    void headerOfAShortConversation()
    {
        QFETCH(QString, status);
        QFETCH(QString, shown);

        m_model->append(100, 103);
        show();
        m_window->setProperty("olderStatus", status);
        m_timing->advance(699ms);
        QVERIFY(m_window->property("olderRequests").toList().isEmpty());
        m_timing->advance(1ms);
        QCOMPARE(m_window->property("olderRequests").toList(), QVariantList{false});

        for (const QString &name :
             {QStringLiteral("beginningOfConversationLabel"), QStringLiteral("olderMessagesRetryButton")}) {
            QQuickItem *item = find(name);
            QVERIFY(item);
            QCOMPARE(item->isVisible(), name == shown);
        }
        if (status == u"failed") {
            click(find(QStringLiteral("olderMessagesRetryButton")));
            QCOMPARE(m_window->property("olderRequests").toList(), (QVariantList{false, true}));
        }
    }

    // Once a load has ended with the header still in view (no rows came above), reaching the top
    // again asks again, without first scrolling the header away.
    void reachingTheTopAgainAfterALoadAsksAgain()
    {
        m_model->append(100, 160);
        show();
        m_timing->advance(700ms);
        QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
        settle();
        QCOMPARE(m_window->property("olderRequests").toList(), QVariantList{false});

        // A page that puts nothing above: the header stays in view throughout.
        m_window->setProperty("olderStatus", QStringLiteral("loading"));
        m_window->setProperty("olderStatus", QStringLiteral("more"));
        settle();
        QCOMPARE(m_window->property("olderRequests").toList(), QVariantList{false});
        m_list->setProperty("contentY", m_list->property("contentY").toReal() + 10);
        settle();
        QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
        settle();
        QCOMPARE(m_window->property("olderRequests").toList(), (QVariantList{false, false}));
        // Standing at the top asks no more until the next load has ended.
        m_list->setProperty("contentY", m_list->property("contentY").toReal() + 10);
        settle();
        QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
        settle();
        QCOMPARE(m_window->property("olderRequests").toList(), (QVariantList{false, false}));
    }

    // Pages of older messages put above the first row: every divider still names the day of the
    // rows right under it, and only the first row of a day has one.
    void dividersNameTheirOwnDayAfterOlderPagesLand()
    {
        m_model->append(155, 175);
        show();
        for (const auto &[from, to] : {std::pair(140, 155), std::pair(125, 140), std::pair(118, 125)}) {
            QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
            settle();
            m_model->prepend(from, to);
            settle();
        }
        QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
        settle();

        const QDateTime now = QDateTime::currentDateTimeUtc();
        int checked = 0;
        for (int number = 118; number < 175; ++number) {
            const QQuickItem *message = row(TimelineModel::idOf(number));
            if (!message || viewportY(TimelineModel::idOf(number)) > m_list->height())
                continue;
            QStringList above;
            for (const QQuickItem *label : findAll(m_window->contentItem(), QStringLiteral("messageDayDivider"))) {
                const qreal gap = message->mapFromItem(label, QPointF(0, label->height())).y();
                if (label->isVisible() && gap < 0 && gap > -30)
                    above.append(label->property("text").toString());
            }
            const QDate day = QDate(2026, 3, 1).addDays(number / 10);
            const QStringList expected = number % 10 == 0 || number == 118
                ? QStringList{Kestrio::MessageDayDividerText::text(day, now, QTimeZone::systemTimeZone())}
                : QStringList();
            QVERIFY2(above == expected,
                     qPrintable(TimelineModel::idOf(number) + QStringLiteral(": ") + above.join(u'|')));
            ++checked;
        }
        QVERIFY(checked > 5);
    }

    // The indicator stays while the visitor types, however long that lasts, and shows at the foot of
    // a list that stood at its newest message.
    void typingIndicatorStaysWhileTheVisitorTypes()
    {
        m_model->append(100, 160);
        show();
        QVERIFY(m_list->property("atYEnd").toBool());
        m_window->setProperty("typing", true);
        settle();
        for (int second = 0; second < 8; ++second) {
            QQuickItem *indicator = find(QStringLiteral("typing-indicator"));
            QVERIFY(indicator && indicator->isVisible());
            const qreal top = indicator->mapToItem(m_list, QPointF(0, 0)).y();
            QVERIFY2(top >= 0 && top + indicator->height() <= m_list->height(), qPrintable(QString::number(top)));
            m_timing->advance(1000ms);
            settle();
        }
        m_window->setProperty("typing", false);
        settle();
        QVERIFY(!find(QStringLiteral("typing-indicator")));
    }

    // The screen may keep the list hidden while the first messages load: the header's wait starts
    // when the list is shown, not when it was made.
    void headerOfAListShownLateWaitsFromBeingShown()
    {
        m_model->append(100, 103);
        show({}, false);
        m_timing->advance(1000ms);
        QVERIFY(m_window->property("olderRequests").toList().isEmpty());

        m_window->setProperty("listShown", true);
        settle();
        m_timing->advance(699ms);
        QVERIFY(m_window->property("olderRequests").toList().isEmpty());
        m_timing->advance(1ms);
        QCOMPARE(m_window->property("olderRequests").toList(), QVariantList{false});
    }

    void typingIndicatorStepsAndStartsAgainWhenShownAgain()
    {
        m_model->append(100, 103);
        show();
        const auto phase = [this] {
            QQuickItem *indicator = find(QStringLiteral("typing-indicator"));
            return indicator ? indicator->property("phase").toInt() : -1;
        };
        QCOMPARE(phase(), -1);
        m_window->setProperty("typing", true);
        QCOMPARE(phase(), 0);

        QList<int> steps;
        for (int step = 0; step < 4; ++step) {
            m_timing->advance(399ms);
            QCOMPARE(phase(), steps.isEmpty() ? 0 : steps.last());
            m_timing->advance(1ms);
            steps << phase();
        }
        QCOMPARE(steps, (QList<int>{1, 2, 0, 1}));

        m_window->setProperty("typing", false);
        settle();
        QCOMPARE(phase(), -1);
        m_window->setProperty("typing", true);
        QCOMPARE(phase(), 0);
    }
};

static const Kestrio::Testing::Registration<TstMessageListView> registeredMessageListView{"MessageListView"};
#include "tst_MessageListView.moc"
