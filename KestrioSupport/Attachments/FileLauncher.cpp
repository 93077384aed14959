#include "Attachments/FileLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace Kestrio {

namespace {

// The types a viewer shows without running anything. Exact names only: many programs and add-ons
// are ZIP archives underneath (Java archives, Android packages) and inherit its type.
constexpr std::array directTypes{
    "application/pdf"_L1,
    "application/rtf"_L1,
    "application/msword"_L1,
    "application/vnd.ms-excel"_L1,
    "application/vnd.ms-powerpoint"_L1,
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document"_L1,
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_L1,
    "application/vnd.openxmlformats-officedocument.presentationml.presentation"_L1,
    "application/vnd.oasis.opendocument.text"_L1,
    "application/vnd.oasis.opendocument.spreadsheet"_L1,
    "application/vnd.oasis.opendocument.presentation"_L1,
    "application/epub+zip"_L1,
    "application/zip"_L1,
    "application/x-tar"_L1,
    "application/gzip"_L1,
    "application/x-bzip2"_L1,
    "application/x-xz"_L1,
    "application/x-7z-compressed"_L1,
    "application/vnd.rar"_L1,
    "application/x-compressed-tar"_L1,
};

// Top-level kinds that only ever hold data to look at. Text is among them; scripts are text too,
// but they inherit it under their own types, which `scriptTypes` catches first.
constexpr std::array directKinds{"image/"_L1, "video/"_L1, "audio/"_L1, "text/"_L1};

// Text that a desktop may run rather than show.
constexpr std::array scriptTypes{
    "application/x-shellscript"_L1,
    "application/x-desktop"_L1,
    "text/x-python"_L1,
    "application/x-perl"_L1,
    "application/x-ruby"_L1,
    "application/javascript"_L1,
    "text/javascript"_L1,
    "application/x-ms-dos-executable"_L1,
    "image/svg+xml"_L1,
    "text/html"_L1,
};

bool isOrInherits(const QMimeType &type, QLatin1StringView name)
{
    return type.name() == name || type.inherits(name);
}

} // namespace

FileLauncher::FileLauncher(OpenURL openURL) : m_openURL(std::move(openURL))
{
    if (!m_openURL)
        m_openURL = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

bool FileLauncher::opensDirectly(const QMimeType &type)
{
    if (!type.isValid())
        return false;
    for (const QLatin1StringView script : scriptTypes) {
        if (isOrInherits(type, script))
            return false;
    }
    for (const QLatin1StringView name : directTypes) {
        if (type.name() == name)
            return true;
    }
    for (const QLatin1StringView kind : directKinds) {
        if (type.name().startsWith(kind))
            return true;
    }
    return false;
}

FileLauncher::Outcome FileLauncher::present(const QString &localFile) const
{
    const QFileInfo file(localFile);
    const QMimeDatabase types;
    const QUrl folder = QUrl::fromLocalFile(file.absolutePath());
    if (!opensDirectly(types.mimeTypeForFile(file, QMimeDatabase::MatchContent))
        || !opensDirectly(types.mimeTypeForFile(file, QMimeDatabase::MatchExtension))) {
        m_openURL(folder);
        return Outcome::folderShown;
    }
    if (m_openURL(QUrl::fromLocalFile(file.absoluteFilePath())))
        return Outcome::opened;
    m_openURL(folder);
    return Outcome::noApplication;
}

} // namespace Kestrio
