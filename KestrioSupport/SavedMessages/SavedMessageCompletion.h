#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Kestrio {

//! Who completed a flagged message and when, as a row shows it.
struct SavedMessageCompletion {
    std::optional<QString> name;
    std::optional<QDateTime> at;

    bool operator==(const SavedMessageCompletion &) const = default;
};

} // namespace Kestrio
