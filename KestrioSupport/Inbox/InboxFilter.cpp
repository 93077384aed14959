/*
 * Derives everything the inbox needs from a filter value: the choices to offer, the request
 * arguments, the filter after a tap and a hash. The filter is never changed in place; a tap gives
 * a new one.
 */
#include "Inbox/InboxFilter.h"

using Quorvel::ConversationStatus;

namespace Kestrio {

QList<std::optional<ConversationStatus>> InboxFilter::statusOptions()
{
    QList<std::optional<ConversationStatus>> options{std::nullopt};
    for (const ConversationStatus &status : ConversationStatus::knownCases())
        options.append(status);
    return options;
}

InboxFilter::ListArguments InboxFilter::listArguments() const
{
    return {
        .status = status,
        .assignment = assignment,
        .query = query.isEmpty() ? std::nullopt : std::optional(query),
        .unread = unreadOnly,
    };
}

InboxFilter InboxFilter::withStatusChipTapped(const std::optional<ConversationStatus> &option) const
{
    InboxFilter tapped = *this;
    // With open selected, tapping open gives none and tapping pending gives pending; the chip for
    // all statuses gives none in either case.
    tapped.status = option && option == status ? std::nullopt : option;
    return tapped;
}

size_t qHash(const InboxFilter &filter, size_t seed)
{
    QtPrivate::QHashCombine combine;
    // The 1 or 0 keeps a set status apart from none. Equal filters must hash equally, so only
    // fields that `==` compares may go in.
    seed = filter.status ? combine(combine(seed, 1), filter.status->rawValue()) : combine(seed, 0);
    seed = combine(seed, Quorvel::rawValue(filter.assignment));
    seed = combine(seed, filter.unreadOnly);
    return combine(seed, filter.query);
}

} // namespace Kestrio
