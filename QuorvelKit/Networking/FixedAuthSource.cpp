#include "QuorvelKit/Networking/FixedAuthSource.h"

namespace Quorvel {

QCoro::Task<std::shared_ptr<AuthManager>> FixedAuthSource::authManager()
{
    // A copy: QCoro 0.8 moves a non-const lvalue given to co_return.
    co_return std::shared_ptr<AuthManager>(m_manager);
}

} // namespace Quorvel
