/*
 * Reads and writes a single flag; a missing or mistyped value falls back to false.
 */
#include "QuorvelKit/Inbox/MessagesPageInfo.h"

namespace Quorvel {

MessagesPageInfo MessagesPageInfo::fromJson(const JSONReader &reader)
{
    return {.hasMore = reader.lenient<bool>(u"hasMore").value_or(false)};
}

QJsonObject MessagesPageInfo::toJson() const
{
    return {{QStringLiteral("hasMore"), hasMore}};
}

} // namespace Quorvel
