#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! The push service environment that issued a device token.
enum class PushEnvironment {
    sandbox,
    production,
};

//! "sandbox" or "production".
[[nodiscard]] QString rawValue(PushEnvironment environment);
//! Exactly one of the two raw texts (letter case included); none for any other text.
[[nodiscard]] std::optional<PushEnvironment> pushEnvironmentFromRawValue(QStringView rawValue);

} // namespace Quorvel
