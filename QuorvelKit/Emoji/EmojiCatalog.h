#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Quorvel {

//! One emoji of the catalog: the emoji itself (one scalar, or one followed by U+FE0F) and the one
//! to three lower-case English words it is found by.
struct EmojiEntry {
    QString emoji;
    QStringList keywords;

    [[nodiscard]] const QString &id() const { return emoji; }
    bool operator==(const EmojiEntry &) const = default;
};

//! A tab of the picker: a stable key, the English name, the emoji on its tab and its emoji in order.
struct EmojiCategory {
    QString id;
    QString label;
    QString icon;
    QList<EmojiEntry> items;

    bool operator==(const EmojiCategory &) const = default;
};

//! The fixed set of emoji the composer offers: 292 in five categories, the same in every language.
//! Built once from literal data; read from any thread.
namespace EmojiCatalog {

//! "smileys", "gestures", "hearts", "objects" (shown as "Things") and "symbols", in this order.
[[nodiscard]] const QList<EmojiCategory> &categories();
//! Every category's entries, in catalog order.
[[nodiscard]] const QList<EmojiEntry> &allEntries();
//! The entries with a keyword that contains the query, trimmed and lower-cased, anywhere; in
//! catalog order, no ranking. Empty for a blank query. The emoji and category names are not searched.
[[nodiscard]] QList<EmojiEntry> search(const QString &query);

} // namespace EmojiCatalog

} // namespace Quorvel
