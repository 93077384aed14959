#include "Composer/ReplyPreview.h"

#include "Controls/ComposerStrings.h"
#include "Messages/MessageQuotePiece.h"

namespace Kestrio {

ReplyPreview ReplyPreview::of(const Quorvel::Message &target)
{
    // The bar shows the quote the sent reply will carry, exactly as its block will draw it.
    const MessageQuotePiece quote = MessageQuotePiece::of({target.id, target.senderType, target.content});
    return {.header = ComposerStrings::replyingTo(quote.senderName),
            .text = quote.text,
            .quotesInternalNote = target.isInternal};
}

} // namespace Kestrio
