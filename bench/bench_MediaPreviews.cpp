// Benchmark of a conversation full of voice messages and videos: 30 voice messages of about 1 MB
// and 10 videos, served by the stand-in in this process, each probed or read for its frame as a
// conversation's rows ask for them, all at once. Prints the time until every duration and frame is
// known, how often each file was fetched, and the resident memory and proportional set size the
// media added over the same process before. The stand-in serves its 30 MB from this process, and
// the allocator keeps what serving them freed, so the memory is taken after handing free memory
// back to the system, before and after; the figure before that is printed too. Run it from a
// Release build with QT_QPA_PLATFORM=offscreen. Targets: every file fetched once, everything known
// within 3 s, under 80 MB added.

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Media/AudioPlaybackCenter.h"
#include "Media/AudioSessionCoordinator.h"
#include "Media/MediaFileStore.h"
#include "Media/QtMediaProber.h"
#include "Media/QtVoicePlayer.h"
#include "Media/VideoPreviewCache.h"
#include "ProcessMemory.h"
#include "Shell/PromptHeapReturn.h"
#include "StandInFixture.h"

#include "FileRoutes.h"
#include "RequestLog.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int voiceCount = 30;
constexpr int videoCount = 10;
constexpr qint64 voiceBytes = 1'000'000;

QByteArray sample(const QString &name)
{
    QFile file(u":/standin/seed/files/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

//! About a megabyte of MP3: the sample's frames over and over, which a decoder reads as one long stream.
QByteArray longVoice()
{
    const QByteArray frames = sample(u"voice-5s.mp3"_s);
    QByteArray voice;
    while (voice.size() < voiceBytes)
        voice += frames;
    return voice;
}

QCoro::Task<> preview(Kestrio::VideoPreviewCache &cache, QUrl url, qint64 size, int &done)
{
    const auto made = co_await cache.preview(url, size);
    if (made && !made->image.isNull() && made->duration)
        ++done;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // As the program does: large buffers go back to the system when freed.
    Kestrio::returnHeapPromptly();
    Kestrio::Testing::StandInFixture standIn;
    if (!standIn.start())
        return 1;
    QNetworkAccessManager network;
    QTemporaryDir folder;
    Kestrio::AttachmentDownloadRegistry registry(folder.filePath(u"media"_s), [] { return std::nullopt; });
    Kestrio::MediaFileStore files(registry, network);
    Kestrio::AudioSessionCoordinator coordinator(std::make_unique<Kestrio::AudioSessionPlatform>());
    Kestrio::AudioPlaybackCenter center(coordinator, std::make_unique<Kestrio::QtVoicePlayer>(files),
                                        std::make_unique<Kestrio::QtMediaProber>(files));
    Kestrio::VideoPreviewCache previews(Kestrio::VideoPreviewCache::reader(files));

    const QByteArray voice = longVoice();
    const QByteArray video = sample(u"video-75s.mp4"_s);
    QList<QUrl> voices;
    QList<QUrl> videos;
    const auto serve = [&standIn](const QString &name, const QByteArray &type, const QByteArray &bytes) {
        const QString path = standIn.server().files().add(StandIn::FileRoutes::Place::storage, {u"bench"_s, name},
                                                          StandIn::FileRoutes::ServedFile{type, bytes});
        return standIn.server().storageUrl().resolved(QUrl(path));
    };
    for (int index = 0; index < voiceCount; ++index)
        voices.append(serve(u"voice-%1.mp3"_s.arg(index), "audio/mpeg", voice));
    for (int index = 0; index < videoCount; ++index)
        videos.append(serve(u"video-%1.mp4"_s.arg(index), "video/mp4", video));

    malloc_trim(0);
    const qint64 rssBefore = ProcessMemory::status("VmRSS");
    const qint64 pssBefore = ProcessMemory::proportionalSetKb();
    QElapsedTimer clock;
    clock.start();
    int framed = 0;
    // Each row asks twice, as a row drawn again does: the second asks join the first.
    for (int round = 0; round < 2; ++round) {
        for (const QUrl &url : std::as_const(voices))
            center.probe(url, voice.size());
        for (const QUrl &url : std::as_const(videos))
            [[maybe_unused]] const QCoro::Task<> asked = preview(previews, url, video.size(), framed);
    }
    const auto known = [&] {
        return framed == 2 * videoCount && std::all_of(voices.cbegin(), voices.cend(), [&center](const QUrl &url) {
                   return center.duration(url).has_value();
               });
    };
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (known() || clock.elapsed() > 60'000)
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    const qint64 elapsed = clock.elapsed();
    const qint64 rssUntrimmed = ProcessMemory::status("VmRSS");
    malloc_trim(0);
    const qint64 rssAfter = ProcessMemory::status("VmRSS");
    const qint64 pssAfter = ProcessMemory::proportionalSetKb();

    qsizetype mostFetches = 0;
    for (const QUrl &url : voices + videos)
        mostFetches = std::max(mostFetches, standIn.server().requests().count(url.path()));
    std::printf("%d voice messages of %lld bytes, %d videos of %lld bytes\n", voiceCount,
                static_cast<long long>(voice.size()), videoCount, static_cast<long long>(video.size()));
    std::printf("all durations and frames known: %s after %lld ms\n", known() ? "yes" : "NO",
                static_cast<long long>(elapsed));
    std::printf("most fetches of one file: %lld\n", static_cast<long long>(mostFetches));
    std::printf("resident memory added: %.1f MB; proportional set size added: %.1f MB (target 80 MB); "
                "%.1f MB before free memory went back to the system\n",
                double(rssAfter - rssBefore) / 1024, double(pssAfter - pssBefore) / 1024,
                double(rssUntrimmed - rssBefore) / 1024);
    return 0;
}
