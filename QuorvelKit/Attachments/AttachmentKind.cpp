/*
 * Converts attachment kinds to and from their wire texts and derives a kind from a MIME type. Both
 * text directions read one table, while the MIME path first normalises its input through
 * AttachmentMedia.
 */
#include "QuorvelKit/Attachments/AttachmentKind.h"

#include "QuorvelKit/Attachments/AttachmentMedia.h"
#include "QuorvelKit/Networking/WireEnum.h"

namespace Quorvel {

namespace {

// A new kind needs a row here, a larger count and an entry in allAttachmentKinds.
constexpr WireEnum<AttachmentKind, 4> kindTexts({
    {AttachmentKind::image, u"image"},
    {AttachmentKind::video, u"video"},
    {AttachmentKind::audio, u"audio"},
    {AttachmentKind::file, u"file"},
});

} // namespace

QString rawValue(AttachmentKind kind)
{
    return kindTexts.toWire(kind);
}

std::optional<AttachmentKind> attachmentKind(QStringView rawValue)
{
    return kindTexts.fromWire(rawValue);
}

QList<AttachmentKind> allAttachmentKinds()
{
    return {AttachmentKind::image, AttachmentKind::video, AttachmentKind::audio, AttachmentKind::file};
}

AttachmentKind attachmentKindForMIMEType(const std::optional<QString> &mimeType)
{
    const QString type = AttachmentMedia::normalizedMIMEType(mimeType);
    // Also covers a missing MIME type, which normalises to empty text.
    if (type.isEmpty())
        return AttachmentKind::file;
    if (type.startsWith(u"image/"))
        return AttachmentKind::image;
    if (type.startsWith(u"video/"))
        return AttachmentKind::video;
    if (type.startsWith(u"audio/"))
        return AttachmentKind::audio;
    return AttachmentKind::file;
}

} // namespace Quorvel
