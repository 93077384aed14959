/*
 * Reads an agent's identity from JSON, asking the reader for all three fields as required.
 */
#include "Session/AgentIdentity.h"

namespace Kestrio {

AgentIdentity AgentIdentity::fromJson(const Quorvel::JSONReader &reader)
{
    return {
        .name = reader.required<QString>(u"name"),
        .email = reader.required<QString>(u"email"),
        .workspace = reader.required<QString>(u"workspace"),
    };
}

} // namespace Kestrio
