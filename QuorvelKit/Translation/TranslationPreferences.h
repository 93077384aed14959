#pragma once

#include <QString>
#include <QStringList>

#include <optional>

//! The languages translations go into, shared by message and draft translation.
namespace Quorvel::TranslationPreferences {

//! The 13 target locales, in the order menus offer them.
[[nodiscard]] const QStringList &supportedLocales();
//! The fallback of every rule: "en".
[[nodiscard]] QString defaultLocale();
//! Any locale text as one of the supported locales: "zh_hans" gives "zh-Hans", "zh-TW" "zh-Hant",
//! "fr-CA" "fr"; anything unknown, blank or absent gives "en".
[[nodiscard]] QString normalizedLocale(const std::optional<QString> &locale);

} // namespace Quorvel::TranslationPreferences
