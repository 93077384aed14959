#include "AccountDeletion/DeleteAccountTexts.h"

#include "Session/UserFacingMessage.h"

namespace Kestrio::DeleteAccountTexts {

using Quorvel::AccountDeletionError;
using Kind = DeleteAccountOwnerChoice::Kind;

namespace {

std::optional<Kind> ownerKind(const DeleteAccountStage &stage)
{
    if (stage.kind != DeleteAccountStage::Kind::confirm || !stage.owner)
        return std::nullopt;
    return stage.owner->kind;
}

QString newOwnerName(const DeleteAccountOwnerChoice &owner)
{
    return owner.to ? owner.to->displayName() : QString();
}

} // namespace

QString finalConfirmationTitle(const DeleteAccountStage &stage)
{
    const std::optional<Kind> owner = ownerKind(stage);
    if (owner == Kind::deleteWorkspace) {
        //: Final confirmation title for a sole workspace owner
        //% "Delete your account and workspace?"
        return qtTrId("deleteAccount.owner.workspace.alertTitle");
    }
    if (owner == Kind::transfer) {
        //: Final confirmation title for a workspace owner who hands over ownership
        //% "Hand over the workspace and delete your account?"
        return qtTrId("deleteAccount.owner.transfer.alertTitle");
    }
    //: Final confirmation title for account deletion
    //% "Delete your account?"
    return qtTrId("Delete your account?");
}

QString finalConfirmationMessage(const DeleteAccountStage &stage)
{
    const std::optional<Kind> owner = ownerKind(stage);
    if (owner == Kind::transfer) {
        //: Final confirmation message. %1 = new owner's name
        //% "%1 becomes the owner. You will be signed out everywhere and won’t be able to sign in again. This "
        //% "can’t be undone."
        return qtTrId("deleteAccount.owner.transfer.alertMessage").arg(newOwnerName(*stage.owner));
    }
    if (owner == Kind::deleteWorkspace) {
        //: Final confirmation message. %1 = workspace name
        //% "“%1” and everything in it will be permanently deleted, and you won’t be able to sign in again. "
        //% "This can’t be undone."
        return qtTrId("deleteAccount.owner.workspace.alertMessage").arg(stage.owner->workspaceName);
    }
    //: Final confirmation message for account deletion
    //% "This can’t be undone. You will be signed out everywhere and won’t be able to sign in again."
    return qtTrId("This can’t be undone. You will be signed out everywhere and won’t be able to sign in again.");
}

QString deleteButtonTitle(const DeleteAccountStage &stage)
{
    if (ownerKind(stage) == Kind::deleteWorkspace) {
        //: Destructive button for a sole workspace owner
        //% "Delete Account and Workspace"
        return qtTrId("deleteAccount.owner.workspace.button");
    }
    //: Destructive button that deletes the account
    //% "Delete Account"
    return qtTrId("Delete Account");
}

QString confirmationFooter(const Quorvel::AccountDeletionChallenge &challenge, bool reusedExistingCode)
{
    if (challenge.method == Quorvel::AccountDeletionConfirmationMethod::password) {
        //: Footer under the password field in account deletion
        //% "Your password confirms that it’s you — not just someone holding this phone."
        return qtTrId("deleteAccount.footer.password");
    }
    QString footer;
    if (challenge.sentTo) {
        //: Footer in account deletion. %1 = masked email address
        //% "Your account has no password, so we emailed a confirmation code to %1."
        footer = qtTrId("deleteAccount.footer.codeSentTo").arg(*challenge.sentTo);
    } else {
        //: Footer in account deletion when the address is unknown
        //% "Your account has no password, so we emailed a confirmation code."
        footer = qtTrId("deleteAccount.footer.codeSent");
    }
    if (challenge.expiresInSec) {
        //: Appended sentence. English keeps the leading space; languages without spaces between sentences drop it. %1 =
        //: minutes
        //% " It expires in %1 minutes."
        footer += qtTrId("deleteAccount.footer.expires").arg(*challenge.expiresInSec / 60);
    }
    if (reusedExistingCode) {
        //: Appended sentence. English keeps the leading space; languages without spaces between sentences drop it.
        //% " A code was sent moments ago — use that one, it is still valid."
        footer += qtTrId("deleteAccount.footer.reused");
    }
    return footer;
}

QString chooseExplanation(const QString &workspaceName)
{
    //: Explanation above the list of possible new owners. %1 = workspace name
    //% "You own “%1”. Before your account is deleted, ownership passes to the teammate you choose. They get "
    //% "full control of the workspace, and everything in it stays as it is."
    return qtTrId("deleteAccount.owner.choose.explanation").arg(workspaceName);
}

QString transferBullet(const QString &newOwnerName, const QString &workspaceName)
{
    //: %1 = new owner's name, %2 = workspace name
    //% "%1 becomes the owner of “%2”. Everything else in the workspace stays as it is."
    return qtTrId("deleteAccount.owner.transfer.bullet").arg(newOwnerName, workspaceName);
}

QString workspaceExplanation(const QString &workspaceName)
{
    //: %1 = workspace name
    //% "You’re the only member of “%1”, so deleting your account also permanently deletes the workspace and "
    //% "everything in it. No one else loses access."
    return qtTrId("deleteAccount.owner.workspace.explanation").arg(workspaceName);
}

std::optional<QString> roleLabel(const Quorvel::AgentRole &role)
{
    if (role == Quorvel::AgentRole::admin) {
        //: Workspace role shown next to a teammate's name
        //% "Admin"
        return qtTrId("deleteAccount.role.admin");
    }
    if (role == Quorvel::AgentRole::agent) {
        //: Workspace role shown next to a teammate's name
        //% "Agent"
        return qtTrId("deleteAccount.role.agent");
    }
    return std::nullopt;
}

QString noSuccessorText()
{
    //: The other members are all view-only, so no one can become the owner
    //% "No one else in this workspace can take over as owner, so your account can’t be deleted here. Contact "
    //% "us and we’ll help."
    return qtTrId("deleteAccount.blocked.noSuccessor");
}

QString needsHelpText()
{
    //: Sole owner cannot delete the workspace in the app yet. Never mention prices, plans, subscriptions, or billing.
    //% "This workspace needs our help before it can be deleted. Contact us and we’ll take care of it."
    return qtTrId("deleteAccount.blocked.needsHelp");
}

QString ownerContactText()
{
    //: Owner deletion is not available (server not updated). Do not mention the web admin, plans, or billing.
    //% "You own this workspace, so this account can’t be deleted from the app right now. Contact us and we’ll help."
    return qtTrId("deleteAccount.blocked.ownerContact");
}

QString platformAdminText()
{
    //: Account deletion blocked for platform admins
    //% "Platform administrator accounts can’t be deleted from the app. Contact support."
    return qtTrId("deleteAccount.blocked.platformAdmin");
}

QString suspendedText()
{
    //: Account deletion blocked: account suspended
    //% "This account is suspended. Contact support before deleting it."
    return qtTrId("deleteAccount.blocked.suspended");
}

QString impersonationText()
{
    //: Account deletion blocked during impersonation
    //% "An account can only be deleted by the person signed in to it."
    return qtTrId("deleteAccount.blocked.impersonation");
}

QString alreadyDeletedBlockedText()
{
    //: Account already deleted
    //% "This account has already been deleted. Sign out to finish."
    return qtTrId("deleteAccount.blocked.alreadyDeleted");
}

QString updateAppText()
{
    //: The server asked for something this app version doesn't understand. Do not mention the web admin.
    //% "This version of the app can’t complete this step for your account. Update the app and try again."
    return qtTrId("deleteAccount.blocked.updateApp");
}

QString tooManyAttemptsText()
{
    //: Rate limited on account deletion
    //% "Too many attempts. Wait a minute and try again."
    return qtTrId("deleteAccount.error.tooManyAttempts");
}

QString membersChangedText()
{
    //: The chosen new owner is no longer available, or someone joined the workspace
    //% "The members of this workspace have changed. Review and try again."
    return qtTrId("deleteAccount.error.membersChanged");
}

QString deletionErrorMessage(const AccountDeletionError &error)
{
    using E = AccountDeletionError;
    if (error.is<E::TooManyAttempts>())
        return tooManyAttemptsText();
    if (error.is<E::CodeCooldown>()) {
        //: Resend requested too soon
        //% "A code was just sent. Check your email."
        return qtTrId("deleteAccount.error.codeCooldown");
    }
    if (const auto *other = error.as<E::Other>())
        return userFacingMessage(other->error);
    if (error.is<E::OwnerMustTransfer>() || error.is<E::OwnerSuccessorInvalid>())
        return membersChangedText();
    if (error.is<E::OwnerHasActiveBilling>())
        return needsHelpText();
    if (error.is<E::OwnerNoSuccessor>())
        return noSuccessorText();
    if (error.is<E::PlatformAdminForbidden>() || error.is<E::ImpersonationForbidden>()
        || error.is<E::AccountBanned>()) {
        //: Account can't be deleted in the app
        //% "This account can’t be deleted from the app. Contact support."
        return qtTrId("deleteAccount.error.notFromApp");
    }
    if (error.is<E::AlreadyDeleted>()) {
        //: Account already deleted
        //% "This account has already been deleted."
        return qtTrId("deleteAccount.error.alreadyDeleted");
    }
    if (error.is<E::ConfirmationRequired>()) {
        //: Confirmation field is empty
        //% "Enter your password or code to continue."
        return qtTrId("deleteAccount.error.required");
    }
    //: Wrong password or code. Must not say which one.
    //% "That didn’t match. Check what you entered and try again."
    return qtTrId("deleteAccount.error.mismatch");
}

} // namespace Kestrio::DeleteAccountTexts
