#include "QuorvelKit/Attachments/UploadStage.h"

#include <algorithm>
#include <chrono>

namespace Quorvel {

namespace {

// A lifetime longer than this is taken as this: the number comes from the server.
constexpr qint64 longestLifetimeSeconds = qint64{24} * 60 * 60;

} // namespace

void UploadStage::begin(const UploadTicket &received)
{
    ticket = received;
    stored = false;
    const qint64 usable = std::clamp<qint64>(received.expiresIn - ticketMarginSeconds, 0, longestLifetimeSeconds);
    ticketDeadline = QDeadlineTimer(std::chrono::seconds(usable));
}

std::optional<UploadTicket> UploadStage::usableTicket() const
{
    if (!ticket || ticketDeadline.hasExpired())
        return std::nullopt;
    return ticket;
}

} // namespace Quorvel
