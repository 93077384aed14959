#pragma once

#include "QuorvelKit/Models/Attachment.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! Rules for an attachment's media that every attachment path shares.
namespace AttachmentMedia {

//! The text before the first ";", trimmed and lower-cased; empty when there is none.
[[nodiscard]] QString normalizedMIMEType(const std::optional<QString> &mimeType);
//! The file-name extension the normalised MIME type prefers, for a file named without one (a
//! desktop opens a file by it); none for an unknown type or one without an extension.
[[nodiscard]] std::optional<QString> preferredExtension(const std::optional<QString> &mimeType);

//! The largest video played inside a message (90 MiB) and voice message loaded inside one (25 MiB):
//! the upload limits.
inline constexpr qint64 inlineVideoMaxBytes = qint64(90) * 1024 * 1024;
inline constexpr qint64 inlineAudioMaxBytes = qint64(25) * 1024 * 1024;

//! A playing time as "m:ss" under an hour and "h:mm:ss" from one, whole seconds, neither padded in
//! front; none for no value, a negative one or one that is not a finite number. 0 gives "0:00".
[[nodiscard]] std::optional<QString> clock(std::optional<double> seconds);
//! The duration when it is finite and above 0: what a player may show or keep.
[[nodiscard]] std::optional<double> usableDuration(std::optional<double> seconds);

//! A video the app plays inside the message.
[[nodiscard]] bool isInlineVideo(const Attachment &attachment);
//! A voice message the app loads inside the message.
[[nodiscard]] bool isInlineAudio(const Attachment &attachment);

} // namespace AttachmentMedia

} // namespace Quorvel
