/*
 * Turns image bytes into something to upload or to show small. The sniffed format picks the path:
 * a pass-through format keeps its bytes, while anything else is decoded upright and written again
 * as JPEG. Thumbnails go through the same HEIF check but never through the JPEG writer.
 */
#include "Attachments/ImagePayload.h"

#include "Attachments/HeifImage.h"
#include "QuorvelKit/Attachments/ImageFormat.h"
#include "QuorvelKit/Attachments/PhotoFileName.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

namespace {

constexpr int jpegQuality = 90;

// Goes by the bytes, not by a name. A format that is recognized but not passed through counts as
// HEIF, so a new one of that kind in the sniffer would be handed to libheif too.
bool isHeif(const QByteArray &data)
{
    const std::optional<Quorvel::ImageFormat> format = Quorvel::ImageFormat::sniff(data);
    return format && !format->passThrough;
}

//! The whole image, upright: Qt's readers for what they know, libheif for HEIF.
QImage decodeUpright(const QByteArray &data)
{
    if (isHeif(data))
        return HeifImage::decode(data);
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

std::optional<QByteArray> jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(jpegQuality);
    // JPEG has no transparency: what shows through is white, as on a page.
    QImage opaque(image.size(), QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so the fill has to come before the drawing.
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, image);
    if (!writer.write(opaque))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<ImagePayload> ImagePayload::make(const QByteArray &data, int index, const QDateTime &now)
{
    const QString baseName = Quorvel::photoFileBaseName(now, index);
    const std::optional<Quorvel::ImageFormat> format = Quorvel::ImageFormat::sniff(data);
    if (format && format->passThrough)
        return ImagePayload{data, baseName + u'.' + format->ext, format->mime};
    const QImage image = decodeUpright(data);
    if (image.isNull())
        return std::nullopt;
    std::optional<QByteArray> encoded = jpeg(image);
    if (!encoded)
        return std::nullopt;
    return ImagePayload{*std::move(encoded), baseName + u".jpg"_s, u"image/jpeg"_s};
}

QImage ImagePayload::thumbnail(const QByteArray &data, int maxPixelSize)
{
    if (isHeif(data)) {
        const QImage image = HeifImage::decode(data);
        if (image.isNull())
            return {};
        return image.scaled(QSize(maxPixelSize, maxPixelSize).boundedTo(image.size()), Qt::KeepAspectRatio,
                            Qt::SmoothTransformation);
    }
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // This is the size before the orientation is applied, as is the scaled size set below. The
    // square limit holds either way: 4000 × 3000 at a limit of 360 becomes 360 × 270, then 270 ×
    // 360 once turned. Bounding by the image's own size keeps a small picture from being enlarged.
    const QSize size = reader.size();
    // The JPEG reader decodes straight to a smaller size, never holding the full picture.
    if (size.isValid())
        reader.setScaledSize(size.scaled(QSize(maxPixelSize, maxPixelSize).boundedTo(size), Qt::KeepAspectRatio));
    return reader.read();
}

QImage ImagePayload::preview(int maxPixelSize) const
{
    if (!mimeType.toLower().startsWith(u"image/"))
        return {};
    return thumbnail(data, maxPixelSize);
}

} // namespace Kestrio
