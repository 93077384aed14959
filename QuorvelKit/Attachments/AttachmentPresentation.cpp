/*
 * Maps an attachment's presentation to its raw text and back, and picks one from a MIME type. The
 * reverse lookup walks the list of presentations and compares raw texts, so both directions share
 * one spelling. MIME types without a case of their own end as file.
 */
#include "Attachments/AttachmentPresentation.h"

#include "Attachments/AttachmentMedia.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

QString rawValue(AttachmentPresentation presentation)
{
    switch (presentation) {
    case AttachmentPresentation::image:
        return u"image"_s;
    case AttachmentPresentation::video:
        return u"video"_s;
    case AttachmentPresentation::audio:
        return u"audio"_s;
    case AttachmentPresentation::file:
        break;
    }
    return u"file"_s;
}

std::optional<AttachmentPresentation> attachmentPresentation(QStringView rawValue)
{
    for (const AttachmentPresentation presentation : allAttachmentPresentations()) {
        // Qualified because the parameter rawValue hides the function of that name.
        if (rawValue == Quorvel::rawValue(presentation))
            return presentation;
    }
    return std::nullopt;
}

QList<AttachmentPresentation> allAttachmentPresentations()
{
    // A presentation left out here would never be found by attachmentPresentation.
    return {AttachmentPresentation::image, AttachmentPresentation::video, AttachmentPresentation::audio,
            AttachmentPresentation::file};
}

AttachmentPresentation attachmentPresentationForMIMEType(const std::optional<QString> &mimeType)
{
    // Lower-cases the type, which the case-sensitive prefix tests below rely on.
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
