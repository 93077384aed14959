/*
 * Keeps one slot for the whole process, written by InboxScreenModel::navigate when the selection
 * changes and read by its appear when nothing is selected.
 */
#include "Inbox/InboxSelectionMemory.h"

namespace Kestrio {

InboxSelectionMemory &InboxSelectionMemory::shared()
{
    static InboxSelectionMemory memory;
    return memory;
}

void InboxSelectionMemory::remember(const std::optional<QString> &conversationId,
                                    const std::optional<QString> &accountId)
{
    if (!accountId)
        return;
    // With one slot for all accounts, keeping a conversation of account B forgets that of A.
    if (conversationId)
        m_slot = Slot{*accountId, *conversationId};
    else if (m_slot && m_slot->accountId == *accountId)
        m_slot.reset();
}

std::optional<QString> InboxSelectionMemory::conversationFor(const QString &accountId) const
{
    if (m_slot && m_slot->accountId == accountId)
        return m_slot->conversationId;
    return std::nullopt;
}

} // namespace Kestrio
