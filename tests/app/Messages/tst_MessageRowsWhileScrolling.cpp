#include "EnglishTexts.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "RealtimeHub.h"

#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"
#include "Messages/MessageRowContent.h"
#include "Shell/QuickStyle.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::ConversationScreen;
using Kestrio::MessageRowContent;

namespace {

// Narrow enough that long texts wrap; mirrored as the program's window is in Urdu.
const QByteArray scrollingWindowQml = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    property bool mirrored: false

    width: 520
    height: 700
    visible: true
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
}
)";

struct LiveMessage {
    QString senderType;
    bool isInternal;
    QString text;
};

// What arrives while the agent scrolls: short and long, from each side, a note among them.
const QList<LiveMessage> liveMessages{
    {u"CONTACT"_s, false, u"Hello?"_s},
    {u"AGENT"_s, true,
     u"Finance approved the refund; the customer asked twice already, so keep an eye on the ticket and call back if "
     u"the courier misses tomorrow's slot as well."_s},
    {u"AGENT"_s, false, u"Thanks for waiting – a new invoice is on its way"_s},
};

// Where a rectangle's edge stands against another, to a pixel.
bool near(qreal one, qreal other)
{
    return qAbs(one - other) < 1;
}

// The width a text takes on one line per paragraph, in that font.
qreal naturalWidth(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The pieces of a meta line that draw something: a loader without an item draws nothing.
QList<QQuickItem *> drawnPieces(const QQuickItem *meta)
{
    QList<QQuickItem *> drawn;
    for (QQuickItem *piece : meta->childItems()) {
        if (!piece->isVisible() || piece->width() <= 0 || piece->height() <= 0)
            continue;
        if (piece->inherits("QQuickLoader") && !piece->property("item").value<QQuickItem *>())
            continue;
        drawn.append(piece);
    }
    return drawn;
}

// What is wrong with a bubble row's sizes, for its own message: empty when nothing is. The bubble
// hugs its side (the help desk's the far one, the visitor's the near one, in the reading direction),
// holds its text at the text's own width (or the widest a bubble may be) and hugs it, and the meta
// line starts at the bubble's outer edge and runs in the reading direction.
QString faultOf(const QQuickItem *row, bool mirrored)
{
    const auto message = row->property("message").value<MessageRowContent>();
    const QQuickItem *bubble = AppTest::findItem(const_cast<QQuickItem *>(row), u"messageBubble"_s);
    const QQuickItem *time = AppTest::findItem(const_cast<QQuickItem *>(row), u"messageMetaTime"_s);
    if (!bubble || !time)
        return u"a part is missing"_s;
    const QString who = message.id + u": "_s;
    const QRectF lane = sceneRect(row);
    const QRectF box = sceneRect(bubble);
    const bool onRight = message.isOutgoing != mirrored;
    if (!near(onRight ? box.right() : box.left(), onRight ? lane.right() : lane.left()))
        return who + u"the bubble %1 leaves its side of %2"_s.arg(QDebug::toString(box), QDebug::toString(lane));

    if (const QQuickItem *text = AppTest::findItem(const_cast<QQuickItem *>(bubble), u"messageText"_s)) {
        const QRectF shown = sceneRect(text);
        if (shown.left() < box.left() + 12 - 1 || shown.right() > box.right() - 12 + 1
            || shown.top() < box.top() + 8 - 1 || shown.bottom() > box.bottom() - 8 + 1)
            return who + u"the text %1 runs out of its bubble %2"_s.arg(QDebug::toString(shown), QDebug::toString(box));
        if (text->property("contentHeight").toReal() > text->height() + 1)
            return who
                + u"the text is cut at %1 of %2"_s.arg(text->height()).arg(text->property("contentHeight").toReal());
        const qreal widest = bubble->property("maximumWidth").toReal() - 24;
        const qreal expected
            = std::min(naturalWidth(message.textPiece().text, text->property("font").value<QFont>()), widest);
        if (qAbs(text->width() - expected) > 3)
            return who + u"the text is %1 wide where its own width is %2"_s.arg(text->width()).arg(expected);
        const int alignment = message.textPiece().isRightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        if (text->property("effectiveHorizontalAlignment").toInt() != alignment)
            return who + u"the text is not aligned as its own direction reads"_s;
        if (!message.hasQuote() && message.attachments.isEmpty() && !near(box.width(), shown.width() + 24))
            return who
                + u"the bubble %1 does not hug its text %2"_s.arg(QDebug::toString(box), QDebug::toString(shown));
    }

    const QList<QQuickItem *> pieces = drawnPieces(time->parentItem());
    QRectF line;
    for (const QQuickItem *piece : pieces)
        line |= sceneRect(piece);
    if (!near(onRight ? line.right() : line.left(), onRight ? box.right() - 4 : box.left() + 4))
        return who
            + u"the meta line %1 does not start at the bubble's edge %2"_s.arg(QDebug::toString(line),
                                                                               QDebug::toString(box));
    for (qsizetype index = 1; index < pieces.size(); ++index) {
        const QRectF before = sceneRect(pieces.at(index - 1));
        const QRectF after = sceneRect(pieces.at(index));
        if (near(before.center().y(), after.center().y()) && (after.center().x() < before.center().x()) != mirrored)
            return who + u"the meta line runs against the reading direction"_s;
    }
    return {};
}

} // namespace

//! The 2,000-message conversation in a narrow window, against the stand-in, scrolled up through
//! older pages and down again while live messages arrive: the list hands rows from message to
//! message, and each row keeps the sizes of the message it shows now, in either reading direction.
class TstMessageRowsWhileScrolling : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::LiveHarborSession> m_live;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;
    QString m_longest;
    int m_arrived = 0;

    QString longestConversation()
    {
        const auto all = m_standIn.server().conversations().conversations(harbor);
        const auto longest = std::max_element(all.cbegin(), all.cend(), [](const auto *one, const auto *other) {
            return one->messages.size() < other->messages.size();
        });
        return longest == all.cend() ? QString() : (*longest)->id;
    }

    void arrive(const LiveMessage &live)
    {
        QJsonObject message{{u"id"_s, m_standIn.server().conversations().nextMessageId()},
                            {u"senderType"_s, live.senderType},
                            {u"contentType"_s, u"TEXT"_s},
                            {u"content"_s, live.text},
                            {u"attachments"_s, QJsonArray()},
                            {u"isInternal"_s, live.isInternal},
                            {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
        if (live.senderType == u"AGENT")
            message.insert(u"senderId"_s, mira);
        QVERIFY(m_standIn.server().conversations().addMessage(harbor, m_longest, message));
        ++m_arrived;
    }

    // Lets the list lay out its rows after a move or a new message: what the rows change in their
    // sizes is settled by the frames that follow, and a frame drawn with another message's sizes
    // is a frame the agent sees.
    void settle(QQuickItem *list)
    {
        QCoreApplication::processEvents();
        QMetaObject::invokeMethod(list, "forceLayout");
        int frames = 0;
        const QMetaObject::Connection counting
            = connect(m_window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
        m_window->update();
        QVERIFY(QTest::qWaitFor([&frames] { return frames >= 1; }, patience));
        disconnect(counting);
    }

    // The first fault among the rows the list shows (and keeps ready just outside the view).
    static QString faultAmongRows(QQuickItem *list, bool mirrored, int &checked)
    {
        const int count = list->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
            if (!row || !row->isVisible() || row->objectName() != u"messageRow")
                continue;
            ++checked;
            if (QString fault = faultOf(row, mirrored); !fault.isEmpty())
                return fault;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_live = std::make_unique<AppTest::LiveHarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(QTest::qWaitFor([&] { return m_live->realtime.connectionStateText() == u"connected"; }, patience));
        QVERIFY(m_live->fixture.settle());
        m_longest = longestConversation();
        QCOMPARE(m_standIn.server().conversations().conversation(harbor, m_longest)->messages.size(), 2000);

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadWindow(*m_engine, scrollingWindowQml);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        if (m_live->fixture.session->isAuthenticated())
            Kestrio::Testing::waitForTask(m_live->fixture.session->signOutAll());
        m_live.reset();
    }

    void rowsKeepTheirOwnMessagesSizes_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void rowsKeepTheirOwnMessagesSizes()
    {
        QFETCH(bool, mirrored);
        m_window->setProperty("mirrored", mirrored);
        QQmlComponent component(m_engine.get());
        component.setData(
            "import Kestrio.Conversation\nConversationView { conversationId: \"" + m_longest.toUtf8() + "\" }", QUrl());
        std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(view, qPrintable(component.errorString()));
        view->setParentItem(m_window->contentItem());
        view->setSize(m_window->contentItem()->size());
        auto *screen = qvariant_cast<ConversationScreen *>(view->property("screen"));
        QVERIFY(screen);
        QVERIFY(
            QTest::qWaitFor([&] { return screen->model()->hasDetail() && !screen->model()->isLoading(); }, patience));
        QVERIFY(m_live->fixture.settle());
        QQuickItem *list = AppTest::findItem(view.get(), u"messageList"_s, AppTest::Shown::only);
        QVERIFY(list);
        settle(list);

        int checked = 0;
        const auto faultAfter = [&](const QString &what) {
            const QString fault = faultAmongRows(list, mirrored, checked);
            return fault.isEmpty() ? fault : what + u", "_s + fault;
        };
        const auto scrollBy = [&](qreal viewports) {
            const qreal top = list->property("originY").toReal();
            const qreal bottom = top + list->property("contentHeight").toReal() - list->height();
            const qreal to = list->property("contentY").toReal() + viewports * list->height();
            list->setProperty("contentY", std::clamp(to, top, std::max(top, bottom)));
            settle(list);
        };
        const QString opened = faultAfter(u"opened"_s);
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        // Each round reads further up (older pages come as the top is reached), comes part of the
        // way down, and then a live message brings the list to the newest message.
        for (int round = 0; round < 3; ++round) {
            for (int step = 0; step < 8 * (round + 1); ++step) {
                scrollBy(-0.8);
                const QString fault = faultAfter(u"scrolling up"_s);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
            for (int step = 0; step < 4; ++step) {
                scrollBy(0.8);
                const QString fault = faultAfter(u"scrolling down"_s);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
            const int before = screen->model()->messageCount();
            arrive(liveMessages.at(round % liveMessages.size()));
            QVERIFY(QTest::qWaitFor([&] { return screen->model()->messageCount() == before + 1; }, patience));
            settle(list);
            const QString fault = faultAfter(u"after a live message"_s);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        // The scrolling went through older pages and every kind of row.
        QVERIFY(screen->model()->messageCount() > 2 * Kestrio::ConversationViewModel::windowSize);
        QVERIFY(checked > 300);
        // The visitor's typing shows on the visitor's side.
        const auto *conversation = m_standIn.server().conversations().conversation(harbor, m_longest);
        m_standIn.server().realtime().send(
            harbor,
            {{u"type"_s, u"typing"_s},
             {u"data"_s,
              QJsonObject{{u"conversationId"_s, m_longest}, {u"contactId"_s, conversation->visitor.value(u"id"_s)}}}});
        QQuickItem *typing = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (typing = AppTest::findItem(list, u"typing-indicator"_s, AppTest::Shown::only)); }, patience));
        const QRectF dots = sceneRect(typing);
        const QRectF foot = sceneRect(typing->parentItem()->parentItem());
        QVERIFY(mirrored ? near(dots.right(), foot.right()) : near(dots.left(), foot.left()));
        QVERIFY(AppTest::saveScreenshot(*m_window,
                                        mirrored ? u"long-conversation-mirrored.png"_s : u"long-conversation.png"_s));
        QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstMessageRowsWhileScrolling> registeredMessageRowsWhileScrolling{
    "MessageRowsWhileScrolling"};
#include "tst_MessageRowsWhileScrolling.moc"
