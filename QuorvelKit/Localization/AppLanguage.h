#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace Quorvel {

//! The agent's choice of the app's language, independent of the device: the device's own language
//! (system) or one of the twelve languages the app is written in.
enum class AppLanguage {
    system,
    english,
    traditionalChinese,
    simplifiedChinese,
    japanese,
    korean,
    spanish,
    french,
    vietnamese,
    thai,
    malay,
    hindi,
    urdu,
};

//! Codes, names and the matching rule of the app languages.
namespace AppLanguages {

//! Every choice in the order the language settings list them, system first.
[[nodiscard]] const std::array<AppLanguage, 13> &allCases();

//! "system" or the language's code ("en", "zh-Hant", "zh-Hans", "ja", …): the language's identity.
[[nodiscard]] QString rawValue(AppLanguage language);
//! The choice with exactly this raw value (letter case counts); none for any other text.
[[nodiscard]] std::optional<AppLanguage> fromRawValue(QStringView rawValue);

//! The language's name in that language ("日本語"); none for system, which the app labels itself.
[[nodiscard]] std::optional<QString> displayName(AppLanguage language);
//! The language's code; none for system.
[[nodiscard]] std::optional<QString> code(AppLanguage language);
//! Whether the language is written right to left; false for system.
[[nodiscard]] bool isRightToLeft(AppLanguage language);

//! The choice one language identifier ("ja-JP", "zh_TW", " en ") stands for, any letter case and
//! either separator; system when it names none of the app's languages.
[[nodiscard]] AppLanguage matching(QStringView identifier);
//! The choice the first entry of a preferred-language list stands for; system for an empty list.
[[nodiscard]] AppLanguage matching(const QStringList &preferredLanguages);

} // namespace AppLanguages

} // namespace Quorvel
