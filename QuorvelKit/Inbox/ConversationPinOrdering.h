#pragma once

#include "QuorvelKit/Models/ConversationSummary.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

namespace Quorvel {

//! Splits inbox rows into the pinned ones and the rest by a set of pinned ids, each part newest
//! first, so that pinned conversations stand at the top of the inbox.
struct ConversationPinOrdering {
    //! Rows split by pin state, each part ordered by last-message time, newest first. The order is
    //! kept as places in the rows given, which are shared, not copied: an inbox of thousands of
    //! rows is arranged again at every pin change, and the list then compares places, not rows.
    struct Arranged {
        //! The rows given, repeated ids included.
        QList<InboxRow> rows;
        //! Places in `rows`, each id's first only: the pinned rows' followed by the rest's.
        QList<qsizetype> order;
        qsizetype pinnedCount = 0;

        bool operator==(const Arranged &) const = default;

        [[nodiscard]] QList<InboxRow> pinned() const { return rowsAt(0, pinnedCount); }
        [[nodiscard]] QList<InboxRow> rest() const { return rowsAt(pinnedCount, order.size()); }
        //! The pinned rows followed by the rest.
        [[nodiscard]] QList<InboxRow> ordered() const { return rowsAt(0, order.size()); }

    private:
        //! The rows at the places `order` holds from `first` up to `end`.
        [[nodiscard]] QList<InboxRow> rowsAt(qsizetype first, qsizetype end) const;
    };

    //! Rows ready to be arranged again and again: each id's first place, and those places newest
    //! first. Making it hashes every id and orders the rows once; arranging it then costs one pass
    //! over the places, which a pin change in an inbox of thousands of rows can afford each time.
    class RankedRows {
    public:
        explicit RankedRows(QList<InboxRow> rows = {});

        [[nodiscard]] const QList<InboxRow> &rows() const { return m_rows; }
        //! The first place of the id in the rows; -1 when no row has it.
        [[nodiscard]] qsizetype placeOf(QStringView id) const { return m_placesAfter.value(id) - 1; }
        //! The first place of each id, dated rows newest first, then undated rows; ties keep
        //! their places' order.
        [[nodiscard]] const QList<qsizetype> &newestFirst() const { return m_newestFirst; }
        //! Adds rows after the last, as a next page brings them: ranks only the new ones and merges
        //! them in, with the very order ranking all the rows anew would give.
        void append(const QList<InboxRow> &more);
        //! Gives the rows up, in their own storage, leaving none.
        [[nodiscard]] QList<InboxRow> takeRows();

    private:
        //! Takes in the rows from `first` on: their first places, ranked among themselves.
        [[nodiscard]] QList<qsizetype> rankFrom(qsizetype first);
        //! The row at place `a` is newer than the one at `b`, or dated where it is not.
        [[nodiscard]] bool ranksBefore(qsizetype a, qsizetype b) const;

        QList<InboxRow> m_rows;
        //! Each id's first place plus one, so that a new entry reads 0. Keyed by views of the ids in
        //! m_rows, which hold them as long as the table lives.
        QHash<QStringView, qsizetype> m_placesAfter;
        QList<qsizetype> m_newestFirst;
    };

    //! Keeps the first row of every id, splits the rows by whether their id is pinned and orders
    //! each part: dated rows newest first, then undated rows; ties keep their input order.
    [[nodiscard]] static Arranged arrange(const QList<InboxRow> &rows, const QSet<QString> &pinnedIds);
    [[nodiscard]] static Arranged arrange(const RankedRows &rows, const QSet<QString> &pinnedIds);
};

} // namespace Quorvel
