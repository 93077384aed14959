#pragma once

#include "QuorvelKit/Models/ConversationSummary.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! One page of the inbox. One bad row in any list fails the whole page. The pinned members change
//! after construction; absent stays distinct from an empty list.
struct ConversationListPage {
    //! The page's rows, in server order.
    QList<ConversationSummary> conversations;
    //! Opaque cursor of the next page, as sent.
    std::optional<QString> nextCursor;
    std::optional<QList<ConversationSummary>> pinnedConversations;
    std::optional<QList<QString>> pinnedIds;

    bool operator==(const ConversationListPage &) const = default;

    //! The rows as the inbox shows them: the pinned rows first, exactly as sent, then the page's
    //! other rows in page order (a row in both lists is shown once, at its pinned place).
    [[nodiscard]] QList<InboxRow> orderedConversations() const;

    [[nodiscard]] static ConversationListPage fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel
