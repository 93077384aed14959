/*
 * Reads a sync page from JSON and writes it back under the same five keys. The two methods mirror
 * each other: a key renamed in one has to be renamed in the other, or a written page can no longer
 * be read.
 */
#include "QuorvelKit/Inbox/InboxSyncPage.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

InboxSyncPage InboxSyncPage::fromJson(const JSONReader &reader)
{
    return {
        .cursor = reader.required<QString>(u"cursor"),
        .truncated = reader.required<bool>(u"truncated"),
        .hasMore = reader.required<bool>(u"hasMore"),
        .conversations = reader.required<QList<SyncedConversation>>(u"conversations"),
        .messages = reader.required<QList<SyncedMessage>>(u"messages"),
    };
}

QJsonObject InboxSyncPage::toJson() const
{
    return JSONWriter()
        .set(u"cursor", cursor)
        .set(u"truncated", truncated)
        .set(u"hasMore", hasMore)
        .set(u"conversations", conversations)
        .set(u"messages", messages)
        .object();
}

} // namespace Quorvel
