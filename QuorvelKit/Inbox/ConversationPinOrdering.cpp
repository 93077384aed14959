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

QList<InboxRow> ConversationPinOrdering::Arranged::rowsAt(qsizetype first, qsizetype end) const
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
    QList<InboxRow> arranged;
    arranged.reserve(end - first);
    for (qsizetype index = first; index < end; ++index)
        arranged.append(rows.at(order.at(index)));
    return arranged;
}

ConversationPinOrdering::RankedRows::RankedRows(QList<InboxRow> rows) : m_rows(std::move(rows))
{
    m_placesAfter.reserve(m_rows.size());
    m_newestFirst = rankFrom(0);
}

void ConversationPinOrdering::RankedRows::append(const QList<InboxRow> &more)
{
    const qsizetype first = m_rows.size();
    // The table's keys view the ids in the rows themselves, which a longer list of them keeps.
    m_rows.append(more);
    const QList<qsizetype> added = rankFrom(first);
    const auto byRecency = [this](qsizetype a, qsizetype b) { return ranksBefore(a, b); };
    // A next page is older than what came before it: then it simply follows.
    if (added.isEmpty() || m_newestFirst.isEmpty() || !byRecency(added.constFirst(), m_newestFirst.constLast())) {
        m_newestFirst.append(added);
        return;
    }
    // Merging is stable: on a tie the earlier places, all before the new ones, come first.
    QList<qsizetype> merged;
    merged.reserve(m_newestFirst.size() + added.size());
    std::merge(m_newestFirst.cbegin(), m_newestFirst.cend(), added.cbegin(), added.cend(), std::back_inserter(merged),
               byRecency);
    m_newestFirst = std::move(merged);
}

bool ConversationPinOrdering::RankedRows::ranksBefore(qsizetype a, qsizetype b) const
{
    return isMoreRecent(*m_rows.at(a), *m_rows.at(b));
}

QList<qsizetype> ConversationPinOrdering::RankedRows::rankFrom(qsizetype first)
{
    // The keys are views of the ids in m_rows: hashing thousands of ids copies none of them.
    QList<qsizetype> ranked;
    ranked.reserve(m_rows.size() - first);
    for (qsizetype place = first; place < m_rows.size(); ++place) {
        qsizetype &placeAfter = m_placesAfter[QStringView(m_rows.at(place)->id)];
        if (placeAfter == 0) {
            placeAfter = place + 1;
            ranked.append(place);
        }
    }
    // Most of the time the rows come newest first already, or all but a few at the top (a fresh
    // first page laid over thousands of loaded rows, its pinned rows first): finding where the
    // ordered rest starts costs a pass, and only the rows before it are sorted, then merged in. A
    // stable merge of the two keeps ties in their places' order, as sorting them all would.
    const auto byRecency = [this](qsizetype a, qsizetype b) { return ranksBefore(a, b); };
    qsizetype orderedFrom = ranked.size() - 1;
    while (orderedFrom > 0 && !byRecency(ranked.at(orderedFrom), ranked.at(orderedFrom - 1)))
        --orderedFrom;
    if (orderedFrom > 0) {
        std::stable_sort(ranked.begin(), ranked.begin() + orderedFrom, byRecency);
        std::inplace_merge(ranked.begin(), ranked.begin() + orderedFrom, ranked.end(), byRecency);
    }
    return ranked;
}

QList<InboxRow> ConversationPinOrdering::RankedRows::takeRows()
{
    // The views go before the rows they point into.
    m_placesAfter.clear();
    m_newestFirst.clear();
    return std::exchange(m_rows, {});
}

ConversationPinOrdering::Arranged ConversationPinOrdering::arrange(const QList<InboxRow> &rows,
                                                                   const QSet<QString> &pinnedIds)
{
    return arrange(RankedRows(rows), pinnedIds);
}

ConversationPinOrdering::Arranged ConversationPinOrdering::arrange(const RankedRows &rows,
                                                                   const QSet<QString> &pinnedIds)
{
    // Looked up by the few pinned ids rather than for each of the many rows.
    std::vector<bool> pinned(static_cast<std::size_t>(rows.rows().size()), false);
    for (const QString &id : pinnedIds) {
        if (const qsizetype place = rows.placeOf(id); place >= 0)
            pinned[static_cast<std::size_t>(place)] = true;
    }
    const auto isPinned = [&pinned](qsizetype place) { return pinned[static_cast<std::size_t>(place)]; };

    // Each part is a part of the places ordered newest first, and so newest first itself, with
    // ties in their places' order as a stable sort of the part would leave them.
    Arranged arranged;
    arranged.rows = rows.rows();
    const QList<qsizetype> &ranked = rows.newestFirst();
    arranged.order.reserve(ranked.size());
    std::copy_if(ranked.cbegin(), ranked.cend(), std::back_inserter(arranged.order), isPinned);
    arranged.pinnedCount = arranged.order.size();
    std::remove_copy_if(ranked.cbegin(), ranked.cend(), std::back_inserter(arranged.order), isPinned);
    return arranged;
}

} // namespace Quorvel
