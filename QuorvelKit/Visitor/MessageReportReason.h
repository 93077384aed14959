#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Quorvel {

//! Why an agent reports a visitor's message.
enum class MessageReportReason { harassment, spam, inappropriate, other };

//! "harassment", "spam", "inappropriate" or "other".
[[nodiscard]] QString rawValue(MessageReportReason reason);
//! The reason with exactly this raw value; none for any other text.
[[nodiscard]] std::optional<MessageReportReason> messageReportReason(QStringView rawValue);

} // namespace Quorvel
