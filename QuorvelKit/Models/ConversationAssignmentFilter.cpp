/*
 * Converts the assignment filter to and from its text through one shared table, so both directions
 * agree.
 */
#include "QuorvelKit/Models/ConversationAssignmentFilter.h"

#include "QuorvelKit/Networking/WireEnum.h"

namespace Quorvel {

namespace {

// A new filter needs a row here and a higher count in the template argument.
constexpr WireEnum<ConversationAssignmentFilter, 3> filterTexts({
    {ConversationAssignmentFilter::all, u"all"},
    {ConversationAssignmentFilter::me, u"me"},
    {ConversationAssignmentFilter::unassigned, u"unassigned"},
});

} // namespace

QString rawValue(ConversationAssignmentFilter filter)
{
    return filterTexts.toWire(filter);
}

std::optional<ConversationAssignmentFilter> conversationAssignmentFilter(QStringView text)
{
    return filterTexts.fromWire(text);
}

} // namespace Quorvel
