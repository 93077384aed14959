#pragma once

#include "QuorvelKit/Accounts/AgentAccount.h"
#include "QuorvelKit/Networking/AgentUser.h"
#include "QuorvelKit/Networking/ServerDirectory.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! The signed-in accounts in the order they were added, and which one is active. A plain value:
//! the caller passes the date and fresh ids, and serialises access. Every operation keeps the
//! active id pointing at an account (or absent) and the ids unique.
class AccountRegistry {
public:
    //! What a sign-in did: the account it wrote, and the one it took the place of.
    struct SignInOutcome {
        AgentAccount account;
        std::optional<AgentAccount> replaced;

        bool operator==(const SignInOutcome &) const = default;

        //! True when an account was replaced that cannot be shown to be the same agent's.
        [[nodiscard]] bool replacedDifferentUser() const;
    };

    //! Where a push notification belongs.
    struct PushRoute {
        enum class Kind {
            switchTo, //!< to `account`, which is not active
            stay, //!< to the active account
            unroutable, //!< to no account that can be told
        };
        Kind kind = Kind::unroutable;
        std::optional<AgentAccount> account;

        bool operator==(const PushRoute &) const = default;
    };

    AccountRegistry() = default;
    //! Keeps the active id only when one of the accounts has it.
    AccountRegistry(QList<AgentAccount> accounts, std::optional<QString> activeAccountId);

    [[nodiscard]] const QList<AgentAccount> &accounts() const { return m_accounts; }
    [[nodiscard]] const std::optional<QString> &activeAccountId() const { return m_activeAccountId; }

    [[nodiscard]] std::optional<AgentAccount> account(const std::optional<QString> &id) const;
    //! The first account whose workspace id is recorded and equal.
    [[nodiscard]] std::optional<AgentAccount> accountForTenant(const QString &tenantId) const;
    //! The latest `lastActiveAt`, then the later `addedAt`, then the earlier in the list.
    [[nodiscard]] std::optional<AgentAccount> mostRecentAccount(const std::optional<QString> &excluding = {}) const;

    //! Makes the account active as of `date`; false (and no change) when there is none with the id.
    bool activate(const QString &id, const QDateTime &date);
    //! Takes the account out; the active id is cleared when it was that account (no successor).
    std::optional<AgentAccount> remove(const QString &id);
    void removeAll();
    //! Merges a signed-in agent: replaces, at its position, the account of the same workspace on
    //! the same server, else appends; the new account becomes active.
    SignInOutcome signIn(const AgentUser &user, const ServerProfile &server,
                         const std::optional<QString> &workspaceName, const QString &newAccountId,
                         const QDateTime &now);
    //! Takes the workspace facts the server reports; true when the account changed. A workspace id
    //! other than the recorded one changes nothing.
    bool updateDetails(const QString &id, const std::optional<QString> &tenantId,
                       const std::optional<QString> &workspaceName, const std::optional<QString> &workspaceSlug);

    //! The account a notification for a workspace (and optionally its server's host) belongs to.
    [[nodiscard]] PushRoute pushRoute(const QString &tenantId, const std::optional<QString> &serverHost) const;

    //! {"version": 1, "accounts": [...], "activeAccountId"?}, compact.
    [[nodiscard]] QByteArray encoded() const;
    //! The stored form back, leniently: undecodable accounts and later duplicate ids are dropped.
    //! None for absent or empty data, for data that is not JSON, or not a JSON object.
    [[nodiscard]] static std::optional<AccountRegistry>
    decode(const std::optional<QByteArray> &data, const ServerDirectory &directory = ServerDirectory::shared());

    bool operator==(const AccountRegistry &) const = default;

private:
    [[nodiscard]] qsizetype indexOf(const QString &id) const;

    QList<AgentAccount> m_accounts;
    std::optional<QString> m_activeAccountId;
};

} // namespace Quorvel
