#pragma once

#include "QuorvelKit/Attachments/UploadTicket.h"

#include <QDeadlineTimer>

#include <optional>

namespace Quorvel {

//! How far one file's upload got, so that trying again takes it up at the step that failed: a
//! ticket still well within its lifetime carries the bytes again, and bytes the storage already
//! took are only confirmed. The upload fills it in as its steps succeed.
struct UploadStage {
    //! How long before the end of its stated lifetime a ticket is no longer used for a transfer.
    static constexpr qint64 ticketMarginSeconds = 60;

    std::optional<UploadTicket> ticket;
    //! Counts the ticket's lifetime down from its arrival.
    QDeadlineTimer ticketDeadline{QDeadlineTimer::Forever};
    //! The storage took the bytes on `ticket`: only the confirmation is left.
    bool stored = false;

    //! Keeps a ticket that has just arrived; nothing is stored on it yet.
    void begin(const UploadTicket &received);
    //! The ticket, while a transfer may still start on it.
    [[nodiscard]] std::optional<UploadTicket> usableTicket() const;
};

} // namespace Quorvel
