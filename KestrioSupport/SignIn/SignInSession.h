#pragma once

#include "QuorvelKit/Networking/ServerProfile.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace Kestrio {

//! What a sign-in form needs of the session: one sign-in attempt and, after it succeeded, where the
//! agent landed. The app's session implements it; tests script it.
class SignInSession {
public:
    virtual ~SignInSession() = default;

    //! Signs in, or throws the failure unchanged (QuorvelError, WorkspaceSelectionRequired, a
    //! cancellation).
    [[nodiscard]] virtual QCoro::Task<> signIn(QString email, QString password, std::optional<QString> workspaceSlug,
                                               std::optional<QString> workspaceName, Quorvel::ServerProfile server)
        = 0;
    //! The workspace slug of the signed-in agent; none when nobody is signed in.
    [[nodiscard]] virtual std::optional<QString> signedInWorkspaceSlug() const = 0;
    //! The server of the active account; none when there is no active account.
    [[nodiscard]] virtual std::optional<Quorvel::ServerProfile> activeServer() const = 0;
};

} // namespace Kestrio
