/*
 * Builds one fixed list of messages, loads it into a shared model and checks how the message rows
 * present it. The model, read receipts, flags and a movable clock are set up once; a test that
 * needs a window calls show(), which loads a fresh QML engine around that same model, and
 * cleanup() checks the collected warnings before dropping the engine. Rows are then found by
 * object name and message id and read through their QML properties. The flow layout and the quote
 * block are tested alone, each in an engine of its own without a window. Tests that move the clock
 * or darken the theme touch shared objects, so those are put back afterwards.
 */
#include "AccessibleName.h"
#include "EnglishTexts.h"
#include "FindItem.h"
#include "MessageRowsHarness.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include "Controls/Theme.h"
#include "KestrioQmlModules.h"
#include "Messages/MessageListModel.h"
#include "Messages/MessageMinuteTick.h"
#include "Messages/MessageQuotePiece.h"
#include "Messages/MessageRowContent.h"
#include "QuorvelKit/Realtime/ReadReceiptStore.h"
#include "Shell/QuickStyle.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageListModel;
using Kestrio::MessageMinuteTick;
using Quorvel::AISkipRecord;
using Quorvel::Message;
using Quorvel::MessageSenderType;

namespace {

Message messageOf(const QString &id, const QString &sender, const QDateTime &at,
                  const std::optional<QString> &content = u"Could you check my order, please?"_s)
{
    // Fields not set here keep their defaults, so everyMetaItem() adds to each message just the
    // one feature it stands for. The id doubles as the key by which tests find the row.
    Message message;
    message.id = id;
    message.senderType = MessageSenderType(sender);
    message.contentType = Quorvel::MessageContentType(u"TEXT"_s);
    message.content = content;
    message.createdAt = at;
    return message;
}

//! One message of every meta item: skip tags (warning and plain), origin badges (AI, canned reply,
//! person, unknown sender), notes, a read mark, and an old message.
QList<Message> everyMetaItem(const QDateTime &now)
{
    // 600 seconds back, which theTimeFollowsTheMinuteTick() expects to read as "10m". Changing
    // this offset changes the expected texts there.
    const QDateTime tenMinutesAgo = now.addSecs(-600);
    QList<Message> messages;
    Message silent = messageOf(u"silent"_s, u"CONTACT"_s, tenMinutesAgo);
    // Carries more than a reason, including the time of the skip, so its tag has something to
    // explain: theSkipTagExplainsItself() expects a popover with a "Recorded" line here and the
    // warning colour.
    silent.aiSkip = AISkipRecord(AISkipRecord::Reason::outsideBusinessHours, false, std::nullopt, false, tenMinutesAgo);
    messages.append(silent);
    Message plain = messageOf(u"plain"_s, u"CONTACT"_s, tenMinutesAgo, u"Do you sell gas canisters?"_s);
    // The bare counterpart of the record above: a reason and a flag with no further details, so a
    // click on its tag must open nothing.
    plain.aiSkip = AISkipRecord(AISkipRecord::Reason::keywordRule, true);
    messages.append(plain);
    Message keyword = messageOf(u"keyword"_s, u"AI"_s, tenMinutesAgo, u"We stock them in every shop."_s);
    keyword.autoKind = u"keyword"_s;
    messages.append(keyword);
    Message ai = messageOf(u"ai"_s, u"AI"_s, tenMinutesAgo, u"Let me look that up for you."_s);
    // The one message in the list with a read time; the receipt store filled in initTestCase()
    // gets it from here.
    ai.readAt = now;
    messages.append(ai);
    Message agent = messageOf(u"agent"_s, u"AGENT"_s, tenMinutesAgo, u"On it!"_s);
    // Quotes the "plain" message above by its id and repeats its text, so the row has a quote
    // block to draw.
    agent.quotedMessage = Quorvel::QuotedMessage{u"plain"_s, MessageSenderType(MessageSenderType::contact),
                                                 u"Do you sell gas canisters?"_s};
    messages.append(agent);
    Message note = messageOf(u"note"_s, u"AGENT"_s, tenMinutesAgo, u"Check stock in Leeds."_s);
    note.isInternal = true;
    messages.append(note);
    messages.append(messageOf(u"bot"_s, u"BOT"_s, tenMinutesAgo, u"Ticket 4711 created."_s));
    messages.append(messageOf(u"system"_s, u"SYSTEM"_s, tenMinutesAgo, u"Maintenance tonight."_s));
    // 21 days back gives "3w", an age at which the row is expected to ignore later ticks.
    messages.append(messageOf(u"old"_s, u"CONTACT"_s, now.addDays(-21), u"Hello?"_s));
    return messages;
}

// Collects matches depth first, the item itself before its children. It walks childItems(), the
// visual tree, because delegates made by a view are reached through their visual parent. The
// starting item must not be null.
QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        found.append(itemsNamed(child, name));
    return found;
}

//! The row drawing the message, or none.
QQuickItem *rowOf(QQuickWindow &window, const QString &messageId)
{
    // Matches on the id inside the row's content rather than on position, so tests do not depend
    // on the order in which the rows were created.
    for (QQuickItem *row : itemsNamed(window.contentItem(), u"messageRow"_s)) {
        if (row->property("message").value<Kestrio::MessageRowContent>().id == messageId)
            return row;
    }
    return nullptr;
}

QString metaTimeOf(QQuickItem *row)
{
    // The row must exist and have a time item, because the result is used without a check; callers
    // verify the row first.
    return AppTest::findItem(row, u"messageMetaTime"_s)->property("text").toString();
}

} // namespace

// The meta line and menu of message rows as the agent sees them: every meta item drawn light and dark
// without a QML warning, on the message's side and wrapped in order; the time following the shared
// minute tick; the AI-skip tag's popover; the Reply and flag items of the menu; the quote's colours.
class TstMessageMetaView : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    // The time the shared minute tick reads through the lambda set in initTestCase(). Each change
    // to it is followed by tick(), which is what makes the rows take it up.
    QDateTime m_now;
    // Filled once and reused by each window. Declared before the engine so that it is destroyed
    // after it, as the QML rows hold a pointer to it.
    MessageListModel m_model;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    // Not owned: the window is the engine's root object and dies with it, so cleanup() clears this
    // pointer when it resets the engine.
    QQuickWindow *m_window = nullptr;

    // Loads the harness in a new engine and returns true once its window is exposed. Entries in
    // settings replace the defaults of the same name, since they are inserted last.
    bool show(bool dark = false, const QVariantMap &settings = {})
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Attached before anything is loaded, so warnings raised while the rows are being created
        // are caught too.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        // The cast makes the variant hold a QAbstractItemModel pointer instead of one to the
        // concrete model class.
        QVariantMap properties{{u"rows"_s, QVariant::fromValue(static_cast<QAbstractItemModel *>(&m_model))},
                               {u"dark"_s, dark}};
        properties.insert(settings);
        // Initial properties apply to objects created afterwards, so this has to come before
        // loadData().
        m_engine->setInitialProperties(properties);
        m_engine->loadData(AppTest::messageRowsHarness);
        // A harness that fails to load leaves no root object; the pointer is then null and show()
        // returns false, which the callers' QVERIFY reports.
        m_window = m_engine->rootObjects().size() == 1 ? qobject_cast<QQuickWindow *>(m_engine->rootObjects().first())
                                                       : nullptr;
        return m_window && QTest::qWaitForWindowExposed(m_window);
    }

    //! The object names of the menu's entries, for the row of that message.
    QStringList menuOf(const QString &messageId)
    {
        // Opens the row's menu through its QML function and lists the entries in order as
        // "objectName=text", for example "flagMenuItem=Flag for follow-up". The strings are
        // copies, so the menu can be closed before they are compared.
        QQuickItem *row = rowOf(*m_window, messageId);
        QObject *menu = row && QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false))
            ? row->findChild<QObject *>(u"messageContextMenu"_s)
            : nullptr;
        // A marker instead of an empty list, so a missing row or menu shows up as such in a failed
        // comparison and cannot pass for an empty menu.
        if (!menu)
            return {u"<no menu>"_s};
        QStringList names;
        const int count = menu->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem *entry = nullptr;
            // The entry starts as null on each turn, so a call that fails leaves it null and the
            // index is skipped.
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
            // Separators are recognised by class name, as their C++ class is private to Qt.
            if (entry && !entry->inherits("QQuickMenuSeparator"))
                names.append(entry->objectName() + u'=' + entry->property("text").toString());
        }
        QMetaObject::invokeMethod(menu, "close");
        return names;
    }

private slots:
    void initTestCase()
    {
        // The expected strings in these tests are English, so nothing below can match without
        // these texts.
        QVERIFY(m_texts.isInstalled());
        // Qt Quick Controls settles its style when its QML is first loaded, so this comes ahead of
        // any engine the tests create.
        Kestrio::chooseQuickStyle();
        // The rows' time texts run on a clock this test moves.
        m_now = QDateTime::currentDateTimeUtc();
        // The lambda reads m_now at each call, so a test moves time by assigning to it. It also
        // captures this, which is why cleanupTestCase() must replace it.
        MessageMinuteTick::shared().setClock([this] { return m_now; });
        MessageMinuteTick::shared().tick();
        const QList<Message> messages = everyMetaItem(m_now);
        m_model.apply(messages);
        Quorvel::ReadReceiptStore receipts;
        receipts.record(messages);
        m_model.setReadReceipts(receipts);
        // Keyed by message id: "agent" is flagged without a note and "silent" with one, and the
        // remaining messages are unflagged. The footer and menu tests need all three cases.
        m_model.setFlags({{u"agent"_s, QString()}, {u"silent"_s, u"Call back on Friday about the parcel"_s}});
    }

    void cleanup()
    {
        // Runs after each data row. The guard is null after tests that build their own engine
        // instead of calling show(), so there is nothing to check for those.
        if (m_guard)
            QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
        m_engine.reset();
        m_guard.reset();
        m_window = nullptr;
        // The theme is shared by the whole process; without this the dark run of
        // drawsEveryMetaItem() would colour the tests after it.
        Kestrio::Theme::shared().setDark(false);
    }

    void cleanupTestCase()
    {
        // The shared tick outlives this object, so the clock that captured it is swapped for one
        // that captures nothing.
        MessageMinuteTick::shared().setClock([] { return QDateTime::currentDateTimeUtc(); });
    }

    void drawsEveryMetaItem_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void drawsEveryMetaItem()
    {
        QFETCH(bool, dark);
        // The theme object and the harness's own dark property are separate settings; both are
        // set, and the theme first, so the rows are created in the right colours.
        Kestrio::Theme::shared().setDark(dark);
        QVERIFY(show(dark));
        const QList<QQuickItem *> rows = itemsNamed(m_window->contentItem(), u"messageRow"_s);
        // Checked before the loop, which would otherwise say nothing about rows that were never
        // created.
        QCOMPARE(rows.size(), m_model.rowCount());
        for (QQuickItem *row : rows) {
            const auto content = row->property("message").value<Kestrio::MessageRowContent>();
            const bool flagged = row->property("isFlagged").toBool();
            // Compares presence with the content in both directions: a missing tag fails, and so
            // does a tag on a message that was not skipped. The badge and the footer below are
            // checked the same way.
            QCOMPARE(AppTest::findItem(row, u"messageAISkipBadge"_s) != nullptr, content.hasAISkip());
            QQuickItem *badge = AppTest::findItem(row, u"messageOriginBadge"_s);
            QCOMPARE(badge != nullptr, content.hasOriginBadge());
            if (badge)
                QCOMPARE(AppTest::accessibleName(badge), content.originBadge->title);
            QQuickItem *footer = AppTest::findItem(row, u"messageFlagFooter"_s);
            QCOMPARE(footer != nullptr, flagged);
            if (footer) {
                const QString note = row->property("flagNote").toString();
                // A footer without a note still needs a name for screen readers, so it falls back
                // to "Flagged".
                QCOMPARE(AppTest::accessibleName(footer), note.isEmpty() ? u"Flagged"_s : note);
            }

            // Every item of the line keeps to the bubble's side.
            QQuickItem *bubble = AppTest::findItem(row, u"messageBubble"_s);
            QQuickItem *time = AppTest::findItem(row, u"messageMetaTime"_s);
            // Bubble and time have different parents, so both boxes are mapped to scene
            // coordinates before their edges are compared.
            const QRectF bubbleBox = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
            const QRectF timeBox = time->mapRectToScene(QRectF(0, 0, time->width(), time->height()));
            // The time must stay at least 4 inside the bubble's edge on its side, with 0.5 allowed
            // for rounding. With an outgoing bubble ending at 300, the time may end at 296.5 at
            // the latest.
            if (content.isOutgoing)
                QVERIFY(timeBox.right() <= bubbleBox.right() - 4 + 0.5);
            else
                QVERIFY(timeBox.left() >= bubbleBox.left() + 4 - 0.5);
        }
        QVERIFY(AppTest::saveScreenshot(*m_window, dark ? u"message-meta-dark.png"_s : u"message-meta-light.png"_s));
    }

    // Items keep their order; a row that does not fit wraps 3 points below, ending at the right edge
    // when trailing; an item too wide for the line is cut to it on a row of its own.
    void theFlowLayoutWrapsInOrder_data()
    {
        QTest::addColumn<bool>("trailing");
        QTest::addColumn<QList<QRectF>>("placed");
        // 60 and 30 with a gap of 6 take 96 of 120; adding 6 + 50 would make 152, so the third
        // item wraps. The first line is 14 high, which centres the 10-high item at y 2 and starts
        // the next line at 14 + 3 = 17; the text follows at 17 + 10 + 3 = 30.
        QTest::newRow("leading") << false
                                 << QList<QRectF>{{0, 2, 60, 10}, {66, 0, 30, 14}, {0, 17, 50, 10}, {0, 30, 120, 16}};
        // The same lines moved to the right edge: the first by 120 - 96 = 24, the second by 120 -
        // 50 = 70. The text fills the line and stays at 0.
        QTest::newRow("trailing") << true
                                  << QList<QRectF>{
                                         {24, 2, 60, 10}, {90, 0, 30, 14}, {70, 17, 50, 10}, {0, 30, 120, 16}};
    }
    void theFlowLayoutWrapsInOrder()
    {
        QFETCH(bool, trailing);
        QFETCH(QList<QRectF>, placed);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The hidden rectangle and the empty Item sit between visible items on purpose: neither
        // may take up width or add a gap, or the 50-wide item would land elsewhere.
        component.setData(R"(
import QtQuick
import Kestrio.Messages

MessageMetaFlowLayout {
    width: 120
    maximumWidth: 120
    Rectangle { implicitWidth: 60; implicitHeight: 10 }
    Rectangle { implicitWidth: 30; implicitHeight: 14 }
    Rectangle { implicitWidth: 40; implicitHeight: 10; visible: false }
    Item { }
    Rectangle { implicitWidth: 50; implicitHeight: 10 }
    Text { text: "A very long note that is far wider than the line"; elide: Text.ElideRight }
}
)",
                          QUrl());
        std::unique_ptr<QQuickItem> layout(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(layout, qPrintable(component.errorString()));
        // Set after creation, and the positions are read with no event loop in between, so the
        // layout has to place its children again at once.
        layout->setProperty("trailing", trailing);
        QList<QRectF> shown;
        for (QQuickItem *child : layout->childItems()) {
            // Leaves out the hidden rectangle and the zero-width Item, so the four remaining
            // children line up with the four expected boxes.
            if (child->isVisible() && child->implicitWidth() > 0)
                shown.append(QRectF(child->position(), child->size()));
        }
        QCOMPARE(shown.size(), placed.size());
        // The fourth box is left to the checks below, because the height of a text depends on the
        // font; the 16 in its expected box is not compared.
        for (qsizetype index = 0; index < 3; ++index)
            QCOMPARE(shown.at(index), placed.at(index));
        // The text keeps its own height; it is cut to the line's width on a row of its own.
        QCOMPARE(shown.at(3).topLeft(), placed.at(3).topLeft());
        QCOMPARE(shown.at(3).width(), placed.at(3).width());
        QCOMPARE(layout->implicitWidth(), 120.0);
        // The height ends at the bottom of the last line, with no gap of 3 added after it.
        QCOMPARE(layout->implicitHeight(), shown.at(3).bottom());
    }

    // A message ten minutes old moves to the next minute at the tick, with nothing else changing;
    // one three weeks old stays as it was drawn.
    void theTimeFollowsTheMinuteTick()
    {
        QVERIFY(show());
        QQuickItem *young = rowOf(*m_window, u"plain"_s);
        QQuickItem *old = rowOf(*m_window, u"old"_s);
        QVERIFY(young && old);
        QCOMPARE(metaTimeOf(young), u"Visitor · 10m"_s);
        QCOMPARE(metaTimeOf(old), u"Visitor · 3w"_s);
        // Kept so that the clock can be put back at the end; later tests use the same clock and
        // model.
        const QDateTime start = m_now;
        m_now = start.addSecs(60);
        MessageMinuteTick::shared().tick();
        QCOMPARE(metaTimeOf(young), u"Visitor · 11m"_s);
        // The young message is now a week and ten minutes old, hence "1w". The old one is 28 days
        // old and would read "4w" if it still followed the tick, so the unchanged "3w" shows that
        // it does not.
        m_now = start.addDays(7);
        MessageMinuteTick::shared().tick();
        QCOMPARE(metaTimeOf(young), u"Visitor · 1w"_s);
        QCOMPARE(metaTimeOf(old), u"Visitor · 3w"_s);
        m_now = start;
        MessageMinuteTick::shared().tick();
    }

    // A tag with something to explain opens a popover of selectable plain lines; a bare tag does
    // nothing when clicked.
    void theSkipTagExplainsItself()
    {
        QVERIFY(show());
        QQuickItem *silent = AppTest::findItem(rowOf(*m_window, u"silent"_s), u"messageAISkipBadge"_s);
        QQuickItem *plain = AppTest::findItem(rowOf(*m_window, u"plain"_s), u"messageAISkipBadge"_s);
        QVERIFY(silent && plain);
        QCOMPARE(AppTest::accessibleName(silent), u"AI skipped, nothing sent · after hours"_s);
        QCOMPARE(silent->property("ink").value<QColor>(), Kestrio::Theme::shared().aiSkipWarningColor());
        QCOMPARE(AppTest::accessibleName(plain), u"AI skipped · keyword rule"_s);

        // Clicks the middle of the item; mouseClick() takes whole window coordinates, hence the
        // mapping to the scene and toPoint().
        const auto click = [this](QQuickItem *item) {
            QTest::mouseClick(m_window, Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        // The bare tag goes first, while no popover is open that could take the click. Its popover
        // object exists all the same, so the check is on its opened property.
        click(plain);
        auto *plainPopover = plain->findChild<QObject *>(u"aiSkipDetailPopover"_s);
        QVERIFY(plainPopover && !plainPopover->property("opened").toBool());

        click(silent);
        // Looked up among the tag's QObject children, since a popup is not a visual child of the
        // item that declares it.
        auto *popover = silent->findChild<QObject *>(u"aiSkipDetailPopover"_s);
        QVERIFY(popover);
        // The property turns true once the popup has finished opening, so the test waits for it
        // instead of reading it once.
        QTRY_VERIFY(popover->property("opened").toBool());
        auto *text = popover->findChild<QQuickItem *>(u"aiSkipDetailText"_s);
        QVERIFY(text);
        // Plain text keeps any markup in the explanation from being interpreted.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(text->property("selectByMouse").toBool());
        QVERIFY(text->property("text").toString().startsWith(u"The auto-reply was suppressed"_s));
        QVERIFY(text->property("text").toString().contains(u"\nRecorded "_s));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"message-meta-skip-popover.png"_s));
        QMetaObject::invokeMethod(popover, "close");
    }

    // Reply goes only where the screen takes it and the message may be quoted into the reply being
    // written; the flag items follow the flag and its note.
    void menuOffersReplyAndFlag_data()
    {
        QTest::addColumn<QString>("messageId");
        QTest::addColumn<bool>("replyIsInternal");
        QTest::addColumn<QStringList>("items");
        const QString reply = u"replyMessageMenuItem=Reply"_s;
        const QString flag = u"flagMenuItem=Flag for follow-up"_s;
        const QString unflag = u"removeFlagMenuItem=Remove flag"_s;
        QTest::newRow("visitor, flagged with a note")
            << u"silent"_s << false << QStringList{reply, unflag, u"editFlagNoteMenuItem=Edit note"_s};
        QTest::newRow("agent, flagged without a note")
            << u"agent"_s << false << QStringList{reply, unflag, u"editFlagNoteMenuItem=Add note"_s};
        QTest::newRow("unknown sender") << u"bot"_s << false << QStringList{reply, flag};
        // Compare with the "bot" row above: an unknown sender can still be quoted, a system
        // message cannot, though both can be flagged.
        QTest::newRow("system sender: no reply") << u"system"_s << false << QStringList{flag};
        // An internal note may be quoted only in an internal reply, so the same message is tried
        // with both values of replyIsInternal.
        QTest::newRow("internal note, public reply") << u"note"_s << false << QStringList{flag};
        QTest::newRow("internal note, internal reply") << u"note"_s << true << QStringList{reply, flag};
    }
    void menuOffersReplyAndFlag()
    {
        QFETCH(QString, messageId);
        QFETCH(bool, replyIsInternal);
        QFETCH(QStringList, items);
        // canReply and canFlag are on for each row of data, so a missing Reply item comes from the
        // message and the kind of reply, not from the screen.
        QVERIFY(show(false, {{u"canReply"_s, true}, {u"replyIsInternal"_s, replyIsInternal}, {u"canFlag"_s, true}}));
        QStringList shown = menuOf(messageId);
        // Past the head and the copy item.
        shown.removeIf([](const QString &entry) {
            return entry.startsWith(u"messageMenuHeader="_s) || entry.startsWith(u"copyMessageMenuItem="_s);
        });
        QCOMPARE(shown, items);
    }

    void nothingIsOfferedWhereTheScreenDoesNotAct()
    {
        QVERIFY(show());
        QStringList shown = menuOf(u"silent"_s);
        // Neither canReply nor canFlag is passed, so although "silent" is flagged with a note,
        // just two entries remain. A failed menuOf() returns a single marker and would fail this
        // count as well.
        QCOMPARE(shown.size(), 2);
    }

    // Choosing an item tells the row, which the list hears with the row's message id.
    void theItemsNameTheirMessage()
    {
        // Uses the "agent" message because it is flagged: its menu then has the remove and note
        // items that the loop looks up.
        QVERIFY(show(false, {{u"canReply"_s, true}, {u"canFlag"_s, true}}));
        QQuickItem *row = rowOf(*m_window, u"agent"_s);
        QVERIFY(row);
        // The string form is needed because these signals are declared in QML and have no C++
        // member to point to.
        QSignalSpy replies(row, SIGNAL(reply()));
        QSignalSpy toggles(row, SIGNAL(toggleFlag()));
        QSignalSpy notes(row, SIGNAL(editNote()));
        QVERIFY(QMetaObject::invokeMethod(row, "openMenu", Q_ARG(bool, false)));
        QObject *menu = row->findChild<QObject *>(u"messageContextMenu"_s);
        QVERIFY(menu);
        for (const QString &name : {u"replyMessageMenuItem"_s, u"removeFlagMenuItem"_s, u"editFlagNoteMenuItem"_s}) {
            QObject *item = menu->findChild<QObject *>(name);
            QVERIFY2(item, qPrintable(name));
            // Emits the item's signal directly, so the result does not depend on where the menu is
            // drawn.
            QMetaObject::invokeMethod(item, "triggered");
        }
        // Exactly one of each after three different items: an item wired to a second or wrong
        // signal would push one of the counts off 1.
        QCOMPARE(replies.count(), 1);
        QCOMPARE(toggles.count(), 1);
        QCOMPARE(notes.count(), 1);
        QMetaObject::invokeMethod(menu, "close");
    }

    // The quote takes the colours of the reply that carries it.
    void quoteColours_data()
    {
        QTest::addColumn<bool>("internalNote");
        QTest::addColumn<bool>("inkBackground");
        QTest::addColumn<QString>("kind");
        QTest::newRow("agent reply") << false << true << u"contrast"_s;
        QTest::newRow("internal note") << true << false << u"orange"_s;
        // Both conditions hold here, and orange is expected: being an internal note takes
        // precedence over the ink background.
        QTest::newRow("internal note on ink") << true << true << u"orange"_s;
        QTest::newRow("visitor message") << false << false << u"primary"_s;
    }
    void quoteColours()
    {
        QFETCH(bool, internalNote);
        QFETCH(bool, inkBackground);
        QFETCH(QString, kind);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Kestrio.Messages\nQuotedMessageBlock { }", QUrl());
        Kestrio::MessageQuotePiece quote;
        quote.senderName = u"Customer"_s;
        quote.text = u"Do you sell gas canisters?"_s;
        std::unique_ptr<QObject> block(component.createWithInitialProperties({{u"quote"_s, QVariant::fromValue(quote)},
                                                                              {u"inkBackground"_s, inkBackground},
                                                                              {u"internalNote"_s, internalNote}}));
        QVERIFY2(block, qPrintable(component.errorString()));
        const Kestrio::Theme &theme = Kestrio::Theme::shared();
        const QColor primary = block->property("primary").value<QColor>();
        const QColor fill = block->property("color").value<QColor>();
        const QColor ink = block->property("ink").value<QColor>();
        // Rounded to whole percent because a colour stores its alpha as an integer, so 0.12 does
        // not come back exactly.
        const auto percent = [](const QColor &colour) { return qRound(colour.alphaF() * 100); };
        if (kind == u"contrast") {
            // rgb() leaves the alpha out, so the base colour is compared here and the opacity of
            // the fill on its own at the end.
            QCOMPARE(fill.rgb(), theme.inkContrast().rgb());
            QCOMPARE(ink, theme.inkContrastStrong());
        } else {
            // The ink is the primary colour at 75% in both of these cases; only the fill tells an
            // internal note from a visitor's message.
            QCOMPARE(fill.rgb(), kind == u"orange" ? theme.orangeAccent().rgb() : primary.rgb());
            QCOMPARE(ink.rgb(), primary.rgb());
            QCOMPARE(percent(ink), 75);
        }
        // The fill is fainter on a visitor's message, 6% against 12% for the orange and contrast
        // quotes.
        QCOMPARE(percent(fill), kind == u"primary" ? 6 : 12);
    }
};

// A static object whose construction registers the test class under this name, so no other line
// here has to mention the class.
static const Kestrio::Testing::Registration<TstMessageMetaView> registeredMessageMetaView{"MessageMetaView"};
#include "tst_MessageMetaView.moc"
