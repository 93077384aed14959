#pragma once

#include "QuorvelKit/Inbox/SyncedConversation.h"
#include "QuorvelKit/Inbox/SyncedMessage.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace Quorvel {

//! One answer of the inbox sync: what changed since the cursor sent, and the cursor to send next.
//! Every key is required; one undecodable entry fails the page.
struct InboxSyncPage {
    QString cursor;
    //! The page does not hold every change since the cursor, so older knowledge may be stale.
    bool truncated = false;
    bool hasMore = false;
    QList<SyncedConversation> conversations;
    QList<SyncedMessage> messages;

    bool operator==(const InboxSyncPage &) const = default;

    [[nodiscard]] static InboxSyncPage fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel
