#include "QuorvelKit/Inbox/InboxLiveMerge.h"

#include <QSet>

#include <algorithm>

namespace Quorvel {

QList<ConversationSummary> InboxLiveMerge::merge(const QList<ConversationSummary> &loaded,
                                                 const QList<ConversationSummary> &fresh, qsizetype pageSize)
{
    if (pageSize >= loaded.size())
        return fresh;
    QSet<QString> freshIds;
    for (const ConversationSummary &row : fresh)
        freshIds.insert(row.id);
    QList<ConversationSummary> merged = fresh;
    merged.reserve(fresh.size() + loaded.size() - pageSize);
    for (qsizetype index = std::max<qsizetype>(pageSize, 0); index < loaded.size(); ++index) {
        if (!freshIds.contains(loaded.at(index).id))
            merged.append(loaded.at(index));
    }
    return merged;
}

} // namespace Quorvel
