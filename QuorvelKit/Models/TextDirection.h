#pragma once

#include <QStringView>

namespace Quorvel {

//! The direction a message's text runs in.
enum class TextDirection { leftToRight, rightToLeft };

//! The direction of a message's text, decided by its first letter alone: right to left when that
//! letter lies in a right-to-left block, left to right otherwise and for a text without letters.
[[nodiscard]] TextDirection detectTextDirection(QStringView text);

} // namespace Quorvel
