/*
 * Reads a report's answer from JSON; the report id is required, while the repeat flag falls back
 * to false.
 */
#include "QuorvelKit/Visitor/MessageReportResult.h"

namespace Quorvel {

MessageReportResult MessageReportResult::fromJson(const JSONReader &reader)
{
    return MessageReportResult{
        .reportId = reader.required<QString>(u"reportId"),
        .alreadyReported = reader.lenient<bool>(u"alreadyReported").value_or(false),
    };
}

} // namespace Quorvel
