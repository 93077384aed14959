// Benchmark of the inbox screen's list: 10,000 rows drawn by the inbox's own row delegate under the
// offscreen platform, flung frame by frame from the first row to the last, so that every row is drawn.
// Prints the frames per second, the slowest frame and the 99th percentile of frame times, and the
// program's resident memory and proportional set size with the 10,000 rows loaded. Run it from a
// Release build with QT_QPA_PLATFORM=offscreen. Targets: no frame over 16 ms, under 100 MiB PSS.

#include "Inbox/InboxConversationList.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "ProcessMemory.h"

#include "FrameWaiter.h"
#include "KestrioQmlModules.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ConversationSummary;

namespace {

constexpr int rowCount = 10'000;
// A fast fling at 60 frames a second, short of the height of the view: no row is skipped.
constexpr qreal pixelsPerFrame = 200;

const QByteArray screen = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Inbox

ApplicationWindow {
    required property var rows

    width: 400
    height: 900
    visible: true

    ListView {
        objectName: "list"
        anchors.fill: parent
        model: rows
        reuseItems: true
        delegate: ConversationRow {
            width: ListView.view.width
        }
    }
}
)";

ConversationSummary row(int index, const QDateTime &now)
{
    ConversationSummary summary;
    summary.id = u"conv_%1"_s.arg(index, 6, 10, QChar(u'0'));
    summary.status = Quorvel::ConversationStatus(index % 4 == 0 ? u"PENDING"_s : u"OPEN"_s);
    summary.aiHandling = index % 3 == 0;
    summary.lastMessageAt = now.addSecs(-qint64{index} * 90);
    summary.lastMessagePreview = u"Could you check the delivery address of order %1, please?"_s.arg(index);
    summary.unreadCount = index % 5;
    summary.contact.id = u"ct_%1"_s.arg(index);
    summary.contact.name = u"Visitor %1"_s.arg(index);
    summary.contact.platform = u"web"_s;
    summary.contact.country = index % 2 == 0 ? std::optional(u"Portugal"_s) : std::nullopt;
    summary.contact.online = index % 2 == 0;
    if (index % 7 == 0)
        summary.title = u"Order %1 did not arrive"_s.arg(index);
    return summary;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    Kestrio::ConversationPinStore pins;
    Kestrio::ConversationTitleStore titles;
    Kestrio::InboxConversationList list(pins, titles);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<ConversationSummary> rows;
    rows.reserve(rowCount);
    for (int index = 0; index < rowCount; ++index)
        rows.append(row(index, now));
    list.appendRows(rows);

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{u"rows"_s, QVariant::fromValue(&list)}});
    engine.loadData(screen);
    QQuickWindow *window = FrameWaiter::loadedWindow(engine);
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
