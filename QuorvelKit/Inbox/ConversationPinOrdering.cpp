#include "QuorvelKit/Inbox/ConversationPinOrdering.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace Quorvel {

namespace {

// Newest first, undated last; std::stable_sort keeps the input order among equals.
bool isMoreRecent(const ConversationSummary &a, const ConversationSummary &b)
{
    if (a.lastMessageAt && b.lastMessageAt)
        return *a.lastMessageAt > *b.lastMessageAt;
    return a.lastMessageAt.has_value() && !b.lastMessageAt.has_value();
}

} // namespace

QList<ConversationSummary> ConversationPinOrdering::Arranged::rowsAt(qsizetype first, qsizetype end) const
{
    // Every row in the order given, as most of the time with nothing pinned: shared, not copied.
    const auto asGiven = [&] {
        for (qsizetype place = 0; place < rows.size(); ++place) {
            if (order.at(first + place) != place)
                return false;
        }
        return true;
    };
    if (end - first == rows.size() && asGiven())
        return rows;
    QList<ConversationSummary> arranged;
    arranged.reserve(end - first);
    for (qsizetype index = first; index < end; ++index)
        arranged.append(rows.at(order.at(index)));
    return arranged;
}

ConversationPinOrdering::Arranged ConversationPinOrdering::arrange(const QList<ConversationSummary> &rows,
                                                                   const QSet<QString> &pinnedIds)
{
    // Each id's first place, plus one so that a new entry reads 0. The keys are views of the ids
    // in `rows`, which outlive the table: hashing thousands of ids then copies none of them.
    QHash<QStringView, qsizetype> placesAfter;
    placesAfter.reserve(rows.size());
    QList<qsizetype> firstPlaces;
    firstPlaces.reserve(rows.size());
    for (qsizetype place = 0; place < rows.size(); ++place) {
        qsizetype &placeAfter = placesAfter[QStringView(rows.at(place).id)];
        if (placeAfter == 0) {
            placeAfter = place + 1;
            firstPlaces.append(place);
        }
    }
    // Looked up by the few pinned ids rather than for each of the many rows.
    std::vector<bool> pinned(static_cast<std::size_t>(rows.size()), false);
    for (const QString &id : pinnedIds) {
        if (const qsizetype placeAfter = placesAfter.value(QStringView(id)))
            pinned[static_cast<std::size_t>(placeAfter - 1)] = true;
    }
    const auto isPinned = [&pinned](qsizetype place) { return pinned[static_cast<std::size_t>(place)]; };

    Arranged arranged;
    arranged.rows = rows;
    arranged.order.reserve(firstPlaces.size());
    std::copy_if(firstPlaces.cbegin(), firstPlaces.cend(), std::back_inserter(arranged.order), isPinned);
    arranged.pinnedCount = arranged.order.size();
    std::remove_copy_if(firstPlaces.cbegin(), firstPlaces.cend(), std::back_inserter(arranged.order), isPinned);
    // Most of the time each part comes newest first already: checking it costs a pass, not a sort.
    const auto byRecency = [&rows](qsizetype a, qsizetype b) { return isMoreRecent(rows.at(a), rows.at(b)); };
    const auto restBegin = arranged.order.begin() + arranged.pinnedCount;
    for (const auto &[begin, end] :
         {std::pair(arranged.order.begin(), restBegin), std::pair(restBegin, arranged.order.end())}) {
        if (!std::is_sorted(begin, end, byRecency))
            std::stable_sort(begin, end, byRecency);
    }
    return arranged;
}

} // namespace Quorvel
