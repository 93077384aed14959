#pragma once

#include <QString>

#include <optional>

namespace Kestrio {

//! The text without white space and line breaks at either end; none when nothing is left.
[[nodiscard]] inline std::optional<QString> nonEmptyTrimmed(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace Kestrio
