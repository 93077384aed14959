#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! The text rules every screen applies to a conversation's custom title.
namespace ConversationTitleRules {

//! The longest title, in characters, unless the server said otherwise.
inline constexpr qsizetype maxLength = 60;

//! Every run of separators (Unicode white space, line breaks, U+FEFF) made one space, none at the
//! ends; none when nothing is left. U+200B is no separator.
[[nodiscard]] std::optional<QString> normalized(const std::optional<QString> &title);
//! The characters (grapheme clusters) of the normalised title; 0 for none.
[[nodiscard]] qsizetype characterCount(const std::optional<QString> &title);
//! The normalised title is longer than `limit` characters.
[[nodiscard]] bool exceedsLimit(const std::optional<QString> &title, qsizetype limit);
//! The title with white space and line breaks cut at both ends only, as a stored title is shown
//! and compared; none when nothing is left.
[[nodiscard]] std::optional<QString> trimmedTitle(const std::optional<QString> &title);
//! The first candidate that is something once trimmed, trimmed; else the fallback unchanged.
[[nodiscard]] QString headline(const std::optional<QString> &first, const std::optional<QString> &second,
                               const std::optional<QString> &third, const QString &fallback);

} // namespace ConversationTitleRules

} // namespace Quorvel
