/*
 * Translates report reasons to and from their wire texts through one constexpr table, so both
 * directions share the same pairs.
 */
#include "QuorvelKit/Visitor/MessageReportReason.h"

#include "QuorvelKit/Networking/WireEnum.h"

namespace Quorvel {

namespace {

// A new enumerator needs its own pair here and a larger table size.
constexpr WireEnum<MessageReportReason, 4> reasonTexts({
    {MessageReportReason::harassment, u"harassment"},
    {MessageReportReason::spam, u"spam"},
    {MessageReportReason::inappropriate, u"inappropriate"},
    {MessageReportReason::other, u"other"},
});

} // namespace

QString rawValue(MessageReportReason reason)
{
    return reasonTexts.toWire(reason);
}

std::optional<MessageReportReason> messageReportReason(QStringView rawValue)
{
    return reasonTexts.fromWire(rawValue);
}

} // namespace Quorvel
