#include "InboxRows.h"
#include "TestRegistry.h"

#include "QuorvelKit/Inbox/InboxLiveMerge.h"

#include <QTest>

#include <algorithm>

using namespace Quorvel;
using namespace InboxTest;
using namespace Qt::Literals::StringLiterals;

// A fresh first page laid over the rows the agent has loaded.
class TstInboxLiveMerge : public QObject {
    Q_OBJECT

private slots:
    void laysTheFreshPageOverTheHead_data()
    {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("fresh");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("nothing loaded") << QStringList() << QStringList{u"a"_s, u"b"_s} << 30
                                        << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("exactly one page loaded, shorter fresh page")
            << numbered(0, 30) << QStringList{u"a"_s} << 30 << QStringList{u"a"_s};
        QTest::newRow("empty fresh page keeps the tail") << numbered(0, 33) << QStringList() << 30 << numbered(30, 3);
        QTest::newRow("a head row the fresh page dropped is gone")
            << QStringList{u"c0"_s, u"c1"_s, u"c2"_s} << QStringList{u"c1"_s} << 2 << QStringList{u"c1"_s, u"c2"_s};

        // Row 35 moved to the top with 29 newcomers: shown once, at its new place; the whole old head,
        // pushed down, and the rest of the tail follow.
        QStringList fresh = numbered(100, 29);
        fresh.insert(3, u"c35"_s);
        QStringList tail = numbered(30, 10);
        tail.removeAll(u"c35"_s);
        QTest::newRow("a tail row that moved up") << numbered(0, 40) << fresh << 30 << fresh + numbered(0, 30) + tail;

        QTest::newRow("pinned rows widen the page")
            << QStringList{u"p"_s, u"c0"_s, u"c1"_s, u"c2"_s} << QStringList{u"p"_s, u"c1"_s} << 3
            << QStringList{u"p"_s, u"c1"_s, u"c2"_s};

        // A new conversation came in on top of a full page: the last head row moved below the fresh
        // page, ahead of the rows loaded after it.
        QTest::newRow("a head row pushed down by a newcomer")
            << QStringList{u"c0"_s, u"c1"_s, u"c2"_s, u"c3"_s} << QStringList{u"n"_s, u"c0"_s} << 2
            << QStringList{u"n"_s, u"c0"_s, u"c1"_s, u"c2"_s, u"c3"_s};
        // A tail row that moved up pushed the last head row down to where it was.
        QTest::newRow("rows trading places across the page's edge")
            << QStringList{u"c0"_s, u"c1"_s, u"c2"_s, u"c3"_s} << QStringList{u"c2"_s, u"c0"_s} << 2
            << QStringList{u"c2"_s, u"c0"_s, u"c1"_s, u"c3"_s};
    }
    void laysTheFreshPageOverTheHead()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, fresh);
        QFETCH(int, pageSize);
        QFETCH(QStringList, expected);

        QCOMPARE(ids(InboxLiveMerge::merge(rows(loaded), rows(fresh), pageSize)), expected);
    }

    // A refresh over thousands of loaded rows copies none of them: the rows it keeps, pushed down
    // or further on, and the fresh page's are the very rows it was given, and equal ones stay
    // equal, so that the list sees only the head as changed.
    void keepsTheRowsItWasGiven()
    {
        const QList<InboxRow> loaded = rows(numbered(0, 40));
        QStringList freshIds = numbered(100, 29);
        freshIds.append(u"c35"_s);
        const QList<InboxRow> fresh = rows(freshIds);

        const QList<InboxRow> merged = InboxLiveMerge::merge(loaded, fresh, 30);

        QCOMPARE(merged.size(), 69);
        for (qsizetype place = 0; place < merged.size(); ++place) {
            const QList<InboxRow> &from = place < fresh.size() ? fresh : loaded;
            const auto given = std::find_if(from.cbegin(), from.cend(),
                                            [&](const InboxRow &row) { return row->id == merged.at(place)->id; });
            QVERIFY(given != from.cend());
            QVERIFY2(merged.at(place).isSameAs(*given), qPrintable(merged.at(place)->id));
        }
        QVERIFY(!merged.at(29).isSameAs(loaded.at(35)));
        QCOMPARE(merged.at(29), loaded.at(35));
    }
};

static const Kestrio::Testing::Registration<TstInboxLiveMerge> registeredInboxLiveMerge{"InboxLiveMerge"};
#include "tst_InboxLiveMerge.moc"
