#pragma once

#include <QDateTime>
#include <QString>

namespace Quorvel {

//! The name a prepared photo goes up under, without extension: "photo-20261214-093015-1" for the
//! first photo (`index` 0) at that local time; the hour is always 00–23.
[[nodiscard]] QString photoFileBaseName(const QDateTime &now, int index);

} // namespace Quorvel
