// Benchmark of live changes in a 10,000-row inbox drawn by the inbox's own row delegate, in a window
// (offscreen), with GUI-thread CPU time measured from the change to the frame that shows it:
// - pinning a row at position 9,000 or just after it (it moves to the top) and unpinning it, as the
//   inbox arranges its rows after the pin store changed, a row of its own each round; prints the
//   first pin's time apart (it also draws the pin mark's glyph and makes the first row delegates
//   for the top), then the median and the slowest of the other rounds' pins and unpins (the
//   target: under 2 ms each), and the model's move signals (one per pin or unpin);
// - a burst of 1,000 presence reports about 500 visitors with rows all over the inbox screen's real
//   list column, paged to 10,000 rows from the stand-in served from here: each report a frame of the
//   realtime socket, read by the realtime client and the realtime store, which tell the screen's
//   list, drawn as it comes (the socket's frames come in turns of 50, fewer than the client keeps
//   unread); prints the time of the burst, from its first frame to the frame on screen after the
//   last (the target: under 50 ms), and the rows it changed, each row once per report about its
//   visitor.
// Run it from a Release build with QT_QPA_PLATFORM=offscreen.

#include "FrameWaiter.h"
#include "InboxListWindow.h"
#include "InboxScreenWindow.h"
#include "Median.h"

#include "Shell/QuickStyle.h"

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
// Frames the socket delivers in one turn: fewer than the realtime client keeps unread.
constexpr int framesPerTurn = 50;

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

//! GUI-thread CPU milliseconds from the change to the frame that shows it.
double timed(FrameWaiter &frames, QQuickWindow &window, const std::function<void()> &change)
{
    frames.expectFrame();
    const double before = threadMilliseconds();
    change();
    window.update();
    frames.wait();
    return threadMilliseconds() - before;
}

//! Pins and unpins rows far down a list of the inbox's rows made here; prints the times.
bool measurePins()
{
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
    QQuickWindow *window = inbox.show();
    if (!window)
        return false;
    FrameWaiter frames(*window);
    frames.wait();

    int moves = 0;
    QObject::connect(&list, &QAbstractItemModel::rowsMoved, &list, [&moves] { ++moves; });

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
        const double pin = timed(frames, *window, [&] { QCoro::waitFor(pins.setPinned(true, farRow, confirmed)); });
        oneMoveEach = oneMoveEach && std::exchange(moves, 0) == 1;
        pinnedOnTop = pinnedOnTop && list.at(0)->id == farRow;
        const double unpin = timed(frames, *window, [&] { QCoro::waitFor(pins.setPinned(false, farRow, confirmed)); });
        oneMoveEach = oneMoveEach && std::exchange(moves, 0) == 1;
        backInPlace = backInPlace && list.at(pinnedPosition + round)->id == farRow;
        if (round == 0) {
            firstPin = pin;
            continue;
        }
        pinning.push_back(pin);
        unpinning.push_back(unpin);
    }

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
    return true;
}

//! Sends a burst of presence reports through the realtime store to the inbox screen's list paged to
//! 10,000 rows; prints the time.
bool measurePresence()
{
    InboxScreenWindow screen;
    QQuickWindow *window = screen.show();
    if (!window || !screen.pageToTheEnd())
        return false;
    Kestrio::InboxConversationList &list = *screen.screen->conversations();
    FrameWaiter frames(*window);
    window->update();
    frames.wait();

    int changedRows = 0;
    QObject::connect(&list, &QAbstractItemModel::dataChanged, &list,
                     [&changedRows](const QModelIndex &top, const QModelIndex &bottom) {
                         changedRows += bottom.row() - top.row() + 1;
                     });
    int handled = 0;
    QObject::connect(screen.realtime.get(), &Kestrio::RealtimeStore::events, &list, [&handled] { ++handled; });
    // Visitor after visitor, with rows all over the list: each comes in the first half and goes in
    // the second.
    QStringList reports;
    for (int report = 0; report < presenceReports; ++report) {
        const int visitor = (report * 37) % (presenceReports / 2) * (rowCount / (presenceReports / 2));
        reports.append(u"{\"type\":\"presence:changed\",\"data\":{\"contactId\":\"%1\",\"online\":%2}}"_s.arg(
            list.at(visitor)->contact.id, report < presenceReports / 2 ? u"true"_s : u"false"_s));
    }
    bool allHeard = true;
    const double burst = timed(frames, *window, [&] {
        for (qsizetype first = 0; first < reports.size(); first += framesPerTurn) {
            for (const QString &report : reports.mid(first, framesPerTurn))
                screen.socket().push(report);
            const qsizetype heard = first + std::min<qsizetype>(framesPerTurn, reports.size() - first);
            allHeard = allHeard && QTest::qWaitFor([&] { return handled >= heard; }, 10'000);
        }
    });
    std::printf("  %d presence reports through the realtime store to %lld rows: %.2f ms, %d rows changed%s\n",
                presenceReports, static_cast<long long>(list.rowCount()), burst, changedRows,
                allHeard ? "" : " (NOT ALL HEARD)");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    Kestrio::chooseQuickStyle();
    return measurePins() && measurePresence() ? 0 : 1;
}
