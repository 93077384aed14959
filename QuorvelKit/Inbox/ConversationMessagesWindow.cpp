/*
 * Reads a conversation and its optional page information from one JSON object; without the latter,
 * hasOlderMessages() answers false.
 */
#include "QuorvelKit/Inbox/ConversationMessagesWindow.h"

namespace Quorvel {

ConversationMessagesWindow ConversationMessagesWindow::fromJson(const JSONReader &reader)
{
    return {
        .conversation = reader.required<ConversationDetail>(u"conversation"),
        .messagesPage = reader.optional<MessagesPageInfo>(u"messagesPage"),
    };
}

} // namespace Quorvel
