/*
 * Declares the adapter through which the workspace list reads accounts and servers and asks for
 * switches and sign-outs, without owning the session behind it.
 */
#pragma once

#include "Workspaces/WorkspaceSession.h"

#include <QPointer>

namespace Kestrio {

class AppSession;

//! The workspace list's view of the app's session, which must outlive it.
class AppSessionWorkspaces final : public WorkspaceSession {
    Q_OBJECT

public:
    explicit AppSessionWorkspaces(AppSession &session, QObject *parent = nullptr);

    [[nodiscard]] QList<Quorvel::AgentAccount> accounts() const override;
    [[nodiscard]] std::optional<Quorvel::AgentAccount> activeAccount() const override;
    [[nodiscard]] std::optional<QString> switchingAccountId() const override;
    [[nodiscard]] std::optional<QString> signedInWorkspaceSlug() const override;
    [[nodiscard]] ServerLibrary &servers() const override;
    [[nodiscard]] WorkspaceMemory &memory() const override;
    [[nodiscard]] QCoro::Task<> switchWorkspace(QString accountId) override;
    [[nodiscard]] QCoro::Task<> signOut(QString accountId) override;

private:
    // A reference cannot be pointed at another session, so a change of session needs a new
    // adapter.
    AppSession &m_session;
};

} // namespace Kestrio
