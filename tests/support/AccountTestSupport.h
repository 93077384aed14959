/*
 * Builds the values the account tests start from, with defaults so that a test spells out only
 * what matters to it. An account's user id, email and name derive from its id, and its times are
 * fixed. The ids helpers reduce accounts to their ids, so one list comparison checks members,
 * order and duplicates.
 */
#pragma once

// Accounts, agents and servers shared by the tests of the account registry, the vaults and the
// account session store.

#include "QuorvelKit/Accounts/AccountRegistry.h"
#include "QuorvelKit/Accounts/AgentAccount.h"
#include "QuorvelKit/Networking/AgentUser.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace AccountTest {

using namespace Qt::Literals::StringLiterals;

//! A custom server on its own host.
inline Quorvel::ServerProfile customServer(const QString &host = u"help.example.com"_s)
{
    return Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://"_s + host));
}

// Fixed to UTC so results don't depend on the machine's time zone: at(2) is 2 March 2026, 09:00.
inline QDateTime at(int day, int hour = 9)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), Qt::UTC);
}

inline Quorvel::AgentAccount account(const QString &id, const std::optional<QString> &tenantId = u"t-1"_s,
                                     const Quorvel::ServerProfile &server = Quorvel::ServerProfile::product())
{
    return {.id = id,
            .userId = u"u-"_s + id,
            .tenantId = tenantId,
            .email = id + u"@example.com"_s,
            .name = u"Agent "_s + id,
            .workspaceSlug = u"acme"_s,
            .workspaceName = u"Acme"_s,
            .addedAt = at(1),
            .lastActiveAt = at(2),
            .server = server};
}

// The name is padded with spaces, so it differs from its trimmed form.
inline Quorvel::AgentUser agent(const QString &userId = u"u-1"_s, const QString &tenantId = u"t-1"_s,
                                const QString &tenantSlug = u"acme"_s)
{
    return {.id = userId,
            .email = userId + u"@example.com"_s,
            .name = u"  Mira Okafor "_s,
            .avatarUrl = std::nullopt,
            .role = Quorvel::AgentRole(Quorvel::AgentRole::agent),
            .tenantId = tenantId,
            .tenantSlug = tenantSlug,
            .isPlatformAdmin = false};
}

inline QStringList ids(const QList<Quorvel::AgentAccount> &accounts)
{
    QStringList result;
    for (const Quorvel::AgentAccount &account : accounts)
        result.append(account.id);
    return result;
}

inline QStringList ids(const Quorvel::AccountRegistry &registry)
{
    return ids(registry.accounts());
}

} // namespace AccountTest
