#pragma once

#include "QuorvelKit/Attachments/AttachmentKind.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The kit's attachment kinds as QML sees them: the attachment view picks the view of its kind by it.
namespace MessageAttachmentKind {
Q_NAMESPACE
QML_ELEMENT

enum Kind { Image, Video, Audio, File };
Q_ENUM_NS(Kind)

[[nodiscard]] constexpr Kind of(Quorvel::AttachmentKind kind)
{
    switch (kind) {
    case Quorvel::AttachmentKind::image:
        return Image;
    case Quorvel::AttachmentKind::video:
        return Video;
    case Quorvel::AttachmentKind::audio:
        return Audio;
    case Quorvel::AttachmentKind::file:
        break;
    }
    return File;
}

} // namespace MessageAttachmentKind

} // namespace Kestrio
