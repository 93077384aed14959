#include "Session/WorkspaceNotices.h"

namespace Kestrio::WorkspaceNotices {

QString workspaceExpiredText(const QString &workspace)
{
    //: Switching failed because that workspace's sign-in expired. %1 = workspace name
    //% "Your sign-in to %1 has expired. Sign in to it again to switch back."
    return qtTrId("auth.workspaces.expired").arg(workspace);
}

QString signedOutInactiveText(const QString &workspaces)
{
    //: Background check found that other workspaces' sign-in expired. %1 = workspace name(s), comma separated
    //% "Your sign-in to %1 has expired. Add it again in Settings to keep getting its notifications."
    return qtTrId("auth.workspaces.signedOutInactive").arg(workspaces);
}

QString accountDeletedSwitchedText(const QString &deletedIn, const QString &nowIn)
{
    //: After deleting the account in one workspace, the app moved to another. %1 = workspace where the account
    //: was deleted, %2 = workspace now shown
    //% "Your account in %1 was deleted. You’re now in %2."
    return qtTrId("auth.workspaces.accountDeletedSwitched").arg(deletedIn, nowIn);
}

QString expiredSwitchedText(const QString &expired, const QString &nowIn)
{
    //: The current workspace's sign-in expired; the app moved to another one. %1 = expired workspace, %2 =
    //: workspace now shown
    //% "Your sign-in to %1 has expired, so you’ve been switched to %2."
    return qtTrId("auth.workspaces.expiredSwitched").arg(expired, nowIn);
}

QString signOutOneTitleText(const QString &workspace)
{
    //: Confirm signing out of one workspace. %1 = workspace name
    //% "Sign out of %1?"
    return qtTrId("auth.workspaces.signOutOne.title").arg(workspace);
}

} // namespace Kestrio::WorkspaceNotices
