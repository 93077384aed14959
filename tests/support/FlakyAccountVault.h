/*
 * Wraps an in-memory vault and forwards operations to it, with reads and token removals throwing
 * first while their switch is on. The vault shares its switches by pointer with the token stores
 * it hands out, so a test can flip one at any time and stores obtained earlier obey it too.
 * Registry saves are counted, then optionally delayed. An operation that fails here never reaches
 * the inner vault, whose contents stay as they were.
 */
#pragma once

// An account vault for tests whose storage can stop answering: reads and token removals that fail
// the way a locked keyring does, and registry saves that take a while, so that operations overlap.

#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Accounts/InMemoryAccountVault.h"

#include <QCoroTimer>

#include <chrono>
#include <memory>

namespace AccountTest {

//! Simulated storage trouble, shared by the vault and the token stores it hands out.
struct StorageTrouble {
    // Each switch is read when an operation is called, so flipping it doesn't affect a task
    // already returned.
    bool registryReads = false;
    bool tokenReads = false;
    bool tokenListing = false;
    bool legacyReads = false;
    bool tokenRemoval = false;
    std::chrono::milliseconds saveDelay{0};

    static void fail(bool failing)
    {
        if (failing)
            throw Quorvel::AccountStorageError(QStringLiteral("simulated locked keyring"));
    }
};

class FlakyTokenStore final : public Quorvel::TokenStore {
public:
    FlakyTokenStore(std::shared_ptr<Quorvel::TokenStore> inner, std::shared_ptr<const StorageTrouble> trouble)
        : m_inner(std::move(inner)), m_trouble(std::move(trouble))
    {
    }

    // Not a coroutine: the error leaves the call itself, before there is a task to await.
    QCoro::Task<std::optional<Quorvel::TokenPair>> load() override
    {
        StorageTrouble::fail(m_trouble->tokenReads);
        return m_inner->load();
    }
    QCoro::Task<> save(Quorvel::TokenPair tokens) override { return m_inner->save(std::move(tokens)); }
    QCoro::Task<> clear() override { return m_inner->clear(); }

private:
    std::shared_ptr<Quorvel::TokenStore> m_inner;
    // Const here, so the switches change only through the vault's trouble().
    std::shared_ptr<const StorageTrouble> m_trouble;
};

class FlakyAccountVault final : public Quorvel::AccountVault {
public:
    explicit FlakyAccountVault(std::shared_ptr<Quorvel::InMemoryAccountVault> inner)
        : m_inner(std::move(inner)), m_trouble(std::make_shared<StorageTrouble>())
    {
    }

    [[nodiscard]] StorageTrouble &trouble() { return *m_trouble; }
    [[nodiscard]] Quorvel::InMemoryAccountVault &inner() { return *m_inner; }
    [[nodiscard]] int saves() const { return m_saves; }

    QCoro::Task<std::optional<Quorvel::AccountRegistry>> loadRegistry() override
    {
        StorageTrouble::fail(m_trouble->registryReads);
        return m_inner->loadRegistry();
    }
    QCoro::Task<> saveRegistry(Quorvel::AccountRegistry registry) override
    {
        // Counted on request, so saves() includes saves still waiting out their delay.
        ++m_saves;
        // The delay is fixed now: with 50 ms for one save and 0 for the next, the second reaches
        // the inner vault first.
        return delayedSave(m_inner, std::move(registry), m_trouble->saveDelay);
    }
    std::shared_ptr<Quorvel::TokenStore> tokenStore(const QString &accountId) override
    {
        return std::make_shared<FlakyTokenStore>(m_inner->tokenStore(accountId), m_trouble);
    }
    QCoro::Task<> removeTokens(QString accountId) override
    {
        StorageTrouble::fail(m_trouble->tokenRemoval);
        return m_inner->removeTokens(std::move(accountId));
    }
    QCoro::Task<QStringList> tokenAccountIds() override
    {
        StorageTrouble::fail(m_trouble->tokenListing);
        return m_inner->tokenAccountIds();
    }
    QCoro::Task<std::optional<Quorvel::LegacyAgentSession>> loadLegacySession() override
    {
        StorageTrouble::fail(m_trouble->legacyReads);
        return m_inner->loadLegacySession();
    }
    QCoro::Task<> clearLegacySession() override { return m_inner->clearLegacySession(); }

private:
    // Static with by-value parameters, so the coroutine keeps the vault and registry alive across
    // the wait, even if this object is gone.
    static QCoro::Task<> delayedSave(std::shared_ptr<Quorvel::InMemoryAccountVault> vault,
                                     Quorvel::AccountRegistry registry, std::chrono::milliseconds delay)
    {
        if (delay.count() > 0)
            co_await QCoro::sleepFor(delay);
        co_await vault->saveRegistry(std::move(registry));
    }

    std::shared_ptr<Quorvel::InMemoryAccountVault> m_inner;
    std::shared_ptr<StorageTrouble> m_trouble;
    int m_saves = 0;
};

} // namespace AccountTest
