#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! Which conversations the inbox lists by assignment; sent as its raw text ("all", "me",
//! "unassigned"). Not a server enumeration: any other text is no filter at all.
enum class ConversationAssignmentFilter { all, me, unassigned };

[[nodiscard]] QString rawValue(ConversationAssignmentFilter filter);
[[nodiscard]] std::optional<ConversationAssignmentFilter> conversationAssignmentFilter(QStringView rawValue);

} // namespace Quorvel
