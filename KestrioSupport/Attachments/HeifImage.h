#pragma once

#include <QByteArray>
#include <QImage>

namespace Kestrio {

//! HEIF/HEIC pictures, which Qt's own image readers do not know, decoded through libheif.
namespace HeifImage {

//! The primary image, upright as its orientation asks; a null image when the bytes hold none.
[[nodiscard]] QImage decode(const QByteArray &data);

} // namespace HeifImage

} // namespace Kestrio
