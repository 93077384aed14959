/*
 * Turns a quoted message into the texts a reply draws; the accessible sentence comes last because
 * it is built from the finished sender name and text.
 */
#include "Messages/MessageQuotePiece.h"

#include "Controls/ComposerStrings.h"
#include "Messages/MessageRowTexts.h"
#include "QuorvelKit/Models/ReplyQuote.h"

namespace Kestrio {

MessageQuotePiece MessageQuotePiece::of(const Quorvel::QuotedMessage &quoted)
{
    MessageQuotePiece piece;
    piece.senderName = ComposerStrings::senderName(quoted.senderType);
    piece.text = Quorvel::ReplyQuote::quotedExcerpt(quoted).value_or(MessageRowTexts::quoteWithoutText());
    piece.accessibleName = ComposerStrings::quotingA11y(piece.senderName, piece.text);
    return piece;
}

} // namespace Kestrio
