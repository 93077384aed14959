#pragma once

#include "QuorvelKit/Attachments/AttachmentKind.h"
#include "QuorvelKit/Models/Attachment.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! One attachment of a message row, ready to draw: its kind's mark and its file name.
class MessageAttachmentPiece {
    Q_GADGET
    QML_VALUE_TYPE(messageAttachmentPiece)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString mark MEMBER mark CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)

public:
    QString name;
    Quorvel::AttachmentKind kind = Quorvel::AttachmentKind::file;
    //! The symbol drawn before the name for the kind.
    QString mark;
    QString accessibleName;

    bool operator==(const MessageAttachmentPiece &) const = default;

    [[nodiscard]] static MessageAttachmentPiece of(const Quorvel::Attachment &attachment);
};

} // namespace Kestrio
