#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace Kestrio {

//! A list model of rows that keep their identity by a text `id` member, so that a new list reaches
//! the view as inserts, moves, removes and changed rows, never as a reset. Main thread only.
template<typename Row>
class KeyedRowListModel : public QAbstractListModel {
public:
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    //! The ids of the rows, in their order.
    [[nodiscard]] QStringList ids() const { return idsOf(m_rows); }

    //! The ids of these rows, in their order.
    [[nodiscard]] static QStringList idsOf(const QList<Row> &rows)
    {
        QStringList ids;
        ids.reserve(rows.size());
        for (const Row &row : rows)
            ids.append(row.id);
        return ids;
    }

    //! The row with the id; -1 when it is not shown.
    [[nodiscard]] qsizetype indexOf(const QString &id) const
    {
        if (!m_ids.contains(id))
            return -1;
        const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const Row &row) { return row.id == id; });
        return found - m_rows.cbegin();
    }

    //! Makes the rows these, in this order: rows that stay are updated in place and the fewest of
    //! them moved (a row that changes places is one move, however far it goes), the others removed
    //! or inserted, each contiguous run of new rows as one insert. A repeated id is shown once, at
    //! its first place. Only rows that are new or changed are copied in.
    void replaceRows(QList<Row> rows)
    {
        // The rows that end both lists alike stay where they are: only the rows before them are
        // matched up, so that a new first page over thousands of loaded rows costs what the page
        // costs. A repeat of an id that is in that common end puts the whole list in play.
        qsizetype common = commonEnd(rows);
        QHash<QString, qsizetype> wantedPlaces;
        bool repeats = false;
        for (;;) {
            wantedPlaces.clear();
            repeats = false;
            for (qsizetype index = 0; index < rows.size() - common; ++index) {
                if (wantedPlaces.contains(rows.at(index).id))
                    repeats = true;
                else
                    wantedPlaces.insert(rows.at(index).id, wantedPlaces.size());
            }
            const auto repeated = [&wantedPlaces](const Row &row) { return wantedPlaces.contains(row.id); };
            if (common == 0 || std::none_of(rows.cend() - common, rows.cend(), repeated))
                break;
            common = 0;
        }
        // Without repeated ids the list is taken as it is, shared with the caller's.
        QList<Row> wanted = repeats ? withoutRepeats(rows) : std::move(rows);
        const qsizetype wantedHead = wanted.size() - common;
        removeRowsNotIn(wantedPlaces, m_rows.size() - common);
        const std::vector<bool> staying = rowsKeepingTheirOrder(wantedPlaces, wantedHead, m_rows.size() - common);

        // Walk the wanted order: each new run and each row that must move goes right after the row
        // wanted before it. Rows that keep their order never move, and end up in place around them.
        for (qsizetype place = 0; place < wantedHead; ++place) {
            const auto destination = [&] { return place == 0 ? 0 : indexOf(wanted.at(place - 1).id) + 1; };
            if (!m_ids.contains(wanted.at(place).id)) {
                qsizetype end = place + 1;
                while (end < wantedHead && !m_ids.contains(wanted.at(end).id))
                    ++end;
                const qsizetype at = destination();
                this->beginInsertRows({}, static_cast<int>(at), static_cast<int>(at + end - place - 1));
                for (qsizetype index = place; index < end; ++index) {
                    m_rows.insert(at + index - place, wanted.at(index));
                    m_ids.insert(wanted.at(index).id);
                }
                this->endInsertRows();
                place = end - 1;
                continue;
            }
            if (staying.at(place))
                continue;
            const qsizetype from = indexOf(wanted.at(place).id);
            const qsizetype to = destination();
            if (to == from || to == from + 1)
                continue;
            moveRow(from, to);
        }

        for (qsizetype place = 0; place < wanted.size(); ++place) {
            Q_ASSERT(m_rows.at(place).id == wanted.at(place).id);
            if (m_rows.at(place) != wanted.at(place)) {
                m_rows[place] = wanted.at(place);
                const QModelIndex changed = this->index(static_cast<int>(place));
                emit this->dataChanged(changed, changed);
            }
        }
        // Equal row for row now: the caller's storage is kept instead, so that a caller holding the
        // same rows (the inbox keeps the server's order) does not hold a second copy of them.
        m_rows = std::move(wanted);
    }

    //! Puts the rows shown in a new order: `order` holds places in `rows`, and those rows must be
    //! the rows shown, each once, as they are shown. When one row changed places it is moved
    //! comparing ids only, so that a pin change in thousands of large rows neither copies nor
    //! compares them; other orders go through replaceRows.
    void reorderRows(const QList<Row> &rows, const QList<qsizetype> &order)
    {
        if (order.size() == m_rows.size()) {
            // Rows that came from the same rows share their ids' text: comparing where it lies
            // spares reading the text of thousands of ids.
            const auto isWanted = [&](qsizetype shown, qsizetype place) {
                const QString &id = m_rows.at(shown).id;
                const QString &wanted = rows.at(order.at(place)).id;
                return (id.constData() == wanted.constData() && id.size() == wanted.size()) || id == wanted;
            };
            qsizetype first = 0;
            while (first < order.size() && isWanted(first, first))
                ++first;
            if (first == order.size())
                return;
            qsizetype last = order.size() - 1;
            while (isWanted(last, last))
                --last;
            // Whether the rows between the two ends moved by one place: up or down.
            const auto shifted = [&](qsizetype shownOffset, qsizetype wantedOffset) {
                for (qsizetype place = first; place < last; ++place) {
                    if (!isWanted(place + shownOffset, place + wantedOffset))
                        return false;
                }
                return true;
            };
            if (isWanted(last, first) && shifted(0, 1)) {
                moveRow(last, first);
                return;
            }
            if (isWanted(first, last) && shifted(1, 0)) {
                moveRow(first, last + 1);
                return;
            }
        }
        QList<Row> wanted;
        wanted.reserve(order.size());
        for (const qsizetype place : order)
            wanted.append(rows.at(place));
        replaceRows(std::move(wanted));
    }

    //! Adds rows after the last one; ids already shown are skipped.
    void appendRows(const QList<Row> &rows)
    {
        QList<Row> added;
        QSet<QString> addedIds;
        for (const Row &row : rows) {
            if (!m_ids.contains(row.id) && !addedIds.contains(row.id)) {
                addedIds.insert(row.id);
                added.append(row);
            }
        }
        if (added.isEmpty())
            return;
        this->beginInsertRows({}, static_cast<int>(m_rows.size()), static_cast<int>(m_rows.size() + added.size() - 1));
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
        if (m_rows.isEmpty())
            return;
        emit this->dataChanged(this->index(0), this->index(static_cast<int>(m_rows.size() - 1)), roles);
    }

private:
    //! How many rows end both lists with the same ids in the same order.
    [[nodiscard]] qsizetype commonEnd(const QList<Row> &rows) const
    {
        qsizetype common = 0;
        while (common < rows.size() && common < m_rows.size()
               && rows.at(rows.size() - 1 - common).id == m_rows.at(m_rows.size() - 1 - common).id)
            ++common;
        return common;
    }

    //! The rows with each id once, at its first place.
    [[nodiscard]] static QList<Row> withoutRepeats(const QList<Row> &rows)
    {
        QList<Row> once;
        QSet<QString> seen;
        for (const Row &row : rows) {
            if (!seen.contains(row.id)) {
                seen.insert(row.id);
                once.append(row);
            }
        }
        return once;
    }

    //! By wanted place, whether the row shown there stays where it is: the longest run of shown rows
    //! (every one of them wanted) that is already in the wanted order. The others are the fewest
    //! rows whose moving gives that order.
    //! Only the first `shownCount` rows shown are matched up.
    [[nodiscard]] std::vector<bool> rowsKeepingTheirOrder(const QHash<QString, qsizetype> &wantedPlaces,
                                                          qsizetype wantedCount, qsizetype shownCount) const
    {
        // Longest increasing run of wanted places, in the order shown (patience sorting).
        std::vector<qsizetype> places;
        places.reserve(static_cast<std::size_t>(shownCount));
        for (qsizetype index = 0; index < shownCount; ++index)
            places.push_back(wantedPlaces.value(m_rows.at(index).id));
        std::vector<qsizetype> tails; // index into places of the smallest tail of each run length
        std::vector<qsizetype> previous(places.size(), -1);
        for (std::size_t index = 0; index < places.size(); ++index) {
            const auto slot
                = std::lower_bound(tails.begin(), tails.end(), places[index], [&](qsizetype tail, qsizetype place) {
                      return places[static_cast<std::size_t>(tail)] < place;
                  });
            if (slot != tails.begin())
                previous[index] = *(slot - 1);
            if (slot == tails.end())
                tails.push_back(static_cast<qsizetype>(index));
            else
                *slot = static_cast<qsizetype>(index);
        }
        std::vector<bool> staying(static_cast<std::size_t>(wantedCount), false);
        for (qsizetype index = tails.empty() ? -1 : tails.back(); index >= 0;
             index = previous[static_cast<std::size_t>(index)])
            staying[static_cast<std::size_t>(places[static_cast<std::size_t>(index)])] = true;
        return staying;
    }

    //! Moves the row at `from` to stand before the row now at `destination`, as beginMoveRows counts.
    void moveRow(qsizetype from, qsizetype destination)
    {
        this->beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, static_cast<int>(destination));
        const qsizetype to = from < destination ? destination - 1 : destination;
        if constexpr (QTypeInfo<Row>::isRelocatable) {
            // Relocatable rows move as bytes, as QList moves them when it grows: a row going from
            // the bottom of thousands of large rows to the top is one memmove, not a move
            // assignment of every row it passes.
            Row *const rows = m_rows.data();
            alignas(Row) std::byte held[sizeof(Row)];
            std::memcpy(static_cast<void *>(held), static_cast<const void *>(rows + from), sizeof(Row));
            if (from < to)
                std::memmove(static_cast<void *>(rows + from), static_cast<const void *>(rows + from + 1),
                             static_cast<std::size_t>(to - from) * sizeof(Row));
            else
                std::memmove(static_cast<void *>(rows + to + 1), static_cast<const void *>(rows + to),
                             static_cast<std::size_t>(from - to) * sizeof(Row));
            std::memcpy(static_cast<void *>(rows + to), static_cast<const void *>(held), sizeof(Row));
        } else {
            m_rows.move(from, to);
        }
        this->endMoveRows();
    }

    //! Among the first `count` rows.
    void removeRowsNotIn(const QHash<QString, qsizetype> &kept, qsizetype count)
    {
        // From the end, one contiguous run at a time, so that earlier positions stay valid.
        qsizetype end = count;
        while (end > 0) {
            if (kept.contains(m_rows.at(end - 1).id)) {
                --end;
                continue;
            }
            qsizetype start = end - 1;
            while (start > 0 && !kept.contains(m_rows.at(start - 1).id))
                --start;
            this->beginRemoveRows({}, static_cast<int>(start), static_cast<int>(end - 1));
            for (qsizetype index = start; index < end; ++index)
                m_ids.remove(m_rows.at(index).id);
            m_rows.remove(start, end - start);
            this->endRemoveRows();
            end = start;
        }
    }

    QList<Row> m_rows;
    //! The ids of m_rows, for appending pages in linear time.
    QSet<QString> m_ids;
};

} // namespace Kestrio
