/*
 * Adapts one AuthManager, chosen at construction, to the AuthManagerSource interface, so every
 * request that asks gets the same manager.
 */
#pragma once

#include "QuorvelKit/Networking/AuthManager.h"

namespace Quorvel {

//! A source that always answers one manager.
class FixedAuthSource final : public AuthManagerSource {
public:
    explicit FixedAuthSource(std::shared_ptr<AuthManager> manager) : m_manager(std::move(manager)) { }

    [[nodiscard]] const std::shared_ptr<AuthManager> &manager() const { return m_manager; }
    [[nodiscard]] QCoro::Task<std::shared_ptr<AuthManager>> authManager() override;

private:
    // This share keeps the manager alive for as long as the source exists.
    std::shared_ptr<AuthManager> m_manager;
};

} // namespace Quorvel
