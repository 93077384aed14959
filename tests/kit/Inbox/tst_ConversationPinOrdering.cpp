/*
 * Checks two separate ways of putting pinned conversations first. A list page only joins the
 * server's pinned rows to its own and sorts nothing, while the app's arrangement drops repeated
 * ids, splits the rows by a set of pinned ids and sorts both parts by date. Rows are written as
 * short strings that helpers turn into models and back into ids, so the tables show order
 * directly. The arrangement is also run on rows that arrive in two portions, which must give the
 * same order as one pass.
 */
#include "InboxRows.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Inbox/ConversationPinOrdering.h"
#include "QuorvelKit/Models/ConversationListPage.h"

#include <QSet>
#include <QTest>

#include <optional>

using namespace Quorvel;
using namespace InboxTest;
using namespace Qt::Literals::StringLiterals;

// Pinned conversations stand first: in a page as the server sent them, and in the app's own
// arrangement by the pinned ids it knows, each part newest first.
class TstConversationPinOrdering : public QObject {
    Q_OBJECT

private slots:
    // In these strings the number after @ sets the row's date, a higher one being newer, and a row
    // without it has no date. The expected lists name the ids alone.
    void aPageShowsItsPinnedRowsFirst_data()
    {
        QTest::addColumn<QStringList>("conversations");
        QTest::addColumn<std::optional<QStringList>>("pinned");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no pinned list") << QStringList{u"a"_s, u"b"_s} << std::optional<QStringList>()
                                        << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("empty pinned list")
            << QStringList{u"a"_s, u"b"_s} << std::optional(QStringList()) << QStringList{u"a"_s, u"b"_s};
        // Row c is taken out of the page part because the pinned list already shows it; a and b
        // keep their places.
        QTest::newRow("pinned row also on the page is shown once, pinned")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << std::optional(QStringList{u"c"_s})
            << QStringList{u"c"_s, u"a"_s, u"b"_s};
        QTest::newRow("pinned rows keep the server's order, dates aside")
            << QStringList{u"a@9"_s} << std::optional(QStringList{u"p@1"_s, u"q@5"_s})
            << QStringList{u"p"_s, u"q"_s, u"a"_s};
        // Only the page's rows are checked against the pinned ones. The pinned list itself is
        // passed on as it came, repeats included.
        QTest::newRow("repeats inside the pinned list stay")
            << QStringList{u"a"_s} << std::optional(QStringList{u"p"_s, u"p"_s}) << QStringList{u"p"_s, u"p"_s, u"a"_s};
        QTest::newRow("page rows keep page order")
            << QStringList{u"b@1"_s, u"a@9"_s} << std::optional(QStringList{u"p"_s})
            << QStringList{u"p"_s, u"b"_s, u"a"_s};
    }
    void aPageShowsItsPinnedRowsFirst()
    {
        QFETCH(QStringList, conversations);
        QFETCH(std::optional<QStringList>, pinned);
        QFETCH(QStringList, expected);

        ConversationListPage page;
        page.conversations = summaries(conversations);
        // With no pinned list the member stays unset, which differs from an empty list; both must
        // leave the page order as it is.
        if (pinned)
            page.pinnedConversations = summaries(*pinned);
        QCOMPARE(ids(page.orderedConversations()), expected);
    }

    void pinnedIdsAloneDoNotReorderAPage()
    {
        ConversationListPage page;
        page.conversations = summaries({u"a"_s, u"b"_s});
        page.pinnedConversations = QList<ConversationSummary>();
        // The id of b is known as pinned, but no pinned row came with it. The page goes by its
        // pinned rows alone, so b stays second.
        page.pinnedIds = QList<QString>{u"b"_s};
        QCOMPARE(ids(page.orderedConversations()), (QStringList{u"a"_s, u"b"_s}));
    }

    void arrangesRowsByThePinnedIds_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("pinnedIds");
        QTest::addColumn<QStringList>("pinned");
        QTest::addColumn<QStringList>("rest");

        // Dates 3, 2 and 1 give b, c, a.
        QTest::newRow("nothing pinned: all in the rest, newest first")
            << QStringList{u"a@1"_s, u"b@3"_s, u"c@2"_s} << QStringList() << QStringList()
            << QStringList{u"b"_s, u"c"_s, u"a"_s};
        QTest::newRow("pinned part newest first too")
            << QStringList{u"a@1"_s, u"b@3"_s, u"c@2"_s, u"d@4"_s} << QStringList{u"a"_s, u"c"_s}
            << QStringList{u"c"_s, u"a"_s} << QStringList{u"d"_s, u"b"_s};
        // The part after the slash tells two rows with the same id apart. Repeats must go before
        // sorting: a@9/second is dropped in favour of a@1/first, which then falls behind b@2.
        // Sorting first would let the newer copy win and lead the list.
        QTest::newRow("first of a repeated id wins, even when older")
            << QStringList{u"a@1/first"_s, u"b@2"_s, u"a@9/second"_s} << QStringList() << QStringList()
            << QStringList{u"b"_s, u"a/first"_s};
        QTest::newRow("a repeat among rows newest first is dropped")
            << QStringList{u"a@3/first"_s, u"b@2"_s, u"a@1/second"_s} << QStringList{u"a"_s}
            << QStringList{u"a/first"_s} << QStringList{u"b"_s};
        // Both copies are pinned, yet the later one must not slip into the rest either, so that
        // part is empty.
        QTest::newRow("a repeat of a pinned id is dropped too")
            << QStringList{u"a@1/first"_s, u"a@5/second"_s} << QStringList{u"a"_s} << QStringList{u"a/first"_s}
            << QStringList();
        // Dated rows come first as b, a. Rows x and y have no date to compare, so they follow in
        // the order they were given.
        QTest::newRow("undated rows last, in input order")
            << QStringList{u"x"_s, u"a@1"_s, u"y"_s, u"b@2"_s} << QStringList() << QStringList()
            << QStringList{u"b"_s, u"a"_s, u"x"_s, u"y"_s};
        // Needs a stable order: with equal dates nothing may be decided by id, or a would move
        // ahead of b.
        QTest::newRow("equal dates keep input order") << QStringList{u"b@1"_s, u"a@1"_s, u"c@1"_s} << QStringList()
                                                      << QStringList() << QStringList{u"b"_s, u"a"_s, u"c"_s};
        // As a fresh first page over loaded rows: only the rows ahead of the ordered rest are out of
        // order, and ties across the two keep their input order.
        QTest::newRow("rows out of order ahead of ordered ones")
            << QStringList{u"q@3"_s, u"r@8"_s, u"s@3"_s, u"t@6"_s, u"u@3"_s, u"v@2"_s} << QStringList{u"v"_s}
            << QStringList{u"v"_s} << QStringList{u"r"_s, u"t"_s, u"q"_s, u"s"_s, u"u"_s};
        QTest::newRow("pinned ids without a row change nothing")
            << QStringList{u"a@1"_s, u"b@2"_s} << QStringList{u"zz"_s} << QStringList() << QStringList{u"b"_s, u"a"_s};
    }
    void arrangesRowsByThePinnedIds()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, pinnedIds);
        QFETCH(QStringList, pinned);
        QFETCH(QStringList, rest);

        // The ids go into a set, so their order in the column has no influence on the order of the
        // pinned part.
        const auto arranged
            = ConversationPinOrdering::arrange(rows(input), QSet<QString>(pinnedIds.cbegin(), pinnedIds.cend()));
        QCOMPARE(ids(arranged.pinned()), pinned);
        QCOMPARE(ids(arranged.rest()), rest);
        QCOMPARE(ids(arranged.ordered()), pinned + rest);

        // Rows that come in pages, ranked as each arrives, arrange as the whole would.
        const QSet<QString> pinnedSet(pinnedIds.cbegin(), pinnedIds.cend());
        // Both ends are included, so the first portion and the appended one are each empty once;
        // four rows make five splits. This also covers a repeated id whose copies lie in different
        // portions, where the earlier copy must still win over a newer one.
        for (qsizetype split = 0; split <= input.size(); ++split) {
            ConversationPinOrdering::RankedRows paged(rows(input.mid(0, split)));
            paged.append(rows(input.mid(split)));
            QCOMPARE(ids(ConversationPinOrdering::arrange(paged, pinnedSet).ordered()), pinned + rest);
        }
    }
};

static const Kestrio::Testing::Registration<TstConversationPinOrdering> registeredConversationPinOrdering{
    "ConversationPinOrdering"};
#include "tst_ConversationPinOrdering.moc"
