#pragma once

#include "QuorvelKit/Models/ConversationSummary.h"

#include <QList>
#include <QSet>
#include <QString>

namespace Quorvel {

//! Splits inbox rows into the pinned ones and the rest by a set of pinned ids, each part newest
//! first, so that pinned conversations stand at the top of the inbox.
struct ConversationPinOrdering {
    //! Rows split by pin state, each part ordered by last-message time, newest first.
    struct Arranged {
        QList<ConversationSummary> pinned;
        QList<ConversationSummary> rest;

        bool operator==(const Arranged &) const = default;

        //! The pinned rows followed by the rest.
        [[nodiscard]] QList<ConversationSummary> ordered() const { return pinned.isEmpty() ? rest : pinned + rest; }
    };

    //! Keeps the first row of every id, splits the rows by whether their id is pinned and orders
    //! each part: dated rows newest first, then undated rows; ties keep their input order.
    [[nodiscard]] static Arranged arrange(const QList<ConversationSummary> &rows, const QSet<QString> &pinnedIds);
};

} // namespace Quorvel
