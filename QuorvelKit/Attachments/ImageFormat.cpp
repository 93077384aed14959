/*
 * Recognises an image by comparing its leading bytes with fixed signatures, and pairs each match
 * with a MIME type, an extension and a pass-through flag.
 */
#include "QuorvelKit/Attachments/ImageFormat.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

std::optional<ImageFormat> ImageFormat::sniff(const QByteArray &data)
{
    const QByteArrayView head = QByteArrayView(data).first(std::min<qsizetype>(data.size(), 16));
    if (head.size() < 12)
        return std::nullopt;
    if (head.startsWith("\x89PNG"))
        return ImageFormat{u"image/png"_s, u"png"_s, true};
    if (head.startsWith("\xFF\xD8\xFF"))
        return ImageFormat{u"image/jpeg"_s, u"jpg"_s, true};
    if (head.startsWith("GIF8"))
        return ImageFormat{u"image/gif"_s, u"gif"_s, true};
    // "RIFF" alone is not enough, as WAV and AVI files open with it too; the form name at offset 8
    // decides.
    if (head.startsWith("RIFF") && head.sliced(8, 4) == "WEBP")
        return ImageFormat{u"image/webp"_s, u"webp"_s, true};
    if (head.sliced(4, 4) == "ftyp")
        return ImageFormat{u"image/heic"_s, u"heic"_s, false};
    return std::nullopt;
}

} // namespace Quorvel
