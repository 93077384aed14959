/*
 * Takes more turns than MediaReadingTurns allows at once and checks who holds one and who waits. A
 * turn is held as long as its object lives, so removing it from the list hands it back and lets a
 * waiting coroutine go on.
 */
#include "TestRegistry.h"

#include "Media/MediaReadingTurns.h"

#include <QTest>

#include <list>
#include <optional>

using Kestrio::MediaReadingTurns;

namespace {

// Both references are used after the wait, so the turns and the list must outlive the coroutine.
QCoro::Task<> holdTurn(MediaReadingTurns &turns, std::list<MediaReadingTurns::Turn> &held)
{
    held.push_back(co_await turns.take());
}

} // namespace

// Media readings take turns: a few run at once, the rest wait and start as turns come back.
class TstMediaReadingTurns : public QObject {
    Q_OBJECT

private slots:
    void readingsBeyondTheLimitWaitForATurn()
    {
        MediaReadingTurns turns;
        std::list<MediaReadingTurns::Turn> held;
        // Dropping the task does not cancel its coroutine, which goes on waiting for a turn.
        for (int asked = 0; asked < MediaReadingTurns::concurrent + 2; ++asked)
            [[maybe_unused]] const QCoro::Task<> waiting = holdTurn(turns, held);
        QCOMPARE(int(held.size()), MediaReadingTurns::concurrent);
        QCOMPARE(turns.held(), MediaReadingTurns::concurrent);
        QCOMPARE(turns.waiting(), 2);

        // One comes back: exactly one waiter takes it.
        held.pop_front();
        QTRY_COMPARE(int(held.size()), MediaReadingTurns::concurrent);
        QCOMPARE(turns.held(), MediaReadingTurns::concurrent);
        held.pop_front();
        QTRY_COMPARE(int(held.size()), MediaReadingTurns::concurrent);
        QCOMPARE(turns.held(), MediaReadingTurns::concurrent);
        // Leaves time for a surplus waiter to appear before counting again.
        QTest::qWait(20);
        QCOMPARE(int(held.size()), MediaReadingTurns::concurrent);

        // Nobody waits any more: returned turns stay free.
        QCOMPARE(turns.waiting(), 0);
        held.clear();
        QCOMPARE(turns.held(), 0);
        std::optional<MediaReadingTurns::Turn> again;
        // The lambda captures nothing and takes references as parameters, because captures would
        // vanish with the temporary lambda if the coroutine were suspended.
        [[maybe_unused]] const QCoro::Task<> taken
            = [](MediaReadingTurns &turns, std::optional<MediaReadingTurns::Turn> &again) -> QCoro::Task<> {
            again.emplace(co_await turns.take());
        }(turns, again);
        QVERIFY(again);
        QCOMPARE(turns.held(), 1);
    }
};

static const Kestrio::Testing::Registration<TstMediaReadingTurns> registeredMediaReadingTurns{"MediaReadingTurns"};
#include "tst_MediaReadingTurns.moc"
