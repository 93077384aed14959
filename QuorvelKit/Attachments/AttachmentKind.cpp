#include "QuorvelKit/Attachments/AttachmentPresentation.h"

#include "QuorvelKit/Attachments/AttachmentMedia.h"
#include "QuorvelKit/Networking/WireEnum.h"

namespace Quorvel {

namespace {

constexpr WireEnum<AttachmentPresentation, 4> presentationTexts({
    {AttachmentPresentation::image, u"image"},
    {AttachmentPresentation::video, u"video"},
    {AttachmentPresentation::audio, u"audio"},
    {AttachmentPresentation::file, u"file"},
});

} // namespace

QString rawValue(AttachmentPresentation presentation)
{
    return presentationTexts.toWire(presentation);
}

std::optional<AttachmentPresentation> attachmentPresentation(QStringView rawValue)
{
    return presentationTexts.fromWire(rawValue);
}

QList<AttachmentPresentation> allAttachmentPresentations()
{
    return {AttachmentPresentation::image, AttachmentPresentation::video, AttachmentPresentation::audio,
            AttachmentPresentation::file};
}

AttachmentPresentation attachmentPresentationForMIMEType(const std::optional<QString> &mimeType)
{
    const QString type = AttachmentMedia::normalizedMIMEType(mimeType);
    if (type.isEmpty())
        return AttachmentPresentation::file;
    if (type.startsWith(u"image/"))
        return AttachmentPresentation::image;
    if (type.startsWith(u"video/"))
        return AttachmentPresentation::video;
    if (type.startsWith(u"audio/"))
        return AttachmentPresentation::audio;
    return AttachmentPresentation::file;
}

} // namespace Quorvel
