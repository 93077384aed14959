#pragma once

#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct SavedMessageStatusValues {
    enum Known { open, done };
    static constexpr std::array<std::string_view, 2> rawValues{"OPEN", "DONE"};
};

//! Whether a flagged message is still to do or done; a status this version does not know is kept.
using SavedMessageStatus = UnknownTolerantEnum<SavedMessageStatusValues>;

//! Which flagged messages a list shows.
enum class SavedMessageStatusFilter { all, open, done };

[[nodiscard]] QString rawValue(SavedMessageStatusFilter filter);
[[nodiscard]] std::optional<SavedMessageStatusFilter> savedMessageStatusFilter(QStringView rawValue);

} // namespace Quorvel
