#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>

namespace Quorvel {

//! One workspace a sign-in could go to: its slug as the server sent it (trimmed, letter case
//! kept) and the name shown for it.
struct WorkspaceChoice {
    QString slug;
    QString name;

    bool operator==(const WorkspaceChoice &) const = default;

    //! {"slug", "name"}, both required.
    [[nodiscard]] static WorkspaceChoice fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

[[nodiscard]] inline size_t qHash(const WorkspaceChoice &choice, size_t seed = 0)
{
    return qHashMulti(seed, choice.slug, choice.name);
}

} // namespace Quorvel
