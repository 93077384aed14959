#pragma once

#include "Media/AudioSessionPlatform.h"
#include "QuorvelKit/Attachments/AudioSessionOwnership.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace Kestrio {

//! The one arbiter of the audio session between voice messages, videos and dictation: keeps who
//! holds it, activates it only for the holder, deactivates it when a holder that activated it lets
//! go, and publishes whether voice messages are shut out (dictation holds the session). Every
//! feature claims, stops voice playback when the claim says so, activates, and releases when it
//! stops. Main thread only.
class AudioSessionCoordinator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool blocksVoicePlayback READ blocksVoicePlayback NOTIFY blocksVoicePlaybackChanged)

public:
    using Owner = Quorvel::AudioSessionOwner;
    using Claim = Quorvel::AudioSessionOwnership::Claim;

    //! Why an activation was refused.
    struct ActivationError {
        //! The caller does not hold the session; nothing was touched.
        bool notOwner = false;
        //! The system's refusal otherwise.
        QString message;
    };

    //! The process's coordinator over the desktop's session; made on first use.
    [[nodiscard]] static AudioSessionCoordinator &shared();
    //! The shared coordinator for QML; the engine does not own it.
    [[nodiscard]] static AudioSessionCoordinator *create(QQmlEngine *, QJSEngine *);

    explicit AudioSessionCoordinator(std::unique_ptr<AudioSessionPlatform> platform, QObject *parent = nullptr);
    ~AudioSessionCoordinator() override;

    [[nodiscard]] const Quorvel::AudioSessionOwnership &ownership() const { return m_ownership; }
    [[nodiscard]] bool blocksVoicePlayback() const { return m_blocksVoicePlayback; }

    //! Takes the session for `owner` by the ownership's rules, then republishes the flag. Touches
    //! no system session. On `stopVoicePlayback` the caller stops the voice-message player; on a
    //! denial it does not start.
    Claim claim(Owner owner);
    //! Configures and activates the session for its holder and notes the activation; none on success.
    //! A refusal leaves the claim in place, not activated, so the holder's release deactivates nothing.
    [[nodiscard]] std::optional<ActivationError> activate(Owner owner, AudioSessionPlatform::Category category,
                                                          AudioSessionPlatform::Mode mode);
    //! Lets go for `owner` (nothing when another holds the session), republishes the flag, and
    //! deactivates the session when `owner` had activated it; a refused deactivation is dropped.
    void release(Owner owner);

signals:
    void blocksVoicePlaybackChanged();

private:
    void updateBlocksVoicePlayback();

    std::unique_ptr<AudioSessionPlatform> m_platform;
    Quorvel::AudioSessionOwnership m_ownership;
    bool m_blocksVoicePlayback = false;
};

} // namespace Kestrio
