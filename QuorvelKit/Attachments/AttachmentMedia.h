#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! Rules for an attachment's media that every attachment path shares.
namespace AttachmentMedia {

//! The text before the first ";", trimmed and lower-cased; empty when there is none.
[[nodiscard]] QString normalizedMIMEType(const std::optional<QString> &mimeType);

} // namespace AttachmentMedia

} // namespace Quorvel
