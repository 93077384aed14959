#pragma once

#include "Messages/MessageAttachmentKind.h"
#include "QuorvelKit/Attachments/AttachmentKind.h"
#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Models/AttachmentTranscript.h"
#include "QuorvelKit/Models/Message.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! One attachment of a message row: the attachment and the kind of view that shows it, and for a
//! voice message the message's own transcript of it.
class MessageAttachmentPiece {
    Q_GADGET
    QML_VALUE_TYPE(messageAttachmentPiece)
    Q_PROPERTY(QString name READ name CONSTANT)
    //! The address as the server sent it.
    Q_PROPERTY(QString rawAddress READ rawAddress CONSTANT)
    //! A MessageAttachmentKind: QML reads a namespace's enum from a value type only as a number.
    Q_PROPERTY(int kind READ kindForQml CONSTANT)
    Q_PROPERTY(QString messageId MEMBER messageId CONSTANT)
    Q_PROPERTY(int index READ indexForQml CONSTANT)
    //! The size the message gives, in bytes; below 1 when unknown.
    Q_PROPERTY(double size READ sizeForQml CONSTANT)

public:
    Quorvel::Attachment attachment;
    Quorvel::AttachmentKind kind = Quorvel::AttachmentKind::file;
    //! The message that carries it and its position there: together they name one voice message.
    QString messageId;
    qint64 index = 0;
    std::optional<Quorvel::AttachmentTranscript> transcript;

    bool operator==(const MessageAttachmentPiece &) const = default;

    [[nodiscard]] const QString &name() const { return attachment.name; }
    [[nodiscard]] const QString &rawAddress() const { return attachment.url; }
    [[nodiscard]] int kindForQml() const { return MessageAttachmentKind::of(kind); }
    [[nodiscard]] int indexForQml() const { return int(index); }
    [[nodiscard]] double sizeForQml() const { return double(attachment.size); }

    [[nodiscard]] static MessageAttachmentPiece of(const Quorvel::Attachment &attachment)
    {
        return {attachment, Quorvel::attachmentKindForMIMEType(attachment.mimeType), {}, 0, std::nullopt};
    }
    //! The attachment at `index` of the message.
    [[nodiscard]] static MessageAttachmentPiece of(const Quorvel::Message &message, qsizetype index)
    {
        MessageAttachmentPiece piece = of(message.attachments.at(index));
        piece.messageId = message.id;
        piece.index = index;
        piece.transcript = message.transcript(index);
        return piece;
    }
};

} // namespace Kestrio
