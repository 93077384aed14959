#pragma once

#include <QString>

#include <array>
#include <optional>

namespace Quorvel {

//! The features that may hold the one audio session. `camera` exists for completeness: nothing
//! claims it yet.
enum class AudioSessionOwner { voicePlayback, dictation, video, camera };

namespace AudioSessionOwners {
inline constexpr std::array<AudioSessionOwner, 4> all{AudioSessionOwner::voicePlayback, AudioSessionOwner::dictation,
                                                      AudioSessionOwner::video, AudioSessionOwner::camera};
[[nodiscard]] QString rawValue(AudioSessionOwner owner);
//! The owner whose raw value is exactly `text` (letter case counts); none for any other text.
[[nodiscard]] std::optional<AudioSessionOwner> fromRawValue(const QString &text);
} // namespace AudioSessionOwners

//! Which feature holds the audio session, and the rules by which another takes it: dictation shuts
//! voice messages out, anyone else pre-empts a playing voice message (which must then be stopped),
//! otherwise the latest claimant wins. Makes no system call; the app's coordinator does.
class AudioSessionOwnership {
public:
    //! The answer to a claim.
    struct Claim {
        bool granted = false;
        //! The voice-message player held the session until now: the claimant stops it.
        bool stopVoicePlayback = false;

        [[nodiscard]] static Claim grant(bool stopVoicePlayback) { return {true, stopVoicePlayback}; }
        [[nodiscard]] static Claim denied() { return {}; }

        bool operator==(const Claim &) const = default;
    };

    [[nodiscard]] const std::optional<AudioSessionOwner> &owner() const { return m_owner; }
    //! The current owner activated the system session since it took ownership.
    [[nodiscard]] bool ownerActivatedSession() const { return m_ownerActivatedSession; }

    //! A repeated claim by the owner keeps everything (its activation too); voice playback is denied
    //! while dictation holds the session; anyone else takes over, not yet activated.
    Claim claim(AudioSessionOwner requester);
    //! Notes the activation when `owner` is the current owner; otherwise nothing changes.
    void didActivateSession(AudioSessionOwner owner);
    //! Clears the ownership when `owner` holds it and answers whether it had activated the session
    //! (only then may it deactivate); another feature's release changes nothing and answers false.
    bool release(AudioSessionOwner owner);
    [[nodiscard]] bool blocksVoicePlayback() const { return m_owner == AudioSessionOwner::dictation; }

    bool operator==(const AudioSessionOwnership &) const = default;

private:
    std::optional<AudioSessionOwner> m_owner;
    bool m_ownerActivatedSession = false;
};

} // namespace Quorvel
