#pragma once

#include "QuorvelKit/Networking/WorkspaceChoice.h"

#include <QList>

#include <variant>

namespace Quorvel {

//! What the sign-in screen does after a failed sign-in.
namespace LoginNextSteps {

//! Show the workspace picker with these choices, in this order.
struct ChooseWorkspace {
    QList<WorkspaceChoice> workspaces;
    bool operator==(const ChooseWorkspace &) const = default;
};

//! Ask the agent to type a workspace ID and sign in again.
struct EnterWorkspaceSlug {
    bool operator==(const EnterWorkspaceSlug &) const = default;
};

//! Show the error's message.
struct ShowError {
    bool operator==(const ShowError &) const = default;
};

} // namespace LoginNextSteps

using LoginNextStep
    = std::variant<LoginNextSteps::ChooseWorkspace, LoginNextSteps::EnterWorkspaceSlug, LoginNextSteps::ShowError>;

} // namespace Quorvel
