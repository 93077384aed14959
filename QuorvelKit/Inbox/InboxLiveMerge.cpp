#include "QuorvelKit/Inbox/InboxLiveMerge.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace Quorvel {

QList<InboxRow> InboxLiveMerge::merge(QList<InboxRow> loaded, const QList<InboxRow> &fresh, qsizetype pageSize)
{
    if (pageSize >= loaded.size())
        return fresh;
    QSet<QString> freshIds;
    freshIds.reserve(fresh.size());
    for (const InboxRow &row : fresh)
        freshIds.insert(row->id);
    const qsizetype headSize = std::max<qsizetype>(pageSize, 0);
    // Rows fall off a full first page when newer ones come in ahead of them, so they sit right below
    // it; losing them would hide live conversations until a reload. (One that left the list, say
    // resolved under a filter of open ones, stays until then: the lesser harm.) A page shorter than
    // the head is the end of the list: what it lacks is gone.
    QList<InboxRow> pushedDown;
    for (qsizetype row = 0; fresh.size() >= headSize && row < headSize; ++row) {
        if (!freshIds.contains(loaded.at(row)->id))
            pushedDown.append(loaded.at(row));
    }
    // Taking rows off the front leaves room there, so that the fresh page goes in without moving
    // the thousands of rows behind it.
    loaded.remove(0, headSize);
    loaded.removeIf([&freshIds](const InboxRow &row) { return freshIds.contains(row->id); });
    for (auto row = pushedDown.crbegin(); row != pushedDown.crend(); ++row)
        loaded.prepend(*row);
    for (auto row = fresh.crbegin(); row != fresh.crend(); ++row)
        loaded.prepend(*row);
    return loaded;
}

} // namespace Quorvel
