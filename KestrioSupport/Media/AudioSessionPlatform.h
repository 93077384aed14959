#pragma once

#include <QString>

#include <optional>

namespace Kestrio {

//! The desktop's side of the one audio session. Linux has no such session: the default platform
//! does nothing and succeeds, and reports no interruptions. Tests subclass it to fail.
class AudioSessionPlatform {
public:
    //! How a feature uses the session.
    enum class Category { playback, playAndRecord };
    enum class Mode { defaultMode, spokenAudio, moviePlayback };

    virtual ~AudioSessionPlatform() = default;

    //! Configures and activates the session; the failure's text when the system refused.
    [[nodiscard]] virtual std::optional<QString> activate(Category category, Mode mode);
    //! Deactivates the session and lets other programs' audio resume; the failure's text when refused.
    [[nodiscard]] virtual std::optional<QString> deactivate();
};

} // namespace Kestrio
