// Benchmark of what attachments cost in memory. A 90 MB file downloaded by the download centre from a
// server on this machine, with the memory sampled every 10 ms: prints the resident memory and the
// proportional set size before and at their peak, and the time taken. Then 40 different photos of
// 4000 × 3000 shown by the messages' image view in a window, each decoded at the size the view asks
// for: prints both once every photo is ready and drawn. The server runs in the process, yet holds no more
// than a few hundred kB per connection. Run it from a Release build with QT_QPA_PLATFORM=offscreen.
// Then Save As of a 90 MB file: downloaded by the exporter and copied to the place chosen, with
// the same figures. Targets: the download and Save As each add under 20 MB, the 40 photos hold under
// 60 MB.

#include "Attachments/AttachmentDownloadCenter.h"
#include "Attachments/AttachmentDownloadRegistry.h"
#include "Attachments/ExternalAttachmentConsent.h"
#include "Attachments/ImageNetworkFactory.h"
#include "FileExport/AttachmentExporter.h"
#include "FileExport/ExternalDownloadRequest.h"
#include "FileExport/SaveFileRequest.h"
#include "Messages/AttachmentCard.h"
#include "Messages/MessageDisplayContext.h"
#include "ProcessMemory.h"
#include "Shell/PromptHeapReturn.h"
#include "Shell/QuickStyle.h"

#include "FrameWaiter.h"
#include "KestrioQmlModules.h"
#include "LocalHTTPServer.h"
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AttachmentDownloadCenter;

namespace {

constexpr qint64 downloadSize = 90'000'000;
constexpr int photoCount = 40;
constexpr int photoWidth = 4000;
constexpr int photoHeight = 3000;
// The values of Image.status.
constexpr int imageReady = 1;
constexpr int imageError = 3;

const QByteArray screen = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Messages

ApplicationWindow {
    property var cards: []

    width: 1800
    height: 900
    visible: true

    Flow {
        anchors.fill: parent
        spacing: 4

        Repeater {
            model: cards

            AttachmentImage {
                required property AttachmentCard modelData

                card: modelData
            }
        }
    }
}
)";

using AttachmentsTest::Answer;
using AttachmentsTest::LocalHTTPServer;

//! Bytes made as they are asked for: a file of any size that is never held whole.
Answer generated(qint64 size, const QByteArray &contentType)
{
    return Answer::streamed(contentType, size, [](qint64 offset, qint64 count) {
        QByteArray piece(count, Qt::Uninitialized);
        char *bytes = piece.data();
        for (qint64 index = 0; index < count; ++index)
            bytes[index] = static_cast<char>((offset + index) * 7 % 251);
        return piece;
    });
}

//! A file on disk, read a piece at a time.
Answer onDisk(const QString &path, const QByteArray &contentType)
{
    return Answer::streamed(contentType, QFileInfo(path).size(), [path](qint64 offset, qint64 count) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
            return QByteArray();
        return file.read(count);
    });
}

//! The resident memory and the proportional set size, in kB.
struct Memory {
    qint64 resident = ProcessMemory::status("VmRSS");
    qint64 proportional = ProcessMemory::proportionalSetKb();
};

//! The highest memory seen from the start, read every 10 ms while the event loop turns.
class PeakMemory {
public:
    PeakMemory()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sample(); });
        m_timer.start(10);
    }

    [[nodiscard]] Memory peak()
    {
        sample();
        return m_peak;
    }

private:
    void sample()
    {
        const Memory now;
        m_peak.resident = std::max(m_peak.resident, now.resident);
        m_peak.proportional = std::max(m_peak.proportional, now.proportional);
    }

    Memory m_peak;
    QTimer m_timer;
};

//! The pictures of the image views in the tree below `item`, depth first.
QList<QQuickItem *> imagePictures(QQuickItem *item)
{
    QList<QQuickItem *> found;
    if (item->objectName() == u"messageImagePicture")
        found.append(item);
    for (QQuickItem *child : item->childItems())
        found.append(imagePictures(child));
    return found;
}

void printGrowth(const char *label, qint64 before, qint64 after, const char *afterLabel)
{
    std::printf("  %-18s %.1f MiB before, %.1f MiB %s (+%.1f MiB)\n", label, ProcessMemory::mebibytes(before),
                ProcessMemory::mebibytes(after), afterLabel, ProcessMemory::mebibytes(after - before));
}

//! The targets are in MB, the figures in MiB.
void printTarget(int megabytes)
{
    std::printf("  target: under %d MB (%.1f MiB)\n", megabytes, megabytes * 1e6 / (1024.0 * 1024.0));
}

//! The download registry, consent and centre that the program shares, of the benchmark's own: their
//! files go into a temporary folder, deleted with it, and a finished file is never shown.
struct Attachments {
    QTemporaryDir folder;
    QNetworkAccessManager network;
    Kestrio::AttachmentDownloadRegistry registry{folder.filePath(u"downloads"_s), [] { return std::nullopt; }};
    Kestrio::ExternalAttachmentConsent consent{registry};
    AttachmentDownloadCenter downloads{registry, network, Kestrio::FileLauncher([](const QUrl &) { return true; })};
};

bool measureDownload(LocalHTTPServer &server)
{
    server.answer("/files/archive.zip", generated(downloadSize, "application/zip"));
    const QUrl url = server.url(u"/files/archive.zip"_s);
    Quorvel::Attachment attachment;
    attachment.url = url.toString();
    attachment.name = u"archive.zip"_s;
    attachment.mimeType = u"application/zip"_s;
    attachment.size = downloadSize;
    Attachments attachments;

    QEventLoop downloading;
    QObject::connect(&attachments.downloads, &AttachmentDownloadCenter::stateChanged, &downloading, [&] {
        const AttachmentDownloadCenter::State::Kind kind = attachments.downloads.state(url).kind;
        if (kind == AttachmentDownloadCenter::State::Kind::ready
            || kind == AttachmentDownloadCenter::State::Kind::failed)
            downloading.quit();
    });
    const Memory before;
    PeakMemory memory;
    QElapsedTimer clock;
    clock.start();
    attachments.downloads.start(attachment, url, std::nullopt);
    downloading.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const Memory peak = memory.peak();

    const QString file = attachments.downloads.state(url).localFile;
    if (QFileInfo(file).size() != downloadSize) {
        std::fprintf(stderr, "the download failed\n");
        return false;
    }
    std::printf("file download: %.0f MB by the download centre from a server on 127.0.0.1\n",
                static_cast<double>(downloadSize) / 1e6);
    std::printf("  time:              %.2f s (%.0f MB/s)\n", seconds,
                static_cast<double>(downloadSize) / 1e6 / seconds);
    printGrowth("resident memory:", before.resident, peak.resident, "at the peak");
    printGrowth("proportional set:", before.proportional, peak.proportional, "at the peak");
    printTarget(20);
    return true;
}

bool measureSaveAs(LocalHTTPServer &server)
{
    server.answer("/files/export.zip", generated(downloadSize, "application/zip"));
    const QUrl url = server.url(u"/files/export.zip"_s);
    Quorvel::Attachment attachment;
    attachment.url = url.toString();
    attachment.name = u"export.zip"_s;
    attachment.mimeType = u"application/zip"_s;
    attachment.size = downloadSize;
    Attachments attachments;
    QTemporaryDir chosen;
    const QString target = chosen.filePath(u"export.zip"_s);

    QEventLoop saving;
    bool saved = false;
    std::unique_ptr<Kestrio::SaveFileRequest> destination;
    Kestrio::AttachmentExporter exporter(
        attachments.registry, attachments.downloads, attachments.consent, attachments.network,
        {.confirmDownload = [](std::unique_ptr<Kestrio::ExternalDownloadRequest>) {},
         // The agent picks the place at once.
         .chooseDestination =
             [&](std::unique_ptr<Kestrio::SaveFileRequest> request) {
                 destination = std::move(request);
                 QCoro::connect(destination->copyTo(target), &saving, [&](bool copied) {
                     saved = copied;
                     saving.quit();
                 });
             },
         .showFailure = [&](const QString &) { saving.quit(); }},
        chosen.path());
    const Memory before;
    PeakMemory memory;
    QElapsedTimer clock;
    clock.start();
    exporter.exportAttachment(attachment, url, Quorvel::AttachmentURLPolicy(server.url(u"/"_s), {}));
    saving.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const Memory peak = memory.peak();
    if (!saved || QFileInfo(target).size() != downloadSize) {
        std::fprintf(stderr, "Save As failed\n");
        return false;
    }
    std::printf("Save As: %.0f MB downloaded by the exporter and copied to the chosen place\n",
                static_cast<double>(downloadSize) / 1e6);
    std::printf("  time:              %.2f s\n", seconds);
    printGrowth("resident memory:", before.resident, peak.resident, "at the peak");
    printGrowth("proportional set:", before.proportional, peak.proportional, "at the peak");
    printTarget(20);
    return true;
}

//! A photo-like picture, another one for each index: a sky-to-ground gradient in its own tint, with
//! the grain of a camera's sensor, so that it compresses as a photo does.
void paintPhoto(QImage &image, int index)
{
    quint32 grain = 2'463'534'242u + static_cast<quint32>(index);
    const int tint = index * 6;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int sky = 255 * y / image.height();
        for (int x = 0; x < image.width(); ++x) {
            grain ^= grain << 13;
            grain ^= grain >> 17;
            grain ^= grain << 5;
            const int noise = static_cast<int>(grain % 17) - 8;
            const int across = 255 * x / image.width();
            line[x] = qRgb(std::clamp(40 + sky / 2 + tint + noise, 0, 255),
                           std::clamp(60 + (across + sky) / 3 + noise, 0, 255),
                           std::clamp(230 - sky * 2 / 3 - tint / 2 + noise, 0, 255));
        }
    }
}

bool measurePhotos(LocalHTTPServer &server)
{
    // The photos lie in the workspace's storage, so their views load them unasked.
    Kestrio::MessageDisplayContext context;
    context.setConversationId(u"c-1"_s);
    context.setServer(Quorvel::ServerProfile(Quorvel::ServerProfile::Kind::custom,
                                             QUrl(u"https://desk.example.com/api"_s), {},
                                             {server.url(u"/photos/"_s).toString()}, std::nullopt, u"Example"_s));
    Attachments attachments;
    QTemporaryDir photos;
    QImage image(photoWidth, photoHeight, QImage::Format_RGB32);
    qint64 photoBytes = 0;
    // The cards go with it, before the stores they follow.
    QObject cardOwner;
    QObjectList cards;
    for (int index = 0; index < photoCount; ++index) {
        Quorvel::Attachment attachment;
        attachment.name = u"IMG_%1.jpg"_s.arg(index + 1, 4, 10, QChar(u'0'));
        attachment.mimeType = u"image/jpeg"_s;
        const QString path = photos.filePath(attachment.name);
        paintPhoto(image, index);
        if (!image.save(path, "JPEG", 90))
            return false;
        attachment.size = QFileInfo(path).size();
        photoBytes += attachment.size;
        const QByteArray served = "/photos/" + attachment.name.toLatin1();
        server.answer(served, onDisk(path, "image/jpeg"));
        attachment.url = server.url(QString::fromLatin1(served)).toString();

        auto *card = new Kestrio::AttachmentCard(attachments.consent, attachments.downloads, &cardOwner);
        card->setAttachment(Kestrio::MessageAttachmentPiece::of(attachment));
        card->setContext(&context);
        cards.append(card);
    }
    image = QImage();

    // Images from the web load through the program's own session for them.
    Kestrio::ImageNetworkFactory imageNetwork;
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&imageNetwork);
    engine.loadData(screen);
    QQuickWindow *window = FrameWaiter::loadedWindow(engine);
    if (!window)
        return false;
    FrameWaiter frames(*window);
    frames.wait();

    // Live memory: what malloc keeps of the decoders' freed buffers is given apart.
    malloc_trim(0);
    const Memory before;
    PeakMemory memory;
    QElapsedTimer clock;
    clock.start();
    window->setProperty("cards", QVariant::fromValue(cards));
    QList<QQuickItem *> pictures;
    const auto countStatus = [&pictures](int status) {
        return std::ranges::count_if(
            pictures, [status](QQuickItem *picture) { return picture->property("status").toInt() == status; });
    };
    QEventLoop loading;
    QTimer settled;
    QObject::connect(&settled, &QTimer::timeout, [&] {
        pictures = imagePictures(window->contentItem());
        if (pictures.size() == photoCount && countStatus(imageReady) + countStatus(imageError) == photoCount)
            loading.quit();
    });
    settled.start(10);
    loading.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    frames.expectFrame();
    window->update();
    frames.wait();
    const Memory untrimmed;
    malloc_trim(0);
    const Memory after;
    const Memory peak = memory.peak();

    const QQuickItem *first = pictures.constFirst();
    std::printf("photos: %d of %d x %d, %.1f MB of JPEG each, shown by the message image view, decoded at %.0f x "
                "%.0f\n",
                photoCount, photoWidth, photoHeight, static_cast<double>(photoBytes) / photoCount / 1e6,
                first->implicitWidth(), first->implicitHeight());
    std::printf("  images ready:      %lld of %d after %.2f s\n", static_cast<long long>(countStatus(imageReady)),
                photoCount, seconds);
    printGrowth("resident memory:", before.resident, after.resident, "drawn");
    printGrowth("proportional set:", before.proportional, after.proportional, "drawn");
    std::printf("  freed, kept by malloc: %.1f MiB more resident before it is trimmed\n",
                ProcessMemory::mebibytes(untrimmed.resident - after.resident));
    std::printf("  while loading:     peak %.1f MiB resident, %.1f MiB proportional\n",
                ProcessMemory::mebibytes(peak.resident), ProcessMemory::mebibytes(peak.proportional));
    printTarget(60);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // As the program does: large buffers go back to the system when freed.
    Kestrio::returnHeapPromptly();
    Kestrio::chooseQuickStyle();
    std::printf("attachment memory: run it from a Release build with QT_QPA_PLATFORM=offscreen\n");
    LocalHTTPServer server;
    if (!server.isListening() || !measureDownload(server) || !measureSaveAs(server) || !measurePhotos(server))
        return 1;
    return 0;
}
