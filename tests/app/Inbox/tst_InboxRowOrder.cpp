#include "ModelTester.h"
#include "TestRegistry.h"

#include "Inbox/InboxConversationList.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"

#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using Kestrio::InboxConversationList;
using Quorvel::ConversationSummary;
using Quorvel::InboxRow;

namespace {

// Rows written as their ids; each carries texts of its own, which must travel with it when it moves.
QList<ConversationSummary> summariesOf(const QString &ids)
{
    QList<ConversationSummary> rows;
    for (const QString &id : ids.split(u' ', Qt::SkipEmptyParts)) {
        ConversationSummary row;
        row.id = id;
        row.lastMessagePreview = u"About "_s + id;
        row.contact.name = id.toUpper();
        rows.append(row);
    }
    return rows;
}

QList<InboxRow> rowsOf(const QString &ids)
{
    return Quorvel::sharedValues(summariesOf(ids));
}

// An inbox list over stores of its own that shows these rows, its signals checked as it goes.
struct ListShowing {
    explicit ListShowing(const QList<InboxRow> &rows) { list.replaceRows(rows); }

    Kestrio::ConversationPinStore pins;
    Kestrio::ConversationTitleStore titles;
    InboxConversationList list{pins, titles};
    const Kestrio::Testing::ModelTester tester{list};
};

} // namespace

// A new order of the inbox rows, as a pin change makes it: a row that changed places is one move,
// however far it goes, and an order that is not one move reaches the list as a new list would.
class TstInboxRowOrder : public QObject {
    Q_OBJECT

private slots:
    void reorder_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Whether the new order is one of the very rows shown, as a pin change gives it, rather
        // than of other rows with the same ids.
        QTest::addColumn<bool>("sameRows");
        QTest::addColumn<QStringList>("changes");

        QTest::newRow("unchanged") << u"a b c d"_s << u"a b c d"_s << false << QStringList();
        QTest::newRow("last to first") << u"a b c d e"_s << u"e a b c d"_s << false << QStringList{u"move 4>0"_s};
        QTest::newRow("first to last") << u"a b c d e"_s << u"b c d e a"_s << false << QStringList{u"move 0>5"_s};
        QTest::newRow("inner row up") << u"a b c d e"_s << u"a d b c e"_s << false << QStringList{u"move 3>1"_s};
        QTest::newRow("inner row down") << u"a b c d e"_s << u"a c d b e"_s << false << QStringList{u"move 1>4"_s};
        QTest::newRow("neighbours swapped") << u"a b c"_s << u"b a c"_s << false << QStringList{u"move 0>2"_s};
        QTest::newRow("two rows moved") << u"a b c d e"_s << u"e d a b c"_s << false
                                        << QStringList{u"move 4>0"_s, u"move 4>1"_s};
        QTest::newRow("a row of another id")
            << u"a b c"_s << u"b a x"_s << false << QStringList{u"remove 2-2"_s, u"move 0>2"_s, u"insert 2-2"_s};
        QTest::newRow("a row fewer") << u"a b c"_s << u"c a"_s << false << QStringList{u"remove 1-1"_s, u"move 0>2"_s};
        QTest::newRow("rows after the last") << u"a b c"_s << u"a b c d e"_s << false << QStringList{u"insert 3-4"_s};
        QTest::newRow("rows after the last, the first gone")
            << u"a b c"_s << u"b c d"_s << false << QStringList{u"remove 0-0"_s, u"insert 2-2"_s};
        QTest::newRow("rows after the last, two swapped")
            << u"a b c"_s << u"b a c d"_s << false << QStringList{u"move 0>2"_s, u"insert 3-3"_s};
        QTest::newRow("same rows unchanged") << u"a b c d"_s << u"a b c d"_s << true << QStringList();
        QTest::newRow("same rows, last to first")
            << u"a b c d e"_s << u"e a b c d"_s << true << QStringList{u"move 4>0"_s};
        QTest::newRow("same rows, first to last")
            << u"a b c d e"_s << u"b c d e a"_s << true << QStringList{u"move 0>5"_s};
        QTest::newRow("same rows, inner row up")
            << u"a b c d e"_s << u"a d b c e"_s << true << QStringList{u"move 3>1"_s};
        QTest::newRow("same rows, neighbours swapped")
            << u"a b c"_s << u"b a c"_s << true << QStringList{u"move 1>0"_s};
        QTest::newRow("same rows, two rows moved")
            << u"a b c d e"_s << u"e d a b c"_s << true << QStringList{u"move 4>0"_s, u"move 4>1"_s};
        QTest::newRow("same rows, a row fewer")
            << u"a b c"_s << u"c a"_s << true << QStringList{u"remove 1-1"_s, u"move 0>2"_s};
    }
    void reorder()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, sameRows);
        QFETCH(QStringList, changes);
        const QList<InboxRow> shown = rowsOf(before);
        ListShowing showing(shown);
        InboxConversationList &list = showing.list;
        QStringList log;
        connect(&list, &QAbstractItemModel::rowsInserted, this,
                [&log](const QModelIndex &, int first, int last) { log << u"insert %1-%2"_s.arg(first).arg(last); });
        connect(&list, &QAbstractItemModel::rowsRemoved, this,
                [&log](const QModelIndex &, int first, int last) { log << u"remove %1-%2"_s.arg(first).arg(last); });
        connect(&list, &QAbstractItemModel::rowsMoved, this,
                [&log](const QModelIndex &, int from, int, const QModelIndex &, int to) {
                    log << u"move %1>%2"_s.arg(from).arg(to);
                });
        connect(&list, &QAbstractItemModel::dataChanged, this,
                [&log](const QModelIndex &top, const QModelIndex &bottom) {
                    log << u"change %1-%2"_s.arg(top.row()).arg(bottom.row());
                });

        QList<InboxRow> wanted;
        QList<qsizetype> order;
        if (sameRows) {
            // The order names places in the rows shown.
            for (const QString &id : after.split(u' ')) {
                const auto found
                    = std::find_if(shown.cbegin(), shown.cend(), [&id](const InboxRow &row) { return row->id == id; });
                order.append(found - shown.cbegin());
                wanted.append(*found);
            }
            list.replaceRows(shown, order);
        } else {
            // Other rows come in another order than wanted, and the order names their places.
            wanted = rowsOf(after);
            QList<InboxRow> given = wanted;
            std::reverse(given.begin(), given.end());
            for (qsizetype place = wanted.size() - 1; place >= 0; --place)
                order.append(place);
            list.replaceRows(given, order);
        }

        QCOMPARE(log, changes);
        QCOMPARE(list.shownRows(), wanted);
    }

    // A row whose content changed while it moved is told as changed at its new place.
    void aMovedRowThatChangedIsToldAtItsNewPlace()
    {
        ListShowing showing(rowsOf(u"a b c"_s));
        InboxConversationList &list = showing.list;
        QList<ConversationSummary> fresh = summariesOf(u"c a b"_s);
        fresh[0].unreadCount = 2;
        QList<int> changed;
        connect(&list, &QAbstractItemModel::dataChanged, this,
                [&changed](const QModelIndex &top) { changed << top.row(); });

        list.replaceRows(Quorvel::sharedValues(fresh));

        QCOMPARE(changed, QList<int>{0});
        QCOMPARE(list.data(list.index(0), InboxConversationList::UnreadCountRole).toLongLong(), 2);
    }

    // The list keeps the rows it is given, not a copy of its own: the inbox holds the same rows in
    // the server's order, and 10,000 of them twice are megabytes.
    void aNewListKeepsTheCallersRows()
    {
        ListShowing showing(rowsOf(u"a b"_s));
        InboxConversationList &list = showing.list;
        QList<ConversationSummary> summaries = summariesOf(u"a b c d"_s);
        summaries[1].unreadCount = 3;
        const QList<InboxRow> rows = Quorvel::sharedValues(summaries);

        list.replaceRows(rows);

        QCOMPARE(list.shownRows(), rows);
        QCOMPARE(list.shownRows().constData(), rows.constData());
    }
};

static const Kestrio::Testing::Registration<TstInboxRowOrder> registeredInboxRowOrder{"InboxRowOrder"};
#include "tst_InboxRowOrder.moc"
