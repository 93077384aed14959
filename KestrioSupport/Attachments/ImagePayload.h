#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

namespace Kestrio {

//! The bytes, file name and MIME type of an image made ready for upload.
struct ImagePayload {
    //! The longest side of a tray chip's preview, in pixels.
    static constexpr int previewPixelSize = 360;

    QByteArray data;
    QString fileName;
    QString mimeType;

    bool operator==(const ImagePayload &) const = default;

    //! PNG, JPEG, GIF and WebP go as they are; anything else Qt or libheif can decode (HEIC, TIFF,
    //! BMP, …) is re-encoded as JPEG at quality 90, at full size. Named "photo-<local time>-<index+1>"
    //! with the format's extension; none when the bytes are no readable image. Slow: call it off
    //! the GUI thread.
    [[nodiscard]] static std::optional<ImagePayload> make(const QByteArray &data, int index,
                                                          const QDateTime &now = QDateTime::currentDateTime());
    //! The image upright, its longer side at most `maxPixelSize`; decodes straight to that size
    //! where the format allows. Null when the bytes are no readable image. Off the GUI thread.
    [[nodiscard]] static QImage thumbnail(const QByteArray &data, int maxPixelSize);
    //! The preview of the payload when it is an image ("image/…"); null otherwise.
    [[nodiscard]] QImage preview(int maxPixelSize = previewPixelSize) const;
};

} // namespace Kestrio
