#pragma once

#include "AccountDeletion/DeleteAccountStage.h"
#include "QuorvelKit/Accounts/AccountDeletionChallenge.h"
#include "QuorvelKit/Accounts/AccountDeletionError.h"
#include "QuorvelKit/Networking/AgentRole.h"

#include <QString>

#include <optional>

//! The texts of the account-deletion flow: those made from the page's state, the owner texts, the
//! role labels, and every blocked and error message. Looked up at each call, so a language switch
//! shows at the next use.
namespace Kestrio::DeleteAccountTexts {

[[nodiscard]] QString finalConfirmationTitle(const DeleteAccountStage &stage);
[[nodiscard]] QString finalConfirmationMessage(const DeleteAccountStage &stage);
[[nodiscard]] QString deleteButtonTitle(const DeleteAccountStage &stage);
//! Under the password or code field: why it is asked, and for a code when it expires and whether
//! an earlier code is to be used.
[[nodiscard]] QString confirmationFooter(const Quorvel::AccountDeletionChallenge &challenge, bool reusedExistingCode);

[[nodiscard]] QString chooseExplanation(const QString &workspaceName);
[[nodiscard]] QString transferBullet(const QString &newOwnerName, const QString &workspaceName);
[[nodiscard]] QString workspaceExplanation(const QString &workspaceName);
//! "Admin" or "Agent"; none for owners, viewers and roles this app does not know.
[[nodiscard]] std::optional<QString> roleLabel(const Quorvel::AgentRole &role);

[[nodiscard]] QString noSuccessorText();
[[nodiscard]] QString needsHelpText();
[[nodiscard]] QString ownerContactText();
[[nodiscard]] QString platformAdminText();
[[nodiscard]] QString suspendedText();
[[nodiscard]] QString impersonationText();
[[nodiscard]] QString alreadyDeletedBlockedText();
[[nodiscard]] QString updateAppText();

[[nodiscard]] QString tooManyAttemptsText();
[[nodiscard]] QString membersChangedText();
//! The text after a rejected deletion.
[[nodiscard]] QString deletionErrorMessage(const Quorvel::AccountDeletionError &error);

} // namespace Kestrio::DeleteAccountTexts
