#include "QuorvelKit/Networking/AccountBoundAuthSource.h"

namespace Quorvel {

QCoro::Task<std::shared_ptr<AuthManager>> AccountBoundAuthSource::authManager()
{
    co_return m_router->manager(m_accountId);
}

} // namespace Quorvel
