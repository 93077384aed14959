// Benchmark of live changes in a 10,000-row inbox drawn by the inbox's own row delegate, in a window
// (offscreen), with GUI-thread CPU time measured from the change to the frame that shows it:
// - pinning a row at position 9,000 or just after it (it moves to the top) and unpinning it, as the
//   inbox arranges its rows after the pin store changed, a row of its own each round; prints the
//   first pin's time apart (it also draws the pin mark's glyph and makes the first row delegates
//   for the top), then the median and the slowest of the other rounds' pins and unpins (the
//   target: under 2 ms each), and the model's move signals (one per pin or unpin);
// - a burst of 1,000 presence reports about 500 visitors with rows all over the list, each told to
//   the list as the realtime store tells it; prints the time of the burst (the target: under 50 ms)
//   and the rows it changed, each row once per report about its visitor.
// Run it from a Release build with QT_QPA_PLATFORM=offscreen.

#include "FrameWaiter.h"
#include "InboxListWindow.h"
#include "Median.h"

#include "QuorvelKit/Visitor/VisitorPresence.h"

#include "KestrioQmlModules.h"
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <QCoroTask>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ConversationSummary;

namespace {

constexpr int rowCount = 10'000;
constexpr int pinnedPosition = 9'000;
constexpr int pinRounds = 9;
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
    const QList<Quorvel::InboxRow> serverRows = InboxListWindow::rows(rowCount, QDateTime::currentDateTimeUtc());
    // The very rows the pins arrange, as the inbox's list shows its server rows.
    list.replaceRows(serverRows);
    // The server offers pins and none is pinned.
    pins.applyServerPins(QList<ConversationSummary>{}, QList<QString>{}, pins.requestStamp(), true);
    // As the inbox does when the pins change, over the rows it ranked when they came.
    const Quorvel::ConversationPinOrdering::RankedRows ranked(serverRows);
    QObject::connect(&pins, &Kestrio::ConversationPinStore::pinnedKeysChanged, &list, [&] {
        const auto arranged = pins.orderedFirstPage(ranked);
        list.replaceRows(arranged.rows, arranged.order);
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

    // Pinning and unpinning rows far down the list, each once, as an agent would: each round's row
    // has texts not drawn before.
    std::vector<double> pinning;
    std::vector<double> unpinning;
    double firstPin = 0;
    bool oneMoveEach = true;
    bool pinnedOnTop = true;
    bool backInPlace = true;
    for (int round = 0; round < pinRounds; ++round) {
        const QString farRow = serverRows.at(pinnedPosition + round)->id;
        const double pin = timed([&] { QCoro::waitFor(pins.setPinned(true, farRow, confirmed)); });
        oneMoveEach = oneMoveEach && std::exchange(moves, 0) == 1;
        pinnedOnTop = pinnedOnTop && list.at(0)->id == farRow;
        const double unpin = timed([&] { QCoro::waitFor(pins.setPinned(false, farRow, confirmed)); });
        oneMoveEach = oneMoveEach && std::exchange(moves, 0) == 1;
        backInPlace = backInPlace && list.at(pinnedPosition + round)->id == farRow;
        if (round == 0) {
            firstPin = pin;
            continue;
        }
        pinning.push_back(pin);
        unpinning.push_back(unpin);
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
            const QString contactId = serverRows.at(visitor)->contact.id;
            livePresence.insert(contactId, Quorvel::VisitorPresence(report % 2 == 0, std::nullopt));
            list.livePresenceChanged(contactId);
        }
    });

    std::printf("inbox live changes over %d rows\n", rowCount);
    const double pinMedian = median(pinning);
    const double pinSlowest = *std::max_element(pinning.cbegin(), pinning.cend());
    const double unpinMedian = median(unpinning);
    const double unpinSlowest = *std::max_element(unpinning.cbegin(), unpinning.cend());
    std::printf("  first pin, with the mark's glyph: %.2f ms\n", firstPin);
    std::printf("  pin a row from %d on (%zu rows): median %.2f ms, slowest %.2f ms%s\n", pinnedPosition,
                pinning.size(), pinMedian, pinSlowest, pinnedOnTop ? "" : " (NOT ON TOP)");
    std::printf("  unpin it:                          median %.2f ms, slowest %.2f ms%s\n", unpinMedian, unpinSlowest,
                backInPlace ? "" : " (NOT BACK IN PLACE)");
    std::printf("  one move per pin and unpin: %s\n", oneMoveEach ? "yes" : "NO");
    std::printf("  %d presence reports: %.2f ms, %d rows changed\n", presenceReports, burst, changedRows);
    return 0;
}
