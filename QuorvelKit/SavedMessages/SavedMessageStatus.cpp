/*
 * Converts the list filter to and from its text through a single table, so both directions stay in
 * step.
 */
#include "QuorvelKit/SavedMessages/SavedMessageStatus.h"

#include "QuorvelKit/Networking/WireEnum.h"

namespace Quorvel {

namespace {

// The 3 is the entry count and has to grow with the enum.
constexpr WireEnum<SavedMessageStatusFilter, 3> filterTexts({
    {SavedMessageStatusFilter::all, u"all"},
    {SavedMessageStatusFilter::open, u"OPEN"},
    {SavedMessageStatusFilter::done, u"DONE"},
});

} // namespace

QString rawValue(SavedMessageStatusFilter filter)
{
    return filterTexts.toWire(filter);
}

std::optional<SavedMessageStatusFilter> savedMessageStatusFilter(QStringView rawValue)
{
    return filterTexts.fromWire(rawValue);
}

} // namespace Quorvel
