#pragma once

#include "QuorvelKit/Models/Message.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! The text of a message row, ready to draw.
class MessageTextPiece {
    Q_GADGET
    QML_VALUE_TYPE(messageTextPiece)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool isRightToLeft MEMBER isRightToLeft CONSTANT)

public:
    QString text;
    bool isRightToLeft = false;

    bool operator==(const MessageTextPiece &) const = default;

    //! The trimmed text of a message that is no system event; none when nothing is left of it.
    [[nodiscard]] static std::optional<MessageTextPiece> of(const Quorvel::Message &message);
};

} // namespace Kestrio
