#pragma once

#include "QuorvelKit/Accounts/AccountDeletionOutcome.h"
#include "QuorvelKit/Accounts/AccountDeletionSuccessor.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! What happens to the agent's workspace when their account is deleted, and who may take it over.
struct AccountDeletionPlan {
    struct Workspace {
        QString name;

        bool operator==(const Workspace &) const = default;
        [[nodiscard]] static Workspace fromJson(const JSONReader &reader);
    };

    AccountDeletionOutcome outcome{AccountDeletionOutcome::deleteAccount};
    std::optional<Workspace> workspace{};
    //! In the server's order; empty when the server sends none (or null).
    QList<AccountDeletionSuccessor> successors{};

    bool operator==(const AccountDeletionPlan &) const = default;

    //! One successor that does not read fails the whole plan.
    [[nodiscard]] static AccountDeletionPlan fromJson(const JSONReader &reader);
};

} // namespace Quorvel
