/*
 * Keeps each conversation's drafts in the order recorded and picks out those a teardown may leave
 * behind.
 */
#include "DraftTimeline.h"

namespace Kestrio::Soak {

void DraftTimeline::record(const QString &conversationId, Clock::time_point at, const QString &text)
{
    m_changes[conversationId].append({at, text});
}

QHash<QString, QStringList> DraftTimeline::acceptableAt(Clock::time_point teardown,
                                                        std::chrono::milliseconds grace) const
{
    QHash<QString, QStringList> acceptable;
    for (auto conversation = m_changes.cbegin(); conversation != m_changes.cend(); ++conversation) {
        const QList<Change> &changes = conversation.value();
        // Ends on the last change at or before the cut-off, relying on time order. With changes at
        // 1, 4 and 9 s, teardown at 10 s and 2 s of grace, the texts from 4 and 9 s are returned.
        qsizetype first = 0;
        for (qsizetype index = 0; index < changes.size(); ++index) {
            if (changes.at(index).at <= teardown - grace)
                first = index;
        }
        QStringList &texts = acceptable[conversation.key()];
        for (qsizetype index = first; index < changes.size(); ++index)
            texts.append(changes.at(index).text);
    }
    return acceptable;
}

} // namespace Kestrio::Soak
