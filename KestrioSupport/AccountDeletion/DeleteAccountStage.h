#pragma once

#include "AccountDeletion/DeleteAccountOwnerChoice.h"
#include "QuorvelKit/Accounts/AccountDeletionChallenge.h"
#include "QuorvelKit/Accounts/AccountDeletionSuccessor.h"

#include <QList>
#include <QString>

#include <optional>

namespace Kestrio {

//! The step the account-deletion page shows, with what that step needs.
struct DeleteAccountStage {
    enum class Kind {
        //! What deletion does; nothing fetched yet.
        intro,
        //! The agent owns a workspace with other members and picks the new owner.
        chooseSuccessor,
        //! The agent proves it is them and confirms.
        confirm,
        //! Deletion is not possible from the app.
        blocked,
    };

    Kind kind = Kind::intro;
    //! chooseSuccessor.
    QString workspaceName{};
    QList<Quorvel::AccountDeletionSuccessor> candidates{};
    //! confirm: the challenge in force, and what happens to an owned workspace (none: owns none).
    std::optional<Quorvel::AccountDeletionChallenge> challenge{};
    std::optional<DeleteAccountOwnerChoice> owner{};
    //! blocked: why, and whether the support contact is offered.
    QString reason{};
    bool showsContact = false;

    bool operator==(const DeleteAccountStage &) const = default;

    [[nodiscard]] static DeleteAccountStage intro() { return {}; }
    [[nodiscard]] static DeleteAccountStage chooseSuccessor(QString workspaceName,
                                                            QList<Quorvel::AccountDeletionSuccessor> candidates)
    {
        DeleteAccountStage stage;
        stage.kind = Kind::chooseSuccessor;
        stage.workspaceName = std::move(workspaceName);
        stage.candidates = std::move(candidates);
        return stage;
    }
    [[nodiscard]] static DeleteAccountStage confirm(Quorvel::AccountDeletionChallenge challenge,
                                                    std::optional<DeleteAccountOwnerChoice> owner)
    {
        DeleteAccountStage stage;
        stage.kind = Kind::confirm;
        stage.challenge = std::move(challenge);
        stage.owner = std::move(owner);
        return stage;
    }
    [[nodiscard]] static DeleteAccountStage blocked(QString reason, bool showsContact)
    {
        DeleteAccountStage stage;
        stage.kind = Kind::blocked;
        stage.reason = std::move(reason);
        stage.showsContact = showsContact;
        return stage;
    }
};

} // namespace Kestrio
