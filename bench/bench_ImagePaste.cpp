// A 3840 × 2160 screenshot pasted into the composer, as the paste filter takes it (the clipboard
// read at once, the image prepared off the GUI thread) into the attachment tray, with a server that
// answers at once: prints the time from the paste to the tray item being ready and the longest
// stretch the GUI thread went without turning its event loop (the target: under 16 ms), as the
// median of 5 pastes. Run it from a Release build with QT_QPA_PLATFORM=offscreen.

#include "InstantUploadServer.h"
#include "ScriptedAccountClient.h"
#include "StallMeter.h"

#include "Attachments/AttachmentTray.h"
#include "Paste/PastedImage.h"
#include "QuorvelKit/Async/Detach.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int pasteCount = 5;

//! A screenshot-like picture: gradient panels with text-like stripes, as PNG.
QByteArray screenshotPng()
{
    QImage image(3840, 2160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (y % 24 < 14 && x % 640 < 520 && (x / 7 + y / 24) % 5 != 0)
                ? qRgb(40, 40, 48)
                : qRgb(180 + x % 64, 190 + y % 56, (x * y) % 251);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QByteArray png = screenshotPng();
    std::printf("a 3840 x 2160 screenshot, %.2f MB as PNG\n", double(png.size()) / 1e6);

    const auto server = std::make_shared<InstantUploadServer>();
    const Quorvel::APIClient client = Kestrio::Testing::scriptedAccountClient(server, QDateTime::currentDateTimeUtc());
    Kestrio::AttachmentTray tray;

    StallMeter meter;

    std::vector<double> readyAfter;
    for (int paste = 1; paste <= pasteCount; ++paste) {
        auto *mime = new QMimeData;
        mime->setData(u"image/png"_s, png);
        QGuiApplication::clipboard()->setMimeData(mime);

        meter.start();
        // What the paste filter does on Ctrl+V.
        std::optional<QList<Kestrio::PastedImage::Clip>> clips
            = Kestrio::PastedImage::take(*QGuiApplication::clipboard()->mimeData());
        if (!clips)
            return 1;
        QList<Kestrio::PendingSource> sources{Kestrio::PastedImage::source(clips->first(), paste)};
        Quorvel::detach(&tray, [&tray, sources, client, server] {
            return tray.addSources(sources, u"c1"_s, Quorvel::UploadAPI(client, server));
        });
        QTimer done;
        QObject::connect(&done, &QTimer::timeout, [&] {
            if (tray.count() == paste && !tray.hasUnreadyItems())
                application.quit();
        });
        done.start(1);
        application.exec();
        meter.stop();
        readyAfter.push_back(meter.elapsedPreciseMs());
        if (tray.items().last().state != Kestrio::AttachmentTray::Ready)
            return 1;
    }
    std::sort(readyAfter.begin(), readyAfter.end());
    std::printf("pasted screenshot ready in the tray after %.1f ms (median of %d)\n", readyAfter.at(pasteCount / 2),
                pasteCount);
    std::printf("longest GUI-thread stall: %lld ms (target: under 16 ms)\n",
                static_cast<long long>(meter.longestStallMs()));
    return 0;
}
