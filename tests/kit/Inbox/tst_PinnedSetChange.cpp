/*
 * Checks the choice between merging a refreshed first page and reloading the whole list. The
 * object remembers the pinned ids of the last full load and the local revision that load belonged
 * to. A merge needs an earlier full load, the same set of ids and no local change since; all other
 * cases reload.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Inbox/PinnedSetChange.h"

#include <QTest>

#include <optional>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Decision = PinnedSetChange::Decision;
using Ids = std::optional<QList<QString>>;

Q_DECLARE_METATYPE(PinnedSetChange::Decision)

// Whether a refreshed first page may be merged in place or must replace the list.
class TstPinnedSetChange : public QObject {
    Q_OBJECT

private slots:
    void decidesAgainstTheLastFullLoad_data()
    {
        QTest::addColumn<bool>("fullLoad");
        QTest::addColumn<Ids>("recorded");
        QTest::addColumn<bool>("localChangeSince");
        QTest::addColumn<Ids>("fresh");
        QTest::addColumn<Decision>("expected");

        // Ids is an optional list, so "no ids given" and "an empty list" are separate values in
        // the rows below.
        const Ids ab = QList<QString>{u"a"_s, u"b"_s};
        QTest::newRow("no full load yet") << false << Ids() << false << Ids() << Decision::reload;
        QTest::newRow("no full load yet, some ids") << false << Ids() << false << ab << Decision::reload;
        QTest::newRow("same set") << true << ab << false << ab << Decision::merge;
        // Order and repeats do not count: b, a, b is the same set as a, b.
        QTest::newRow("same set, other order, a repeat")
            << true << ab << false << Ids(QList<QString>{u"b"_s, u"a"_s, u"b"_s}) << Decision::merge;
        QTest::newRow("one of them only") << true << ab << false << Ids(QList<QString>{u"a"_s}) << Decision::reload;
        QTest::newRow("ids gone") << true << ab << false << Ids() << Decision::reload;
        QTest::newRow("none then none") << true << Ids() << false << Ids() << Decision::merge;
        // A missing list and an empty one are not equal here, so this reloads while the row above
        // merges.
        QTest::newRow("none then an empty list") << true << Ids() << false << Ids(QList<QString>()) << Decision::reload;
        QTest::newRow("same set after a local change") << true << ab << true << ab << Decision::reload;
    }
    void decidesAgainstTheLastFullLoad()
    {
        QFETCH(bool, fullLoad);
        QFETCH(Ids, recorded);
        QFETCH(bool, localChangeSince);
        QFETCH(Ids, fresh);
        QFETCH(Decision, expected);

        PinnedSetChange change;
        // Recorded at the revision of this moment, so the load is current until the local change
        // below. The other order would cover the change and hide it.
        if (fullLoad)
            change.recordFullLoad(recorded, change.localRevision);
        if (localChangeSince)
            change.noteLocalChange();
        QCOMPARE(change.decision(fresh), expected);
    }

    void aLocalChangeForcesReloadsUntilAFullLoadAtItsRevision()
    {
        const Ids ab = QList<QString>{u"a"_s, u"b"_s};
        PinnedSetChange change;
        change.recordFullLoad(ab, 0);
        // Kept from before the change to play the part of a request that was already under way
        // when the change was made.
        const qint64 before = change.localRevision;
        change.noteLocalChange();
        QVERIFY(!change.isCurrent(before));
        QVERIFY(change.hasLocalChangesSinceFullLoad());

        // A full load whose request started before the change still leaves it unseen.
        change.recordFullLoad(ab, before);
        // The ids are identical and the load is the newest, but it carries the old revision, so it
        // cannot prove that it includes the local change.
        QCOMPARE(change.decision(ab), Decision::reload);

        // Only a load recorded at the present revision settles the change and allows merging
        // again.
        change.recordFullLoad(ab, change.localRevision);
        QVERIFY(change.isCurrent(change.localRevision));
        QVERIFY(!change.hasLocalChangesSinceFullLoad());
        QCOMPARE(change.decision(ab), Decision::merge);
    }
};

static const Kestrio::Testing::Registration<TstPinnedSetChange> registeredPinnedSetChange{"PinnedSetChange"};
#include "tst_PinnedSetChange.moc"
