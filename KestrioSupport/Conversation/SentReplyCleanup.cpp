#include "Conversation/SentReplyCleanup.h"

#include "Session/AppSession.h"
#include "Session/ComposerDrafts.h"

namespace Kestrio {

bool SentReplyCleanup::removeSentAttachments(const QList<Quorvel::Attachment> &)
{
    return true;
}

void SentReplyCleanup::clearStoredDraft(const QString &conversationId)
{
    if (!m_session || !m_session->drafts())
        return;
    if (const std::optional<Quorvel::ComposerDraftScope> scope = draftScope(*m_session))
        m_session->drafts()->clearDraft(*scope, conversationId);
}

} // namespace Kestrio
