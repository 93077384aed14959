/*
 * Passes the sent attachments on to the tray; m_tray reads null once the tray is destroyed.
 */
#include "Conversation/SentReplyCleanup.h"

namespace Kestrio {

void SentReplyCleanup::removeSentAttachments(const QList<Quorvel::Attachment> &sent)
{
    if (m_tray)
        m_tray->removeSent(sent);
}

} // namespace Kestrio
