#pragma once

#include <QString>

#include <variant>

namespace Quorvel {

//! What an owner chose for the workspace: hand it to a member, or delete it with the account.
struct AccountDeletionOwnerAction {
    struct TransferOwnership {
        //! The user id of the new owner.
        QString to;
        bool operator==(const TransferOwnership &) const = default;
    };
    struct DeleteWorkspace {
        bool operator==(const DeleteWorkspace &) const = default;
    };

    std::variant<TransferOwnership, DeleteWorkspace> value;

    bool operator==(const AccountDeletionOwnerAction &) const = default;
};

} // namespace Quorvel
