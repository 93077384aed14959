#pragma once

#include <QString>

namespace Kestrio {

//! The name of a language (a BCP 47 identifier such as "es" or "pt-BR") written in another language
//! (an app language code such as "fr" or "zh-Hant"); none when the locale data has no name for it.
//! QLocale can name a language only in English or in itself, so this asks ICU.
[[nodiscard]] QString languageDisplayName(const QString &identifier, const QString &inLanguage);

} // namespace Kestrio
