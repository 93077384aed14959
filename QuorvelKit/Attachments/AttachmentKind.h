#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! How the app presents an attachment, decided by its MIME type alone.
enum class AttachmentPresentation { image, video, audio, file };

[[nodiscard]] QString rawValue(AttachmentPresentation presentation);
//! "image", "video", "audio" or "file", exactly; none for any other text.
[[nodiscard]] std::optional<AttachmentPresentation> attachmentPresentation(QStringView rawValue);

//! image, video, audio, file, in that order.
[[nodiscard]] QList<AttachmentPresentation> allAttachmentPresentations();
//! On the normalised MIME type: empty gives file; "image/", "video/" and "audio/" prefixes their
//! presentation, tested in that order; anything else file.
[[nodiscard]] AttachmentPresentation attachmentPresentationForMIMEType(const std::optional<QString> &mimeType);

} // namespace Quorvel
