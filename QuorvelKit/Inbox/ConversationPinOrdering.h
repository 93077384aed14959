#pragma once

#include "QuorvelKit/Models/ConversationSummary.h"

#include <QList>
#include <QSet>
#include <QString>

namespace Quorvel {

//! Splits inbox rows into the pinned ones and the rest by a set of pinned ids, each part newest
//! first, so that pinned conversations stand at the top of the inbox.
struct ConversationPinOrdering {
    //! Rows split by pin state, each part ordered by last-message time, newest first. The order is
    //! kept as places in the rows given, which are shared, not copied: an inbox of thousands of
    //! large rows is arranged again at every pin change, and copying the rows cost more than the rest.
    struct Arranged {
        //! The rows given, repeated ids included.
        QList<ConversationSummary> rows;
        //! Places in `rows`, each id's first only: the pinned rows' followed by the rest's.
        QList<qsizetype> order;
        qsizetype pinnedCount = 0;

        bool operator==(const Arranged &) const = default;

        [[nodiscard]] QList<ConversationSummary> pinned() const { return rowsAt(0, pinnedCount); }
        [[nodiscard]] QList<ConversationSummary> rest() const { return rowsAt(pinnedCount, order.size()); }
        //! The pinned rows followed by the rest.
        [[nodiscard]] QList<ConversationSummary> ordered() const { return rowsAt(0, order.size()); }

    private:
        //! The rows at the places `order` holds from `first` up to `end`.
        [[nodiscard]] QList<ConversationSummary> rowsAt(qsizetype first, qsizetype end) const;
    };

    //! Keeps the first row of every id, splits the rows by whether their id is pinned and orders
    //! each part: dated rows newest first, then undated rows; ties keep their input order.
    [[nodiscard]] static Arranged arrange(const QList<ConversationSummary> &rows, const QSet<QString> &pinnedIds);
};

} // namespace Quorvel
