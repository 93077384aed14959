#pragma once

#include <QString>

#include <optional>

//! The rules that turn any locale text into a language a draft can be translated into.
namespace Quorvel::DraftTranslationTarget {

//! The supported locale the text names; none for a blank or unknown text (English only when the
//! text really names English).
[[nodiscard]] std::optional<QString> normalizedLocale(const std::optional<QString> &locale);
//! The agent's pick as a supported locale, or none when it only repeats the inferred language.
[[nodiscard]] std::optional<QString> explicitChoice(const std::optional<QString> &pick,
                                                    const std::optional<QString> &inferred);
//! The chosen language when it is supported, else the inferred one.
[[nodiscard]] std::optional<QString> effectiveTarget(const std::optional<QString> &chosen,
                                                     const std::optional<QString> &inferred);

} // namespace Quorvel::DraftTranslationTarget
