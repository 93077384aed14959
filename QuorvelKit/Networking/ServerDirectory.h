#pragma once

#include "QuorvelKit/Networking/ServerProfile.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QUrl>

#include <optional>

namespace Quorvel {

//! The custom servers the agent has connected, by the absolute text of their API base, so that a
//! stored account finds its server's own name and hosts. Safe to use from any thread.
class ServerDirectory {
public:
    //! The process-wide directory, filled by the app's server library.
    [[nodiscard]] static ServerDirectory &shared();

    ServerDirectory() = default;
    ServerDirectory(const ServerDirectory &) = delete;
    ServerDirectory &operator=(const ServerDirectory &) = delete;

    //! Replaces the whole table: the product's profile is left out and, of two profiles with one
    //! API base, the first is kept.
    void update(const QList<ServerProfile> &profiles);
    //! The registered profile whose API base is exactly this URL.
    [[nodiscard]] std::optional<ServerProfile> profile(const QUrl &apiBaseURL) const;

private:
    mutable QMutex m_lock;
    QHash<QString, ServerProfile> m_byAPIBase;
};

} // namespace Quorvel
