/*
 * Keeps a mutex-guarded table of custom server profiles, replaced as a whole by update and read by
 * copy.
 */
#include "QuorvelKit/Networking/ServerDirectory.h"

#include <QMutexLocker>

namespace Quorvel {

ServerDirectory &ServerDirectory::shared()
{
    static ServerDirectory directory;
    return directory;
}

void ServerDirectory::update(const QList<ServerProfile> &profiles)
{
    QHash<QString, ServerProfile> table;
    for (const ServerProfile &profile : profiles) {
        if (profile.isKestrio())
            continue;
        const QString key = profile.apiBaseURL().toString(QUrl::FullyEncoded);
        if (!table.contains(key))
            table.insert(key, profile);
    }
    // The table is built before locking, so readers wait only for the swap; the old entries are
    // destroyed after the lock is released.
    const QMutexLocker locker(&m_lock);
    m_byAPIBase.swap(table);
}

std::optional<ServerProfile> ServerDirectory::profile(const QUrl &apiBaseURL) const
{
    const QMutexLocker locker(&m_lock);
    // Must use the same encoding as the keys made in update.
    const auto found = m_byAPIBase.constFind(apiBaseURL.toString(QUrl::FullyEncoded));
    if (found == m_byAPIBase.cend())
        return std::nullopt;
    return *found;
}

} // namespace Quorvel
