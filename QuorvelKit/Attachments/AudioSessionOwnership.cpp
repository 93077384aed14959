/*
 * Arbitrates the audio session between features by tracking the owner and whether that owner
 * activated it. A feature claims, reports its activation with didActivateSession and later
 * releases. Each change of owner clears the activation flag, so it describes the current owner
 * alone.
 */
#include "QuorvelKit/Attachments/AudioSessionOwnership.h"

namespace Quorvel {

QString AudioSessionOwners::rawValue(AudioSessionOwner owner)
{
    switch (owner) {
    case AudioSessionOwner::voicePlayback:
        return QStringLiteral("voicePlayback");
    case AudioSessionOwner::dictation:
        return QStringLiteral("dictation");
    case AudioSessionOwner::video:
        return QStringLiteral("video");
    case AudioSessionOwner::camera:
        break;
    }
    return QStringLiteral("camera");
}

std::optional<AudioSessionOwner> AudioSessionOwners::fromRawValue(const QString &text)
{
    for (const AudioSessionOwner owner : all) {
        if (rawValue(owner) == text)
            return owner;
    }
    return std::nullopt;
}

AudioSessionOwnership::Claim AudioSessionOwnership::claim(AudioSessionOwner requester)
{
    if (m_owner == requester)
        return Claim::grant(false);
    if (requester == AudioSessionOwner::voicePlayback && m_owner == AudioSessionOwner::dictation)
        return Claim::denied();
    // Read before the owner is overwritten below.
    const bool preemptsVoicePlayback = m_owner == AudioSessionOwner::voicePlayback;
    m_owner = requester;
    m_ownerActivatedSession = false;
    return Claim::grant(preemptsVoicePlayback);
}

void AudioSessionOwnership::didActivateSession(AudioSessionOwner owner)
{
    // A report from a feature that has since lost the session must not mark the new owner as
    // activated.
    if (m_owner == owner)
        m_ownerActivatedSession = true;
}

bool AudioSessionOwnership::release(AudioSessionOwner owner)
{
    // A pre-empted feature that releases late ends here, so the new owner keeps the session.
    if (m_owner != owner)
        return false;
    const bool activated = m_ownerActivatedSession;
    m_owner.reset();
    m_ownerActivatedSession = false;
    return activated;
}

} // namespace Quorvel
