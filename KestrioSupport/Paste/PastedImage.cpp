#include "Paste/PastedImage.h"

#include "Attachments/AttachmentSourceError.h"
#include "Attachments/PickedFile.h"
#include "QuorvelKit/Attachments/UploadPolicy.h"
#include "QuorvelKit/Composer/ComposerPastePolicy.h"

#include <QBuffer>
#include <QMimeData>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
namespace UploadPolicy = Quorvel::UploadPolicy;
namespace ComposerPastePolicy = Quorvel::ComposerPastePolicy;

namespace Kestrio::PastedImage {

namespace {

//! The clip's bytes: its own, or Qt's image object as PNG. Empty when there is nothing to read.
QByteArray bytesOf(const Clip &clip)
{
    if (clip.type != QLatin1String(ComposerPastePolicy::qtImageType))
        return clip.data;
    QByteArray png;
    QBuffer buffer(&png);
    if (clip.image.isNull() || !buffer.open(QIODevice::WriteOnly) || !clip.image.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace

QString unreadableText()
{
    //: An image pasted into the composer could not be read
    //% "Couldn’t read the pasted image. Try copying it again."
    return qtTrId("composer.attach.pasteUnreadable");
}

std::optional<QStringList> imageTypes(const QMimeData &clipboard)
{
    // Images as Qt's object or as encoded bytes; a platform's clipboard may list only the latter.
    const QStringList formats = clipboard.formats();
    const bool hasImages = clipboard.hasImage()
        || std::any_of(formats.cbegin(), formats.cend(),
                       [](const QString &type) { return type.startsWith(u"image/"_s, Qt::CaseInsensitive); });
    if (!hasImages || clipboard.hasText() || clipboard.hasUrls())
        return std::nullopt;
    // The desktop's clipboard holds one item.
    return ComposerPastePolicy::imageTypeIdentifiers({formats});
}

std::optional<QList<Clip>> take(const QMimeData &clipboard)
{
    const std::optional<QStringList> types = imageTypes(clipboard);
    if (!types)
        return std::nullopt;
    QList<Clip> clips;
    for (const QString &type : *types) {
        if (type == QLatin1String(ComposerPastePolicy::qtImageType))
            clips.append({.type = type, .data = {}, .image = qvariant_cast<QImage>(clipboard.imageData())});
        else
            clips.append({.type = type, .data = clipboard.data(type), .image = {}});
    }
    return clips;
}

ImagePayload prepare(const Clip &clip, int sequence, const QDateTime &now)
{
    const QByteArray bytes = bytesOf(clip);
    if (bytes.isEmpty())
        throw AttachmentSourceError(unreadableText());
    const std::optional<ImagePayload> payload = ImagePayload::make(bytes, sequence - 1, now);
    if (!payload)
        throw AttachmentSourceError(unreadableText());
    const QString name
        = ComposerPastePolicy::pastedImageFileName(now, sequence, UploadPolicy::pathExtension(payload->fileName));
    if (std::optional<QString> text
        = PickedFile::refusal(UploadPolicy::check(payload->mimeType, payload->data.size()), name))
        throw AttachmentSourceError(*std::move(text));
    return ImagePayload{payload->data, name, payload->mimeType};
}

PendingSource source(Clip clip, int sequence)
{
    //: Placeholder name of an image pasted into the composer, shown until it is ready
    //% "Pasted image"
    return PendingSource{
        .name = qtTrId("composer.attach.pastedImage"),
        .prepare = PendingSource::offThread(
            [clip = std::move(clip), sequence] { return prepare(clip, sequence, QDateTime::currentDateTime()); }),
    };
}

} // namespace Kestrio::PastedImage
