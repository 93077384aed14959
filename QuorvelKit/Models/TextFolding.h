#pragma once

#include <QString>

namespace Quorvel {

//! The text with case, accents and width folded away, for matching what a person typed:
//! "Ｋéstrio" and "kestrio" fold alike.
[[nodiscard]] QString foldedText(const QString &text);

} // namespace Quorvel
