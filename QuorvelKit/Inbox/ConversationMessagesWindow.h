#pragma once

#include "QuorvelKit/Inbox/MessagesPageInfo.h"
#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <optional>

namespace Quorvel {

//! A conversation with one window of its messages (the newest, or those before a cursor) and
//! whether older ones exist. A server that does not page its messages sends no page information.
struct ConversationMessagesWindow {
    ConversationDetail conversation;
    std::optional<MessagesPageInfo> messagesPage;

    bool operator==(const ConversationMessagesWindow &) const = default;

    [[nodiscard]] bool hasOlderMessages() const { return messagesPage && messagesPage->hasMore; }

    [[nodiscard]] static ConversationMessagesWindow fromJson(const JSONReader &reader);
};

} // namespace Quorvel
