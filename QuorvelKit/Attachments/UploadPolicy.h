#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace Quorvel {

//! The kit's judge of a file before anything is sent: the content types the server takes, the
//! content type a picked file goes up under, the size limits and the name a file is uploaded with.
//! Stateless; every member may be called from any thread.
namespace UploadPolicy {

//! Largest file whose content type is not a video, in bytes (25 MiB).
inline constexpr qint64 defaultMaxBytes = qint64(25) * 1024 * 1024;
//! Largest video, in bytes (90 MiB).
inline constexpr qint64 videoMaxBytes = qint64(90) * 1024 * 1024;
//! Longest file name after clean-up, in UTF-16 code units.
inline constexpr qsizetype maxFileNameLength = 255;

//! The verdict of `check`.
struct TooLarge {
    qint64 sizeBytes = 0;
    qint64 maxBytes = 0;
    bool operator==(const TooLarge &) const = default;
};
struct Ok {
    bool operator==(const Ok &) const = default;
};
struct Empty {
    bool operator==(const Empty &) const = default;
};
struct UnsupportedType {
    bool operator==(const UnsupportedType &) const = default;
};
using Check = std::variant<TooLarge, Ok, Empty, UnsupportedType>;

//! The text before the first ";", trimmed and lower-cased; empty for none.
[[nodiscard]] QString normalize(const std::optional<QString> &mimeType);
//! The limit for the type: the video limit for "video/…", else the general one.
[[nodiscard]] qint64 maxBytes(const std::optional<QString> &contentType);
//! Whether the normalised type is one of the 25 the server accepts.
[[nodiscard]] bool isAllowed(const std::optional<QString> &contentType);
//! The type first (unsupported, also for 0 bytes), then empty, then the limit of the type.
[[nodiscard]] Check check(const std::optional<QString> &contentType, qint64 sizeBytes);
//! The type to upload a file under: its extension's type when it has a known one (whatever was
//! declared), else the declared type when the server accepts it; none when the file cannot go.
[[nodiscard]] std::optional<QString> contentType(const QString &fileName, const std::optional<QString> &declared);
//! The name trimmed (the fallback, as given, when nothing is left) and cut to 255 UTF-16 units
//! with its extension kept, removing whole characters from the end of the stem.
[[nodiscard]] QString sanitizedFileName(const QString &name, const QString &fallback);
//! The extension of the last path component: the text after its last ".", empty without one
//! (also for a name that only starts with a dot).
[[nodiscard]] QString pathExtension(const QString &fileName);
//! The local rejection of a verdict other than Ok, naming the file; none for Ok.
[[nodiscard]] std::optional<QString> rejectionMessage(const Check &verdict, const QString &fileName);

} // namespace UploadPolicy

} // namespace Quorvel
