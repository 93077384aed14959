#include "Inbox/InboxLiveRefresh.h"
#include "TestRegistry.h"

#include <QTest>

using Kestrio::InboxLiveRefresh;

namespace {

// How long a wait for the event loop may take on a slow, busy machine (sanitizers, two cores).
constexpr int refreshPatience = 5000; // ms

// Apart from every wait between retries, so the recording tells the two kinds apart.
constexpr std::chrono::milliseconds refreshWindow{7};

QCoro::Task<bool> answer(bool refreshed)
{
    co_return refreshed;
}

QCoro::Task<> noWait()
{
    co_return;
}

} // namespace

// How the live refresh of the inbox retries while the server keeps failing: the waits between the
// retries, which a successful refresh starts over.
class TstInboxLiveRefresh : public QObject {
    Q_OBJECT

private slots:
    void failedRefreshesBackOff_data()
    {
        // One refresh per entry; each run of them ends with one that succeeds, and a new mark then
        // starts the next run.
        QTest::addColumn<QList<bool>>("refreshes");
        QTest::addColumn<QList<int>>("retryWaits"); // seconds
        QTest::newRow("failing on reaches the cap and stays there")
            << QList<bool>{false, false, false, false, false, false, false, false, false, true}
            << QList<int>{1, 2, 4, 8, 16, 30, 30, 30};
        QTest::newRow("a success starts over: the next failure retries at once")
            << QList<bool>{false, false, false, true, false, false, true} << QList<int>{1, 2, 1};
        QTest::newRow("single failures never wait")
            << QList<bool>{false, true, false, true, false, true} << QList<int>{};
    }

    void failedRefreshesBackOff()
    {
        QFETCH(QList<bool>, refreshes);
        QFETCH(QList<int>, retryWaits);
        qsizetype calls = 0;
        QList<int> waits;
        Quorvel::CoalescingRefreshScheduler::Sleep recording = [&waits](std::chrono::milliseconds duration,
                                                                        const std::stop_token &) {
            if (duration != refreshWindow)
                waits.append(static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(duration).count()));
            return noWait();
        };
        InboxLiveRefresh live(
            [&](const QSet<QString> &) { return answer(calls < refreshes.size() ? refreshes.at(calls++) : true); },
            refreshWindow, recording);

        int run = 0;
        for (qsizetype end = 0; end < refreshes.size(); ++end) {
            if (!refreshes.at(end))
                continue;
            live.handle({QString::number(run++)});
            QVERIFY(QTest::qWaitFor([&] { return calls == end + 1; }, refreshPatience));
        }
        QTest::qWait(50);
        QCOMPARE(calls, refreshes.size());
        QCOMPARE(waits, retryWaits);
    }
};

static const Kestrio::Testing::Registration<TstInboxLiveRefresh> registeredInboxLiveRefresh{"InboxLiveRefresh"};
#include "tst_InboxLiveRefresh.moc"
