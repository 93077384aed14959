#pragma once

#include "Conversation/ComposerAfterSend.h"

#include <QPointer>

namespace Kestrio {

class AppSession;

//! What the conversation screen clears once a reply went out: the conversation's stored draft, in
//! the store and under the scope the composer keeps it. The screen has no attachment tray yet, so
//! nothing is left behind in one.
class SentReplyCleanup final : public ComposerAfterSend {
public:
    explicit SentReplyCleanup(AppSession *session) : m_session(session) { }

    bool removeSentAttachments(const QList<Quorvel::Attachment> &sent) override;
    void clearStoredDraft(const QString &conversationId) override;

private:
    QPointer<AppSession> m_session;
};

} // namespace Kestrio
