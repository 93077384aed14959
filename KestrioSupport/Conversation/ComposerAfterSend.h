#pragma once

#include "QuorvelKit/Models/Attachment.h"

#include <QList>

namespace Kestrio {

//! What the composer's tray clears once a reply went out: the attachments that were sent (items
//! added while sending stay). The sent text leaves the stored draft with the draft itself.
class ComposerAfterSend {
public:
    virtual ~ComposerAfterSend() = default;

    //! Takes the sent attachments out of the tray.
    virtual void removeSentAttachments(const QList<Quorvel::Attachment> &sent) = 0;
};

} // namespace Kestrio
