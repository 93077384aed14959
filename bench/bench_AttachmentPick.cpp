// Ten 12-megapixel JPEGs picked as photos into the attachment tray, with a server that answers at
// once: prints, for each photo, the time from the pick until its chip has a preview, the longest
// stretch the GUI thread went without turning its event loop (the target: under 16 ms, and under
// 300 ms to each preview) and the process's peak memory. Run it from a Release build.

#include "InstantUploadServer.h"
#include "ProcessMemory.h"
#include "ScriptedAccountClient.h"
#include "StallMeter.h"

#include "Attachments/AttachmentTray.h"
#include "QuorvelKit/Async/Detach.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int photoCount = 10;

QByteArray twelveMegapixelJpeg()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    const QByteArray jpeg = twelveMegapixelJpeg();
    QList<QUrl> photos;
    for (int index = 0; index < photoCount; ++index) {
        QFile file(folder.filePath(u"IMG_%1.jpg"_s.arg(index)));
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
            return 1;
        photos.append(QUrl::fromLocalFile(file.fileName()));
    }
    std::printf("%d photos of 4000 x 3000, %.1f MB each\n", photoCount, double(jpeg.size()) / 1e6);

    const auto server = std::make_shared<InstantUploadServer>();
    const Quorvel::APIClient client = Kestrio::Testing::scriptedAccountClient(server, QDateTime::currentDateTimeUtc());
    Kestrio::AttachmentTray tray;

    StallMeter meter;
    QList<qint64> previewAt(photoCount, -1);
    QObject::connect(&tray, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &) {
        const int row = from.row();
        if (row < photoCount && previewAt[row] < 0 && !tray.items().at(row).preview.isNull())
            previewAt[row] = meter.elapsedMs();
    });

    meter.start();
    Quorvel::detach(&tray, [&] {
        QList<QString> paths;
        for (const QUrl &photo : photos)
            paths.append(photo.toLocalFile());
        return tray.addPhotos(paths, u"c1"_s, Quorvel::UploadAPI(client, server));
    });
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (tray.count() == photoCount && !tray.hasUnreadyItems())
            application.quit();
    });
    done.start(5);
    application.exec();

    qint64 previous = 0;
    for (int index = 0; index < photoCount; ++index) {
        std::printf("photo %2d: preview at %6lld ms (%4lld ms after the one before)\n", index + 1,
                    static_cast<long long>(previewAt[index]), static_cast<long long>(previewAt[index] - previous));
        previous = previewAt[index];
    }
    std::printf("longest GUI-thread stall: %lld ms (target: under 16 ms)\n",
                static_cast<long long>(meter.longestStallMs()));
    std::printf("peak memory (VmHWM): %.1f MB\n", double(ProcessMemory::status("VmHWM")) / 1024.0);
    return 0;
}
