/*
 * Reduces a message to a trace target, stopping early when its availability is none.
 */
#include "AIInsight/AITraceTarget.h"

#include "Controls/NonEmptyTrimmed.h"

namespace Kestrio {

std::optional<AITraceTarget> AITraceTarget::of(const Quorvel::Message &message)
{
    Quorvel::AITraceAvailability availability = message.aiTraceAvailability();
    if (availability.kind == Quorvel::AITraceAvailability::Kind::none)
        return std::nullopt;
    // Missing content becomes an empty string first, so it is trimmed like empty text.
    return AITraceTarget{.messageId = message.id,
                         .createdAt = message.createdAt,
                         .snippet = nonEmptyTrimmed(message.content.value_or(QString())),
                         .availability = std::move(availability)};
}

} // namespace Kestrio
