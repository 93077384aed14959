#pragma once

#include "QuorvelKit/Models/Attachment.h"

#include <QList>
#include <QString>

namespace Kestrio {

//! What the composer clears once a reply went out: the attachments that were sent (items added
//! while sending stay in the tray) and, when nothing is left to send, the conversation's stored draft.
class ComposerAfterSend {
public:
    virtual ~ComposerAfterSend() = default;

    //! Takes the sent attachments out of the tray; true when the tray holds nothing else.
    virtual bool removeSentAttachments(const QList<Quorvel::Attachment> &sent) = 0;
    //! Forgets the stored draft of the conversation.
    virtual void clearStoredDraft(const QString &conversationId) = 0;
};

} // namespace Kestrio
