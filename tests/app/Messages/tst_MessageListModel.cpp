/*
 * Takes MessageListModel from one list of messages to another and checks the exact signals it
 * emits on the way, then the rows it ends with. The tables spell both lists as words: messagesOf
 * turns them into messages, and ChangeLog turns the model's signals back into words to compare.
 * Two further tests read a row through the model's roles and feed it read receipts. A log is
 * attached only after the starting rows are in, so it records just the step under test.
 */
#include "ModelTester.h"
#include "TestRegistry.h"

#include "Messages/MessageListModel.h"
#include "Messages/MessageRowContent.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageListModel;
using Kestrio::MessageRowContent;
using Kestrio::Testing::ModelTester;
using Quorvel::Message;
using Quorvel::MessageSenderType;

namespace {

// Messages written as words: the id, and a trailing "*" for a message whose text was edited.
QList<Message> messagesOf(const QString &words)
{
    QList<Message> messages;
    // Empty parts are skipped, so an empty string gives no messages at all, which the "first fill"
    // and "emptied" cases rely on.
    for (const QString &word : words.split(u' ', Qt::SkipEmptyParts)) {
        Message message;
        message.id = word.endsWith(u'*') ? word.chopped(1) : word;
        // The star changes the content but not the id, so "b" and "b*" are one message with
        // different text.
        message.content = word.endsWith(u'*') ? u"edited"_s : u"original"_s;
        message.senderType = MessageSenderType(MessageSenderType::contact);
        message.createdAt = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        messages.append(message);
    }
    return messages;
}

} // namespace

// Holds the message list to the changes a scrolling list can follow: inserts, removes, moves and
// changed rows, never a reset, with a page of older messages arriving as one insert at the top.
class TstMessageListModel : public QObject {
    Q_OBJECT

    // The model's change signals as short words, in order.
    class ChangeLog : public QObject {
    public:
        explicit ChangeLog(QAbstractItemModel &model)
        {
            connect(&model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
                entries << u"insert %1-%2"_s.arg(first).arg(last);
            });
            connect(&model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
                entries << u"remove %1-%2"_s.arg(first).arg(last);
            });
            // Qt gives the destination as the row the moved one lands in front of, counted before
            // the move, so a b c becoming b a c reads "move 0>2", not "0>1".
            connect(&model, &QAbstractItemModel::rowsMoved, this,
                    [this](const QModelIndex &, int from, int, const QModelIndex &, int to) {
                        entries << u"move %1>%2"_s.arg(from).arg(to);
                    });
            connect(&model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &top, const QModelIndex &bottom) {
                        entries << u"change %1-%2"_s.arg(top.row()).arg(bottom.row());
                    });
            connect(&model, &QAbstractItemModel::modelReset, this, [this] { entries << u"reset"_s; });
        }
        QStringList entries;
    };

private slots:
    void apply_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("first fill") << ""
                                    << "a b c" << QStringList{"insert 0-2"};
        QTest::newRow("live message") << "a b"
                                      << "a b c" << QStringList{"insert 2-2"};
        QTest::newRow("older page") << "d e"
                                    << "a b c d e" << QStringList{"insert 0-2"};
        // Each step is numbered as the list stands at that moment: with a and b already in, e
        // lands at row 4.
        QTest::newRow("older page and a live message") << "c d"
                                                       << "a b c d e" << QStringList{"insert 0-1", "insert 4-4"};
        QTest::newRow("deleted") << "a b c"
                                 << "a c" << QStringList{"remove 1-1"};
        QTest::newRow("deleted and appended") << "a b c"
                                              << "b c d" << QStringList{"remove 0-0", "insert 2-2"};
        QTest::newRow("edited") << "a b c"
                                << "a b* c" << QStringList{"change 1-1"};
        QTest::newRow("unchanged") << "a b c"
                                   << "a b c" << QStringList();
        QTest::newRow("moved") << "a b c"
                               << "b a c" << QStringList{"move 0>2"};
        QTest::newRow("first to last is one move") << "a b c d e f g h"
                                                   << "b c d e f g h a" << QStringList{"move 0>8"};
        QTest::newRow("last to first is one move") << "a b c d e f g h"
                                                   << "h a b c d e f g" << QStringList{"move 7>0"};
        // The list goes a b d c, then a d c b, then d c b a; d itself is never moved.
        QTest::newRow("reversed") << "a b c d"
                                  << "d c b a" << QStringList{"move 2>4", "move 1>4", "move 0>4"};
        QTest::newRow("moved, inserted after it and edited")
            << "a b c d"
            << "d x y a b* c" << QStringList{"move 3>0", "insert 1-2", "change 4-4"};
        // Removals run from the bottom up, d and then b, so the first does not shift the row of
        // the second. The remaining a c e then becomes a e c, a e c x and finally e c x a.
        QTest::newRow("removed, moved and inserted")
            << "a b c d e"
            << "e c x a" << QStringList{"remove 3-3", "remove 1-1", "move 1>3", "insert 3-3", "move 0>4"};
        QTest::newRow("repeated id shown once") << "a"
                                                << "a b b" << QStringList{"insert 1-1"};
        QTest::newRow("a new head over rows that end both alike")
            << "a b c d e f"
            << "x b a d e f" << QStringList{"remove 2-2", "insert 0-0", "move 1>3"};
        // The first c of the new list is the one that counts, so the row moves to the top and the
        // later c is not shown.
        QTest::newRow("a repeat of an id in the common end") << "a b c"
                                                             << "c a b c" << QStringList{"move 2>0"};
        QTest::newRow("emptied") << "a b"
                                 << "" << QStringList{"remove 0-1"};
    }

    void apply()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, changes);
        MessageListModel model;
        const ModelTester tester(model);
        model.apply(messagesOf(before));
        const ChangeLog log(model);

        model.apply(messagesOf(after));

        QCOMPARE(log.entries, changes);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row).data(MessageListModel::MessageIdRole).toString();
        // Must be built before the next line, which strips the stars from "after" in place; later,
        // edited messages would come out with the original text.
        const QList<Message> wanted = messagesOf(after);
        QStringList expected = after.remove(u'*').split(u' ', Qt::SkipEmptyParts);
        expected.removeDuplicates();
        QCOMPARE(shown, expected);
        // Cutting by length drops the repeats only because the tables put them last: c a b c is
        // cut to c a b. A case with a repeat in the middle would need this list built differently.
        QCOMPARE(model.shownRows(), wanted.mid(0, expected.size()));
    }

    void rolesDescribeTheRow()
    {
        MessageListModel model;
        const ModelTester tester(model);
        Message reply = messagesOf(u"r"_s).constFirst();
        reply.senderType = MessageSenderType(MessageSenderType::ai);
        // Late evening in local time shows which zone the day is taken in: five hours behind UTC
        // this is already 04:30 on 2 March in UTC, so a UTC day would fail. In zones at or ahead
        // of UTC both dates agree.
        reply.createdAt = QDateTime(QDate(2026, 3, 1), QTime(23, 30), Qt::LocalTime);
        model.apply({reply});

        const QModelIndex row = model.index(0);
        QCOMPARE(row.data(MessageListModel::DayRole).toString(), u"2026-03-01"_s);
        const auto content = row.data(MessageListModel::MessageRole).value<MessageRowContent>();
        QCOMPARE(content.isOutgoing, true);
        QCOMPARE(content.id, u"r"_s);
        QCOMPARE(content.textPiece().text, u"original"_s);
        QCOMPARE(row.data(MessageListModel::KindRole).toInt(), int(Kestrio::MessageRowKind::Ai));
        QCOMPARE(model.roleNames().value(MessageListModel::MessageRole), "message");
        QCOMPARE(model.roleNames().value(MessageListModel::KindRole), "kind");
    }

    void readReceiptsChangeOnlyTheirRows()
    {
        MessageListModel model;
        const ModelTester tester(model);
        QList<Message> messages = messagesOf(u"v o"_s);
        messages[1].senderType = MessageSenderType(MessageSenderType::agent);
        model.apply(messages);
        QVERIFY(model.index(1).data(MessageListModel::MessageRole).value<MessageRowContent>().hasReceipt);
        QVERIFY(!model.index(1).data(MessageListModel::MessageRole).value<MessageRowContent>().isRead);
        const ChangeLog log(model);

        Quorvel::ReadReceiptStore receipts;
        // The read time goes only into a copy handed to the store. The model still holds the
        // message without it, so isRead below has to come from the receipts.
        Message read = messages[1];
        read.readAt = QDateTime(QDate(2026, 3, 1), QTime(12, 5), Qt::UTC);
        receipts.record({read});
        model.setReadReceipts(receipts);
        // Setting the same receipts again must stay silent: the log expects one change, not two.
        model.setReadReceipts(receipts);

        QCOMPARE(log.entries, QStringList{u"change 1-1"_s});
        QVERIFY(model.index(1).data(MessageListModel::MessageRole).value<MessageRowContent>().isRead);
    }
};

static const Kestrio::Testing::Registration<TstMessageListModel> registeredMessageListModel{"MessageListModel"};
#include "tst_MessageListModel.moc"
