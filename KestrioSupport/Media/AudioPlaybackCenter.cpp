/*
 * Plays voice messages through one player and publishes the phase, position and durations it
 * learns. A press claims the audio session, then loads the source under a new tag; the player's
 * signals come back to the handle methods, which drop tagged reports of any source but the loaded
 * one. Pausing, stopping and reaching the end all give the session back. Probes run beside this as
 * coroutines and meet playback only in the tables of durations and unplayable addresses.
 */
#include "Media/AudioPlaybackCenter.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Controls/SharedForQml.h"
#include "Media/AudioSessionCoordinator.h"
#include "Media/MediaFileStore.h"
#include "Media/QtMediaProber.h"
#include "Media/QtVoicePlayer.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace Kestrio {

namespace {

constexpr auto voicePlayback = Quorvel::AudioSessionOwner::voicePlayback;

// Stays null until shared() first runs, so stopShared() can tell that there is nothing to stop
// without making a player.
AudioPlaybackCenter *sharedCenter = nullptr;

} // namespace

AudioPlaybackCenter &AudioPlaybackCenter::shared()
{
    static auto *center = sharedCenter = [] {
        auto *made = new AudioPlaybackCenter(AudioSessionCoordinator::shared(),
                                             std::make_unique<QtVoicePlayer>(MediaFileStore::shared()),
                                             std::make_unique<QtMediaProber>(MediaFileStore::shared()));
        // The files it played are gone with the account they came from.
        QObject::connect(&AttachmentDownloadRegistry::shared(), &AttachmentDownloadRegistry::didReset, made,
                         &AudioPlaybackCenter::stop);
        return made;
    }();
    return *center;
}

void AudioPlaybackCenter::stopShared()
{
    if (sharedCenter)
        sharedCenter->stop();
}

AudioPlaybackCenter *AudioPlaybackCenter::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

AudioPlaybackCenter::AudioPlaybackCenter(AudioSessionCoordinator &audioSession, std::unique_ptr<VoicePlayer> player,
                                         std::unique_ptr<MediaProber> prober, QObject *parent)
    : QObject(parent), m_audioSession(audioSession), m_player(std::move(player)), m_prober(std::move(prober))
{
    connect(m_player.get(), &VoicePlayer::timeControlChanged, this, &AudioPlaybackCenter::handleTimeControl);
    connect(m_player.get(), &VoicePlayer::positionChanged, this, &AudioPlaybackCenter::handlePosition);
    connect(m_player.get(), &VoicePlayer::durationChanged, this, &AudioPlaybackCenter::handleDuration);
    connect(m_player.get(), &VoicePlayer::ended, this, &AudioPlaybackCenter::handleEnded);
    connect(m_player.get(), &VoicePlayer::failed, this, &AudioPlaybackCenter::handleFailure);
}

AudioPlaybackCenter::~AudioPlaybackCenter() = default;

std::optional<double> AudioPlaybackCenter::duration(const QUrl &url) const
{
    const auto found = m_durations.constFind(url);
    return found == m_durations.cend() ? std::nullopt : std::optional(*found);
}

void AudioPlaybackCenter::toggle(const Key &key, const QUrl &url, qint64 declaredSize)
{
    if (m_current != key) {
        start(key, url, declaredSize);
        return;
    }
    // Loading counts here as well as playing, so a second press before any sound pauses the
    // message.
    if (m_phase != Phase::paused) {
        pause();
        return;
    }
    // pause() gave the session back, so resuming claims it anew; on a refusal the message stays
    // paused where it was.
    if (!claimAndActivate())
        return;
    // From where it paused; after the end, from the start.
    m_player->play();
}

void AudioPlaybackCenter::start(const Key &key, const QUrl &url, qint64 declaredSize)
{
    // Claimed before anything is touched: a refusal leaves the previous message, its progress and
    // its phase as they were.
    if (!claimAndActivate())
        return;
    m_player->pause();
    m_progress.setSeconds(0);
    // A duration learnt from a probe or an earlier play shows at once; otherwise it stays empty
    // until handleDuration().
    m_progress.setDuration(duration(url));
    m_current = key;
    m_currentURL = url;
    m_failedKey.reset();
    m_phase = Phase::loading;
    emit stateChanged();
    // The new tag makes late reports of the previous source stale: with m_tag at 4 this loads as
    // 5, and an end reported for 4 is dropped. The message and phase are set before this call, so
    // a report raised during it finds them in place.
    m_player->load(++m_tag, url, declaredSize);
    m_player->play();
}

void AudioPlaybackCenter::pause()
{
    m_player->pause();
    if (m_current)
        setPhase(Phase::paused);
    releaseSession();
}

void AudioPlaybackCenter::stop()
{
    m_player->pause();
    m_player->clear();
    // No load follows here, so the tag moves on to disown reports still coming from the cleared
    // source.
    ++m_tag;
    // Taken before the fields are reset; a stop with nothing loaded then emits no signal.
    const bool changed = m_current || m_phase != Phase::paused;
    m_current.reset();
    m_currentURL.reset();
    m_phase = Phase::paused;
    m_progress.setSeconds(0);
    m_progress.setDuration(std::nullopt);
    if (changed)
        emit stateChanged();
    releaseSession();
}

void AudioPlaybackCenter::seek(double fraction)
{
    if (!m_current || !m_progress.duration())
        return;
    const double target = std::clamp(fraction, 0.0, 1.0) * *m_progress.duration();
    // A NaN fraction passes through the clamp as NaN and is turned away here.
    if (!std::isfinite(target))
        return;
    m_progress.setSeconds(std::max(0.0, target));
    m_player->seek(std::max(0.0, target), true);
}

void AudioPlaybackCenter::skip(double delta)
{
    if (!m_current)
        return;
    // At 50 s of 60, a skip of 15 lands on 60; at 5 s, a skip of -15 lands on 0. With no known
    // duration only the lower bound holds.
    double target = m_progress.seconds() + delta;
    if (m_progress.duration())
        target = std::min(target, *m_progress.duration());
    target = std::max(target, 0.0);
    if (!std::isfinite(target))
        return;
    m_progress.setSeconds(target);
    m_player->seek(target, false);
}

void AudioPlaybackCenter::probe(const QUrl &url, qint64 declaredSize)
{
    if (m_durations.contains(url) || m_unplayable.contains(url) || m_probing.contains(url))
        return;
    // Entered before the coroutine starts, so another call for the same address returns early
    // while the answer is awaited.
    m_probing.insert(url);
    Quorvel::detachNow(this, [this, url, declaredSize] { return runProbe(url, declaredSize); });
}

QCoro::Task<> AudioPlaybackCenter::runProbe(QUrl url, qint64 declaredSize)
{
    // The center may be destroyed during the await; the guarded pointer is then null and no member
    // is touched. The address is taken by value because the coroutine outlives its caller's
    // reference.
    const QPointer<AudioPlaybackCenter> self(this);
    const MediaProber::Outcome outcome = co_await m_prober->probe(url, declaredSize);
    if (!self)
        co_return;
    m_probing.remove(url);
    switch (outcome.kind) {
    case MediaProber::Outcome::Kind::playable:
        if (const std::optional<double> usable = Quorvel::AttachmentMedia::usableDuration(outcome.duration))
            recordDuration(url, *usable);
        break;
    case MediaProber::Outcome::Kind::unplayable:
        markUnplayable(url);
        break;
    case MediaProber::Outcome::Kind::unknown:
        // Forgotten: a later probe tries again.
        break;
    }
}

bool AudioPlaybackCenter::claimAndActivate()
{
    if (!m_audioSession.claim(voicePlayback).granted)
        return false;
    // A refused activation is no reason not to play; the release then deactivates nothing.
    (void)m_audioSession.activate(voicePlayback, AudioSessionPlatform::Category::playback,
                                  AudioSessionPlatform::Mode::spokenAudio);
    return true;
}

void AudioPlaybackCenter::releaseSession()
{
    // Another holder's session stays as it is: the release only republishes then.
    m_audioSession.release(voicePlayback);
}

void AudioPlaybackCenter::handleTimeControl(VoicePlayer::TimeControl status)
{
    // These reports carry no tag; this check keeps one that arrives after stop() from changing the
    // phase.
    if (!m_current)
        return;
    switch (status) {
    case VoicePlayer::TimeControl::paused:
        setPhase(Phase::paused);
        break;
    case VoicePlayer::TimeControl::waiting:
        setPhase(Phase::loading);
        break;
    case VoicePlayer::TimeControl::playing:
        setPhase(Phase::playing);
        break;
    }
}

void AudioPlaybackCenter::handlePosition(double seconds)
{
    if (m_current && std::isfinite(seconds))
        m_progress.setSeconds(std::max(0.0, seconds));
}

void AudioPlaybackCenter::handleDuration(quint64 tag, double seconds)
{
    // Zero, negative and non-finite lengths are dropped, so a duration already learnt from a probe
    // stands.
    if (tag != m_tag || !m_currentURL || !std::isfinite(seconds) || seconds <= 0)
        return;
    recordDuration(*m_currentURL, seconds);
    m_progress.setDuration(seconds);
}

void AudioPlaybackCenter::handleEnded(quint64 tag)
{
    if (tag != m_tag || !m_current)
        return;
    // The message stays current, rewound and paused, so the next toggle() resumes it from the
    // start without loading again.
    m_player->pause();
    m_player->seek(0, false);
    m_progress.setSeconds(0);
    setPhase(Phase::paused);
    releaseSession();
}

void AudioPlaybackCenter::handleFailure(quint64 tag, std::optional<VoicePlayer::Failure> failure)
{
    if (tag != m_tag || !m_current)
        return;
    // Copied because stop() clears both. The address is set and reset together with m_current, so
    // the check above covers it too.
    const Key failedKey = *m_current;
    const QUrl failedURL = *m_currentURL;
    stop();
    // An unsupported or unexplained failure marks the address; any other marks just this message,
    // and the next start() clears that mark.
    if (!failure || *failure == VoicePlayer::Failure::unsupported) {
        markUnplayable(failedURL);
    } else {
        m_failedKey = failedKey;
        emit stateChanged();
    }
}

void AudioPlaybackCenter::recordDuration(const QUrl &url, double seconds)
{
    // The -1 stands for no entry; a length reported again unchanged emits nothing.
    if (m_durations.value(url, -1) == seconds)
        return;
    m_durations.insert(url, seconds);
    emit durationsChanged();
}

void AudioPlaybackCenter::markUnplayable(const QUrl &url)
{
    if (m_unplayable.contains(url))
        return;
    m_unplayable.insert(url);
    emit unplayableChanged();
}

void AudioPlaybackCenter::setPhase(Phase phase)
{
    // pause() sets the phase itself, so the player's own paused report that follows changes
    // nothing and emits no second signal.
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit stateChanged();
}

} // namespace Kestrio
