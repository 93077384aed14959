/*
 * Loads message rows into real QML windows and compares the items drawn with the MessageRowContent
 * of the same messages. initTestCase reads the seed once into m_messages and m_model, which the
 * drawing and menu tests share; the other tests fill a small model of their own. Rows are found by
 * object name, sorted by their place in the scene and paired with messages by index, so the order
 * of the model must be the order on screen. The theme is shared state too: the drawing test
 * changes it and cleanupTestCase sets it back to light.
 */
#include "AccessibleName.h"
#include "EnglishTexts.h"
#include "FindItem.h"
#include "MainWindowLoader.h"
#include "MessageRowsHarness.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include "ConversationStore.h"
#include "FileRoutes.h"
#include "RequestLog.h"
#include "SeedConversations.h"
#include "SeedData.h"

#include "Controls/Theme.h"
#include "KestrioQmlModules.h"
#include "Messages/MessageListModel.h"
#include "Messages/MessageRowContent.h"
#include "QuorvelKit/Realtime/ReadReceiptStore.h"
#include "Shell/QuickStyle.h"

#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageListModel;
using Kestrio::MessageRowContent;
using Quorvel::Message;

namespace {

// The messages of the seed's hand-written conversations: every kind a conversation can show.
QList<Message> seedMessages()
{
    // Any failure to load or populate gives an empty list, and the text in error is not passed on;
    // the size check in initTestCase then stops the tests.
    QString error;
    const auto seed = StandIn::SeedData::load(QString::fromLatin1(StandIn::SeedData::builtInPath), error);
    if (!seed)
        return {};
    StandIn::ConversationStore store;
    store.setStartedAt(QDateTime::currentDateTimeUtc());
    // files is built on log, so log is declared first and destroyed last.
    StandIn::RequestLog log;
    StandIn::FileRoutes files(log);
    const StandIn::SeedAttachments::OriginUrls origins{.storage = QUrl(u"https://127.0.0.1:8444"_s),
                                                       .external = QUrl(u"https://localhost:8444"_s)};
    if (!StandIn::SeedConversations::populate(store, files, origins, *seed, error))
        return {};
    // Only the first workspace of the seed is read, so the hand-written conversations have to be
    // in that one.
    const QString workspace = seed->workspaces().first().toObject().value(u"id").toString();
    QList<Message> messages;
    for (const auto *conversation : store.conversations(workspace)) {
        // Matches ids that end in -0001 to -0004; one ending in -0005 or -0012 is passed over.
        // Being static, the pattern is compiled once and not for each conversation.
        static const QRegularExpression showcase(u"-000[1-4]$"_s);
        if (!showcase.match(conversation->id).hasMatch())
            continue;
        // The messages are parsed from their JSON into values of their own, so the list stays
        // valid after the local store and its conversations are gone.
        for (const QJsonObject &wire : conversation->messages)
            messages.append(Message::fromJson(Quorvel::JSONReader(wire)));
    }
    return messages;
}

// The conversation's list with its own rows, in a window that shows a few of them.
const QByteArray listWindow = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Messages

ApplicationWindow {
    required property var rows

    width: 420
    height: 300
    visible: true

    MessageListView {
        anchors.fill: parent
        model: rows
        hasDetail: true
        canDelete: true
        canReport: true
    }
}
)";

} // namespace

// Draws a list of rows with every kind of message of the seed, light and dark, without a QML warning,
// and holds the row's form, side and menu to the message it shows.
class TstMessageRows : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    // The expected side of the comparisons. It must keep the same messages in the same order as
    // m_model, since both are read with one index.
    QList<Message> m_messages;
    MessageListModel m_model;

    // Collects depth first and doesn't look inside a row once it is found. The order is that of
    // the item tree, which need not be the order on screen.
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
        // Rows may have different parents, so their own y values can't be compared; mapping to the
        // scene gives all of them one origin.
        std::sort(rows.begin(), rows.end(), [](const QQuickItem *a, const QQuickItem *b) {
            return a->mapToScene({}).y() < b->mapToScene({}).y();
        });
        return rows;
    }

    // The rows of these messages in the harness; the engine holds the window.
    static std::unique_ptr<QQmlApplicationEngine> show(MessageListModel &model, QQuickWindow *&window)
    {
        auto engine = std::make_unique<QQmlApplicationEngine>();
        // Initial properties must be set before loadData, which creates the window at once. The
        // cast makes the variant hold the base model type and not MessageListModel.
        engine->setInitialProperties(
            {{u"rows"_s, QVariant::fromValue(static_cast<QAbstractItemModel *>(&model))}, {u"dark"_s, false}});
        engine->loadData(AppTest::messageRowsHarness);
        // window becomes null when loading failed or the root is not a window, so callers check it
        // before use. They must also keep the returned engine for as long as they use the window.
        window
            = engine->rootObjects().size() == 1 ? qobject_cast<QQuickWindow *>(engine->rootObjects().first()) : nullptr;
        return engine;
    }

    // A message with text alone; a caller that needs a quote adds it afterwards and gives each
    // message of a list its own id.
    static Message visitorMessage(const QString &id, const QString &text)
    {
        Message message;
        message.id = id;
        message.senderType = Quorvel::MessageSenderType(Quorvel::MessageSenderType::contact);
        message.contentType = Quorvel::MessageContentType(u"TEXT"_s);
        message.content = text;
        message.createdAt = QDateTime::currentDateTimeUtc();
        return message;
    }

    // Unlike collectRows this goes on below a match and also tests the starting item. A parent
    // comes before its children and siblings keep the order of childItems(), unsorted.
    static QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
    {
        QList<QQuickItem *> found;
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem *child : item->childItems())
            found.append(itemsNamed(child, name));
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // Qt Quick Controls takes its style when it is first loaded, so the choice has to come
        // before any test creates a window.
        Kestrio::chooseQuickStyle();
        m_messages = seedMessages();
        // Also catches the empty list that seedMessages() returns on failure, with which the later
        // comparisons would have nothing to compare.
        QVERIFY(m_messages.size() > 20);
        m_model.apply(m_messages);
        // The receipts are recorded from the same messages and reach the model before any row is
        // drawn; the menu headers can then name read times.
        Quorvel::ReadReceiptStore receipts;
        receipts.record(m_messages);
        m_model.setReadReceipts(receipts);
    }

    // The theme lives as long as the process, so without this a test class that runs later would
    // start in the dark.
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
        // Set before the window is loaded, so the rows are created with the colours they are
        // compared with.
        Kestrio::Theme::shared().setDark(dark);
        QQmlApplicationEngine engine;
        // Made after the engine it watches and before loading, so warnings raised while the window
        // is created are caught as well.
        Kestrio::Testing::QmlWarningGuard guard(engine);
        engine.setInitialProperties(
            {{u"rows"_s, QVariant::fromValue(static_cast<QAbstractItemModel *>(&m_model))}, {u"dark"_s, dark}});
        QQuickWindow *window = Kestrio::Testing::loadWindow(engine, AppTest::messageRowsHarness);
        QVERIFY2(window, qPrintable(guard.warnings().join(u'\n')));

        const QList<QQuickItem *> rows = rowsOf(*window);
        // One drawn row for each message is what makes the index pairing below valid; a missing
        // row would shift all that follow.
        QCOMPARE(rows.size(), m_messages.size());
        for (qsizetype index = 0; index < rows.size(); ++index) {
            // Built without a receipt, since the checks below compare only form, side, colours and
            // spoken text.
            const auto content = MessageRowContent::of(m_messages.at(index), std::nullopt);
            QQuickItem *row = rows.at(index);
            // A row builds its own form only, never a hidden other one.
            auto *bubble = row->findChild<QQuickItem *>(u"messageBubble"_s);
            auto *line = row->findChild<QQuickItem *>(u"systemEventLine"_s);
            QCOMPARE(bubble != nullptr, !content.isSystemLine());
            QCOMPARE(line != nullptr, content.isSystemLine());
            if (content.isSystemLine()) {
                QVERIFY(line->isVisible());
                // What a screen reader hears is the sentence and the stars with a space between
                // them, or the sentence alone so that no space trails.
                const QString spoken = content.systemLineStars.isEmpty()
                    ? content.systemLineText
                    : content.systemLineText + u' ' + content.systemLineStars;
                QCOMPARE(AppTest::accessibleName(line), spoken);
                // A line has no bubble, so the pointer is null here and the checks below must not
                // be reached.
                continue;
            }
            // Notes and the visitor's messages take the palette's own colours, dark ones in the dark.
            const Kestrio::Theme &theme = Kestrio::Theme::shared();
            // Internal is asked before the side, because a note by an agent is outgoing as well
            // and would otherwise go without its colour check.
            if (content.isInternal) {
                const auto *border = bubble->property("border").value<QObject *>();
                // rgb() leaves out the transparency, so a border that uses the accent colour
                // partly see-through still matches.
                QCOMPARE(border->property("color").value<QColor>().rgb(), theme.orangeAccent().rgb());
            } else if (!content.isOutgoing) {
                QCOMPARE(bubble->property("color").value<QColor>(), theme.neutralFill());
            }
            // A bubble hugs its own side and keeps at least 50 points from the other.
            const QRectF box = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
            // Both rectangles are in scene coordinates, so their edges can be compared. In a lane
            // from 0 to 400, an outgoing bubble ends at 400 and starts at 50 or later, and an
            // incoming one starts at 0 and ends at 350 at most.
            const QRectF lane = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (content.isOutgoing)
                QVERIFY(qAbs(box.right() - lane.right()) < 1 && box.left() >= lane.left() + 50);
            else
                QVERIFY(qAbs(box.left() - lane.left()) < 1 && box.right() <= lane.right() - 50);
            // With 50 kept free already, this limit only matters in a lane wider than 610.
            QVERIFY(box.width() <= 560);
        }

        QVERIFY(AppTest::saveScreenshot(*window, dark ? u"message-rows-dark.png"_s : u"message-rows-light.png"_s));
        // Comes after the screenshot, so warnings raised while it is taken count too.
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
        engine.loadData(AppTest::messageRowsHarness);
        QVERIFY(engine.rootObjects().size() == 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        // The menus are opened in this window, so it has to be on screen first.
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        const QList<QQuickItem *> rows = rowsOf(*window);

        // Counts the rows that were really examined; without it the test would pass with no rows
        // or with system lines only.
        int checked = 0;
        for (qsizetype index = 0; index < rows.size(); ++index) {
            // Read from the model and not built anew, because the model's content includes the
            // receipts and the header compared below may name a read time.
            const auto content
                = m_model.index(static_cast<int>(index)).data(MessageListModel::MessageRole).value<MessageRowContent>();
            if (content.isSystemLine())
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
                // Asks the menu for its entries by position, so the list keeps the order shown. An
                // entry may come back null, which is why it is tested before its name or submenu
                // is read.
                QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, item)));
                entries.append(entry);
            }
            QStringList names;
            for (const QObject *entry : std::as_const(entries))
                names.append(entry ? entry->objectName() : QString());
            QCOMPARE(names.contains(u"copyMessageMenuItem"_s), content.hasText());
            if (handlesActions) {
                // Deleting is offered on every bubble, unlike reporting, which follows canReport.
                QCOMPARE(names.contains(u"deleteMessageMenuItem"_s), true);
                // The entry for reporting is recognised by the menu it opens, since the name sits
                // on the submenu. The comparison works both ways: it must be there when canReport
                // is true and absent when it is not.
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
                if (content.hasText())
                    expected.append(u"copyMessageMenuItem"_s);
                // The whole list is compared, not just single names: header and copy for a message
                // with text, the header alone without. Any further entry, even a nameless one,
                // makes it fail.
                QCOMPARE(names, expected);
            }
            // Closed before the next row is asked, so that no two menus are open together.
            QMetaObject::invokeMethod(menu, "close");
            ++checked;
        }
        QVERIFY(checked > 10);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }

    // A visitor's text that looks like markup is shown as the characters written, with or without a
    // link in it.
    void markupInAVisitorsTextIsShownAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        // The raw string needs the x in its delimiter: the text contains a closing bracket
        // followed by a quote, which would end a plain one too early.
        QTest::newRow("tags") << R"x(<b>bold</b> <img src="x" onerror="y"> &amp; <a href="javascript:x()">pay</a>)x";
        // The link holds an ampersand and runs straight into a tag, so turning it into a link must
        // not swallow or change the characters around it.
        QTest::newRow("tags and a link") << R"x(<i>see</i> https://shop.example/a?b=1&c=<b>2</b> &lt;3)x";
        QTest::newRow("entities and a table") << "&nbsp;&copy; <table><tr><td>cell</td></tr></table>";
    }

    void markupInAVisitorsTextIsShownAsWritten()
    {
        QFETCH(QString, text);
        MessageListModel model;
        model.apply({visitorMessage(u"markup"_s, text)});
        QQuickWindow *window = nullptr;
        // The engine owns the window, so it is kept in a variable to the end of the test even
        // though it is not used again.
        const auto engine = show(model, window);
        QVERIFY(window && QTest::qWaitForWindowExposed(window));

        QQuickItem *view = AppTest::findItem(window->contentItem(), u"messageText"_s);
        QVERIFY(view);
        QString shown;
        // getText() returns the characters as displayed and not the source. Had the markup been
        // interpreted, <b>bold</b> would come back as bold and the comparison would fail.
        QVERIFY(QMetaObject::invokeMethod(view, "getText", Q_RETURN_ARG(QString, shown), Q_ARG(int, 0),
                                          Q_ARG(int, view->property("length").toInt())));
        // Non-breaking spaces count as plain ones on both sides. The copy of text keeps the
        // fetched value as it is, because replace() works in place.
        QCOMPARE(shown.replace(QChar::Nbsp, u' '), QString(text).replace(QChar::Nbsp, u' '));
    }

    // A quote's sender and text take the width they need: a short line never wraps its last word.
    void aShortQuoteKeepsItsLastWord()
    {
        QList<Message> messages;
        for (const auto &[sender, content] :
             {std::pair(Quorvel::MessageSenderType::contact, u"…it crashed twice."_s),
              std::pair(Quorvel::MessageSenderType::agent, u"  "_s),
              std::pair(Quorvel::MessageSenderType::system, u"Ana joined the conversation"_s)}) {
            // The id uses the size of the list before appending, giving reply-0, reply-1 and
            // reply-2.
            Message reply = visitorMessage(u"reply-%1"_s.arg(messages.size()), u"Thanks"_s);
            reply.quotedMessage = Quorvel::QuotedMessage{u"q"_s, Quorvel::MessageSenderType(sender), content};
            messages.append(reply);
        }
        MessageListModel model;
        model.apply(messages);
        QQuickWindow *window = nullptr;
        const auto engine = show(model, window);
        QVERIFY(window && QTest::qWaitForWindowExposed(window));

        const QList<QQuickItem *> lines = itemsNamed(window->contentItem(), u"quotedMessageText"_s);
        QCOMPARE(lines.size(), messages.size());
        QStringList shown;
        for (const QQuickItem *line : lines) {
            // Both checks are needed: a text that is too narrow could stay on one line by being
            // cut short, and then only truncated would tell.
            QCOMPARE(line->property("lineCount").toInt(), 1);
            QVERIFY(!line->property("truncated").toBool());
            shown.append(line->property("text").toString());
        }
        // The blank quote and the system's quote both become the attachment word. The extra
        // brackets keep the macro from splitting the braced list at its commas.
        QCOMPARE(shown, (QStringList{u"…it crashed twice."_s, u"Attachment"_s, u"Attachment"_s}));
        QStringList senders;
        for (const QQuickItem *sender : itemsNamed(window->contentItem(), u"quotedMessageSender"_s))
            senders.append(sender->property("text").toString());
        QCOMPARE(senders, (QStringList{u"Customer"_s, u"Agent"_s, u"System"_s}));
    }

    // The list hands a row that scrolled away to another message: a menu the row had open goes
    // with the message it was opened for, and never acts on the one the row shows next.
    void aRowHandedToAnotherMessageTakesNoMenuAlong()
    {
        // 120 messages are far more than a window 300 high can show, so the last row is well out
        // of view once the list is back at its start.
        QList<Message> messages;
        for (int index = 0; index < 120; ++index)
            messages.append(visitorMessage(u"m-%1"_s.arg(index), u"Message %1"_s.arg(index)));
        MessageListModel model;
        model.apply(messages);
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        engine.setInitialProperties({{u"rows"_s, QVariant::fromValue(static_cast<QAbstractItemModel *>(&model))}});
        QQuickWindow *window = Kestrio::Testing::loadWindow(engine, listWindow);
        QVERIFY2(window, qPrintable(guard.warnings().join(u'\n')));
        QQuickItem *list = AppTest::findItem(window->contentItem(), u"messageList"_s);
        QVERIFY(list);

        const int last = static_cast<int>(messages.size()) - 1;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, last), Q_ARG(int, 1));
        QQuickItem *row = nullptr;
        // itemAtIndex gives null while the list has no item for that index, so the call is
        // repeated until the row exists.
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, last))
                    && row);
        QVERIFY(QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false)));
        // A QPointer turns null when its object is destroyed. A raw pointer would dangle, and the
        // wait below could not tell that the menu is gone.
        const QPointer<QObject> menu = row->findChild<QObject *>(u"messageContextMenu"_s);
        QVERIFY(menu);
        // A popup counts as opened only once its opening transition has finished, so being visible
        // is accepted as well.
        QVERIFY(menu->property("opened").toBool() || menu->property("visible").toBool());

        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        // Waits, because the list may let go of the row and its menu only in a later pass of the
        // event loop.
        QTRY_VERIFY(!menu);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

// Registers the class before main() runs, as a static object; its moc output is included below it.
static const Kestrio::Testing::Registration<TstMessageRows> registeredMessageRows{"MessageRows"};
#include "tst_MessageRows.moc"
