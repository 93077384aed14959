#pragma once

#include <QString>
#include <QStringList>

#include <optional>

//! The rules for every name an agent or a link gives to a server: control characters go, a name
//! that reads as the product's own server is refused, and at most 60 characters stay.
namespace Quorvel {

//! The product's name in lower case, which no connected server may pass itself off as.
inline constexpr QStringView productWord = u"kestrio";

//! The most characters (grapheme clusters) a server's display name keeps.
inline constexpr qsizetype serverNameMaximumLength = 60;

//! The text without its control and format characters (such as zero-width and direction marks).
[[nodiscard]] QString cleanServerName(const QString &text);

//! The text's words after compatibility composition, folding of case, accents and width, and
//! folding of characters that look like the product word's letters; anything that is not a letter,
//! mark or digit separates words.
[[nodiscard]] QStringList serverNameWords(const QString &text);

//! True when the text could be read as the product's own server: a word containing the product
//! word, or the product word spread over consecutive words ("kes trio", "k.e.s.t.r.i.o").
[[nodiscard]] bool looksLikeProductServer(const QString &text);

//! The name to show for a server, or none when nothing usable is left: cleaned, trimmed, refused
//! when it reads as the product's server, cut to 60 characters.
[[nodiscard]] std::optional<QString> sanitizedServerName(const std::optional<QString> &name);

} // namespace Quorvel
