/*
 * Answers what the open conversation's status, assignee and AI handling are now by laying stored
 * overrides over the loaded detail. The effective readers take the override first and the detail
 * second. apply() measures a live update against that same layering and stores the parts that
 * differ, so an event repeating what is shown changes nothing.
 */
#include "Conversation/ConversationOverrides.h"

namespace Kestrio {

std::optional<Quorvel::ConversationStatus>
ConversationOverrides::effectiveStatus(const std::optional<Quorvel::ConversationDetail> &detail) const
{
    if (status)
        return status;
    if (detail)
        return detail->status;
    return std::nullopt;
}

std::optional<QString>
ConversationOverrides::effectiveAssignee(const std::optional<Quorvel::ConversationDetail> &detail) const
{
    // This strips the outer optional: an explicit unassignment returns none instead of letting the
    // detail's agent show through.
    if (assignee)
        return *assignee;
    if (detail)
        return detail->assignedAgentId;
    return std::nullopt;
}

bool ConversationOverrides::effectiveAIHandling(const std::optional<Quorvel::ConversationDetail> &detail) const
{
    if (aiHandling)
        return *aiHandling;
    return detail && detail->aiHandling;
}

bool ConversationOverrides::apply(const Quorvel::ConversationUpdatedData &update,
                                  const std::optional<Quorvel::ConversationDetail> &detail)
{
    bool changed = false;
    if (update.status) {
        const std::optional<Quorvel::ConversationStatus> current = effectiveStatus(detail);
        if (!current || current->rawValue() != update.status->rawValue()) {
            status = update.status;
            changed = true;
        }
    }
    if (update.assignedAgentId) {
        const std::optional<QString> &named = *update.assignedAgentId;
        // With neither override nor detail, current is none too, so an update to unassigned would
        // look equal; this flag gets it stored anyway.
        const bool known = assignee || detail;
        const std::optional<QString> current = effectiveAssignee(detail);
        // With "a7" current, an update to "b2" or to none differs; "a7" again does not.
        const bool differs = named ? (!current || *current != *named) : current.has_value();
        if (!known || differs) {
            assignee = named;
            changed = true;
        }
    }
    if (update.aiHandling) {
        const bool current = aiHandling.value_or(detail ? detail->aiHandling : true);
        if (*update.aiHandling != current) {
            aiHandling = update.aiHandling;
            changed = true;
        }
    }
    return changed;
}

} // namespace Kestrio
