#pragma once

#include <QJsonValue>
#include <QtGlobal>

#include <optional>

namespace Quorvel {

//! A statistic that arrives as a JSON number or as a text holding one ("12", "0.85", "1e3").
//! Reading it never fails: whatever is not such a number, or is not finite, is absent.
namespace LenientNumber {

//! The number, when the value is a JSON number or a text that is wholly a number in the C locale
//! (no surrounding blanks); none for anything else and for a value that is not finite.
[[nodiscard]] std::optional<double> read(const QJsonValue &value);
//! The number rounded half away from zero; none when it is absent or outside the signed 64-bit
//! range, which is checked before any conversion.
[[nodiscard]] std::optional<qint64> readWhole(const QJsonValue &value);
//! The same rounding for a number already read.
[[nodiscard]] std::optional<qint64> whole(double number);

} // namespace LenientNumber

} // namespace Quorvel
