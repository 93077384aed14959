#pragma once

#include "QuorvelKit/Visitor/VisitorProfileField.h"

#include <QString>
#include <QTimeZone>

#include <optional>

namespace Kestrio {

//! How one profile field reads: its label, its value text, its note and what Copy takes. Pure; every
//! text is in the language in force.
namespace VisitorFieldTexts {

[[nodiscard]] QString label(Quorvel::VisitorProfileField::Kind kind);
//! Dates in the app locale's date and time, in the time zone given.
[[nodiscard]] QString valueText(const Quorvel::VisitorProfileField::Value &value,
                                const QTimeZone &timeZone = QTimeZone::systemTimeZone());
//! What Copy puts on the clipboard; none for a date or an app embed, which offer no Copy.
[[nodiscard]] std::optional<QString> copyText(const Quorvel::VisitorProfileField::Value &value);
//! The small note under the value; none without a detail.
[[nodiscard]] std::optional<QString> note(const std::optional<Quorvel::VisitorProfileField::Detail> &detail);

} // namespace VisitorFieldTexts

} // namespace Kestrio
