#include "QuorvelKit/Inbox/InboxLiveMerge.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace Quorvel {

QList<ConversationSummary> InboxLiveMerge::merge(QList<ConversationSummary> loaded,
                                                 const QList<ConversationSummary> &fresh, qsizetype pageSize)
{
    if (pageSize >= loaded.size())
        return fresh;
    QSet<QString> freshIds;
    for (const ConversationSummary &row : fresh)
        freshIds.insert(row.id);
    // Taking rows off the front leaves room there, so that the fresh page goes in without moving
    // the thousands of rows behind it.
    loaded.remove(0, std::max<qsizetype>(pageSize, 0));
    loaded.removeIf([&freshIds](const ConversationSummary &row) { return freshIds.contains(row.id); });
    for (auto row = fresh.crbegin(); row != fresh.crend(); ++row)
        loaded.prepend(*row);
    return loaded;
}

} // namespace Quorvel
