/*
 * Converts the delete answer from and to JSON; both directions use the same two keys, and reading
 * requires both, even when ok is false.
 */
#include "QuorvelKit/Inbox/MessageDeleteResult.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

MessageDeleteResult MessageDeleteResult::fromJson(const JSONReader &reader)
{
    return MessageDeleteResult{.ok = reader.required<bool>(u"ok"),
                               .conversationId = reader.required<QString>(u"conversationId")};
}

QJsonObject MessageDeleteResult::toJson() const
{
    return JSONWriter().set(u"ok", ok).set(u"conversationId", conversationId).object();
}

} // namespace Quorvel
