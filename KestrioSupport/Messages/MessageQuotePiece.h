#pragma once

#include "QuorvelKit/Models/QuotedMessage.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The message a reply quotes, ready to draw: who wrote it and one line of its text.
class MessageQuotePiece {
    Q_GADGET
    QML_VALUE_TYPE(messageQuotePiece)
    Q_PROPERTY(QString senderName MEMBER senderName CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)

public:
    QString senderName;
    //! The excerpt of the quoted text, or the word for a quote without text (the system's own
    //! messages are never quoted by their text).
    QString text;
    //! The sender and the text as one sentence.
    QString accessibleName;

    bool operator==(const MessageQuotePiece &) const = default;

    [[nodiscard]] static MessageQuotePiece of(const Quorvel::QuotedMessage &quoted);
};

} // namespace Kestrio
