/*
 * Finds the conversation an event belongs to by visiting its variant with ConversationOf, which
 * picks the right id field for each case that has one.
 */
#include "QuorvelKit/Realtime/RealtimeEvent.h"

namespace Quorvel {

namespace {

using E = RealtimeEvent;

struct ConversationOf {
    std::optional<QString> operator()(const E::MessageNew &event) const { return event.message.conversationId; }
    std::optional<QString> operator()(const E::MessageDeleted &event) const { return event.conversationId; }
    std::optional<QString> operator()(const E::Typing &event) const { return event.data.conversationId; }
    std::optional<QString> operator()(const E::TypingStop &event) const { return event.data.conversationId; }
    std::optional<QString> operator()(const E::ConversationUpdated &event) const { return event.data.id; }
    std::optional<QString> operator()(const E::ConversationRead &event) const { return event.data.conversationId; }
    std::optional<QString> operator()(const E::TranscriptUpdated &event) const { return event.data.conversationId; }
    std::optional<QString> operator()(const E::AIStream &event) const { return event.event.conversationId; }
    // Overload resolution prefers the exact types above, so this takes the rest. A new case that
    // concerns a conversation needs its own overload: without one it still compiles and lands
    // here, with no id.
    std::optional<QString> operator()(const auto &) const { return std::nullopt; }
};

} // namespace

std::optional<QString> RealtimeEvent::conversationId() const
{
    return std::visit(ConversationOf{}, value);
}

} // namespace Quorvel
