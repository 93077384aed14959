#pragma once

#include "QuorvelKit/Models/ContactOriginTags.h"

#include <QList>
#include <QString>

namespace Kestrio {

//! The second line of the conversation header: the visitor's presence (or typing), their origin
//! tags and the handler or status, in variants that shed parts for a narrow bar.
namespace ConversationHeaderSubtitle {

//! How much of the presence a variant shows.
enum class PresenceDetail { full, shortText, hidden };

struct Item {
    enum class Kind { presence, origin, state };

    Kind kind = Kind::state;
    //! The origin tag's text; empty for the other kinds.
    QString text{};

    bool operator==(const Item &) const = default;
};

struct Variant {
    PresenceDetail detail = PresenceDetail::full;
    QList<Item> items;

    bool operator==(const Variant &) const = default;
};

//! The variants in the order they are tried: full presence with both tags, with the country
//! alone (only with a platform), without tags (only with a tag), short presence, no presence.
//! `hasPresence` is true while the visitor types or a presence is known.
[[nodiscard]] QList<Variant> variants(bool hasPresence, const Quorvel::ContactOriginTags &origin, bool hasState);

//! The first variant whose width fits in `available`; the last when none does.
[[nodiscard]] qsizetype firstFitting(const QList<double> &widths, double available);

} // namespace ConversationHeaderSubtitle

} // namespace Kestrio
