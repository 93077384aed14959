#pragma once

#include <QString>

namespace Quorvel {

//! Whether a reply can go out: never while one is being sent or an attachment is still being
//! prepared; otherwise when the text holds more than white space or an attachment is ready.
[[nodiscard]] inline bool canSendReply(const QString &draft, bool isSending, bool hasReadyAttachments,
                                       bool hasUnreadyItems)
{
    if (isSending || hasUnreadyItems)
        return false;
    return !draft.trimmed().isEmpty() || hasReadyAttachments;
}

} // namespace Quorvel
