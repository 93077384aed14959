#pragma once

#include "QuorvelKit/Networking/TokenPair.h"

#include <QCoroTask>

#include <optional>

namespace Quorvel {

//! Where one account keeps its TokenPair. After `save` completes, `load` gives an equal pair until
//! the next `save` or `clear`; after `clear`, and before any `save`, it gives none (not an error).
//! Every failure is thrown. Calls take effect in the order they reach the store, and a `load`
//! never sees a half-written pair. One store belongs to exactly one account.
class TokenStore {
public:
    virtual ~TokenStore() = default;

    [[nodiscard]] virtual QCoro::Task<std::optional<TokenPair>> load() = 0;
    [[nodiscard]] virtual QCoro::Task<> save(TokenPair tokens) = 0;
    [[nodiscard]] virtual QCoro::Task<> clear() = 0;
};

} // namespace Quorvel
