#pragma once

#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Models/ConversationPriority.h"
#include "QuorvelKit/Models/ConversationRating.h"
#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Models/SharedOptional.h"
#include "QuorvelKit/Models/SharedValue.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! One inbox row; identified by `id`. Only `title` changes after construction.
struct ConversationSummary {
    QString id;
    ConversationStatus status{QString()};
    ConversationPriority priority{QString()};
    //! Whether the AI currently answers the conversation.
    bool aiHandling = false;
    std::optional<QDateTime> lastMessageAt;
    std::optional<QString> lastMessagePreview;
    //! Messages the agent has not read.
    qint64 unreadCount = 0;
    //! In the order received.
    QList<QString> tags;
    Contact contact;
    //! Shared by the row's copies: few rows have one, and the rows are copied whole.
    SharedOptional<ConversationRating> rating;
    //! A custom title.
    std::optional<QString> title;

    bool operator==(const ConversationSummary &) const = default;

    [[nodiscard]] static ConversationSummary fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! An inbox row as the inbox's lists hold it: one summary for all the lists and their copies, so
//! that merging a page into thousands of rows, or paging, copies pointers instead of rows.
using InboxRow = SharedValue<ConversationSummary>;

} // namespace Quorvel
