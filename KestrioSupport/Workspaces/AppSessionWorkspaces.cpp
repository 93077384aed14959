/*
 * Adapts the app's session to the interface the workspace list works with: each getter and task is
 * passed straight to the session, and nothing is cached here.
 */
#include "Workspaces/AppSessionWorkspaces.h"

#include "Session/AppSession.h"

namespace Kestrio {

AppSessionWorkspaces::AppSessionWorkspaces(AppSession &session, QObject *parent)
    : WorkspaceSession(parent), m_session(session)
{
    // Four session signals become one changed() without details, so a listener has to read
    // everything it shows again.
    for (const auto signal : {&AppSession::accountsChanged, &AppSession::activeAccountChanged,
                              &AppSession::switchingAccountIdChanged, &AppSession::accountChanged})
        connect(&session, signal, this, &WorkspaceSession::changed);
}

QList<Quorvel::AgentAccount> AppSessionWorkspaces::accounts() const
{
    return m_session.accounts();
}

std::optional<Quorvel::AgentAccount> AppSessionWorkspaces::activeAccount() const
{
    return m_session.activeAccount();
}

std::optional<QString> AppSessionWorkspaces::switchingAccountId() const
{
    return m_session.switchingAccountId();
}

std::optional<QString> AppSessionWorkspaces::signedInWorkspaceSlug() const
{
    // The slug comes from the signed-in identity, not from activeAccount(); without an identity
    // there is no slug.
    const auto &identity = m_session.account();
    return identity ? std::optional(identity->workspace) : std::nullopt;
}

ServerLibrary &AppSessionWorkspaces::servers() const
{
    return m_session.servers();
}

WorkspaceMemory &AppSessionWorkspaces::memory() const
{
    return m_session.memory();
}

QCoro::Task<> AppSessionWorkspaces::switchWorkspace(QString accountId)
{
    // The session's own task is handed back, so its result and failure reach the caller unchanged.
    return m_session.switchWorkspace(std::move(accountId));
}

QCoro::Task<> AppSessionWorkspaces::signOut(QString accountId)
{
    return m_session.signOut(std::move(accountId));
}

} // namespace Kestrio
