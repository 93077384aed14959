/*
 * Builds the forms of the header's second line, from fullest to barest, and picks the first that
 * fits. The two steps share only the list's order, so widths must be passed in the order
 * variants() returned.
 */
#include "Conversation/ConversationHeaderSubtitle.h"

namespace Kestrio::ConversationHeaderSubtitle {

namespace {

Variant variant(PresenceDetail detail, bool hasPresence, const Quorvel::ContactOriginTags &origin, bool hasState)
{
    Variant result{.detail = detail, .items = {}};
    if (detail != PresenceDetail::hidden && hasPresence)
        result.items.append(Item{.kind = Item::Kind::presence});
    if (origin.platform())
        result.items.append(Item{.kind = Item::Kind::origin, .text = *origin.platform()});
    if (origin.country())
        result.items.append(Item{.kind = Item::Kind::origin, .text = *origin.country()});
    if (hasState)
        result.items.append(Item{.kind = Item::Kind::state});
    return result;
}

} // namespace

QList<Variant> variants(bool hasPresence, const Quorvel::ContactOriginTags &origin, bool hasState)
{
    const Quorvel::ContactOriginTags none;
    QList<Variant> result{variant(PresenceDetail::full, hasPresence, origin, hasState)};
    // Steps that would shed nothing are left out: platform and country together give five
    // variants, a country alone four, no tags three.
    if (origin.platform())
        result.append(variant(PresenceDetail::full, hasPresence, origin.withoutPlatform(), hasState));
    if (!origin.isEmpty())
        result.append(variant(PresenceDetail::full, hasPresence, none, hasState));
    result.append(variant(PresenceDetail::shortText, hasPresence, none, hasState));
    result.append(variant(PresenceDetail::hidden, hasPresence, none, hasState));
    return result;
}

qsizetype firstFitting(const QList<double> &widths, double available)
{
    for (qsizetype index = 0; index < widths.size(); ++index) {
        if (widths.at(index) <= available)
            return index;
    }
    // Nothing fits, so the barest variant is taken; an empty list yields -1, which is no valid
    // index.
    return widths.size() - 1;
}

} // namespace Kestrio::ConversationHeaderSubtitle
