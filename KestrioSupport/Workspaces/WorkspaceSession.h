#pragma once

#include "QuorvelKit/Accounts/AgentAccount.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace Kestrio {

class ServerLibrary;
class WorkspaceMemory;

//! What the workspace list needs of the session: the signed-in accounts, the active one and the one
//! being switched to, and the two account operations. The app's session implements it
//! (AppSessionWorkspaces); tests script it. Main thread only.
class WorkspaceSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual QList<Quorvel::AgentAccount> accounts() const = 0;
    [[nodiscard]] virtual std::optional<Quorvel::AgentAccount> activeAccount() const = 0;
    [[nodiscard]] virtual std::optional<QString> switchingAccountId() const = 0;
    //! The workspace slug of the signed-in agent's identity; none before its first sign-in.
    [[nodiscard]] virtual std::optional<QString> signedInWorkspaceSlug() const = 0;
    //! The connected domains and the remembered workspaces; both outlive the session.
    [[nodiscard]] virtual ServerLibrary &servers() const = 0;
    [[nodiscard]] virtual WorkspaceMemory &memory() const = 0;

    //! Makes another signed-in account active; throws WorkspaceSwitchError or a cancellation.
    [[nodiscard]] virtual QCoro::Task<> switchWorkspace(QString accountId) = 0;
    //! Ends one account's sign-in on this device; of everything when it is the only one.
    [[nodiscard]] virtual QCoro::Task<> signOut(QString accountId) = 0;

signals:
    //! The accounts, the active one or the one being switched to changed.
    void changed();
};

} // namespace Kestrio
