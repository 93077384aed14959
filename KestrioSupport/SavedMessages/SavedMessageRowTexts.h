#pragma once

#include "QuorvelKit/SavedMessages/SavedMessage.h"
#include "SavedMessages/SavedMessageCompletion.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace Kestrio {

//! The texts of a flagged message's row: its status chip, the contact, the excerpt and the byline
//! that says who flagged or completed it. Looked up at each call, so a language switch shows at the
//! next rendering.
namespace SavedMessageRowTexts {

//! How a chip is coloured: to do, done, or a status this app does not know.
enum class ChipKind { toDo, done, unknown };

[[nodiscard]] ChipKind chipKind(const Quorvel::SavedMessageStatus &status);
//! Only "DONE" counts as done; to do and an unknown status do not.
[[nodiscard]] bool isDone(const Quorvel::SavedMessageStatus &status);
//! The visitor's name or e-mail address, else "Anonymous Visitor".
[[nodiscard]] QString contactText(const Quorvel::SavedMessage &item);
//! The flagged text, else "(No message content)".
[[nodiscard]] QString excerptText(const Quorvel::SavedMessage &item);
//! "Flagged by …" or "Flagged" while not done; "Done by … · time" or "Done" once done.
[[nodiscard]] QString bylineText(const Quorvel::SavedMessage &item, const Quorvel::SavedMessageStatus &status,
                                 const SavedMessageCompletion &completion,
                                 const QDateTime &now = QDateTime::currentDateTimeUtc(),
                                 const QTimeZone &timeZone = QTimeZone::systemTimeZone());

} // namespace SavedMessageRowTexts

} // namespace Kestrio
