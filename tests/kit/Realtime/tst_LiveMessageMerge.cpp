/*
 * Checks how messages that arrive live are laid over a list loaded from the server. The merge
 * object remembers appended messages and deleted ids, and the tests pass it the loaded list on
 * each call. Applying it gives the list to show, and reconciling after a reload drops the appended
 * messages the new list already holds.
 */
#include "MessageIds.h"
#include "TestRegistry.h"

#include "QuorvelKit/Realtime/LiveMessageMerge.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

Message liveMessage(const QString &id, const QString &content = {})
{
    Message result;
    result.id = id;
    result.content = content;
    return result;
}

} // namespace

class TstLiveMessageMerge : public QObject {
    Q_OBJECT

private slots:
    void addsEachLiveMessageOnceAfterTheLoadedOnes()
    {
        const auto loaded = messagesWithIds(u"m1 m2");
        LiveMessageMerge merge;
        QCOMPARE(merge.apply(loaded), loaded);
        // Already in the loaded list, so it is refused although the merge itself has not seen it
        // before.
        QVERIFY(!merge.appendIfNew(liveMessage(u"m2"_s), loaded));
        QVERIFY(merge.appendIfNew(liveMessage(u"m4"_s), loaded));
        QVERIFY(merge.appendIfNew(liveMessage(u"m3"_s), loaded));
        QVERIFY(!merge.appendIfNew(liveMessage(u"m3"_s), loaded));
        RealtimeMessage live;
        live.id = u"m5"_s;
        live.content = u"live"_s;
        QVERIFY(merge.receive(live, loaded));
        QVERIFY(!merge.receive(live, loaded));
        // Live messages follow in order of arrival, not of id: m4 came before m3 and stays there.
        QCOMPARE(idsOf(merge.apply(loaded)), u"m1 m2 m4 m3 m5"_s);
        QCOMPARE(merge.appended().last().content, u"live"_s);
        // Counts m4, m3 and m5; the refused repeats leave no trace.
        QCOMPARE(merge.appendedCount(), 3);
    }

    void deletionsHideForGoodAndReportOnlyTheFirstVisibleOne()
    {
        const auto loaded = messagesWithIds(u"m1 m2");
        LiveMessageMerge merge;
        merge.appendIfNew(liveMessage(u"m3"_s), loaded);

        QVERIFY(merge.remove(u"m3"_s, loaded));
        QVERIFY(!merge.remove(u"m3"_s, loaded));
        QVERIFY(!merge.appendIfNew(liveMessage(u"m3"_s), loaded)); // a late echo
        QVERIFY(merge.remove(u"m1"_s, loaded));
        // Nothing visible goes away, so the result is false, yet the id is remembered. That is why
        // the reload below cannot bring ghost back.
        QVERIFY(!merge.remove(u"ghost"_s, loaded));
        QVERIFY(merge.isDeleted(u"ghost"_s));
        QCOMPARE(idsOf(merge.apply(loaded)), u"m2"_s);
        QCOMPARE(merge.appendedIds(), QSet<QString>());

        // A reload that still returns deleted messages keeps them hidden.
        const auto reloaded = messagesWithIds(u"m1 m2 ghost");
        // Reconciling forgets appended messages, not deletions: of m1, m2 and ghost, m2 alone
        // remains.
        merge.reconcile(reloaded);
        QCOMPARE(idsOf(merge.apply(reloaded)), u"m2"_s);
    }

    void aReloadTakesOverTheLiveMessagesItHolds()
    {
        LiveMessageMerge merge;
        merge.appendIfNew(liveMessage(u"m3"_s, u"live"_s), messagesWithIds(u"m1"));
        merge.appendIfNew(liveMessage(u"m4"_s), messagesWithIds(u"m1"));
        // The reload holds m3 with another content, which shows whose version wins, but not m4,
        // which has to stay appended.
        const auto reloaded = QList<Message>{liveMessage(u"m1"_s), liveMessage(u"m3"_s, u"loaded"_s)};
        merge.reconcile(reloaded);
        QCOMPARE(merge.appendedIds(), idSet(u"m4"));
        const auto shown = merge.apply(reloaded);
        QCOMPARE(idsOf(shown), u"m1 m3 m4"_s);
        QCOMPARE(shown.at(1).content, u"loaded"_s);
    }

    void mergingKeepsTheBaseAsItIsWhenNothingIsToMerge()
    {
        const auto doubled = messagesWithIds(u"m1 m1 m2");
        // Duplicates in the base survive while there is nothing to add or delete. As soon as there
        // is either, the result holds each id once: m1 m1 m2 with m2 m3 added gives m1 m2 m3, and
        // with m2 deleted it gives m1.
        QCOMPARE(idsOf(LiveMessageMerge::merged(doubled, {}, {})), u"m1 m1 m2"_s);
        QCOMPARE(idsOf(LiveMessageMerge::merged(doubled, messagesWithIds(u"m2 m3"), {})), u"m1 m2 m3"_s);
        QCOMPARE(idsOf(LiveMessageMerge::merged(doubled, {}, idSet(u"m2"))), u"m1"_s);
    }
};

static const Kestrio::Testing::Registration<TstLiveMessageMerge> registeredLiveMessageMerge{"LiveMessageMerge"};
#include "tst_LiveMessageMerge.moc"
