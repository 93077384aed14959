#include "SeedSamples.h"
#include "StandInFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "FileRoutes.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Media/AudioPlaybackCenter.h"
#include "Media/AudioSessionCoordinator.h"
#include "Media/MediaFileStore.h"
#include "Media/QtMediaProber.h"
#include "Media/QtVoicePlayer.h"
#include "Media/VideoPreviewCache.h"
#include "Messages/VideoAttachmentState.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AudioPlaybackCenter;
using Kestrio::MediaFileStore;
using Kestrio::MediaProber;
using Kestrio::Testing::waitForTask;
using Phase = Kestrio::AudioPlaybackCenter::Phase;
using StandIn::FileRoutes;

// Voice messages and videos against the stand-in, on the desktop's real media framework (no sound
// device needed): the probe, playing to the end, a file no player reads, and a video's frame.
class TstMediaAgainstStandIn : public QObject {
    Q_OBJECT

private:
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    QTemporaryDir m_folder;
    // The store is built on this registry and on the network manager, so both are declared before
    // it.
    std::unique_ptr<Kestrio::AttachmentDownloadRegistry> m_registry;
    std::unique_ptr<MediaFileStore> m_files;

    // Publishes the bytes in the server's storage area and returns the full address; add() gives
    // only a path, which is resolved against the storage URL.
    QUrl serve(const QString &name, const QByteArray &type, const QByteArray &bytes)
    {
        const QString path = m_standIn.server().files().add(FileRoutes::Place::storage, {u"media-tests"_s, name},
                                                            FileRoutes::ServedFile{type, bytes});
        return m_standIn.server().storageUrl().resolved(QUrl(path));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.start());
        m_registry = std::make_unique<Kestrio::AttachmentDownloadRegistry>(m_folder.filePath(u"media"_s),
                                                                           [] { return std::nullopt; });
        m_files = std::make_unique<MediaFileStore>(*m_registry, m_network);
    }
    void cleanupTestCase()
    {
        // The store goes before the registry it refers to.
        m_files.reset();
        m_registry.reset();
    }

    void probes_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("duration");
        QTest::newRow("Opus, 3 s") << u"voice-3s.ogg"_s << "audio/ogg"_ba << int(MediaProber::Outcome::Kind::playable)
                                   << 3.0;
        QTest::newRow("MP3, 5 s") << u"voice-5s.mp3"_s << "audio/mpeg"_ba << int(MediaProber::Outcome::Kind::playable)
                                  << 5.0;
        // A row without a sample name is served as 4096 zero bytes, and its duration of 0 means
        // that no duration is checked.
        QTest::newRow("garbage") << QString() << "audio/ogg"_ba << int(MediaProber::Outcome::Kind::unplayable) << 0.0;
    }
    void probes()
    {
        QFETCH(QString, sample);
        QFETCH(QByteArray, type);
        QFETCH(int, kind);
        QFETCH(double, duration);
        const QByteArray bytes = sample.isEmpty() ? QByteArray(4096, '\0') : MediaTest::seedSample(sample);
        // seedSample() returns nothing for a file it can't open, so a missing sample fails here
        // and not later as a puzzling probe result.
        QVERIFY(!bytes.isEmpty());
        // The row's name becomes the file name, with spaces turned into dashes: "Opus, 3 s" is
        // served as "Opus,-3-s". Different rows thus get different addresses.
        const QUrl url = serve(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'), type, bytes);
        Kestrio::QtMediaProber prober(*m_files);
        const MediaProber::Outcome outcome = waitForTask(prober.probe(url, bytes.size()));
        QCOMPARE(int(outcome.kind), kind);
        // The measured length may be off by less than 0.2 s, so 2.9 passes for 3.0 and 2.7 does
        // not. The failure text shows -1 when there is no duration at all.
        if (duration > 0)
            QVERIFY2(outcome.duration && qAbs(*outcome.duration - duration) < 0.2,
                     qPrintable(QString::number(outcome.duration.value_or(-1))));
    }

    void playsToTheEndAndRefusesGarbage()
    {
        const QByteArray voice = MediaTest::seedSample(u"voice-3s.ogg"_s);
        const QUrl voiceURL = serve(u"play.ogg"_s, "audio/ogg", voice);
        const QUrl garbageURL = serve(u"garbage.ogg"_s, "audio/ogg", QByteArray(4096, '\0'));
        Kestrio::AudioSessionCoordinator coordinator(std::make_unique<Kestrio::AudioSessionPlatform>());
        AudioPlaybackCenter center(coordinator, std::make_unique<Kestrio::QtVoicePlayer>(*m_files),
                                   std::make_unique<Kestrio::QtMediaProber>(*m_files));
        const AudioPlaybackCenter::Key key{u"m-1"_s, 0};

        center.probe(voiceURL, voice.size());
        // Waits until the probe has delivered, so the duration is known before playback starts.
        QTRY_VERIFY_WITH_TIMEOUT(center.duration(voiceURL).has_value(), 15'000);
        center.toggle(key, voiceURL, voice.size());
        // Read straight after the toggle, before the event loop runs again; the player's reports
        // have had no chance to move the phase on.
        QCOMPARE(center.phase(), Phase::loading);
        QTRY_COMPARE_WITH_TIMEOUT(center.phase(), Phase::playing, 15'000);
        // The waits follow the course of playback. Seeing at least one second pass first shows
        // that the later paused phase comes after real progress and not from a start that failed.
        QTRY_VERIFY_WITH_TIMEOUT(center.progress()->seconds() >= 1, 15'000);
        QTRY_COMPARE_WITH_TIMEOUT(center.phase(), Phase::paused, 15'000);
        QCOMPARE(center.current(), std::optional(key));
        QCOMPARE(center.progress()->elapsedText(std::nullopt), u"0:00 / 0:03"_s);
        QVERIFY(!coordinator.ownership().owner());

        center.toggle({u"m-2"_s, 0}, garbageURL, 4096);
        // Unreadable bytes mark the address and not the message, so failedKey() stays empty, as it
        // does for unsupported media from a scripted player.
        QTRY_VERIFY_WITH_TIMEOUT(center.isUnplayable(garbageURL), 15'000);
        QVERIFY(!center.current());
        QVERIFY(!center.failedKey());
    }

    void videoTiles_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<double>("height");
        // 75 s reads as 1:15, and 123.75 is 220 x 9 / 16, so the expected height follows the shape
        // of the frame.
        QTest::newRow("16:9, 75 s") << u"video-75s.mp4"_s << u"1:15"_s << 123.75;
        QTest::newRow("portrait") << u"video-portrait.mp4"_s << u"0:04"_s << 300.0;
    }
    void videoTiles()
    {
        QFETCH(QString, sample);
        QFETCH(QString, duration);
        QFETCH(double, height);
        const QByteArray video = MediaTest::seedSample(sample);
        const QUrl url = serve(sample, "video/mp4", video);
        // The cache reads through the shared store, so the video is fetched to a local file before
        // its frame is taken.
        Kestrio::VideoPreviewCache cache(Kestrio::VideoPreviewCache::reader(*m_files));
        const std::optional<Kestrio::VideoPreviewCache::Preview> preview
            = waitForTask(cache.preview(url, video.size()));
        QVERIFY(preview);
        QVERIFY(!preview->image.isNull());
        QCOMPARE(Quorvel::AttachmentMedia::clock(preview->duration), std::optional(duration));
        QCOMPARE(Kestrio::VideoAttachmentState::tileHeight(preview->image.size()), height);
    }
};

static const Kestrio::Testing::Registration<TstMediaAgainstStandIn> registeredMediaAgainstStandIn{
    "MediaAgainstStandIn"};
#include "tst_MediaAgainstStandIn.moc"
