/*
 * Plays one voice message at a time from a local file. A load clears the old source and starts a
 * detached fetch, and the file goes to the Qt media player when the fetch ends. m_tag ties a
 * finished fetch and the reports to the load that asked for them, m_hasSource says that the player
 * holds the current file, and m_wantsToPlay keeps a play request made before the file is there.
 * The media player's signals are turned into those of the base class, with milliseconds as
 * seconds.
 */
#include "Media/QtVoicePlayer.h"

#include "Media/MediaFileStore.h"
#include "QuorvelKit/Async/Detach.h"

#include <QPointer>

#include <cmath>

namespace Kestrio {

QtVoicePlayer::QtVoicePlayer(MediaFileStore &files, QObject *parent) : VoicePlayer(parent), m_files(files)
{
    m_player.setAudioOutput(&m_output);
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this, &QtVoicePlayer::reportTimeControl);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // A status change alone can turn waiting into playing, so the state is reported here as
        // well as on playback changes.
        reportTimeControl();
        if (status == QMediaPlayer::EndOfMedia && m_hasSource)
            emit ended(m_tag);
    });
    connect(&m_player, &QMediaPlayer::positionChanged, this,
            [this](qint64 milliseconds) { emit positionChanged(double(milliseconds) / 1000); });
    connect(&m_player, &QMediaPlayer::durationChanged, this, [this](qint64 milliseconds) {
        if (m_hasSource && milliseconds > 0)
            emit durationChanged(m_tag, double(milliseconds) / 1000);
    });
    connect(&m_player, &QMediaPlayer::errorOccurred, this, &QtVoicePlayer::handleError);
}

void QtVoicePlayer::load(quint64 tag, const QUrl &url, qint64 declaredSize)
{
    clear();
    m_tag = tag;
    Quorvel::detachNow(this, [this, tag, url, declaredSize] { return fetchAndLoad(tag, url, declaredSize); });
}

QCoro::Task<> QtVoicePlayer::fetchAndLoad(quint64 tag, QUrl url, qint64 declaredSize)
{
    const QPointer<QtVoicePlayer> self(this);
    const std::optional<QString> local = co_await m_files.localFile(url, declaredSize, MediaFileStore::Kind::audio);
    // A later load or a clear changes the tag during the fetch, and the late file is then dropped.
    // self is tested first, since m_tag belongs to the object.
    if (!self || tag != m_tag)
        co_return;
    if (!local) {
        emit failed(tag, Failure::other);
        co_return;
    }
    // Set before setSource, so that signals raised by that call already count for this source.
    m_hasSource = true;
    m_player.setSource(QUrl::fromLocalFile(*local));
    if (m_wantsToPlay)
        m_player.play();
}

void QtVoicePlayer::clear()
{
    // Reset before the player is touched: signals raised by stop() or the empty source then find
    // no source and report no end, duration or failure.
    m_hasSource = false;
    m_wantsToPlay = false;
    m_tag = 0;
    m_player.stop();
    m_player.setSource({});
}

void QtVoicePlayer::play()
{
    m_wantsToPlay = true;
    if (m_hasSource)
        m_player.play();
    // Before the file arrives the media player has nothing to signal, so this call is what reports
    // waiting.
    reportTimeControl();
}

void QtVoicePlayer::pause()
{
    m_wantsToPlay = false;
    if (m_hasSource)
        m_player.pause();
    reportTimeControl();
}

// Ignored without a source. NaN and infinity are refused because llround has no defined result for
// them; 1.2346 s becomes 1235 ms.
void QtVoicePlayer::seek(double seconds, bool)
{
    // The backend seeks to the nearest decodable point either way; voice codecs have one every few
    // milliseconds.
    if (m_hasSource && std::isfinite(seconds))
        m_player.setPosition(qint64(std::llround(seconds * 1000)));
}

void QtVoicePlayer::reportTimeControl()
{
    if (!m_wantsToPlay || (m_hasSource && m_player.playbackState() != QMediaPlayer::PlayingState)) {
        emit timeControlChanged(TimeControl::paused);
        return;
    }
    const QMediaPlayer::MediaStatus status = m_player.mediaStatus();
    const bool ready = m_hasSource
        && (status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::LoadedMedia
            || status == QMediaPlayer::EndOfMedia);
    emit timeControlChanged(ready ? TimeControl::playing : TimeControl::waiting);
}

void QtVoicePlayer::handleError(QMediaPlayer::Error error)
{
    if (!m_hasSource || error == QMediaPlayer::NoError)
        return;
    // The copy is on our disk: a failure to read it is about its content.
    const bool unsupported = error == QMediaPlayer::FormatError || error == QMediaPlayer::ResourceError;
    // Dropped before the signal, so later reports say paused until play is called again.
    m_wantsToPlay = false;
    emit failed(m_tag, unsupported ? Failure::unsupported : Failure::other);
}

} // namespace Kestrio
