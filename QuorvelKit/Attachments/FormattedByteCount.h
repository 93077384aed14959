#pragma once

#include <QString>

namespace Quorvel {

//! A byte count as a file size in the app's language: decimal units, one decimal ("26.2 MB").
[[nodiscard]] QString formattedByteCount(qint64 bytes);

} // namespace Quorvel
