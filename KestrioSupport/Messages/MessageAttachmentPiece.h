#pragma once

#include "Messages/MessageAttachmentKind.h"
#include "QuorvelKit/Attachments/AttachmentKind.h"
#include "QuorvelKit/Models/Attachment.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! One attachment of a message row: the attachment and the kind of view that shows it.
class MessageAttachmentPiece {
    Q_GADGET
    QML_VALUE_TYPE(messageAttachmentPiece)
    Q_PROPERTY(QString name READ name CONSTANT)
    //! The address as the server sent it.
    Q_PROPERTY(QString rawAddress READ rawAddress CONSTANT)
    //! A MessageAttachmentKind: QML reads a namespace's enum from a value type only as a number.
    Q_PROPERTY(int kind READ kindForQml CONSTANT)

public:
    Quorvel::Attachment attachment;
    Quorvel::AttachmentKind kind = Quorvel::AttachmentKind::file;

    bool operator==(const MessageAttachmentPiece &) const = default;

    [[nodiscard]] const QString &name() const { return attachment.name; }
    [[nodiscard]] const QString &rawAddress() const { return attachment.url; }
    [[nodiscard]] int kindForQml() const { return MessageAttachmentKind::of(kind); }

    [[nodiscard]] static MessageAttachmentPiece of(const Quorvel::Attachment &attachment)
    {
        return {attachment, Quorvel::attachmentKindForMIMEType(attachment.mimeType)};
    }
};

} // namespace Kestrio
