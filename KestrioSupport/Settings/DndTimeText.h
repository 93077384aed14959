#pragma once

#include <QString>

namespace Kestrio {

//! The do-not-disturb times as the preferences hold them ("22:00") and as the pickers edit them
//! (minutes after midnight). Plain arithmetic on the time of day: no calendar, so no daylight-saving
//! change moves a time.
namespace DndTimeText {

inline constexpr int minutesPerDay = 24 * 60;

//! Hours × 60 + minutes, modulo a day ("25:00" is 01:00, "7:5" 07:05); midnight unless the text
//! holds exactly two whole numbers once empty and non-numeric pieces between colons are dropped.
[[nodiscard]] int minutesFromText(const QString &text);
//! "HH:mm" of a time of day, the minutes taken modulo a day.
[[nodiscard]] QString text(int minutes);

} // namespace DndTimeText

} // namespace Kestrio
