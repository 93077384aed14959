#include "DarkPalette.h"
#include "EnglishTexts.h"
#include "FindItem.h"
#include "QmlWarningGuard.h"
#include "TestRegistry.h"

#include "Controls/Theme.h"
#include "Shell/QuickStyle.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A pinned row with every badge, as the list hands it to the row's content, and the two section
// headers, in a column whose width the test sets.
const QByteArray parts = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Inbox

ApplicationWindow {
    property alias rowWidth: content.width
    property alias accessibilitySize: fakeRow.accessibilitySize

    width: 420
    height: 400
    visible: true
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    QtObject {
        id: fakeRow

        property bool accessibilitySize: true
        property string presenceState: "online"
        property bool hasTitle: false
        property var title: null
        property string visitorName: "Hannah Schmidt"
        property int unreadCount: 0
        property bool isPinned: true
        property var lastMessageAt: null
        property string previewText: "Is the blue one back in stock?"
        property var platform: "Android"
        property var country: "DE"
        property bool aiHandling: true
        property string aiText: "AI"
        property int statusTone: InboxConversationList.ResolvedTone
        property string statusLabel: "Resolved"
        property var ratingScore: 5
    }
    Column {
        width: parent.width

        ConversationRowContent {
            id: content

            objectName: "rowContent"
            x: 16
            row: fakeRow
        }
        PinnedSectionHeader {
            width: parent.width
            kind: "pinned"
        }
        PinnedSectionHeader {
            width: parent.width
            kind: "others"
        }
    }
}
)";

//! The badges of the row's last line, in reading order.
QList<QQuickItem *> badgesOf(QQuickItem *content)
{
    QQuickItem *status = AppTest::findItem(content, u"statusChip"_s);
    return status ? status->parentItem()->childItems() : QList<QQuickItem *>();
}

//! How far the brightest pixel in the item's rectangle stands above the darkest, 0 to 255.
int lightnessRange(const QImage &image, QQuickItem *item)
{
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    int darkest = 255;
    int brightest = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            const int lightness = QColor(image.pixel(x, y)).lightness();
            darkest = std::min(darkest, lightness);
            brightest = std::max(brightest, lightness);
        }
    }
    return brightest - darkest;
}

} // namespace

// The parts of an inbox row and the section headers as drawn: the badges wrap one by one, the pin
// marks show in the dark, and a right-to-left language mirrors the headers.
class TstInboxRowParts : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name) { return AppTest::findItem(m_window->contentItem(), name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_engine->loadData(parts);
        QVERIFY2(m_engine->rootObjects().size() == 1, qPrintable(m_guard->warnings().join(u'\n')));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void cleanupTestCase() { m_engine.reset(); }

    // Each badge takes the first line with room for it, none is wider than the row, and the badges
    // of a line share its middle.
    void badgesWrapOneByOne_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("room for all") << 400.0 << 1;
        QTest::newRow("two lines") << 150.0 << 2;
        QTest::newRow("narrower than a chip") << 40.0 << 5;
    }

    void badgesWrapOneByOne()
    {
        QFETCH(qreal, width);
        QFETCH(int, lines);
        m_window->setProperty("rowWidth", width);
        QQuickItem *content = find(u"rowContent"_s);
        const QList<QQuickItem *> badges = badgesOf(content);
        QCOMPARE(badges.size(), 5);
        QTRY_COMPARE(badges.constFirst()->parentItem()->width(), width);
        QTest::qWait(20);

        QList<qreal> middles;
        qreal lineRight = -1;
        for (QQuickItem *badge : badges) {
            QVERIFY(badge->isVisible());
            QVERIFY2(badge->width() <= width + 0.5, qPrintable(QString::number(badge->width())));
            const qreal middle = badge->y() + badge->height() / 2;
            if (middles.isEmpty() || std::abs(middle - middles.constLast()) > 0.5) {
                // A new line: the badge had no room left on the one before.
                if (lineRight >= 0)
                    QVERIFY2(lineRight + 6 + badge->width() > width, qPrintable(QString::number(lineRight)));
                middles.append(middle);
                QCOMPARE(badge->x(), 0.0);
            }
            lineRight = badge->x() + badge->width();
        }
        QCOMPARE(middles.size(), lines);
    }

    // Pin marks are drawn in the theme's ink, which stands out on a dark list.
    void pinMarksShowInTheDark()
    {
        m_window->setProperty("rowWidth", 380.0);
        Kestrio::Theme::shared().setDark(true);
        QGuiApplication::setPalette(AppTest::darkPalette());
        QTest::qWait(50);
        const QImage image = m_window->grabWindow();
        QGuiApplication::setPalette(QPalette());
        Kestrio::Theme::shared().setDark(false);

        QQuickItem *rowPin = find(u"conversationRowPinMark"_s);
        QVERIFY(rowPin && rowPin->isVisible());
        QVERIFY2(lightnessRange(image, rowPin) > 100, qPrintable(QString::number(lightnessRange(image, rowPin))));
        QQuickItem *headerPin = find(u"pinnedSectionSymbol"_s);
        QVERIFY(headerPin && headerPin->isVisible());
        QVERIFY2(lightnessRange(image, headerPin) > 60, qPrintable(QString::number(lightnessRange(image, headerPin))));
    }

    // Right to left, the headers start at the right edge with the same margin, the pin before the title.
    void sectionHeadersMirror()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QTest::qWait(20);
        QQuickItem *pinned = find(u"inboxSectionHeader.pinned"_s);
        QQuickItem *others = find(u"inboxSectionHeader.others"_s);
        QQuickItem *symbol = find(u"pinnedSectionSymbol"_s);
        const auto right = [](QQuickItem *header) {
            QQuickItem *row = header->childItems().constFirst();
            return header->width() - (row->x() + row->width());
        };
        const qreal pinnedRight = right(pinned);
        const qreal othersRight = right(others);
        const qreal symbolX = symbol->mapToItem(pinned, QPointF()).x();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(pinnedRight, 16.0);
        QCOMPARE(othersRight, 16.0);
        QVERIFY(symbolX > pinned->width() / 2);
    }
};

static const Kestrio::Testing::Registration<TstInboxRowParts> registeredInboxRowParts{"InboxRowParts"};
#include "tst_InboxRowParts.moc"
