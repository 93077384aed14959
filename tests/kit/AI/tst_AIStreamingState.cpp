/*
 * Checks the state that gathers an AI reply's text while it streams: start, delta and end events
 * go through apply, which tells whether anything visible changed. Ids that were ended, removed or
 * pruned become tombstones, so late events cannot bring a stream back. Times are passed in by the
 * tests, which makes ages exact without waiting.
 */
#include "TestRegistry.h"

#include "QuorvelKit/AI/AIStreamingState.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

using Stream = AIStreamingState::Stream;
using Clock = AIStreamingState::Clock;
using Milliseconds = std::chrono::milliseconds;

// An hour past the clock's epoch, so a time a few seconds before it, as in the pruning test, is
// still positive.
const Clock::time_point t0 = Clock::time_point() + std::chrono::hours(1);

AIStreamEvent start(const QString &id, const QString &conversation = u"c1"_s)
{
    return {conversation, id, AIStreamEvent::Start{}};
}

AIStreamEvent delta(const QString &id, const QString &text)
{
    return {u"c1"_s, id, AIStreamEvent::Delta{text}};
}

// No content and empty content are different arguments here, though endEvents expects the same
// result from both.
AIStreamEvent end(const QString &id, std::optional<QString> content = std::nullopt, bool aborted = false)
{
    return {u"c1"_s, id, AIStreamEvent::End{std::move(content), aborted}};
}

QString textOf(const AIStreamingState &state, const QString &id)
{
    return state.stream(id) ? state.stream(id)->text : u"<none>"_s;
}

} // namespace

class TstAIStreamingState : public QObject {
    Q_OBJECT

private slots:
    void mergesDeltas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delta");
        QTest::addColumn<QString>("merged");
        QTest::newRow("appended") << u"Hel"_s << u"lo"_s << u"Hello"_s;
        QTest::newRow("empty delta") << u"Hel"_s << QString() << u"Hel"_s;
        QTest::newRow("first text") << QString() << u"Hi"_s << u"Hi"_s;
        QTest::newRow("equal") << u"Hello"_s << u"Hello"_s << u"Hello"_s;
        // A delta that begins with the text so far replaces it, as it repeats the whole: "Hel" and
        // "Hello" give "Hello", not "HelHello".
        QTest::newRow("whole text so far") << u"Hel"_s << u"Hello"_s << u"Hello"_s;
        QTest::newRow("other text") << u"xyz"_s << u"abc"_s << u"xyzabc"_s;
        // Only a delta at least as long as the text can repeat it; "ab" after "abc" is taken as
        // new text.
        QTest::newRow("shorter repeat is appended") << u"abc"_s << u"ab"_s << u"abcab"_s;
    }
    void mergesDeltas()
    {
        QFETCH(QString, text);
        QFETCH(QString, delta);
        QFETCH(QString, merged);
        QCOMPARE(AIStreamingState::mergeDelta(text, delta), merged);
    }

    void aStreamGrowsAndFinishes()
    {
        AIStreamingState state(200);
        QVERIFY(state.apply(start(u"m1"_s), t0));
        QVERIFY(state.apply(delta(u"m1"_s, u"Hel"_s), t0 + Milliseconds(10)));
        QVERIFY(state.apply(delta(u"m1"_s, u"lo"_s), t0 + Milliseconds(20)));
        // The start sets both times to t0; each delta then moves only the second, here to 20 ms.
        QCOMPARE(*state.stream(u"m1"_s),
                 (Stream{u"m1"_s, u"c1"_s, u"Hello"_s, Stream::Phase::streaming, t0, t0 + Milliseconds(20)}));
        // A start for a stream already there and a repeat of the whole text change nothing seen.
        QVERIFY(!state.apply(start(u"m1"_s), t0 + Milliseconds(30)));
        QVERIFY(!state.apply(delta(u"m1"_s, u"Hello"_s), t0 + Milliseconds(40)));
        // Nothing visible changed, yet the time of the last update moved from 20 to 40 ms, which
        // keeps a stream that is still being sent to from going stale.
        QCOMPARE(state.stream(u"m1"_s)->updatedAt, t0 + Milliseconds(40));

        // The end's content replaces the gathered text instead of being merged: "Hello" becomes
        // "Final".
        QVERIFY(state.apply(end(u"m1"_s, u"Final"_s), t0 + Milliseconds(50)));
        QCOMPARE(textOf(state, u"m1"_s), u"Final"_s);
        QCOMPARE(state.stream(u"m1"_s)->phase, Stream::Phase::finished);
        // A finished stream stays readable but takes no more events, even though it has not been
        // removed.
        QVERIFY(!state.apply(delta(u"m1"_s, u"more"_s), t0 + Milliseconds(60)));
        QVERIFY(!state.apply(start(u"m1"_s), t0 + Milliseconds(60)));
        QCOMPARE(textOf(state, u"m1"_s), u"Final"_s);
    }

    void endEvents_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<std::optional<QString>>("content");
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("text");
        QTest::newRow("no content keeps the text") << true << std::optional<QString>() << false << true << u"Hi"_s;
        QTest::newRow("empty content keeps the text") << true << std::optional(QString()) << false << true << u"Hi"_s;
        QTest::newRow("aborted removes") << true << std::optional(u"x"_s) << true << true << u"<none>"_s;
        // Returns false since nothing was there to change, but the id is still marked as done, as
        // the checks in endEvents show for each row.
        QTest::newRow("aborted, never seen") << false << std::optional<QString>() << true << false << u"<none>"_s;
        QTest::newRow("ended, never seen") << false << std::optional(u"x"_s) << false << false << u"<none>"_s;
    }
    void endEvents()
    {
        QFETCH(bool, started);
        QFETCH(std::optional<QString>, content);
        QFETCH(bool, aborted);
        QFETCH(bool, changed);
        QFETCH(QString, text);
        AIStreamingState state(200);
        if (started)
            QVERIFY(state.apply(delta(u"m1"_s, u"Hi"_s), t0));
        // A single delta stands in for the whole stream, as it creates one without a start.
        QCOMPARE(state.apply(end(u"m1"_s, content, aborted), t0), changed);
        QCOMPARE(textOf(state, u"m1"_s), text);
        // Whatever the end did, the id is done: nothing brings it back.
        QVERIFY(!state.apply(start(u"m1"_s), t0));
        QVERIFY(!state.apply(delta(u"m1"_s, u"late"_s), t0));
        QCOMPARE(state.tombstones(), QList<QString>{u"m1"_s});
    }

    void aDeltaWithoutStartCreatesTheStream()
    {
        AIStreamingState state(200);
        // Creating the stream counts as a change even when the delta brings no text.
        QVERIFY(state.apply(delta(u"m1"_s, QString()), t0));
        QCOMPARE(textOf(state, u"m1"_s), QString());
    }

    void removeTombstonesEvenWithoutAStream()
    {
        AIStreamingState state(200);
        // The result tells whether a stream was removed, not whether the id was marked; the start
        // after it is refused all the same.
        QVERIFY(!state.remove(u"m1"_s));
        QVERIFY(!state.apply(start(u"m1"_s), t0));
        QVERIFY(state.apply(start(u"m2"_s), t0));
        QVERIFY(state.remove(u"m2"_s));
        QVERIFY(state.isEmpty());
    }

    void tombstonesAreBoundedFirstInFirstOut()
    {
        AIStreamingState state(2);
        // With room for two, "c" pushes out "a". The second "b" neither adds an entry nor moves
        // the first, so the order stays "b", "c".
        for (const QString &id : {u"a"_s, u"b"_s, u"c"_s, u"b"_s})
            state.remove(id);
        QCOMPARE(state.tombstones(), (QList<QString>{u"b"_s, u"c"_s}));
        // Once its tombstone has been pushed out, an id counts as new again.
        QVERIFY(state.apply(start(u"a"_s), t0));
        QCOMPARE(AIStreamingState(0).tombstoneLimit(), 1);
        QCOMPARE(AIStreamingState(-3).tombstoneLimit(), 1);
    }

    void prunesStaleStreams_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("ageMs");
        QTest::addColumn<bool>("pruned");
        // The limits are 60 s for a running stream and 8 s for a finished one, and an age equal to
        // the limit is already stale.
        QTest::newRow("streaming 59.9 s") << false << 59900 << false;
        QTest::newRow("streaming 60 s") << false << 60000 << true;
        QTest::newRow("finished 7.9 s") << true << 7900 << false;
        QTest::newRow("finished 8 s") << true << 8000 << true;
        // An update later than the time given to prune has a negative age and keeps the stream.
        QTest::newRow("updated after now") << false << -5000 << false;
    }
    void prunesStaleStreams()
    {
        QFETCH(bool, finished);
        QFETCH(int, ageMs);
        QFETCH(bool, pruned);
        AIStreamingState state(200);
        state.apply(delta(u"m1"_s, u"Hi"_s), t0);
        if (finished)
            state.apply(end(u"m1"_s), t0);
        QCOMPARE(state.prune(t0 + Milliseconds(ageMs)), pruned);
        QCOMPARE(state.isEmpty(), pruned);
        // Pruning leaves a tombstone too, so a late start does not reopen the stream.
        if (pruned)
            QVERIFY(!state.apply(start(u"m1"_s), t0 + Milliseconds(ageMs)));
    }

    void listsAConversationsStreamsInStartOrder()
    {
        AIStreamingState state(200);
        // "m2" and "m1" start at the same moment, so their ids decide and "m1" comes first; "m0"
        // started 1 ms later and comes last despite its id. "other" belongs to "c2" and is left
        // out.
        state.apply(start(u"m2"_s), t0);
        state.apply(start(u"m1"_s), t0);
        state.apply(start(u"m0"_s), t0 + Milliseconds(1));
        state.apply(start(u"other"_s, u"c2"_s), t0);
        QList<QString> ids;
        for (const Stream &stream : state.streamsInConversation(u"c1"_s))
            ids.append(stream.messageId);
        QCOMPARE(ids, (QList<QString>{u"m1"_s, u"m2"_s, u"m0"_s}));
        state.reset();
        QVERIFY(state.isEmpty());
        QVERIFY(state.tombstones().isEmpty());
        QVERIFY(state.apply(start(u"m1"_s), t0));
    }
};

// Constructed at program start, before main; the moc output is included last because it needs the
// full class.
static const Kestrio::Testing::Registration<TstAIStreamingState> registeredAIStreamingState{"AIStreamingState"};
#include "tst_AIStreamingState.moc"
