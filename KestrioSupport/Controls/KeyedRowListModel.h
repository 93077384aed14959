#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace Kestrio {

//! A list model of rows that keep their identity by a text `id` member (of the row, or of the value
//! a shared row points to), so that a new list reaches the view as inserts, moves, removes and
//! changed rows, never as a reset. The rows are kept as given, shared with the caller's list, and
//! shown in an order of places in them: a new order of the same rows (a pin moving a row across
//! thousands) moves places, never rows, and never makes the list a copy of its own. Main thread
//! only.
template<typename Row>
class KeyedRowListModel : public QAbstractListModel {
public:
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_order.size());
    }

    //! The id of a row, or of the row that a shared row points to.
    [[nodiscard]] static const QString &idOf(const Row &row)
    {
        if constexpr (requires { row->id; })
            return row->id;
        else
            return row.id;
    }

    //! The row shown at `place`.
    [[nodiscard]] const Row &at(qsizetype place) const { return m_rows.at(m_order.at(place)); }
    //! The rows shown, in their order: the caller's list itself when it is shown as it was given.
    [[nodiscard]] QList<Row> shownRows() const
    {
        if (isShownAsGiven())
            return m_rows;
        QList<Row> shown;
        shown.reserve(m_order.size());
        for (const qsizetype index : m_order)
            shown.append(m_rows.at(index));
        return shown;
    }
    //! The ids of the rows, in their order.
    [[nodiscard]] QStringList ids() const
    {
        QStringList ids;
        ids.reserve(m_order.size());
        for (const qsizetype index : m_order)
            ids.append(idOf(m_rows.at(index)));
        return ids;
    }

    //! The ids of these rows, in their order.
    [[nodiscard]] static QStringList idsOf(const QList<Row> &rows)
    {
        QStringList ids;
        ids.reserve(rows.size());
        for (const Row &row : rows)
            ids.append(idOf(row));
        return ids;
    }

    //! The row with the id; -1 when it is not shown.
    [[nodiscard]] qsizetype indexOf(const QString &id) const
    {
        if (!m_ids.contains(id))
            return -1;
        const auto found = std::find_if(m_order.cbegin(), m_order.cend(),
                                        [&](qsizetype index) { return idOf(m_rows.at(index)) == id; });
        return found - m_order.cbegin();
    }

    //! Whether the row with the id is among the last `count` shown. Looks at those rows only: a list
    //! asks it at every step of a scroll through thousands of rows.
    [[nodiscard]] bool isAmongLast(const QString &id, qsizetype count) const
    {
        const qsizetype first = std::max<qsizetype>(0, m_order.size() - count);
        return std::any_of(m_order.cbegin() + first, m_order.cend(),
                           [&](qsizetype index) { return idOf(m_rows.at(index)) == id; });
    }

    //! Makes the rows these, in this order; a repeated id is shown once, at its first place.
    void replaceRows(QList<Row> rows)
    {
        QList<qsizetype> order(rows.size());
        std::iota(order.begin(), order.end(), qsizetype{0});
        replaceRows(std::move(rows), std::move(order));
    }

    //! Shows the rows at the places `order` holds in `rows`, in that order; a repeated id is shown
    //! once, at its first place. Rows that stay are updated in place and the fewest of them moved
    //! (a row that changes places is one move, however far it goes), the others removed or
    //! inserted, each contiguous run of new rows as one insert. A new order of the very rows shown
    //! (the same list, shared) compares places only, so that a pin change in thousands of large
    //! rows neither reads nor copies them.
    void replaceRows(QList<Row> rows, QList<qsizetype> order)
    {
        if (rows.constData() == m_rows.constData() && rows.size() == m_rows.size() && reorderedByOneMove(order))
            return;
        if (appendedAfterShown(rows, order))
            return;
        arrange(std::move(rows), std::move(order));
    }

    //! Adds rows after the last one; ids already shown are skipped.
    void appendRows(const QList<Row> &rows)
    {
        QList<Row> added;
        QSet<QString> addedIds;
        for (const Row &row : rows) {
            if (!m_ids.contains(idOf(row)) && !addedIds.contains(idOf(row))) {
                addedIds.insert(idOf(row));
                added.append(row);
            }
        }
        if (added.isEmpty())
            return;
        this->beginInsertRows({}, static_cast<int>(m_order.size()),
                              static_cast<int>(m_order.size() + added.size() - 1));
        for (qsizetype index = 0; index < added.size(); ++index)
            m_order.append(m_rows.size() + index);
        m_rows.append(added);
        m_ids.unite(addedIds);
        this->endInsertRows();
    }

protected:
    using QAbstractListModel::QAbstractListModel;

    //! Tells the view that these roles of the row with the id changed.
    void rowChanged(const QString &id, const QList<int> &roles)
    {
        const qsizetype row = indexOf(id);
        if (row < 0)
            return;
        const QModelIndex changed = this->index(static_cast<int>(row));
        emit this->dataChanged(changed, changed, roles);
    }

    //! Tells the view that these roles of every row changed.
    void allRowsChanged(const QList<int> &roles)
    {
        if (m_order.isEmpty())
            return;
        emit this->dataChanged(this->index(0), this->index(static_cast<int>(m_order.size() - 1)), roles);
    }

private:
    [[nodiscard]] bool isShownAsGiven() const
    {
        if (m_order.size() != m_rows.size())
            return false;
        for (qsizetype place = 0; place < m_order.size(); ++place) {
            if (m_order.at(place) != place)
                return false;
        }
        return true;
    }

    //! When `order` is the rows shown, in their order, followed by rows of ids not shown (as a next
    //! page brings them), takes it in as one insert at the end, telling the rows shown that changed,
    //! and answers true. Compares the rows shown one by one and hashes only the new ones: a page
    //! after thousands of rows costs what the page costs.
    bool appendedAfterShown(QList<Row> &rows, QList<qsizetype> &order)
    {
        const qsizetype shownCount = m_order.size();
        if (order.size() <= shownCount)
            return false;
        for (qsizetype place = 0; place < shownCount; ++place) {
            if (idOf(rows.at(order.at(place))) != idOf(at(place)))
                return false;
        }
        QSet<QString> addedIds;
        for (qsizetype place = shownCount; place < order.size(); ++place) {
            const QString &id = idOf(rows.at(order.at(place)));
            if (m_ids.contains(id) || addedIds.contains(id))
                return false;
            addedIds.insert(id);
        }
        const QList<Row> before = std::exchange(m_rows, std::move(rows));
        const QList<qsizetype> previous = std::exchange(m_order, order.first(shownCount));
        for (qsizetype place = 0; place < shownCount; ++place) {
            if (before.at(previous.at(place)) != at(place)) {
                const QModelIndex changed = this->index(static_cast<int>(place));
                emit this->dataChanged(changed, changed);
            }
        }
        this->beginInsertRows({}, static_cast<int>(shownCount), static_cast<int>(order.size() - 1));
        m_order = std::move(order);
        m_ids.unite(addedIds);
        this->endInsertRows();
        return true;
    }

    //! When `order` is the order shown with one row moved (or none), moves it and answers true.
    bool reorderedByOneMove(const QList<qsizetype> &order)
    {
        if (order.size() != m_order.size())
            return false;
        qsizetype first = 0;
        while (first < order.size() && m_order.at(first) == order.at(first))
            ++first;
        if (first == order.size())
            return true;
        qsizetype last = order.size() - 1;
        while (m_order.at(last) == order.at(last))
            --last;
        // Whether the places between the two ends moved by one: up or down.
        const auto shifted = [&](qsizetype shownOffset, qsizetype wantedOffset) {
            return std::equal(m_order.cbegin() + first + shownOffset, m_order.cbegin() + last + shownOffset,
                              order.cbegin() + first + wantedOffset);
        };
        if (m_order.at(last) == order.at(first) && shifted(0, 1)) {
            moveRow(last, first);
            return true;
        }
        if (m_order.at(first) == order.at(last) && shifted(1, 0)) {
            moveRow(first, last + 1);
            return true;
        }
        return false;
    }

    void arrange(QList<Row> rows, QList<qsizetype> order)
    {
        const auto wantedId = [&](qsizetype place) -> const QString & { return idOf(rows.at(order.at(place))); };
        // The rows that end both lists alike stay where they are: only the rows before them are
        // matched up, so that a new first page over thousands of loaded rows costs what the page
        // costs. A repeat of an id that is in that common end puts the whole list in play.
        qsizetype common = 0;
        while (common < order.size() && common < m_order.size()
               && wantedId(order.size() - 1 - common) == idOf(at(m_order.size() - 1 - common)))
            ++common;
        // Keyed by views of the ids in `rows`, which hold them while this runs: hashing thousands of
        // ids copies none of them.
        QHash<QStringView, qsizetype> wantedPlaces;
        bool repeats = false;
        for (;;) {
            wantedPlaces.clear();
            wantedPlaces.reserve(order.size() - common);
            repeats = false;
            for (qsizetype place = 0; place < order.size() - common; ++place) {
                // One lookup an id: a new entry is the next place, a repeat keeps the first.
                const qsizetype known = wantedPlaces.size();
                qsizetype &wanted = wantedPlaces[wantedId(place)];
                if (wantedPlaces.size() == known)
                    repeats = true;
                else
                    wanted = known;
            }
            const auto repeated = [&](qsizetype place) { return wantedPlaces.contains(wantedId(place)); };
            QList<qsizetype> tail(common);
            std::iota(tail.begin(), tail.end(), order.size() - common);
            if (common == 0 || std::none_of(tail.cbegin(), tail.cend(), repeated))
                break;
            common = 0;
        }
        if (repeats)
            order = firstPlacesOnly(rows, order);
        const qsizetype wantedHead = order.size() - common;
        // The wanted place of each shown row before the common end, -1 for none: one lookup a row.
        QList<qsizetype> shownWanted(m_order.size() - common);
        for (qsizetype shown = 0; shown < shownWanted.size(); ++shown)
            shownWanted[shown] = wantedPlaces.value(idOf(at(shown)), -1);
        removeRowsNotWanted(shownWanted);

        // Every row shown is wanted now. From here each shown row is known by its wanted place
        // (`shownPlaces`), and is read from the new rows: a row that stays may show its new content
        // before its change is told, which is told below.
        const qsizetype shownHead = m_order.size() - common;
        QList<qsizetype> shownPlaces(m_order.size());
        QList<qsizetype> previous(order.size(), -1);
        for (qsizetype shown = 0; shown < m_order.size(); ++shown) {
            const qsizetype place = shown < shownHead ? shownWanted.at(shown) : wantedHead + shown - shownHead;
            shownPlaces[shown] = place;
            previous[place] = m_order.at(shown);
            m_order[shown] = order.at(place);
        }
        const QList<Row> before = std::exchange(m_rows, std::move(rows));
        const std::vector<bool> staying = rowsKeepingTheirOrder(shownPlaces, wantedHead, shownHead);

        // Walk the wanted order: each new run and each row that must move goes right after the row
        // wanted before it. Rows that keep their order never move, and end up in place around them.
        const auto shownAt = [&](qsizetype place) { return shownPlaces.indexOf(place); };
        for (qsizetype place = 0; place < wantedHead; ++place) {
            const auto destination = [&] { return place == 0 ? 0 : shownAt(place - 1) + 1; };
            if (previous.at(place) < 0) {
                qsizetype end = place + 1;
                while (end < wantedHead && previous.at(end) < 0)
                    ++end;
                const qsizetype insertAt = destination();
                this->beginInsertRows({}, static_cast<int>(insertAt), static_cast<int>(insertAt + end - place - 1));
                for (qsizetype added = place; added < end; ++added) {
                    shownPlaces.insert(insertAt + added - place, added);
                    m_order.insert(insertAt + added - place, order.at(added));
                    m_ids.insert(idOf(m_rows.at(order.at(added))));
                }
                this->endInsertRows();
                place = end - 1;
                continue;
            }
            if (staying.at(place))
                continue;
            const qsizetype from = shownAt(place);
            const qsizetype to = destination();
            if (to == from || to == from + 1)
                continue;
            moveRow(from, to, &shownPlaces);
        }

        for (qsizetype place = 0; place < order.size(); ++place) {
            Q_ASSERT(shownPlaces.at(place) == place);
            if (previous.at(place) >= 0 && before.at(previous.at(place)) != at(place)) {
                const QModelIndex changed = this->index(static_cast<int>(place));
                emit this->dataChanged(changed, changed);
            }
        }
        m_order = std::move(order);
    }

    //! The places with each id once, at its first place.
    [[nodiscard]] static QList<qsizetype> firstPlacesOnly(const QList<Row> &rows, const QList<qsizetype> &order)
    {
        QList<qsizetype> once;
        QSet<QString> seen;
        for (const qsizetype index : order) {
            if (!seen.contains(idOf(rows.at(index)))) {
                seen.insert(idOf(rows.at(index)));
                once.append(index);
            }
        }
        return once;
    }

    //! By wanted place, whether the row shown there stays where it is: the longest run of shown rows
    //! that is already in the wanted order. The others are the fewest rows whose moving gives that
    //! order. Only the first `shownCount` rows shown are matched up.
    [[nodiscard]] static std::vector<bool> rowsKeepingTheirOrder(const QList<qsizetype> &places, qsizetype wantedCount,
                                                                 qsizetype shownCount)
    {
        // Longest increasing run of wanted places, in the order shown (patience sorting).
        std::vector<qsizetype> tails; // index into places of the smallest tail of each run length
        std::vector<qsizetype> previous(static_cast<std::size_t>(shownCount), -1);
        for (qsizetype index = 0; index < shownCount; ++index) {
            const auto slot
                = std::lower_bound(tails.begin(), tails.end(), places.at(index),
                                   [&](qsizetype tail, qsizetype place) { return places.at(tail) < place; });
            if (slot != tails.begin())
                previous[static_cast<std::size_t>(index)] = *(slot - 1);
            if (slot == tails.end())
                tails.push_back(index);
            else
                *slot = index;
        }
        std::vector<bool> staying(static_cast<std::size_t>(wantedCount), false);
        for (qsizetype index = tails.empty() ? -1 : tails.back(); index >= 0;
             index = previous[static_cast<std::size_t>(index)])
            staying[static_cast<std::size_t>(places.at(index))] = true;
        return staying;
    }

    //! Moves the row at `from` to stand before the row now at `destination`, as beginMoveRows
    //! counts; and the entry of `places` with it, when given.
    void moveRow(qsizetype from, qsizetype destination, QList<qsizetype> *places = nullptr)
    {
        this->beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, static_cast<int>(destination));
        const qsizetype to = from < destination ? destination - 1 : destination;
        m_order.move(from, to);
        if (places)
            places->move(from, to);
        this->endMoveRows();
    }

    //! Removes the rows shown first whose wanted place in `wanted` (one for each of them) is -1,
    //! and their entries.
    void removeRowsNotWanted(QList<qsizetype> &wanted)
    {
        // From the end, one contiguous run at a time, so that earlier positions stay valid.
        qsizetype end = wanted.size();
        while (end > 0) {
            if (wanted.at(end - 1) >= 0) {
                --end;
                continue;
            }
            qsizetype start = end - 1;
            while (start > 0 && wanted.at(start - 1) < 0)
                --start;
            this->beginRemoveRows({}, static_cast<int>(start), static_cast<int>(end - 1));
            for (qsizetype place = start; place < end; ++place)
                m_ids.remove(idOf(at(place)));
            m_order.remove(start, end - start);
            wanted.remove(start, end - start);
            this->endRemoveRows();
            end = start;
        }
    }

    //! The rows as given, shared with the caller's list; some may not be shown.
    QList<Row> m_rows;
    //! The place in m_rows of each row shown, in the order shown.
    QList<qsizetype> m_order;
    //! The ids of the rows shown, for appending pages in linear time.
    QSet<QString> m_ids;
};

} // namespace Kestrio
