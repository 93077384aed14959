/*
 * Reads and writes the feature flags under the same keys, each flag by itself, so a malformed one
 * is lost alone and does not make the whole answer fail.
 */
#include "QuorvelKit/Accounts/AgentCapabilities.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

AgentCapabilities AgentCapabilities::fromJson(const JSONReader &reader)
{
    return {
        .csatAgentCard = reader.lenient<bool>(u"csatAgentCard"),
        .transcription = reader.lenient<bool>(u"transcription"),
        .aiEnabled = reader.lenient<bool>(u"aiEnabled"),
    };
}

QJsonObject AgentCapabilities::toJson() const
{
    return JSONWriter()
        .set(u"csatAgentCard", csatAgentCard)
        .set(u"transcription", transcription)
        .set(u"aiEnabled", aiEnabled)
        .object();
}

} // namespace Quorvel
