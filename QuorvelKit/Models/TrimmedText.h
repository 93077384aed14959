#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! The text without its surrounding white space; none when nothing else is left, or none was given.
[[nodiscard]] inline std::optional<QString> trimmedNonEmpty(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace Quorvel
