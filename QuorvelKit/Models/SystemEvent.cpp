/*
 * Reads a system event from its JSON object and writes its known fields back, keeping the received
 * object beside them.
 */
#include "QuorvelKit/Models/SystemEvent.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

SystemEvent SystemEvent::fromJson(const JSONReader &reader)
{
    return {
        .kind = reader.required<Kind>(u"kind"),
        .agentName = reader.optional<QString>(u"agentName"),
        .score = reader.lenient<qint64>(u"score"),
        .source = reader.lenient<RatingRequestSource>(u"source"),
        .raw = JSONValue(reader.object()),
    };
}

QJsonObject SystemEvent::toJson() const
{
    // Since raw is left out yet takes part in ==, an event written and read back may differ from
    // the first.
    return JSONWriter()
        .set(u"kind", kind)
        .set(u"agentName", agentName)
        .set(u"score", score)
        .set(u"source", source)
        .object();
}

} // namespace Quorvel
