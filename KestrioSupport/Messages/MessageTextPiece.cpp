/*
 * Turns a message into the text its row draws: system events and messages without content give
 * none, and the writing direction is detected on the trimmed text.
 */
#include "Messages/MessageTextPiece.h"

#include "Controls/NonEmptyTrimmed.h"
#include "QuorvelKit/Models/TextDirection.h"

namespace Kestrio {

std::optional<MessageTextPiece> MessageTextPiece::of(const Quorvel::Message &message)
{
    if (!message.isNotSystemEvent())
        return std::nullopt;
    const auto text = nonEmptyTrimmed(message.content.value_or(QString()));
    if (!text)
        return std::nullopt;
    return MessageTextPiece{*text, Quorvel::detectTextDirection(*text) == Quorvel::TextDirection::rightToLeft};
}

} // namespace Kestrio
