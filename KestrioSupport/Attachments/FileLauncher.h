#pragma once

#include <QMimeType>
#include <QString>
#include <QUrl>

#include <functional>

namespace Kestrio {

//! Shows a downloaded attachment with the desktop's own application: a document, image, media
//! file, text or archive opens in its viewer when both its content and its name say so, since the
//! desktop picks the application by the name; anything else, which could be a program or a script
//! that runs when opened, only has its folder shown, for the agent to decide. Main thread only.
class FileLauncher {
public:
    //! Hands an address to the desktop (QDesktopServices by default; tests record it instead);
    //! false when nothing on the desktop opens it.
    using OpenURL = std::function<bool(const QUrl &)>;

    //! What the desktop was given.
    enum class Outcome {
        //! The file, in its viewer.
        opened,
        //! Its folder: the file is no kind that opens directly.
        folderShown,
        //! Its folder, since no application opens the file.
        noApplication,
    };

    explicit FileLauncher(OpenURL openURL = {});

    Outcome present(const QString &localFile) const;

    //! Whether a file of this type, by its content or by its name, opens directly: the type itself
    //! is on the list (a type that merely inherits a listed one, as a Java archive inherits ZIP,
    //! is not), or it is of a kind that only holds data to look at.
    [[nodiscard]] static bool opensDirectly(const QMimeType &type);

private:
    OpenURL m_openURL;
};

} // namespace Kestrio
