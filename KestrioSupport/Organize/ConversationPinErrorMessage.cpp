#include "Organize/ConversationPinErrorMessage.h"

#include "Session/UserFacingMessage.h"

using Quorvel::ConversationPinError;

namespace Kestrio {

QString pinLimitText(std::optional<int> limit)
{
    if (limit) {
        //: %1 = maximum number of pinned conversations
        //% "You can pin up to %1 conversations. Unpin one to make room."
        return qtTrId("conversation.pin.limit").arg(*limit);
    }
    //: Pin limit reached, limit unknown
    //% "You've pinned as many conversations as you can. Unpin one to make room."
    return qtTrId("conversation.pin.limitUnknown");
}

QString conversationPinErrorMessage(const ConversationPinError &error)
{
    if (const auto *limitReached = error.as<ConversationPinError::LimitReached>())
        return pinLimitText(limitReached->limit);
    if (const auto wrapped = error.wrappedError())
        return userFacingMessage(*wrapped);
    return featureNotEnabledText();
}

} // namespace Kestrio
