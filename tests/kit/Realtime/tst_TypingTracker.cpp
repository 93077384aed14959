/*
 * Checks how a TypingTracker keeps, per conversation, the time a visitor was last heard typing.
 * record() stores or renews that time, isTyping() and typingConversationIds() compare it with the
 * time they are given, and entries go away through expire(), stop(), clear() or reset(). All times
 * are passed in, so the tests never wait.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Realtime/TypingEventData.h"
#include "QuorvelKit/Realtime/TypingTracker.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime typingStart(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

QDateTime after(double seconds)
{
    // Cut to whole milliseconds; negative seconds give a time before the start.
    return typingStart.addMSecs(static_cast<qint64>(seconds * 1000));
}

TypingEventData visitorIn(const QString &conversationId)
{
    return {conversationId, u"v1"_s, std::nullopt, std::nullopt};
}

} // namespace

class TstTypingTracker : public QObject {
    Q_OBJECT

private slots:
    void agentsAreIgnored()
    {
        TypingTracker tracker;
        const TypingEventData agent{u"c1"_s, u"v1"_s, u"agent-1"_s, std::nullopt};
        QVERIFY(!tracker.record(agent, typingStart));
        QVERIFY(tracker.record(visitorIn(u"c1"_s), typingStart));
        // An agent's stop must not end the visitor's typing in the same conversation.
        QVERIFY(!tracker.stop(agent));
        QVERIFY(tracker.isTyping(u"c1"_s, typingStart));
    }

    void typingLastsTheTimeoutFromTheLatestEvent_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<bool>("typing");

        // Heard at 0 s and again at 2 s.
        QTest::newRow("between the events") << 1.0 << true;
        QTest::newRow("just before 6 s after the latest") << 7.999 << true;
        // The limit itself no longer counts: last heard at 2 s plus 6 s is 8 s.
        QTest::newRow("exactly 6 s after the latest") << 8.0 << false;
        QTest::newRow("long after") << 60.0 << false;
        // A time before the latest event still counts as typing, since the timeout has not gone
        // by.
        QTest::newRow("clock went back past the entry") << -3.0 << true;
    }

    void typingLastsTheTimeoutFromTheLatestEvent()
    {
        QFETCH(double, at);
        QFETCH(bool, typing);
        TypingTracker tracker;
        tracker.record(visitorIn(u"c1"_s), typingStart);
        tracker.record(visitorIn(u"c1"_s), after(2));

        QCOMPARE(tracker.isTyping(u"c1"_s, after(at)), typing);
        QCOMPARE(tracker.typingConversationIds(after(at)).contains(u"c1"_s), typing);
        // Only expire removes, and exactly what is no longer typing.
        QCOMPARE(tracker.lastHeard().size(), 1);
        QCOMPARE(tracker.expire(after(at)), typing ? QStringList() : QStringList{u"c1"_s});
        QCOMPARE(tracker.lastHeard().contains(u"c1"_s), typing);
    }

    void anEntryInTheFutureExpiresOnlyOnceTheClockPassesIt()
    {
        TypingTracker tracker;
        tracker.record(visitorIn(u"c1"_s), after(100));
        QVERIFY(tracker.expire(typingStart).isEmpty());
        QVERIFY(tracker.expire(after(105.9)).isEmpty());
        // The timeout runs from the stored time: 100 + 6 = 106.
        QCOMPARE(tracker.expire(after(106)), QStringList{u"c1"_s});
    }

    void stoppingAndClearing()
    {
        TypingTracker tracker(2.0);
        tracker.record(visitorIn(u"c1"_s), typingStart);
        tracker.record(visitorIn(u"c2"_s), typingStart);
        QVERIFY(tracker.stop(visitorIn(u"c1"_s)));
        // A second stop finds nothing to remove and returns false; clear() does the same below.
        QVERIFY(!tracker.stop(visitorIn(u"c1"_s)));
        QVERIFY(tracker.clear(u"c2"_s));
        QVERIFY(!tracker.clear(u"c2"_s));
        tracker.record(visitorIn(u"c3"_s), typingStart);
        tracker.reset();
        QCOMPARE(tracker, TypingTracker(2.0));
        // reset() empties the tracker but keeps its timeout. Equality includes the timeout, so a
        // tracker with the default 6 s differs.
        QVERIFY(tracker != TypingTracker());
    }
};

static const Kestrio::Testing::Registration<TstTypingTracker> registeredTypingTracker{"TypingTracker"};
#include "tst_TypingTracker.moc"
