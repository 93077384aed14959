#pragma once

#include <QMimeType>
#include <QString>
#include <QUrl>

#include <functional>

namespace Kestrio {

//! Shows a downloaded attachment with the desktop's own application: a document, image, media
//! file, text or archive (judged by its content, not its name) opens in its viewer; anything else,
//! which could be a program or a script that runs when opened, only has its folder shown, for the
//! agent to decide. Main thread only.
class FileLauncher {
public:
    //! Hands an address to the desktop (QDesktopServices by default; tests record it instead).
    using OpenURL = std::function<void(const QUrl &)>;

    explicit FileLauncher(OpenURL openURL = {});

    void present(const QString &localFile) const;

    //! Whether a file of this content type opens directly.
    [[nodiscard]] static bool opensDirectly(const QMimeType &type);

private:
    OpenURL m_openURL;
};

} // namespace Kestrio
