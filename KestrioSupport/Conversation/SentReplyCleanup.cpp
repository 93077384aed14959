#include "Conversation/SentReplyCleanup.h"

#include "Composer/ComposerDrafts.h"
#include "Session/AppSession.h"

namespace Kestrio {

bool SentReplyCleanup::removeSentAttachments(const QList<Quorvel::Attachment> &)
{
    return true;
}

void SentReplyCleanup::clearStoredDraft(const QString &conversationId)
{
    Quorvel::ComposerDraftStore *drafts = m_session ? ComposerDrafts::storeOf(*m_session) : nullptr;
    if (!drafts)
        return;
    if (const std::optional<Quorvel::ComposerDraftScope> scope = draftScope(*m_session))
        drafts->clearDraft(*scope, conversationId);
}

} // namespace Kestrio
