/*
 * Keeps a workspace session's state in plain members so that a test can decide how each operation
 * ends. An operation notes its call, suspends on a zero timer, and on resuming either throws the
 * oldest queued failure or changes the accounts and emits changed(). Both operations draw from the
 * same failure queue, so a failure has to be queued before the operation it is meant for resumes.
 * The account() helper builds the values that fill the list.
 */
#pragma once

#include "SignInStores.h"

#include "Session/AppSession.h"
#include "Workspaces/WorkspaceSession.h"

#include <QCoroTimer>
#include <QQueue>

#include <exception>
#include <variant>

namespace WorkspacesTest {

//! A session for the workspace list's tests: the accounts are set by the test, and each switch or
//! sign-out is recorded and answered one event-loop turn later with the next scripted outcome (a
//! success by default, which makes the target active or drops the account).
class ScriptedWorkspaceSession final : public Kestrio::WorkspaceSession {
public:
    // The operation is "switch" or "signOut". The defaulted equality lets a test compare the whole
    // list of calls at once.
    struct Call {
        QString operation;
        QString accountId;
        bool operator==(const Call &) const = default;
    };

    // The active id isn't checked against the accounts: with an id that none of them has,
    // activeAccount() returns nothing.
    void setAccounts(const QList<Quorvel::AgentAccount> &accounts, const std::optional<QString> &activeId)
    {
        m_accounts = accounts;
        m_activeId = activeId;
        emit changed();
    }
    //! The next switch or sign-out fails with this, changing nothing.
    void fail(const std::exception_ptr &failure) { m_failures.enqueue(failure); }

    [[nodiscard]] const QList<Call> &calls() const { return m_calls; }

    [[nodiscard]] QList<Quorvel::AgentAccount> accounts() const override { return m_accounts; }
    [[nodiscard]] std::optional<Quorvel::AgentAccount> activeAccount() const override
    {
        for (const Quorvel::AgentAccount &account : m_accounts) {
            if (account.id == m_activeId)
                return account;
        }
        return std::nullopt;
    }
    [[nodiscard]] std::optional<QString> switchingAccountId() const override { return m_switchingId; }
    [[nodiscard]] std::optional<QString> signedInWorkspaceSlug() const override
    {
        const auto active = activeAccount();
        return active ? std::optional(active->workspaceSlug) : std::nullopt;
    }
    [[nodiscard]] Kestrio::ServerLibrary &servers() const override { return m_stores.library; }
    [[nodiscard]] Kestrio::WorkspaceMemory &memory() const override { return m_stores.memory; }

    [[nodiscard]] QCoro::Task<> switchWorkspace(QString accountId) override
    {
        // The call and the switching id are set before the first suspension, so listeners to
        // changed() can see the target as busy while the switch is pending.
        m_calls.append({QStringLiteral("switch"), accountId});
        m_switchingId = accountId;
        emit changed();
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        // Cleared ahead of both outcomes, so the changed() that follows never reports a finished
        // switch as still running.
        m_switchingId.reset();
        if (!m_failures.isEmpty()) {
            emit changed();
            std::rethrow_exception(m_failures.dequeue());
        }
        m_activeId = accountId;
        emit changed();
    }

    [[nodiscard]] QCoro::Task<> signOut(QString accountId) override
    {
        m_calls.append({QStringLiteral("signOut"), accountId});
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        // A failed sign-out emits nothing, as no visible state has changed. A failed switch does
        // emit, because its switching id was cleared.
        if (!m_failures.isEmpty())
            std::rethrow_exception(m_failures.dequeue());
        m_accounts.removeIf([&](const Quorvel::AgentAccount &account) { return account.id == accountId; });
        // Runs after the removal so that first() is an account that remains. With a (active) and
        // b, signing out a makes b active; signing out b leaves a active; signing out the last one
        // leaves none.
        if (m_activeId == accountId)
            m_activeId = m_accounts.isEmpty() ? std::nullopt : std::optional(m_accounts.first().id);
        emit changed();
    }

private:
    // Mutable because the const getters servers() and memory() hand out non-const references into
    // it.
    mutable AppTest::SignInStores m_stores;
    QList<Quorvel::AgentAccount> m_accounts;
    std::optional<QString> m_activeId;
    std::optional<QString> m_switchingId;
    QList<Call> m_calls;
    QQueue<std::exception_ptr> m_failures;
};

//! An account in a workspace on a server.
inline Quorvel::AgentAccount account(const QString &id, const QString &slug, const QString &email,
                                     const Quorvel::ServerProfile &server = Quorvel::ServerProfile::product(),
                                     const std::optional<QString> &workspaceName = std::nullopt)
{
    Quorvel::AgentAccount account;
    account.id = id;
    account.workspaceSlug = slug;
    account.email = email;
    account.workspaceName = workspaceName;
    account.server = server;
    return account;
}

} // namespace WorkspacesTest
