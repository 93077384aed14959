// Benchmark of the inbox screen's list column as the agent scrolls it: the real column (sections,
// paging, the inbox's own row delegate) over its screen model, in a session signed in to the
// stand-in with 10,000 conversations whose visitors write in every script the demo's do, under the
// offscreen platform. The stand-in answers from a thread of its own, as a server elsewhere would:
// its work on a page (some 25 ms for 10,000 rows) is no frame's. Flung frame by frame from the
// first row to the last, so that every row is drawn; the next pages come from the stand-in as the
// end of the list comes into view, while the list moves. Prints the frames per second, the slowest
// frame and the 99th percentile of frame times, and the process's resident memory and proportional
// set size with the 10,000 rows loaded (the stand-in's included). Run it from a Release build with
// QT_QPA_PLATFORM=offscreen. Targets: no frame over 16 ms, under 100 MiB PSS.

#include "InboxScreenWindow.h"
#include "ProcessMemory.h"

#include "FindItem.h"
#include "KestrioQmlModules.h"
#include "Shell/QuickStyle.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fast fling at 60 frames a second, short of the height of the view: no row is skipped.
constexpr qreal pixelsPerFrame = 200;

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    Kestrio::chooseQuickStyle();
    InboxScreenWindow inbox;
    QQuickWindow *window = inbox.show();
    QQuickItem *view = window ? AppTest::findItem(window->contentItem(), u"inboxList"_s) : nullptr;
    if (!view)
        return 1;

    // Each frame moves the list on and waits until the frame is on screen.
    FrameWaiter drawing(*window);
    // The first frame builds the window and the first screenful of rows; scrolling starts after it.
    window->update();
    drawing.wait();
    Kestrio::InboxViewModel &model = *inbox.screen->inbox();
    QElapsedTimer total;
    total.start();
    // At the end of the rows loaded, the list waits for the next page, frame after frame.
    const std::vector<qint64> frameTimes = drawing.fling(
        *window, *view, pixelsPerFrame, [&model] { return !model.hasReachedEnd() || model.isLoadingMore(); });
    const double seconds = static_cast<double>(total.nsecsElapsed()) / 1e9;
    const auto drawn = static_cast<int>(frameTimes.size());
    const auto [slowest, percentile99] = FrameWaiter::slowestAndPercentile99(frameTimes);

    std::printf("inbox scroll: %lld rows, first to last in %d frames of %.0f px\n",
                static_cast<long long>(model.conversations()->rowCount()), drawn, pixelsPerFrame);
    std::printf("  frames per second:  %.1f\n", drawn / seconds);
    std::printf("  slowest frame:      %.2f ms\n", slowest);
    std::printf("  99th percentile:    %.2f ms\n", percentile99);
    std::printf("  resident memory:    %.1f MiB\n", ProcessMemory::mebibytes(ProcessMemory::status("VmRSS")));
    std::printf("  proportional set:   %.1f MiB\n", ProcessMemory::mebibytes(ProcessMemory::proportionalSetKb()));
    return model.conversations()->rowCount() == HarborSeed::conversationCount ? 0 : 1;
}
