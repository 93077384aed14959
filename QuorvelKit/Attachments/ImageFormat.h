#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Quorvel {

//! An image format recognised by its first bytes, and whether the server takes its bytes as they are.
struct ImageFormat {
    //! "image/png", …
    QString mime;
    //! Without the dot: "png", …
    QString ext;
    //! False when the image has to be re-encoded before it is uploaded.
    bool passThrough = false;

    bool operator==(const ImageFormat &) const = default;

    //! PNG, JPEG, GIF and WebP pass through; anything with "ftyp" at offset 4 (HEIC, but also
    //! AVIF and movies) is taken for HEIC, to be re-encoded. Needs at least 12 bytes; reads at most 16.
    [[nodiscard]] static std::optional<ImageFormat> sniff(const QByteArray &data);
};

} // namespace Quorvel
