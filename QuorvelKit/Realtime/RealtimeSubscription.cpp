#include "QuorvelKit/Realtime/RealtimeSubscription.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Realtime/RealtimeEvent.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

//! The id as a JSON string literal, quotes included.
QString jsonString(const QString &text)
{
    return QString::fromUtf8(QuorvelJSON::compact(text));
}

//! Scope `mine` lets an event through when nothing can be compared, else when the ids match.
bool assignedToAgent(const std::optional<QString> &assignedAgentId, const std::optional<QString> &currentAgentId)
{
    return !assignedAgentId || !currentAgentId || *assignedAgentId == *currentAgentId;
}

} // namespace

RealtimeSubscription::Scope RealtimeSubscription::scopeFromRawValue(QStringView text)
{
    return text == u"mine" ? Scope::mine : Scope::all;
}

QString RealtimeSubscription::rawValue(Scope scope)
{
    return scope == Scope::mine ? u"mine"_s : u"all"_s;
}

QString RealtimeSubscription::subscribeFrame() const
{
    return u"{\"type\":\"subscribe\",\"data\":{\"scope\":\""_s + rawValue(scope) + u"\",\"activeConversationId\":"_s
        + (activeConversationId ? jsonString(*activeConversationId) : u"null"_s) + u",\"includeInternal\":"_s
        + (includeInternal ? u"true"_s : u"false"_s) + u"}}"_s;
}

bool RealtimeSubscription::shouldDeliver(const RealtimeEvent &event, const std::optional<QString> &currentAgentId) const
{
    using E = RealtimeEvent;
    const std::optional<QString> conversationId = event.conversationId();
    if (!conversationId)
        return true; // connection, presence, errors, unknown frames and pongs always pass
    if (activeConversationId && *conversationId == *activeConversationId)
        return true;
    if (const auto *created = event.as<E::MessageNew>()) {
        if (created->message.isInternal && !includeInternal)
            return false;
        return scope == Scope::all || assignedToAgent(created->message.assignedAgentId, currentAgentId);
    }
    if (scope == Scope::all)
        return true;
    if (const auto *typing = event.as<E::Typing>())
        return assignedToAgent(typing->data.assignedAgentId, currentAgentId);
    if (const auto *stopped = event.as<E::TypingStop>())
        return assignedToAgent(stopped->data.assignedAgentId, currentAgentId);
    if (const auto *updated = event.as<E::ConversationUpdated>())
        return assignedToAgent(updated->data.namedAgentId(), currentAgentId);
    return true; // deletions, reads, transcripts and AI streams pass under either scope
}

} // namespace Quorvel
