#include "Media/MediaReading.h"

#include "Media/MediaBackend.h"
#include "Media/MediaReadingTurns.h"

#include <QCoroSignal>
#include <QUrl>
#include <QVideoFrame>

#include <memory>

namespace Kestrio {

namespace {

constexpr qint64 frameAtMilliseconds = 100;
const QSize largestFrame(440, 600);

} // namespace

QCoro::Task<MediaReading::Result> MediaReading::read(QString localFile, bool wantsFrame)
{
    MediaBackend::pin();
    const MediaReadingTurns::Turn turn = co_await MediaReadingTurns::shared().take();
    // Deleted later rather than at once: the framework may still be inside one of its callbacks.
    const std::unique_ptr<MediaReading, void (*)(MediaReading *)> reading(
        new MediaReading(localFile, wantsFrame), [](MediaReading *made) { made->deleteLater(); });
    if (!reading->m_finished)
        (void)co_await qCoro(reading.get(), &MediaReading::finished, timeout);
    Result result = reading->m_result;
    if (!reading->m_finished && result.duration)
        // The framework knew the media but no frame came in time: the duration is still worth having.
        result.status = Result::Status::playable;
    co_return result;
}

MediaReading::MediaReading(const QString &localFile, bool wantsFrame) : m_wantsFrame(wantsFrame)
{
    // A muted output: the framework reads a voice message only for one (it falls back to a silent
    // sink without a sound device). Nothing plays either way.
    m_silent.setMuted(true);
    m_player.setAudioOutput(&m_silent);
    if (wantsFrame) {
        m_player.setVideoSink(&m_sink);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, &MediaReading::handleFrame);
    }
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaReading::handleStatus);
    // A duration that comes after the media loaded still counts.
    connect(&m_player, &QMediaPlayer::durationChanged, this, [this](qint64 milliseconds) {
        if (milliseconds <= 0)
            return;
        m_result.duration = double(milliseconds) / 1000;
        if (!m_wantsFrame)
            finish(Result::Status::playable);
    });
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            finish(m_result.duration ? Result::Status::playable : Result::Status::unsupported);
    });
    m_player.setSource(QUrl::fromLocalFile(localFile));
}

void MediaReading::handleStatus(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::InvalidMedia:
        finish(Result::Status::unsupported);
        break;
    case QMediaPlayer::LoadedMedia:
        if (m_player.duration() > 0)
            m_result.duration = double(m_player.duration()) / 1000;
        if (!m_wantsFrame || !m_player.hasVideo()) {
            if (m_result.duration)
                finish(Result::Status::playable);
            break;
        }
        m_player.setPosition(frameAtMilliseconds);
        m_player.play();
        break;
    case QMediaPlayer::EndOfMedia:
        // A video shorter than the frame's time gives its last frame, if any.
        finish(Result::Status::playable);
        break;
    default:
        break;
    }
}

void MediaReading::handleFrame(const QVideoFrame &frame)
{
    if (m_finished || !frame.isValid())
        return;
    QImage image = frame.toImage();
    if (image.isNull())
        return;
    if (image.width() > largestFrame.width() || image.height() > largestFrame.height())
        image = image.scaled(largestFrame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_result.frame = image;
    // A frame before the wanted time (the first one decoded) stands in until the wanted one comes.
    if (frame.startTime() < 0 || frame.startTime() >= (frameAtMilliseconds - 40) * 1000)
        finish(Result::Status::playable);
}

void MediaReading::finish(Result::Status status)
{
    if (m_finished)
        return;
    m_finished = true;
    m_result.status = status;
    m_player.stop();
    emit finished();
}

} // namespace Kestrio
