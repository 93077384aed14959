/*
 * Forwards sign-in to the app session and reads the signed-in workspace and active server back
 * from it. The guarded pointer turns null when the session is destroyed, so each method tests it
 * first.
 */
#include "SignIn/AppSessionSignIn.h"

#include "Session/AppSession.h"

#include <stdexcept>

namespace Kestrio {

QCoro::Task<> AppSessionSignIn::signIn(QString email, QString password, std::optional<QString> workspaceSlug,
                                       std::optional<QString> workspaceName, Quorvel::ServerProfile server)
{
    // This function is no coroutine itself, so the throw happens at the call, before there is a
    // task to await.
    if (!m_session)
        throw std::logic_error("sign-in without a session");
    return m_session->signIn(std::move(email), std::move(password), std::move(workspaceSlug), std::move(workspaceName),
                             std::move(server));
}

std::optional<QString> AppSessionSignIn::signedInWorkspaceSlug() const
{
    if (!m_session || !m_session->currentUser())
        return std::nullopt;
    return m_session->currentUser()->tenantSlug;
}

std::optional<Quorvel::ServerProfile> AppSessionSignIn::activeServer() const
{
    if (!m_session || !m_session->activeAccount())
        return std::nullopt;
    return m_session->activeAccount()->server;
}

} // namespace Kestrio
