#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

class QSettings;

//! Into which language visitor messages are translated: the agent's remembered choice, else the
//! app's language, always one of the supported target locales.
namespace Quorvel::TranslationPreferences {

inline constexpr std::array<QLatin1StringView, 13> supportedLocales{
    QLatin1StringView("en"), QLatin1StringView("zh-Hans"), QLatin1StringView("zh-Hant"), QLatin1StringView("ja"),
    QLatin1StringView("ko"), QLatin1StringView("fr"),      QLatin1StringView("pt"),      QLatin1StringView("es"),
    QLatin1StringView("ar"), QLatin1StringView("ru"),      QLatin1StringView("th"),      QLatin1StringView("ur"),
    QLatin1StringView("hi"),
};
inline constexpr QLatin1StringView defaultLocale{"en"};
//! The settings key of the remembered target.
inline constexpr QLatin1StringView targetLocaleKey{"KestrioTranslationTargetLocale"};

//! Any locale text as one of the supported locales: "fr-CA" is "fr", "zh-TW" "zh-Hant", "zh-CN"
//! "zh-Hans"; anything unknown, blank or absent is "en".
[[nodiscard]] QString normalizedLocale(const std::optional<QString> &locale);

//! The remembered target in `settings`, normalised; else `appLanguage` normalised.
[[nodiscard]] QString targetLocale(const QSettings &settings, const QString &appLanguage);
//! Remembers the normalised form of `locale` as the target.
void setTargetLocale(QSettings &settings, const QString &locale);

//! The target of the program: its settings and the language the app shows.
[[nodiscard]] QString targetLocale();
//! The app's language, normalised.
[[nodiscard]] QString appLanguageLocale();

} // namespace Quorvel::TranslationPreferences
