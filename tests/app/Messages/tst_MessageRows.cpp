#include "AccessibleName.h"
#include "EnglishTexts.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include "ConversationStore.h"
#include "SeedConversations.h"
#include "SeedData.h"

#include "Controls/Theme.h"
#include "KestrioQmlModules.h"
#include "Messages/MessageListModel.h"
#include "Messages/MessageRowContent.h"
#include "QuorvelKit/Realtime/ReadReceiptStore.h"
#include "Shell/QuickStyle.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageListModel;
using Kestrio::MessageRowContent;
using Quorvel::Message;

namespace {

// Every row of the list stacked in one window, in the colours of the palette asked for.
constexpr auto harness = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Messages

ApplicationWindow {
    id: window

    required property var rows
    required property bool dark
    property bool handlesActions: false

    width: 760
    height: Math.max(200, list.implicitHeight + 32)
    visible: true
    color: dark ? "#1c1c1e" : "#ffffff"
    palette.window: dark ? "#1c1c1e" : "#ffffff"
    palette.windowText: dark ? "#f2f2f7" : "#111111"
    palette.text: dark ? "#f2f2f7" : "#111111"
    palette.placeholderText: dark ? "#8e8e93" : "#6e6e73"
    palette.mid: dark ? "#3a3a3c" : "#c6c6c8"

    Column {
        id: list

        x: 16
        y: 16
        width: window.width - 32
        spacing: 10

        Repeater {
            model: window.rows

            MessageRow {
                width: list.width
                canReport: window.handlesActions
                canDelete: window.handlesActions
            }
        }
    }
}
)";

// The messages of the seed's hand-written conversations: every kind a conversation can show.
QList<Message> seedMessages()
{
    QString error;
    const auto seed = StandIn::SeedData::load(QString::fromLatin1(StandIn::SeedData::builtInPath), error);
    if (!seed)
        return {};
    StandIn::ConversationStore store;
    store.setStartedAt(QDateTime::currentDateTimeUtc());
    if (!StandIn::SeedConversations::populate(store, *seed, error))
        return {};
    const QString workspace = seed->workspaces().first().toObject().value(u"id").toString();
    QList<Message> messages;
    for (const auto *conversation : store.conversations(workspace)) {
        static const QRegularExpression showcase(u"-000[1-4]$"_s);
        if (!showcase.match(conversation->id).hasMatch())
            continue;
        for (const QJsonObject &wire : conversation->messages)
            messages.append(Message::fromJson(Quorvel::JSONReader(wire)));
    }
    return messages;
}

} // namespace

// Draws a list of rows with every kind of message of the seed, light and dark, without a QML warning,
// and holds the row's form, side and menu to the message it shows.
class TstMessageRows : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    QList<Message> m_messages;
    MessageListModel m_model;

    static void collectRows(QQuickItem *item, QList<QQuickItem *> &rows)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == u"messageRow")
                rows.append(child);
            else
                collectRows(child, rows);
        }
    }

    // The rows the delegates made, top to bottom.
    static QList<QQuickItem *> rowsOf(QQuickWindow &window)
    {
        QList<QQuickItem *> rows;
        collectRows(window.contentItem(), rows);
        std::sort(rows.begin(), rows.end(), [](const QQuickItem *a, const QQuickItem *b) {
            return a->mapToScene({}).y() < b->mapToScene({}).y();
        });
        return rows;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
        m_messages = seedMessages();
        QVERIFY(m_messages.size() > 20);
        m_model.apply(m_messages);
        Quorvel::ReadReceiptStore receipts;
        receipts.record(m_messages);
        m_model.setReadReceipts(receipts);
    }

    void cleanupTestCase() { Kestrio::Theme::shared().setDark(false); }

    void drawsEveryKind_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void drawsEveryKind()
    {
        QFETCH(bool, dark);
        Kestrio::Theme::shared().setDark(dark);
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        engine.setInitialProperties(
            {{u"rows"_s, QVariant::fromValue(static_cast<QAbstractItemModel *>(&m_model))}, {u"dark"_s, dark}});
        engine.loadData(harness);
        QVERIFY2(engine.rootObjects().size() == 1, qPrintable(guard.warnings().join(u'\n')));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));

        const QList<QQuickItem *> rows = rowsOf(*window);
        QCOMPARE(rows.size(), m_messages.size());
        for (qsizetype index = 0; index < rows.size(); ++index) {
            const auto content = MessageRowContent::of(m_messages.at(index), std::nullopt);
            QQuickItem *row = rows.at(index);
            auto *bubble = row->findChild<QQuickItem *>(u"messageBubble"_s);
            QVERIFY(bubble);
            QCOMPARE(bubble->isVisible(), !content.isSystemLine);
            if (content.isSystemLine) {
                auto *line = row->findChild<QQuickItem *>(u"systemEventLine"_s);
                QVERIFY(line && line->isVisible());
                const QString spoken = content.systemLineStars.isEmpty()
                    ? content.systemLineText
                    : content.systemLineText + u' ' + content.systemLineStars;
                QCOMPARE(AppTest::accessibleName(line), spoken);
                continue;
            }
            // Notes and the visitor's messages take the palette's own colours, dark ones in the dark.
            const Kestrio::Theme &theme = Kestrio::Theme::shared();
            if (content.isInternal) {
                const auto *border = bubble->property("border").value<QObject *>();
                QCOMPARE(border->property("color").value<QColor>().rgb(), theme.orangeAccent().rgb());
            } else if (!content.isOutgoing) {
                QCOMPARE(bubble->property("color").value<QColor>(), theme.neutralFill());
            }
            // A bubble hugs its own side and keeps at least 50 points from the other.
            const QRectF box = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
            const QRectF lane = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (content.isOutgoing)
                QVERIFY(qAbs(box.right() - lane.right()) < 1 && box.left() >= lane.left() + 50);
            else
                QVERIFY(qAbs(box.left() - lane.left()) < 1 && box.right() <= lane.right() - 50);
            QVERIFY(box.width() <= 560);
        }

        QVERIFY(AppTest::saveScreenshot(*window, dark ? u"message-rows-dark.png"_s : u"message-rows-light.png"_s));
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }

    // Reporting and deleting are offered only where the screen acts on them.
    void menuFitsTheMessage_data()
    {
        QTest::addColumn<bool>("handlesActions");
        QTest::newRow("the screen acts on reports and deletes") << true;
        QTest::newRow("nothing acts on them") << false;
    }

    void menuFitsTheMessage()
    {
        QFETCH(bool, handlesActions);
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        engine.setInitialProperties({{u"rows"_s, QVariant::fromValue(static_cast<QAbstractItemModel *>(&m_model))},
                                     {u"dark"_s, false},
                                     {u"handlesActions"_s, handlesActions}});
        engine.loadData(harness);
        QVERIFY(engine.rootObjects().size() == 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        const QList<QQuickItem *> rows = rowsOf(*window);

        int checked = 0;
        for (qsizetype index = 0; index < rows.size(); ++index) {
            const auto content
                = m_model.index(static_cast<int>(index)).data(MessageListModel::MessageRole).value<MessageRowContent>();
            if (content.isSystemLine)
                continue;
            QVERIFY(QMetaObject::invokeMethod(rows.at(index), "openMenu", Q_ARG(bool, false)));
            auto *menu = rows.at(index)->findChild<QObject *>(u"messageContextMenu"_s);
            QVERIFY(menu);
            QCOMPARE(menu->findChild<QObject *>(u"messageMenuHeader"_s)->property("text").toString(),
                     content.menuHeader);
            QList<QObject *> entries;
            const int count = menu->property("count").toInt();
            for (int item = 0; item < count; ++item) {
                QQuickItem *entry = nullptr;
                QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, item)));
                entries.append(entry);
            }
            QStringList names;
            for (const QObject *entry : std::as_const(entries))
                names.append(entry ? entry->objectName() : QString());
            QCOMPARE(names.contains(u"copyMessageMenuItem"_s), content.hasText);
            if (handlesActions) {
                QCOMPARE(names.contains(u"deleteMessageMenuItem"_s), true);
                QCOMPARE(std::any_of(entries.cbegin(), entries.cend(),
                                     [](const QObject *entry) {
                                         return entry && entry->property("subMenu").value<QObject *>()
                                             && entry->property("subMenu").value<QObject *>()->objectName()
                                             == u"reportMessageMenu";
                                     }),
                         content.canReport);
            } else {
                // Nor a separator left over in front of nothing.
                QStringList expected{u"messageMenuHeader"_s};
                if (content.hasText)
                    expected.append(u"copyMessageMenuItem"_s);
                QCOMPARE(names, expected);
            }
            QMetaObject::invokeMethod(menu, "close");
            ++checked;
        }
        QVERIFY(checked > 10);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstMessageRows> registration{"MessageRows"};
#include "tst_MessageRows.moc"
