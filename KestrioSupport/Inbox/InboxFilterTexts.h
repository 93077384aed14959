#pragma once

#include "QuorvelKit/Models/ConversationAssignmentFilter.h"
#include "QuorvelKit/Models/ConversationStatus.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! The words and names of the inbox filter's controls. Texts are looked up at each call, so a
//! language switch shows at the next rendering.
namespace InboxFilterTexts {

[[nodiscard]] QString assignmentLabel(Quorvel::ConversationAssignmentFilter assignment);
//! "All" for all statuses, else the status's label.
[[nodiscard]] QString statusChipLabel(const std::optional<Quorvel::ConversationStatus> &option);
//! The chip's accessibility identifier: "filterChip.All", or "filterChip." and the status's raw
//! value with only its first letter in upper case ("filterChip.Resolved").
[[nodiscard]] QString statusChipIdentifier(const std::optional<Quorvel::ConversationStatus> &option);
//! The count beside "Unread": nothing at 0 or below, else the number, with "+" when capped.
[[nodiscard]] QString unreadCountText(qint64 count, bool isCapped);

} // namespace InboxFilterTexts

} // namespace Kestrio
