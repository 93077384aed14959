/*
 * Edits one conversation's draft in a store that may be gone by then: the guarded pointer is
 * tested first, then the draft is read, changed and written back under the same scope and
 * conversation id.
 */
#include "Composer/StoredDraft.h"

#include <algorithm>

namespace Kestrio {

StoredDraft::StoredDraft(Quorvel::ComposerDraftStore &store, Quorvel::ComposerDraftScope scope, QString conversationId)
    : m_store(&store), m_scope(std::move(scope)), m_conversationId(std::move(conversationId))
{
}

std::optional<QString> StoredDraft::afterSend(const QString &draft, const QString &sent)
{
    if (!draft.startsWith(sent))
        return std::nullopt;
    // With draft "Hi\n\nMore" and sent "Hi", rest is "\n\nMore", start lands on "M" and "More" is
    // returned. If only spaces follow, the result is an empty string, not none, so removeSent()
    // still writes it.
    const QString rest = draft.mid(sent.size());
    const auto start = std::find_if(rest.cbegin(), rest.cend(), [](QChar c) { return !c.isSpace(); });
    return rest.mid(start - rest.cbegin());
}

void StoredDraft::removeSent(const QString &sent) const
{
    if (!m_store)
        return;
    const std::optional<Quorvel::ComposerDraft> stored = m_store->draft(m_scope, m_conversationId);
    if (!stored)
        return;
    if (const std::optional<QString> rest = afterSend(stored->text, sent))
        m_store->setDraft(*rest, stored->isInternalNote, m_scope, m_conversationId);
}

void StoredDraft::insertAtEnd(const QString &text,
                              QString (*join)(const QString &, const QString &, const QString &)) const
{
    if (!m_store)
        return;
    const std::optional<Quorvel::ComposerDraft> stored = m_store->draft(m_scope, m_conversationId);
    const QString before = stored ? stored->text : QString();
    m_store->setDraft(join(before, text, QString()), stored && stored->isInternalNote, m_scope, m_conversationId);
}

} // namespace Kestrio
