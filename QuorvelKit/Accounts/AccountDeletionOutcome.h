#pragma once

#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <array>
#include <string_view>

namespace Quorvel {

struct AccountDeletionOutcomeValues {
    enum Known { deleteAccount, transferOwnership, deleteWorkspace };
    static constexpr std::array<std::string_view, 3> rawValues{"delete_account", "transfer_ownership",
                                                               "delete_workspace"};
};

//! What deleting the account does, as the server decides it: the account alone, a hand-over of the
//! workspace the agent owns first, or the workspace too when the agent is its only member.
using AccountDeletionOutcome = UnknownTolerantEnum<AccountDeletionOutcomeValues>;

} // namespace Quorvel
