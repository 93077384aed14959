#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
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
    //! its first place.
    void replaceRows(const QList<Row> &rows)
    {
        QList<Row> wanted;
        QHash<QString, qsizetype> wantedPlaces;
        wanted.reserve(rows.size());
        wantedPlaces.reserve(rows.size());
        for (const Row &row : rows) {
            if (!wantedPlaces.contains(row.id)) {
                wantedPlaces.insert(row.id, wanted.size());
                wanted.append(row);
            }
        }
        removeRowsNotIn(wantedPlaces);
        const std::vector<bool> staying = rowsKeepingTheirOrder(wantedPlaces, wanted.size());

        // Walk the wanted order: each new run and each row that must move goes right after the row
        // wanted before it. Rows that keep their order never move, and end up in place around them.
        for (qsizetype place = 0; place < wanted.size(); ++place) {
            const auto destination = [&] { return place == 0 ? 0 : indexOf(wanted.at(place - 1).id) + 1; };
            if (!m_ids.contains(wanted.at(place).id)) {
                qsizetype end = place + 1;
                while (end < wanted.size() && !m_ids.contains(wanted.at(end).id))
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
            this->beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, static_cast<int>(to));
            m_rows.move(from, from < to ? to - 1 : to);
            this->endMoveRows();
        }

        for (qsizetype place = 0; place < wanted.size(); ++place) {
            Q_ASSERT(m_rows.at(place).id == wanted.at(place).id);
            if (m_rows.at(place) != wanted.at(place)) {
                m_rows[place] = wanted.at(place);
                const QModelIndex changed = this->index(static_cast<int>(place));
                emit this->dataChanged(changed, changed);
            }
        }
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
    //! By wanted place, whether the row shown there stays where it is: the longest run of shown rows
    //! (every one of them wanted) that is already in the wanted order. The others are the fewest
    //! rows whose moving gives that order.
    [[nodiscard]] std::vector<bool> rowsKeepingTheirOrder(const QHash<QString, qsizetype> &wantedPlaces,
                                                          qsizetype wantedCount) const
    {
        // Longest increasing run of wanted places, in the order shown (patience sorting).
        std::vector<qsizetype> places;
        places.reserve(static_cast<std::size_t>(m_rows.size()));
        for (const Row &row : m_rows)
            places.push_back(wantedPlaces.value(row.id));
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

    void removeRowsNotIn(const QHash<QString, qsizetype> &kept)
    {
        // From the end, one contiguous run at a time, so that earlier positions stay valid.
        qsizetype end = m_rows.size();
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
