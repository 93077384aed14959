#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quorvel {

//! Whether a paste into the composer is a paste of images, which the composer attaches as files
//! instead of letting the text field paste it, which type to read each item's image from, and how
//! a pasted image file is named. Pure rules over MIME types: no clipboard needed.
namespace ComposerPastePolicy {

//! The type under which Qt offers an image object rather than encoded bytes.
inline constexpr auto qtImageType = "application/x-qt-image";

//! PNG, JPEG, HEIC, HEIF, GIF, WebP, TIFF and BMP, in this order of preference.
[[nodiscard]] const QStringList &preferredImageTypes();

//! The type to read one item's image from, given the types it offers in its order; none when the
//! item carries text or a link (text/plain…, text/uri-list, text/rtf) or no image at all. A
//! preferred type wins whatever the item's order, then any other image type, then Qt's image object.
[[nodiscard]] std::optional<QString> imageTypeIdentifier(const QStringList &types);

//! One type per item in item order; none when there are no items or any item is no image.
[[nodiscard]] std::optional<QStringList> imageTypeIdentifiers(const QList<QStringList> &items);

//! "pasted-20261214-093015-1.png": the local time, then the larger of `index` and 1, then the
//! extension trimmed of dots and spaces and lower-cased ("png" when that leaves nothing). Western
//! digits and a 24-hour clock in every language.
[[nodiscard]] QString pastedImageFileName(const QDateTime &date, int index, const QString &fileExtension);

} // namespace ComposerPastePolicy

} // namespace Quorvel
