#include "QuorvelKit/Networking/InMemoryTokenStore.h"

namespace Quorvel {

QCoro::Task<std::optional<TokenPair>> InMemoryTokenStore::load()
{
    // A copy: QCoro 0.8 moves a non-const lvalue given to co_return, which would empty the store.
    co_return std::optional<TokenPair>(m_tokens);
}

QCoro::Task<> InMemoryTokenStore::save(TokenPair tokens)
{
    m_tokens = std::move(tokens);
    co_return;
}

QCoro::Task<> InMemoryTokenStore::clear()
{
    m_tokens.reset();
    co_return;
}

} // namespace Quorvel
