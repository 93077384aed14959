#pragma once

#include "Attachments/AttachmentTray.h"
#include "Conversation/ComposerAfterSend.h"

#include <QPointer>

namespace Kestrio {

//! What the conversation's actions clear once a reply went out: the sent attachments of its tray,
//! when the tray is still there.
class SentReplyCleanup final : public ComposerAfterSend {
public:
    explicit SentReplyCleanup(AttachmentTray *tray) : m_tray(tray) { }

    void removeSentAttachments(const QList<Quorvel::Attachment> &sent) override;

private:
    QPointer<AttachmentTray> m_tray;
};

} // namespace Kestrio
