/*
 * Feeds stream events straight into the tracker and reads the bubbles back through its list model.
 * Silence is measured on a clock the test owns: advance() moves it, and sweep() is then called by
 * hand. Leaving has two stages, first a mark on the row and then its removal, which comes from the
 * event loop or from removeLeavingRows(). Checks therefore count either all rows or only the
 * staying ones. The last test goes through MessageDisplayContext instead, to see which events
 * reach its tracker.
 */
#include "EnglishTexts.h"
#include "ModelTester.h"
#include "TestRegistry.h"

#include "AIInsight/AIStreamingTracker.h"
#include "Messages/MessageDisplayContext.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AIStreamingTracker;
using Quorvel::AIStreamEvent;
using Quorvel::RealtimeEvent;

namespace {

using Clock = AIStreamingTracker::Clock;

AIStreamEvent start(const QString &id)
{
    return {u"c1"_s, id, AIStreamEvent::Start{}};
}

AIStreamEvent delta(const QString &id, const QString &text)
{
    return {u"c1"_s, id, AIStreamEvent::Delta{text}};
}

// Carries no final text, so the row has to keep what its deltas have brought.
AIStreamEvent end(const QString &id, bool aborted = false)
{
    return {u"c1"_s, id, AIStreamEvent::End{std::nullopt, aborted}};
}

} // namespace

// The bubbles' list of one conversation: a reply's life from its first event to its message, under
// a clock the test moves, with the sweep run by hand where the screen's timer would run it.
class TstAIStreamingTracker : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    // Starts well past the clock's zero, and advance() is used only to go forward, so no event
    // here has the time of a default-made time point.
    Clock::time_point m_now = Clock::time_point() + std::chrono::hours(5);
    std::unique_ptr<AIStreamingTracker> m_tracker;
    // Holds on to the tracker, so it is declared after it and destroyed before it; cleanup() keeps
    // the same order.
    std::unique_ptr<Kestrio::Testing::ModelTester> m_tester;

    void advance(std::chrono::milliseconds by) { m_now += by; }
    QString textAt(int row) const
    {
        return m_tracker->data(m_tracker->index(row), AIStreamingTracker::TextRole).toString();
    }
    bool streamingAt(int row) const
    {
        return m_tracker->data(m_tracker->index(row), AIStreamingTracker::StreamingRole).toBool();
    }
    // The rows whose bubbles are not fading out.
    static int stayingRows(const AIStreamingTracker &tracker)
    {
        // A leaving row is still part of rowCount() and adds 0 here: of two rows with one fading
        // out, the result is 1. The tracker is a parameter because one test asks about the
        // context's own.
        int staying = 0;
        for (int row = 0; row < tracker.rowCount(); ++row)
            staying += tracker.data(tracker.index(row), AIStreamingTracker::LeavingRole).toBool() ? 0 : 1;
        return staying;
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        // The tracker asks this function for the time, so a change to m_now takes effect without
        // telling the tracker.
        m_tracker = std::make_unique<AIStreamingTracker>([this] { return m_now; });
        m_tester = std::make_unique<Kestrio::Testing::ModelTester>(*m_tracker);
    }

    void cleanup()
    {
        m_tester.reset();
        m_tracker.reset();
    }

    void aReplyGrowsFinishesAndGivesWayToItsMessage()
    {
        QSignalSpy changed(m_tracker.get(), &QAbstractItemModel::dataChanged);
        m_tracker->apply(start(u"m1"_s));
        QCOMPARE(m_tracker->rowCount(), 1);
        // Before the first delta the text is empty, and the accessible name says that a reply is
        // being written.
        QCOMPARE(textAt(0), QString());
        QCOMPARE(m_tracker->data(m_tracker->index(0), AIStreamingTracker::AccessibleNameRole).toString(),
                 u"AI Assistant is writing a reply"_s);
        QVERIFY(m_tracker->isSweeping());

        m_tracker->apply(delta(u"m1"_s, u"Hel"_s));
        m_tracker->apply(delta(u"m1"_s, u"Hello"_s));
        // "Hello" begins with the "Hel" already held, so it replaces it; appending would give
        // "HelHello".
        QCOMPARE(textAt(0), u"Hello"_s);
        // The start inserted a row, which is not a dataChanged, so the count of 2 comes from the
        // two deltas.
        QCOMPARE(changed.size(), 2);
        // A delta that changes nothing is not published.
        m_tracker->apply(delta(u"m1"_s, QString()));
        m_tracker->apply(delta(u"m1"_s, u"Hello"_s));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(m_tracker->data(m_tracker->index(0), AIStreamingTracker::AccessibleNameRole).toString(),
                 u"AI Assistant: Hello"_s);

        m_tracker->apply(end(u"m1"_s));
        QVERIFY(!streamingAt(0));
        QCOMPARE(textAt(0), u"Hello"_s);

        // The row stays while its bubble fades out, then goes; a late delta brings nothing back.
        m_tracker->remove(u"m1"_s);
        QCOMPARE(m_tracker->rowCount(), 1);
        QVERIFY(m_tracker->isLeaving(0));
        m_tracker->apply(delta(u"m1"_s, u"late"_s));
        QCOMPARE(stayingRows(*m_tracker), 0);
        // The removal after the fade needs the event loop and does not follow m_now, so it is
        // waited for and not advanced to.
        QTRY_COMPARE(m_tracker->rowCount(), 0);
        // The ended reply's id still counts after its row has gone; otherwise this delta would
        // open a new bubble.
        m_tracker->apply(delta(u"m1"_s, u"later"_s));
        QCOMPARE(m_tracker->rowCount(), 0);
        // The sweep is what notices that nothing is left to watch and stops the sweeping.
        m_tracker->sweep();
        QVERIFY(!m_tracker->isSweeping());
    }

    void anAbortedReplyGoes()
    {
        m_tracker->apply(delta(u"m1"_s, u"Hi"_s));
        m_tracker->apply(delta(u"m2"_s, u"Yo"_s));
        // An aborted end marks the row as leaving at once, without waiting for a message, and the
        // other reply is untouched.
        m_tracker->apply(end(u"m1"_s, true));
        QCOMPARE(stayingRows(*m_tracker), 1);
        // Takes out the marked rows without the fade, so "Yo" moves from row 1 to row 0.
        m_tracker->removeLeavingRows();
        QCOMPARE(m_tracker->rowCount(), 1);
        QCOMPARE(textAt(0), u"Yo"_s);
    }

    void silentRepliesAreSweptAway_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::addColumn<int>("keptMs");
        QTest::addColumn<int>("goneMs");
        // Each row gives a moment just before the limit and the limit itself: 60 seconds of
        // silence while streaming, 8 seconds once finished.
        QTest::newRow("streaming") << false << 59900 << 60000;
        QTest::newRow("finished") << true << 7900 << 8000;
    }
    void silentRepliesAreSweptAway()
    {
        QFETCH(bool, ended);
        QFETCH(int, keptMs);
        QFETCH(int, goneMs);
        m_tracker->apply(delta(u"m1"_s, u"Hi"_s));
        if (ended)
            m_tracker->apply(end(u"m1"_s));
        // No time passes between the delta and the end, so the silence counts from the same moment
        // in both rows.
        advance(std::chrono::milliseconds(keptMs));
        m_tracker->sweep();
        QCOMPARE(m_tracker->rowCount(), 1);
        QVERIFY(m_tracker->isSweeping());
        // Adds the remaining 100 ms and lands exactly on the limit, so a reply goes when the limit
        // is reached and not only once it is passed.
        advance(std::chrono::milliseconds(goneMs - keptMs));
        m_tracker->sweep();
        QCOMPARE(stayingRows(*m_tracker), 0);
        // The sweep stops with the last reply, and the next event starts it again.
        QVERIFY(!m_tracker->isSweeping());
        m_tracker->apply(start(u"m2"_s));
        QVERIFY(m_tracker->isSweeping());
    }

    void eachEventPutsOffTheSweep()
    {
        m_tracker->apply(delta(u"m1"_s, u"a"_s));
        advance(std::chrono::seconds(50));
        m_tracker->apply(delta(u"m1"_s, u"b"_s));
        advance(std::chrono::seconds(50));
        // By now 100 seconds have passed since the first delta but 50 since the second, which is
        // under the 60 allowed. The text is "ab" because "b" does not begin with the "a" already
        // held and is therefore appended.
        m_tracker->sweep();
        QCOMPARE(textAt(0), u"ab"_s);
    }

    void repliesAreListedInTheOrderTheyStarted()
    {
        m_tracker->apply(start(u"b"_s));
        advance(std::chrono::seconds(1));
        m_tracker->apply(start(u"a"_s));
        // A later delta for the first reply must not move its row: the order goes by the start,
        // not by the last event or the id.
        m_tracker->apply(delta(u"b"_s, u"x"_s));
        QCOMPARE(m_tracker->data(m_tracker->index(0), AIStreamingTracker::MessageIdRole).toString(), u"b"_s);
        QCOMPARE(m_tracker->data(m_tracker->index(1), AIStreamingTracker::MessageIdRole).toString(), u"a"_s);
        // One that starts while another fades out comes after the replies that started before it.
        m_tracker->remove(u"b"_s);
        advance(std::chrono::seconds(1));
        m_tracker->apply(start(u"c"_s));
        // The leaving "b" still takes up a row, so the list is b, a, c until the marked rows are
        // removed.
        QCOMPARE(m_tracker->rowCount(), 3);
        QCOMPARE(m_tracker->data(m_tracker->index(2), AIStreamingTracker::MessageIdRole).toString(), u"c"_s);
        m_tracker->removeLeavingRows();
        QCOMPARE(m_tracker->data(m_tracker->index(0), AIStreamingTracker::MessageIdRole).toString(), u"a"_s);
        QCOMPARE(m_tracker->data(m_tracker->index(1), AIStreamingTracker::MessageIdRole).toString(), u"c"_s);
    }

    // The screen's context feeds its tracker only this conversation's stream and new-message events.
    void theDisplayContextRoutesItsConversationsEvents()
    {
        Kestrio::MessageDisplayContext context;
        context.setConversationId(u"c1"_s);
        AIStreamingTracker &tracker = *context.aiStreaming();
        context.handleRealtimeEvent({RealtimeEvent::AIStream{delta(u"m1"_s, u"Hi"_s)}});
        // The same kind of event for conversation c2 must add no row, so the count stays at 1.
        context.handleRealtimeEvent({RealtimeEvent::AIStream{{u"c2"_s, u"m2"_s, AIStreamEvent::Delta{u"Yo"_s}}}});
        QCOMPARE(tracker.rowCount(), 1);
        Quorvel::RealtimeMessage other;
        // Uses the bubble's own message id in another conversation, so a match on the id alone
        // would wrongly remove the bubble.
        other.id = u"m1"_s;
        other.conversationId = u"c2"_s;
        context.handleRealtimeEvent({RealtimeEvent::MessageNew{other}});
        QCOMPARE(tracker.rowCount(), 1);
        Quorvel::RealtimeMessage arrived = other;
        arrived.conversationId = u"c1"_s;
        context.handleRealtimeEvent({RealtimeEvent::MessageNew{arrived}});
        // Counts staying rows because the bubble may still be fading, with its row in the list.
        QCOMPARE(stayingRows(tracker), 0);
        context.handleRealtimeEvent({RealtimeEvent::AIStream{delta(u"m1"_s, u"late"_s)}});
        QCOMPARE(stayingRows(tracker), 0);
    }
};

static const Kestrio::Testing::Registration<TstAIStreamingTracker> registeredAIStreamingTracker{"AIStreamingTracker"};
#include "tst_AIStreamingTracker.moc"
