// Benchmark of live changes in a 10,000-row inbox drawn by the inbox's own row delegate, in a window
// (offscreen), with GUI-thread CPU time measured from the change to the frame that shows it:
// - pinning the row at position 9,000 (it moves to the top) and unpinning it, as the inbox arranges
//   its rows after the pin store changed, twice; prints the time of each of the second round (the
//   target: under 2 ms), the first pin's, and the model's move signals (one per pin);
// - a burst of 1,000 presence reports about 500 visitors with rows all over the list, each told to
//   the list as the realtime store tells it; prints the time of the burst (the target: under 50 ms)
//   and the rows it changed, each row once per report about its visitor.
// Run it from a Release build with QT_QPA_PLATFORM=offscreen.

#include "FrameWaiter.h"
#include "InboxListWindow.h"

#include "QuorvelKit/Visitor/VisitorPresence.h"

#include "KestrioQmlModules.h"
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <QCoroTask>

#include <cstdio>
#include <ctime>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ConversationSummary;

namespace {

constexpr int rowCount = 10'000;
constexpr int pinnedPosition = 9'000;
constexpr int presenceReports = 1'000;

//! CPU milliseconds the calling thread has used.
double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

QCoro::Task<bool> confirmed(QString, bool pinned)
{
    co_return pinned;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    InboxListWindow::Inbox inbox;
    Kestrio::ConversationPinStore &pins = inbox.pins;
    Kestrio::InboxConversationList &list = inbox.list;
    const QList<ConversationSummary> serverRows = InboxListWindow::rows(rowCount, QDateTime::currentDateTimeUtc());
    list.appendRows(serverRows);
    // The server offers pins and none is pinned.
    pins.applyServerPins(QList<ConversationSummary>{}, QList<QString>{}, pins.requestStamp(), true);
    // As the inbox does when the pins change.
    QObject::connect(&pins, &Kestrio::ConversationPinStore::pinnedKeysChanged, &list, [&] {
        const auto arranged = pins.orderedFirstPage(serverRows);
        list.reorderRows(arranged.rows, arranged.order);
    });
    QHash<QString, Quorvel::VisitorPresence> livePresence;
    list.setLivePresence(&livePresence);

    QQuickWindow *window = inbox.show();
    if (!window)
        return 1;
    FrameWaiter frames(*window);
    frames.wait();

    int moves = 0;
    QObject::connect(&list, &QAbstractItemModel::rowsMoved, &list, [&moves] { ++moves; });
    const auto timed = [&](const std::function<void()> &change) {
        frames.expectFrame();
        const double before = threadMilliseconds();
        change();
        window->update();
        frames.wait();
        return threadMilliseconds() - before;
    };

    // Pinning and unpinning a row far down the list, twice: the first pin also pays for the first
    // use of the pin mark's glyph, which the second finds ready.
    const QString farRow = serverRows.at(pinnedPosition).id;
    double pinning = 0;
    double unpinning = 0;
    int pinMoves = 0;
    int unpinMoves = 0;
    bool pinnedOnTop = false;
    bool backInPlace = false;
    double firstPin = 0;
    for (int round = 0; round < 2; ++round) {
        pinning = timed([&] { QCoro::waitFor(pins.setPinned(true, farRow, confirmed)); });
        firstPin = round == 0 ? pinning : firstPin;
        pinMoves = std::exchange(moves, 0);
        pinnedOnTop = list.rows().constFirst().id == farRow;
        unpinning = timed([&] { QCoro::waitFor(pins.setPinned(false, farRow, confirmed)); });
        unpinMoves = std::exchange(moves, 0);
        backInPlace = list.rows().at(pinnedPosition).id == farRow;
    }

    // A burst of presence reports: visitor after visitor, each coming and going.
    int changedRows = 0;
    QObject::connect(&list, &QAbstractItemModel::dataChanged, &list,
                     [&changedRows](const QModelIndex &top, const QModelIndex &bottom) {
                         changedRows += bottom.row() - top.row() + 1;
                     });
    const double burst = timed([&] {
        for (int report = 0; report < presenceReports; ++report) {
            const int visitor = (report * 37) % (presenceReports / 2) * (rowCount / (presenceReports / 2));
            const QString contactId = serverRows.at(visitor).contact.id;
            livePresence.insert(contactId, Quorvel::VisitorPresence(report % 2 == 0, std::nullopt));
            list.livePresenceChanged(contactId);
        }
    });

    std::printf("inbox live changes over %d rows\n", rowCount);
    std::printf("  first pin, with the mark's glyph: %.2f ms\n", firstPin);
    std::printf("  pin row %d:         %.2f ms, %d move%s%s\n", pinnedPosition, pinning, pinMoves,
                pinMoves == 1 ? "" : "s", pinnedOnTop ? "" : " (NOT ON TOP)");
    std::printf("  unpin it:               %.2f ms, %d move%s%s\n", unpinning, unpinMoves, unpinMoves == 1 ? "" : "s",
                backInPlace ? "" : " (NOT BACK IN PLACE)");
    std::printf("  %d presence reports: %.2f ms, %d rows changed\n", presenceReports, burst, changedRows);
    return 0;
}
