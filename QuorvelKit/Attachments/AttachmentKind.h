#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! How the app draws an attachment, decided by its MIME type alone.
enum class AttachmentKind { image, video, audio, file };

[[nodiscard]] QString rawValue(AttachmentKind kind);
//! "image", "video", "audio" or "file", exactly; none for any other text.
[[nodiscard]] std::optional<AttachmentKind> attachmentKind(QStringView rawValue);

//! image, video, audio, file, in that order.
[[nodiscard]] QList<AttachmentKind> allAttachmentKinds();
//! On the normalised MIME type: empty gives file; "image/", "video/" and "audio/" prefixes their
//! kind, tested in that order; anything else file.
[[nodiscard]] AttachmentKind attachmentKindForMIMEType(const std::optional<QString> &mimeType);

} // namespace Quorvel
