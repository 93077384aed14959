#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QStringView>

//! The drafts file's dates: milliseconds since 1970 as a JSON number that may carry a fraction.
namespace Quorvel::DraftFileTime {

//! Throws DecodingError when the member is missing, not a number, not finite or out of range.
[[nodiscard]] QDateTime read(const JSONReader &reader, QStringView key);
[[nodiscard]] double write(const QDateTime &date);

} // namespace Quorvel::DraftFileTime
