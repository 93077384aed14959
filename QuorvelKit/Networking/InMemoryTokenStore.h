#pragma once

#include "QuorvelKit/Networking/TokenStore.h"

namespace Quorvel {

//! A TokenStore that keeps the pair in memory and forgets it when destroyed. Never fails.
//! Confined to one thread; no operation suspends, so each completes before the next starts.
class InMemoryTokenStore final : public TokenStore {
public:
    explicit InMemoryTokenStore(std::optional<TokenPair> tokens = std::nullopt) : m_tokens(std::move(tokens)) { }

    [[nodiscard]] QCoro::Task<std::optional<TokenPair>> load() override;
    [[nodiscard]] QCoro::Task<> save(TokenPair tokens) override;
    [[nodiscard]] QCoro::Task<> clear() override;

private:
    std::optional<TokenPair> m_tokens;
};

} // namespace Quorvel
