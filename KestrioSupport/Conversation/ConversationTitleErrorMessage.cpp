/*
 * Turns a failed rename into the one text shown to the agent, testing the error's cases in turn.
 */
#include "Conversation/ConversationTitleErrorMessage.h"

#include "QuorvelKit/Inbox/ConversationTitleRules.h"
#include "Session/UserFacingMessage.h"

using Quorvel::ConversationTitleError;

namespace Kestrio {

QString titleTooLongText(int maximum)
{
    //: %1 = maximum title length
    //% "Titles can be up to %1 characters."
    return qtTrId("conversation.rename.tooLong").arg(maximum);
}

QString conversationTitleErrorMessage(const ConversationTitleError &error)
{
    if (const auto *tooLong = error.as<ConversationTitleError::TooLong>())
        return titleTooLongText(tooLong->maximum.value_or(int(Quorvel::ConversationTitleRules::maxLength)));
    if (const auto wrapped = error.wrappedError())
        return userFacingMessage(*wrapped);
    // Any error that is neither too long nor wrapping another failure lands here, so a new case
    // without its own branch would too.
    return featureNotEnabledText();
}

} // namespace Kestrio
