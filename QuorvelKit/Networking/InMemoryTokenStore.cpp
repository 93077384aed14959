#include "Networking/InMemoryTokenStore.h"

namespace Quorvel {

QCoro::Task<std::optional<TokenPair>> InMemoryTokenStore::load()
{
    co_return m_tokens;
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
