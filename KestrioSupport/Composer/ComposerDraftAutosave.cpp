/*
 * Both save paths pass one test, maySave, which stays shut until restore has run and fixed a
 * scope. From then on the fixed scope is compared with the current one at each save. The store's
 * removal signals only ever shut the test: nothing here clears m_stopped again.
 */
#include "Composer/ComposerDraftAutosave.h"

namespace Kestrio {

ComposerDraftAutosave::ComposerDraftAutosave(Quorvel::ComposerDraftStore &store, ScopeSource currentScope,
                                             QString conversationId, QObject *parent)
    : QObject(parent), m_store(&store), m_currentScope(std::move(currentScope)),
      m_conversationId(std::move(conversationId))
{
    connect(&store, &Quorvel::ComposerDraftStore::removingScope, this,
            [this](const Quorvel::ComposerDraftScope &scope) {
                // Before the restore m_scope is empty and equals no scope, so a removal then does
                // not stop this composer.
                if (m_scope == scope)
                    m_stopped = true;
            });
    connect(&store, &Quorvel::ComposerDraftStore::removingAll, this, [this] { m_stopped = true; });
}

std::optional<Quorvel::ComposerDraft> ComposerDraftAutosave::restore(const QString &currentDraft)
{
    if (m_didRestore)
        return std::nullopt;
    // Set ahead of the checks below, so a call that returns no draft still uses up the restore and
    // lets saving begin.
    m_didRestore = true;
    m_scope = m_currentScope();
    if (!currentDraft.isEmpty() || !m_scope || !m_store)
        return std::nullopt;
    return m_store->draft(*m_scope, m_conversationId);
}

void ComposerDraftAutosave::save(const QString &text, bool isInternalNote)
{
    if (maySave())
        m_store->setDraft(text, isInternalNote, *m_scope, m_conversationId);
}

void ComposerDraftAutosave::saveAndFlush(const QString &text, bool isInternalNote)
{
    if (!maySave())
        return;
    m_store->setDraft(text, isInternalNote, *m_scope, m_conversationId);
    m_store->flush();
}

std::optional<StoredDraft> ComposerDraftAutosave::storedDraft() const
{
    if (!m_scope || !m_store)
        return std::nullopt;
    return StoredDraft(*m_store, *m_scope, m_conversationId);
}

bool ComposerDraftAutosave::maySave() const
{
    // m_scope holds a value by the time it is compared, so an empty current scope never matches
    // it.
    return m_didRestore && !m_stopped && m_scope && m_store && m_currentScope() == m_scope;
}

} // namespace Kestrio
