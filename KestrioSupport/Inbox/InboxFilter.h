#pragma once

#include "QuorvelKit/Models/ConversationAssignmentFilter.h"
#include "QuorvelKit/Models/ConversationStatus.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace Kestrio {

//! Which conversations the inbox lists: one status or all, an assignment scope, unread only or
//! not, and a search text. Every list request sends it; first-page loads are keyed by it.
struct InboxFilter {
    //! A list request's filter arguments, as the inbox API takes them.
    struct ListArguments {
        std::optional<Quorvel::ConversationStatus> status{};
        std::optional<Quorvel::ConversationAssignmentFilter> assignment{};
        std::optional<QString> query{};
        bool unread = false;

        bool operator==(const ListArguments &) const = default;
    };

    //! None lists every status.
    std::optional<Quorvel::ConversationStatus> status{};
    Quorvel::ConversationAssignmentFilter assignment = Quorvel::ConversationAssignmentFilter::all;
    bool unreadOnly = false;
    //! Compared exactly: the screen trims it before it gets here.
    QString query{};

    bool operator==(const InboxFilter &) const = default;

    //! The status choices of the filter bar: all statuses (none), then every known status.
    [[nodiscard]] static QList<std::optional<Quorvel::ConversationStatus>> statusOptions();

    [[nodiscard]] bool isDefault() const { return *this == InboxFilter(); }
    //! The assignment is always sent, `all` included; the search text only when there is one.
    [[nodiscard]] ListArguments listArguments() const;
    //! After a tap on a status chip: the selected status chip goes back to all statuses, any
    //! other chip selects its status.
    [[nodiscard]] InboxFilter withStatusChipTapped(const std::optional<Quorvel::ConversationStatus> &option) const;
};

[[nodiscard]] size_t qHash(const InboxFilter &filter, size_t seed = 0);

} // namespace Kestrio
