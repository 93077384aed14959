#pragma once

#include <QString>

namespace Kestrio {

//! The notices the session shows when it signed the agent out of a workspace or moved to another
//! one, and the title of the sign-out-of-one-workspace confirmation. Looked up at each call.
namespace WorkspaceNotices {

[[nodiscard]] QString workspaceExpiredText(const QString &workspace);
//! `workspaces`: the labels joined with ", " by the caller.
[[nodiscard]] QString signedOutInactiveText(const QString &workspaces);
[[nodiscard]] QString accountDeletedSwitchedText(const QString &deletedIn, const QString &nowIn);
[[nodiscard]] QString expiredSwitchedText(const QString &expired, const QString &nowIn);
[[nodiscard]] QString signOutOneTitleText(const QString &workspace);

} // namespace WorkspaceNotices

} // namespace Kestrio
