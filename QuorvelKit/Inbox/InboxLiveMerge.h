#pragma once

#include "QuorvelKit/Models/ConversationSummary.h"

#include <QList>

namespace Quorvel {

//! Lays a freshly fetched first inbox page over the rows loaded so far, keeping the pages the agent
//! scrolled to.
struct InboxLiveMerge {
    //! The fresh page in place of the first `pageSize` loaded rows, then the loaded rows after them
    //! that the fresh page does not hold, in their order. A head row that a full fresh page no longer
    //! holds was pushed down by newer activity and follows the fresh page; a page shorter than the
    //! head ends the list, and the head rows it lacks are gone. A tail row that moved to the top is
    //! shown once, at its new place. Works in the loaded list's own storage: pass it moved, so that
    //! its thousands of rows are not copied.
    [[nodiscard]] static QList<InboxRow> merge(QList<InboxRow> loaded, const QList<InboxRow> &fresh,
                                               qsizetype pageSize);
};

} // namespace Quorvel
