#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>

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

    //! Makes the rows these, in this order: rows that stay are moved and updated in place, the
    //! others removed or inserted, each contiguous run of new rows as one insert. A repeated id is
    //! shown once, at its first place.
    void replaceRows(const QList<Row> &rows)
    {
        QList<Row> wanted;
        QSet<QString> wantedIds;
        wanted.reserve(rows.size());
        for (const Row &row : rows) {
            if (!wantedIds.contains(row.id)) {
                wantedIds.insert(row.id);
                wanted.append(row);
            }
        }
        removeRowsNotIn(wantedIds);

        // Every row left is wanted; walk the wanted order, moving, updating or inserting at each place.
        for (qsizetype place = 0; place < wanted.size(); ++place) {
            const Row &row = wanted.at(place);
            if (!m_ids.contains(row.id)) {
                qsizetype end = place + 1;
                while (end < wanted.size() && !m_ids.contains(wanted.at(end).id))
                    ++end;
                this->beginInsertRows({}, static_cast<int>(place), static_cast<int>(end - 1));
                for (qsizetype index = place; index < end; ++index) {
                    m_rows.insert(index, wanted.at(index));
                    m_ids.insert(wanted.at(index).id);
                }
                this->endInsertRows();
                place = end - 1;
                continue;
            }
            if (m_rows.at(place).id != row.id) {
                qsizetype from = place + 1;
                while (m_rows.at(from).id != row.id)
                    ++from;
                this->beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, static_cast<int>(place));
                m_rows.move(from, place);
                this->endMoveRows();
            }
            if (m_rows.at(place) != row) {
                m_rows[place] = row;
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
    void removeRowsNotIn(const QSet<QString> &kept)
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
