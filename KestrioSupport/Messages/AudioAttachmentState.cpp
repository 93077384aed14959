#include "Messages/AudioAttachmentState.h"

#include "Controls/LanguageChange.h"
#include "Media/AudioSessionCoordinator.h"
#include "Messages/MessageStrings.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

namespace Kestrio {

AudioAttachmentState::AudioAttachmentState(QObject *parent)
    : AudioAttachmentState(AudioPlaybackCenter::shared(), AudioSessionCoordinator::shared(), parent)
{
}

AudioAttachmentState::AudioAttachmentState(AudioPlaybackCenter &center, AudioSessionCoordinator &audioSession,
                                           QObject *parent)
    : QObject(parent), m_center(center), m_audioSession(audioSession)
{
    connect(&center, &AudioPlaybackCenter::stateChanged, this, &AudioAttachmentState::changed);
    connect(&center, &AudioPlaybackCenter::durationsChanged, this, &AudioAttachmentState::changed);
    connect(&center, &AudioPlaybackCenter::unplayableChanged, this, &AudioAttachmentState::changed);
    connect(&center, &AudioPlaybackCenter::stateChanged, this, &AudioAttachmentState::elapsedChanged);
    connect(&audioSession, &AudioSessionCoordinator::blocksVoicePlaybackChanged, this, &AudioAttachmentState::changed);
    // Only the loaded message's label follows the position.
    connect(center.progress(), &AudioPlaybackProgress::changed, this, [this] {
        if (isCurrent())
            emit elapsedChanged();
    });
    LanguageChange::notify(this, &AudioAttachmentState::changed);
}

void AudioAttachmentState::setCard(AttachmentCard *card)
{
    if (card == m_card)
        return;
    disconnect(m_cardConnection);
    m_card = card;
    if (card)
        m_cardConnection = connect(card, &AttachmentCard::changed, this, &AudioAttachmentState::cardUpdated);
    emit cardChanged();
    cardUpdated();
}

void AudioAttachmentState::cardUpdated()
{
    emit changed();
    emit elapsedChanged();
    // Only a message the card may fetch, and small enough to be loaded here, is read before it is played.
    const QUrl url = address();
    if (!url.isEmpty() && Quorvel::AttachmentMedia::isInlineAudio(m_card->attachment().attachment))
        m_center.probe(url, m_card->attachment().attachment.size);
}

AudioPlaybackCenter::Key AudioAttachmentState::key() const
{
    if (!m_card)
        return {};
    return {m_card->attachment().messageId, m_card->attachment().index};
}

QUrl AudioAttachmentState::address() const
{
    return m_card ? m_card->loadableAddress() : QUrl();
}

bool AudioAttachmentState::isCurrent() const
{
    return m_card && m_center.isCurrent(key());
}

bool AudioAttachmentState::isLoading() const
{
    return isCurrent() && m_center.phase() == AudioPlaybackCenter::Phase::loading;
}

bool AudioAttachmentState::isPlaying() const
{
    return isCurrent() && m_center.phase() == AudioPlaybackCenter::Phase::playing;
}

bool AudioAttachmentState::isUnplayable() const
{
    const QUrl url = address();
    return !url.isEmpty() && m_center.isUnplayable(url);
}

bool AudioAttachmentState::isBlocked() const
{
    return m_audioSession.blocksVoicePlayback();
}

std::optional<QString> AudioAttachmentState::durationText() const
{
    const QUrl url = address();
    return url.isEmpty() ? std::nullopt : Quorvel::AttachmentMedia::clock(m_center.duration(url));
}

QString AudioAttachmentState::statusText() const
{
    if (isBlocked()) {
        //: Voice message playback is disabled during dictation
        //% "Unavailable while dictating"
        return qtTrId("media.audio.unavailableWhileDictating");
    }
    if (m_card && m_center.failedKey() == key()) {
        //: Voice message playback failed
        //% "Couldn't play. Click play to retry."
        return qtTrId("message.audio.playbackFailed");
    }
    return durationText().value_or(QStringLiteral("--:--"));
}

bool AudioAttachmentState::statusIsSentence() const
{
    return isBlocked() || (m_card && m_center.failedKey() == key());
}

QString AudioAttachmentState::elapsedText() const
{
    if (!isCurrent())
        return {};
    return m_center.progress()->elapsedText(m_center.duration(address()));
}

QString AudioAttachmentState::buttonAccessibleName() const
{
    if (isPlaying()) {
        //: Screen-reader label of the pause button on a voice message
        //% "Pause voice message"
        return qtTrId("message.audio.pause");
    }
    //: Screen-reader label of the play button on a voice message
    //% "Play voice message"
    return qtTrId("message.audio.play");
}

QString AudioAttachmentState::buttonAccessibleDescription() const
{
    if (!isBlocked())
        return {};
    //: Screen-reader explanation on the play button of a voice message while dictating
    //% "Voice messages can’t be played while you’re dictating. Stop dictation first."
    return qtTrId("media.audio.unavailableWhileDictatingA11y");
}

QString AudioAttachmentState::rowAccessibleName() const
{
    return m_card ? MessageStrings::voiceMessageA11y(m_card->attachment().name(), durationText()) : QString();
}

QString AudioAttachmentState::unsupportedText()
{
    //: A voice message whose format the app cannot play; an Open in Browser button follows
    //% "This audio can't be played in the app."
    return qtTrId("message.audio.unsupported");
}

void AudioAttachmentState::toggle()
{
    const QUrl url = address();
    if (!url.isEmpty())
        m_center.toggle(key(), url, m_card->attachment().attachment.size);
}

void AudioAttachmentState::seek(double fraction)
{
    if (isCurrent())
        m_center.seek(fraction);
}

void AudioAttachmentState::skip(double delta)
{
    if (isCurrent())
        m_center.skip(delta);
}

} // namespace Kestrio
