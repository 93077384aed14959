/*
 * Takes a RefreshThrottle with a two-second interval through one sequence of made-up times,
 * without waiting. The first request runs at once, one inside the interval is deferred for the
 * rest of it, and further ones fold into the one already scheduled. markRan() or clearScheduled()
 * ends that state.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Realtime/RefreshThrottle.h"

#include <QTest>

using namespace Quorvel;
using namespace std::chrono_literals;

namespace {

using Throttle = RefreshThrottle;
const Throttle::Clock::time_point start{100s};

// The delay is a floating-point number of seconds, hence the tolerance.
bool isAfter(const Throttle::Decision &decision, Throttle::Seconds delay)
{
    const auto *after = std::get_if<Throttle::After>(&decision);
    return after && std::abs((after->delay - delay).count()) < 1e-9;
}

} // namespace

class TstRefreshThrottle : public QObject {
    Q_OBJECT

private slots:
    void runsAtOnceThenDefersThenFolds()
    {
        Throttle throttle(2s);
        QVERIFY(std::holds_alternative<Throttle::Now>(throttle.decide(start)));
        QCOMPARE(throttle.lastRunAt(), start);

        QVERIFY(isAfter(throttle.decide(start + 500ms), 1.5s));
        QVERIFY(throttle.isScheduled());
        // Even 60 s later the answer is Coalesced, because a run is still scheduled.
        for (const Throttle::Seconds later : {Throttle::Seconds(0.6), Throttle::Seconds(5), Throttle::Seconds(60)})
            QVERIFY(std::holds_alternative<Throttle::Coalesced>(
                throttle.decide(start + std::chrono::duration_cast<Throttle::Clock::duration>(later))));

        throttle.markRan(start + 2s);
        QVERIFY(!throttle.isScheduled());
        // Last run at 2 s plus the 2 s interval, less 3 s, leaves 1 s.
        QVERIFY(isAfter(throttle.decide(start + 3s), 1s));
        throttle.clearScheduled();
        QCOMPARE(throttle.lastRunAt(), start + 2s);
        QVERIFY(std::holds_alternative<Throttle::Now>(throttle.decide(start + 4s))); // exactly the interval
    }
};

static const Kestrio::Testing::Registration<TstRefreshThrottle> registeredRefreshThrottle{"RefreshThrottle"};
#include "tst_RefreshThrottle.moc"
