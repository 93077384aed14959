#pragma once

#include "Messages/MessageBadgeColour.h"
#include "QuorvelKit/Models/MessageOrigin.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! The capsule under a message that says who or what wrote it, ready to draw: its title, its
//! symbol and the colour group that paints it.
class MessageOriginBadgePiece {
    Q_GADGET
    QML_VALUE_TYPE(messageOriginBadgePiece)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(Kestrio::MessageBadgeColour::Group colourGroup MEMBER colourGroup CONSTANT)

public:
    QString title;
    //! A glyph before the title; empty for an unknown sender, which shows its raw text alone.
    QString symbol;
    MessageBadgeColour::Group colourGroup = MessageBadgeColour::Neutral;

    bool operator==(const MessageOriginBadgePiece &) const = default;

    //! None for the visitor, who never has a badge. The title is looked up at each call; an unknown
    //! sender's raw text is shown as it came.
    [[nodiscard]] static std::optional<MessageOriginBadgePiece> of(const Quorvel::MessageOrigin &origin);
};

} // namespace Kestrio
