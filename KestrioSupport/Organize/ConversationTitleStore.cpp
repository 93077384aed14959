/*
 * Lays recorded conversation titles over the ones loaded with the lists. recordTitle stores an
 * override under a server-scoped key, customTitle prefers it to the loaded title, and
 * clearOverrides removes it again.
 */
#include "Organize/ConversationTitleStore.h"

#include "Controls/NonEmptyTrimmed.h"

namespace Kestrio {

ConversationTitleStore &ConversationTitleStore::shared()
{
    static auto *store = new ConversationTitleStore(); // lives as long as the process
    return *store;
}

ConversationTitleStore::ConversationTitleStore(QObject *parent)
    : QObject(parent), m_server(Quorvel::ServerProfile::product())
{
}

void ConversationTitleStore::activeAccountChanged(const std::optional<Quorvel::AgentAccount> &active)
{
    setServer(active ? active->server : Quorvel::ServerProfile::product());
}

void ConversationTitleStore::recordTitle(const Quorvel::ServerProfile &server, const QString &conversationId,
                                         const std::optional<QString> &title)
{
    // Scoped to the server passed in, which need not be the active one.
    const QString key = server.scopedKey(conversationId);
    const auto existing = m_overrides.constFind(key);
    // An entry holding no title differs from a missing entry, so recording "no title" for the
    // first time is still a change.
    if (existing != m_overrides.cend() && *existing == title)
        return;
    m_overrides.insert(key, title);
    emit overridesChanged();
}

void ConversationTitleStore::clearOverrides(const QList<QString> &conversationIds)
{
    if (m_overrides.isEmpty())
        return;
    bool removed = false;
    // The removal stands first in the condition so that it runs for each id; the other way round
    // it would stop after the first hit.
    for (const QString &id : conversationIds)
        removed = m_overrides.remove(m_server.scopedKey(id)) || removed;
    if (removed)
        emit overridesChanged();
}

std::optional<QString> ConversationTitleStore::customTitle(const QString &conversationId,
                                                           const std::optional<QString> &loadedTitle) const
{
    const auto entry = m_overrides.constFind(m_server.scopedKey(conversationId));
    // With "Refund" loaded, an override without a title gives none, while no override gives
    // "Refund".
    const std::optional<QString> &title = entry != m_overrides.cend() ? *entry : loadedTitle;
    return title ? nonEmptyTrimmed(*title) : std::nullopt;
}

} // namespace Kestrio
