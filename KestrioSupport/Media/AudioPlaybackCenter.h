#pragma once

#include "Media/AudioPlaybackProgress.h"
#include "Media/MediaProber.h"
#include "Media/VoicePlayer.h"
#include "QuorvelKit/Realtime/TranscriptOverlay.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace Kestrio {

class AudioSessionCoordinator;

//! The app's one voice-message player: plays one message at a time, publishes which one and in
//! what phase, learns the durations of voice-message addresses by probing them before anybody
//! presses play, and remembers the addresses that cannot be played in the app. Holds the audio
//! session for voice playback while it plays and gives it back whenever it pauses or stops;
//! dictation, video and leaving a conversation stop it. Main thread only.
class AudioPlaybackCenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Kestrio::AudioPlaybackProgress *progress READ progress CONSTANT)

public:
    //! One voice message: the message and the attachment's position in it, as its transcript is keyed.
    using Key = Quorvel::TranscriptOverlay::Key;
    enum class Phase { loading, playing, paused };
    Q_ENUM(Phase)

    //! The process's player over the desktop's media, made on first use; a reset of the shared
    //! download registry stops it.
    [[nodiscard]] static AudioPlaybackCenter &shared();
    [[nodiscard]] static AudioPlaybackCenter *create(QQmlEngine *, QJSEngine *);
    //! Stops the shared player; nothing when it was never made (nothing ever played).
    static void stopShared();

    AudioPlaybackCenter(AudioSessionCoordinator &audioSession, std::unique_ptr<VoicePlayer> player,
                        std::unique_ptr<MediaProber> prober, QObject *parent = nullptr);
    ~AudioPlaybackCenter() override;

    [[nodiscard]] const std::optional<Key> &current() const { return m_current; }
    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] const std::optional<Key> &failedKey() const { return m_failedKey; }
    [[nodiscard]] std::optional<double> duration(const QUrl &url) const;
    [[nodiscard]] bool isUnplayable(const QUrl &url) const { return m_unplayable.contains(url); }
    [[nodiscard]] bool isCurrent(const Key &key) const { return m_current == key; }
    [[nodiscard]] AudioPlaybackProgress *progress() { return &m_progress; }
    [[nodiscard]] const AudioPlaybackProgress &progress() const { return m_progress; }

    //! The play button: starts another message, pauses a loading or playing one, resumes a paused
    //! one. While dictation holds the session nothing changes.
    void toggle(const Key &key, const QUrl &url, qint64 declaredSize);
    //! Keeps the message and its position; gives the session back.
    void pause();
    //! Unloads the message and gives the session back. What was learnt about addresses stays.
    void stop();
    //! Seeks exactly to `fraction` (clamped to 0…1) of the known duration.
    void seek(double fraction);
    //! Moves by `delta` seconds, within 0 and the known duration.
    void skip(double delta);
    //! Learns whether `url` plays and for how long; once per address, and never twice at once.
    //! Touches neither the player nor the session.
    void probe(const QUrl &url, qint64 declaredSize);

signals:
    //! The loaded message, its phase or the failed message changed.
    void stateChanged();
    void durationsChanged();
    void unplayableChanged();

private:
    void start(const Key &key, const QUrl &url, qint64 declaredSize);
    [[nodiscard]] bool claimAndActivate();
    void releaseSession();
    void handleTimeControl(VoicePlayer::TimeControl status);
    void handlePosition(double seconds);
    void handleDuration(quint64 tag, double seconds);
    void handleEnded(quint64 tag);
    void handleFailure(quint64 tag, std::optional<VoicePlayer::Failure> failure);
    void recordDuration(const QUrl &url, double seconds);
    void markUnplayable(const QUrl &url);
    void setPhase(Phase phase);
    QCoro::Task<> runProbe(QUrl url, qint64 declaredSize);

    AudioSessionCoordinator &m_audioSession;
    std::unique_ptr<VoicePlayer> m_player;
    std::unique_ptr<MediaProber> m_prober;
    AudioPlaybackProgress m_progress;
    std::optional<Key> m_current;
    std::optional<QUrl> m_currentURL;
    Phase m_phase = Phase::paused;
    std::optional<Key> m_failedKey;
    QHash<QUrl, double> m_durations;
    QSet<QUrl> m_unplayable;
    QSet<QUrl> m_probing;
    //! The tag of the loaded source; reports of any other are late and dropped.
    quint64 m_tag = 0;
};

} // namespace Kestrio
