#pragma once

#include "QuorvelKit/Models/ConversationSummary.h"

#include <QList>
#include <QSet>
#include <QString>

namespace Quorvel {

//! Splits inbox rows into the pinned ones and the rest by a set of pinned ids, each part newest
//! first, so that pinned conversations stand at the top of the inbox.
struct ConversationPinOrdering {
    //! Rows split by pin state, each part ordered by last-message time, newest first. Kept as one
    //! list, the pinned part first: an inbox of thousands of rows is copied once, not once per part
    //! and again when the parts are joined.
    struct Arranged {
        //! The pinned rows followed by the rest.
        QList<ConversationSummary> rows;
        qsizetype pinnedCount = 0;

        bool operator==(const Arranged &) const = default;

        [[nodiscard]] QList<ConversationSummary> pinned() const { return rows.first(pinnedCount); }
        [[nodiscard]] QList<ConversationSummary> rest() const { return rows.sliced(pinnedCount); }
        [[nodiscard]] const QList<ConversationSummary> &ordered() const { return rows; }
    };

    //! Keeps the first row of every id, splits the rows by whether their id is pinned and orders
    //! each part: dated rows newest first, then undated rows; ties keep their input order.
    [[nodiscard]] static Arranged arrange(const QList<ConversationSummary> &rows, const QSet<QString> &pinnedIds);
};

} // namespace Quorvel
