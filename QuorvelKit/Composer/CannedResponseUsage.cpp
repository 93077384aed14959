#include "QuorvelKit/Composer/CannedResponseUsage.h"

#include <algorithm>
#include <utility>

namespace Quorvel {

void CannedResponseUsage::noteInserted(const QString &id)
{
    if (!m_pendingIds.contains(id))
        m_pendingIds.append(id);
}

void CannedResponseUsage::draftChanged(const QString &draft, bool isSending)
{
    // White space counts as text: only a draft with nothing at all was cleared.
    if (draft.isEmpty() && !isSending)
        m_pendingIds.clear();
}

void CannedResponseUsage::sendStarted()
{
    m_sendingCount = m_pendingIds.size();
}

QStringList CannedResponseUsage::takeSent()
{
    const qsizetype count = std::min(std::exchange(m_sendingCount, 0), m_pendingIds.size());
    QStringList sent = m_pendingIds.first(count);
    m_pendingIds.remove(0, count);
    return sent;
}

} // namespace Quorvel
