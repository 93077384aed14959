/*
 * Sorts an attachment by its MIME type alone and gives its kind an emoji mark, so the extension in
 * the file name has no say in which mark is chosen.
 */
#include "Messages/MessageAttachmentPiece.h"

#include "Messages/MessageRowTexts.h"

using Quorvel::AttachmentKind;

namespace Kestrio {

namespace {

QString markOf(AttachmentKind kind)
{
    switch (kind) {
    case AttachmentKind::image:
        return QStringLiteral("🖼");
    case AttachmentKind::video:
        return QStringLiteral("🎬");
    case AttachmentKind::audio:
        return QStringLiteral("🎤");
    case AttachmentKind::file:
        // Leaves the switch, so a value outside the enum also gets the document mark.
        break;
    }
    return QStringLiteral("📄");
}

} // namespace

MessageAttachmentPiece MessageAttachmentPiece::of(const Quorvel::Attachment &attachment)
{
    const AttachmentKind kind = Quorvel::attachmentKindForMIMEType(attachment.mimeType);
    return {attachment.name, kind, markOf(kind), MessageRowTexts::attachmentAccessibleName(attachment)};
}

} // namespace Kestrio
