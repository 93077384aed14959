#pragma once

#include "QuorvelKit/Accounts/AccountDeletionOwnerAction.h"
#include "QuorvelKit/Accounts/AccountDeletionSuccessor.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! What an owner's deletion does to the workspace: hand it to a teammate, or delete it too.
struct DeleteAccountOwnerChoice {
    enum class Kind { transfer, deleteWorkspace };

    Kind kind = Kind::deleteWorkspace;
    //! The new owner; only for a transfer.
    std::optional<Quorvel::AccountDeletionSuccessor> to{};
    //! The plan's workspace name; empty when the plan named none.
    QString workspaceName{};

    bool operator==(const DeleteAccountOwnerChoice &) const = default;

    [[nodiscard]] static DeleteAccountOwnerChoice transfer(Quorvel::AccountDeletionSuccessor to, QString workspaceName)
    {
        return {Kind::transfer, std::move(to), std::move(workspaceName)};
    }
    [[nodiscard]] static DeleteAccountOwnerChoice deleteWorkspace(QString workspaceName)
    {
        return {Kind::deleteWorkspace, std::nullopt, std::move(workspaceName)};
    }

    //! As the deletion request sends it.
    [[nodiscard]] Quorvel::AccountDeletionOwnerAction action() const
    {
        if (kind == Kind::transfer && to)
            return {Quorvel::AccountDeletionOwnerAction::TransferOwnership{to->id}};
        return {Quorvel::AccountDeletionOwnerAction::DeleteWorkspace{}};
    }
};

} // namespace Kestrio
