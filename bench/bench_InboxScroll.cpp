// Benchmark of the inbox screen's list: 10,000 rows drawn by the inbox's own row delegate under the
// offscreen platform, flung frame by frame from the first row to the last, so that every row is drawn.
// Prints the frames per second, the slowest frame and the 99th percentile of frame times, and the
// program's resident memory and proportional set size with the 10,000 rows loaded. Run it from a
// Release build with QT_QPA_PLATFORM=offscreen. Targets: no frame over 16 ms, under 100 MiB PSS.

#include "ProcessMemory.h"

#include "FrameWaiter.h"
#include "InboxListWindow.h"
#include "KestrioQmlModules.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int rowCount = 10'000;
// A fast fling at 60 frames a second, short of the height of the view: no row is skipped.
constexpr qreal pixelsPerFrame = 200;

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    InboxListWindow::Inbox inbox;
    inbox.list.appendRows(InboxListWindow::rows(rowCount, QDateTime::currentDateTimeUtc()));
    QQuickWindow *window = inbox.show();
    auto *view = window ? window->findChild<QQuickItem *>(u"list"_s) : nullptr;
    if (!view)
        return 1;

    // Each frame moves the list on and waits until the frame is on screen.
    FrameWaiter drawing(*window);
    // The first frame builds the window and the first screenful of rows; scrolling starts after it.
    drawing.wait();
    QElapsedTimer total;
    total.start();
    const std::vector<qint64> frameTimes = drawing.fling(*window, *view, pixelsPerFrame);
    const double seconds = static_cast<double>(total.nsecsElapsed()) / 1e9;
    const auto drawn = static_cast<int>(frameTimes.size());
    const auto [slowest, percentile99] = FrameWaiter::slowestAndPercentile99(frameTimes);

    std::printf("inbox scroll: %d rows, first to last in %d frames of %.0f px\n", rowCount, drawn, pixelsPerFrame);
    std::printf("  frames per second:  %.1f\n", drawn / seconds);
    std::printf("  slowest frame:      %.2f ms\n", slowest);
    std::printf("  99th percentile:    %.2f ms\n", percentile99);
    std::printf("  resident memory:    %.1f MiB\n", ProcessMemory::mebibytes(ProcessMemory::status("VmRSS")));
    std::printf("  proportional set:   %.1f MiB\n", ProcessMemory::mebibytes(ProcessMemory::proportionalSetKb()));
    return 0;
}
