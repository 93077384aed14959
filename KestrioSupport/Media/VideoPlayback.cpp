/*
 * Runs the opening of a video. open claims and activates the audio session, then detaches a fetch
 * of the local copy, and close releases the session. m_open guards both, so a repeated call does
 * nothing, and a fetch that ends while the player is closed publishes nothing. The address and
 * size must be set before open, which copies them for the fetch.
 */
#include "Media/VideoPlayback.h"

#include "Media/AudioPlaybackCenter.h"
#include "Media/AudioSessionCoordinator.h"
#include "Media/MediaBackend.h"
#include "Media/MediaFileStore.h"
#include "QuorvelKit/Async/Detach.h"

#include <QPointer>

namespace Kestrio {

namespace {

constexpr auto video = Quorvel::AudioSessionOwner::video;

} // namespace

VideoPlayback::VideoPlayback(QObject *parent) : VideoPlayback(AudioSessionCoordinator::shared(), nullptr, parent)
{
    // Before the page makes its player.
    MediaBackend::pin();
}

VideoPlayback::VideoPlayback(AudioSessionCoordinator &audioSession, AudioPlaybackCenter *voicePlayer, QObject *parent)
    : QObject(parent), m_audioSession(audioSession), m_voicePlayer(voicePlayer)
{
}

VideoPlayback::~VideoPlayback()
{
    close();
}

void VideoPlayback::setAddress(const QUrl &address)
{
    if (address == m_address)
        return;
    m_address = address;
    emit addressChanged();
}

void VideoPlayback::setDeclaredSize(qint64 size)
{
    if (size == m_declaredSize)
        return;
    m_declaredSize = size;
    emit addressChanged();
}

void VideoPlayback::open()
{
    if (m_open)
        return;
    m_open = true;
    if (m_audioSession.claim(video).stopVoicePlayback) {
        // Without a voice player of its own, as with the constructor over the shared coordinator,
        // the shared playback is stopped instead.
        if (m_voicePlayer)
            m_voicePlayer->stop();
        else
            AudioPlaybackCenter::stopShared();
    }
    (void)m_audioSession.activate(video, AudioSessionPlatform::Category::playback,
                                  AudioSessionPlatform::Mode::moviePlayback);
    m_fetching = true;
    emit sourceChanged();
    Quorvel::detachNow(this, [this, url = m_address, size = m_declaredSize] { return fetch(url, size); });
}

QCoro::Task<> VideoPlayback::fetch(QUrl url, qint64 declaredSize)
{
    const QPointer<VideoPlayback> self(this);
    const std::optional<QString> local
        = co_await MediaFileStore::shared().localFile(url, declaredSize, MediaFileStore::Kind::video);
    if (!self || !m_open)
        co_return;
    // Both fields are set before the one signal, so a handler that reads source, ready and
    // fetching sees them agree. After a failed fetch the source stays as it was, and failed
    // follows sourceChanged.
    m_fetching = false;
    if (local)
        m_source = QUrl::fromLocalFile(*local);
    emit sourceChanged();
    if (!local)
        emit failed();
}

void VideoPlayback::close()
{
    if (!m_open)
        return;
    m_open = false;
    // Another feature that took the session since keeps it.
    m_audioSession.release(video);
}

bool VideoPlayback::takeFailureAlert()
{
    if (m_alerted)
        return false;
    m_alerted = true;
    return true;
}

} // namespace Kestrio
