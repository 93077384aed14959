#include "QuorvelKit/Networking/AccountAuthRouter.h"

#include "QuorvelKit/Networking/QuorvelError.h"

namespace Quorvel {

AccountAuthRouter::AccountAuthRouter(Factory factory) : m_factory(std::move(factory))
{
}

std::shared_ptr<AuthManager> AccountAuthRouter::activeManager()
{
    if (!m_activeAccountId)
        throw QuorvelError(QuorvelError::SessionExpired{});
    return manager(*m_activeAccountId);
}

void AccountAuthRouter::setServer(const QString &accountId, const ServerProfile &server)
{
    const auto cached = m_managers.constFind(accountId);
    if (cached != m_managers.cend() && (*cached)->server().id() != server.id())
        m_managers.erase(cached);
    m_servers.insert(accountId, server);
}

std::optional<ServerProfile> AccountAuthRouter::server(const QString &accountId) const
{
    const auto found = m_servers.constFind(accountId);
    if (found == m_servers.cend())
        return std::nullopt;
    return *found;
}

std::optional<QUrl> AccountAuthRouter::serverURL(const QString &accountId) const
{
    if (const std::optional<ServerProfile> recorded = server(accountId))
        return recorded->apiBaseURL();
    return std::nullopt;
}

std::shared_ptr<AuthManager> AccountAuthRouter::manager(const QString &accountId)
{
    if (const auto cached = m_managers.constFind(accountId); cached != m_managers.cend())
        return *cached;
    const QUrl apiBase = server(accountId).value_or(ServerProfile::product()).apiBaseURL();
    std::shared_ptr<AuthManager> built = m_factory(accountId, apiBase);
    m_managers.insert(accountId, built);
    return built;
}

void AccountAuthRouter::setActiveAccount(const std::optional<QString> &accountId)
{
    m_activeAccountId = accountId;
}

void AccountAuthRouter::endSession(const QString &accountId)
{
    if (const auto cached = m_managers.constFind(accountId); cached != m_managers.cend())
        (*cached)->endSession();
}

void AccountAuthRouter::removeAccount(const QString &accountId)
{
    // A refresh still running for the account must not write its tokens back after removal.
    endSession(accountId);
    m_managers.remove(accountId);
    if (m_activeAccountId == accountId)
        m_activeAccountId.reset();
}

void AccountAuthRouter::reset()
{
    for (const std::shared_ptr<AuthManager> &manager : std::as_const(m_managers))
        manager->endSession();
    m_managers.clear();
    m_activeAccountId.reset();
}

QCoro::Task<std::shared_ptr<AuthManager>> AccountAuthRouter::authManager()
{
    co_return activeManager();
}

} // namespace Quorvel
