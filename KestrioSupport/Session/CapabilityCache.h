#pragma once

#include "QuorvelKit/Accounts/AgentCapabilities.h"

#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace Kestrio {

//! The last capabilities the server reported for each signed-in account, kept in the settings so
//! that the right features show at once, before the workspace is fetched again. Unreadable data
//! counts as nothing cached; nothing here fails.
class CapabilityCache {
public:
    //! The key of the single-account era, when no account id existed.
    static constexpr QStringView sharedKey = u"agent.capabilities";

    //! The cache in the settings, which must outlive it.
    explicit CapabilityCache(QSettings &settings) : m_settings(&settings) { }

    //! "agent.capabilities." + the id; `sharedKey` for no id or an empty one.
    [[nodiscard]] static QString key(const std::optional<QString> &accountId);

    [[nodiscard]] std::optional<Quorvel::AgentCapabilities> load(const std::optional<QString> &accountId) const;
    void store(const Quorvel::AgentCapabilities &capabilities, const std::optional<QString> &accountId);
    void remove(const QString &accountId);
    //! Removes the key of each id, then `sharedKey`.
    void clear(const QStringList &accountIds);

    //! What to publish after a restore. A value of the single-account era moves under the active
    //! account's key when that account is the only one and has none of its own. Without an active
    //! account the shared value counts. Unknown when nothing is cached.
    [[nodiscard]] Quorvel::AgentCapabilities restored(const std::optional<QString> &activeAccountId,
                                                      qsizetype signedInAccounts);
    //! What to publish for an account made active: its cached value, else unknown.
    [[nodiscard]] Quorvel::AgentCapabilities forAccount(const std::optional<QString> &accountId) const;

private:
    QSettings *m_settings;
};

} // namespace Kestrio
