/*
 * Keeps the ownership record, the platform's session and the published flag in step. A feature
 * claims, then activates, then releases. Claiming, a successful activation and releasing each
 * recompute the flag from the ownership, and a signal goes out only when it changed.
 */
#include "Media/AudioSessionCoordinator.h"

#include "Controls/SharedForQml.h"

namespace Kestrio {

AudioSessionCoordinator &AudioSessionCoordinator::shared()
{
    // Never deleted, so it is still there during static destruction at exit.
    static auto *coordinator = new AudioSessionCoordinator(std::make_unique<AudioSessionPlatform>());
    return *coordinator;
}

AudioSessionCoordinator *AudioSessionCoordinator::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

AudioSessionCoordinator::AudioSessionCoordinator(std::unique_ptr<AudioSessionPlatform> platform, QObject *parent)
    : QObject(parent), m_platform(std::move(platform))
{
}

AudioSessionCoordinator::~AudioSessionCoordinator() = default;

AudioSessionCoordinator::Claim AudioSessionCoordinator::claim(Owner owner)
{
    const Claim claim = m_ownership.claim(owner);
    updateBlocksVoicePlayback();
    return claim;
}

std::optional<AudioSessionCoordinator::ActivationError>
AudioSessionCoordinator::activate(Owner owner, AudioSessionPlatform::Category category, AudioSessionPlatform::Mode mode)
{
    if (m_ownership.owner() != owner)
        return ActivationError{.notOwner = true, .message = {}};
    if (std::optional<QString> refused = m_platform->activate(category, mode))
        return ActivationError{.notOwner = false, .message = *std::move(refused)};
    // Noted only after the platform accepted, since release() decides by this note whether to
    // deactivate.
    m_ownership.didActivateSession(owner);
    updateBlocksVoicePlayback();
    return std::nullopt;
}

void AudioSessionCoordinator::release(Owner owner)
{
    const bool activated = m_ownership.release(owner);
    updateBlocksVoicePlayback();
    // The ownership is already let go and the flag republished, so the platform's answer changes
    // neither.
    if (activated)
        (void)m_platform->deactivate();
}

void AudioSessionCoordinator::updateBlocksVoicePlayback()
{
    const bool blocks = m_ownership.blocksVoicePlayback();
    if (blocks == m_blocksVoicePlayback)
        return;
    m_blocksVoicePlayback = blocks;
    emit blocksVoicePlaybackChanged();
}

} // namespace Kestrio
