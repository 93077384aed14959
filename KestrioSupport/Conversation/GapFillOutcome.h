#pragma once

#include <QtGlobal>

namespace Kestrio {

//! The result of filling the messages missed while the realtime connection was down.
struct GapFillOutcome {
    enum class Kind {
        //! New messages joined the list.
        filled,
        //! Nothing loaded yet, or the fetch failed.
        skipped,
        //! The fetch brought nothing new.
        upToDate,
    };

    Kind kind = Kind::skipped;
    //! For `filled`: how many messages joined (at least one).
    qsizetype inserted = 0;
    //! For `filled`: one of them came from the visitor, so the screen marks the conversation read.
    bool hasVisitorMessage = false;

    bool operator==(const GapFillOutcome &) const = default;
};

} // namespace Kestrio
