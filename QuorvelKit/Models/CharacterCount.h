#pragma once

#include <QString>

namespace Quorvel {

//! The number of user-perceived characters (grapheme clusters) of a text.
[[nodiscard]] qsizetype characterCount(const QString &text);

} // namespace Quorvel
