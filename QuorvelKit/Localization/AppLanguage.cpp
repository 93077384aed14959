/*
 * Keeps the codes and names of the app's languages in one table and answers every lookup from it.
 * Exact lookups compare a raw value as it stands, while matching first normalises a device-style
 * identifier and then looks at its leading piece. The system choice has a row too, but no name or
 * code, so those functions return none for it before reaching the table.
 */
#include "QuorvelKit/Localization/AppLanguage.h"

#include "QuorvelKit/Localization/AppLocalization.h"

#include <algorithm>

namespace Quorvel::AppLanguages {

namespace {

struct LanguageRow {
    AppLanguage language;
    QStringView rawValue;
    QStringView displayName;
};

// The order here is the order allCases returns. The system row must stay first, because matching
// starts its search at the second row.
constexpr std::array<LanguageRow, 13> languageRows{{
    {AppLanguage::system, u"system", {}},
    {AppLanguage::english, u"en", u"English"},
    {AppLanguage::traditionalChinese, u"zh-Hant", u"繁體中文"},
    {AppLanguage::simplifiedChinese, u"zh-Hans", u"简体中文"},
    {AppLanguage::japanese, u"ja", u"日本語"},
    {AppLanguage::korean, u"ko", u"한국어"},
    {AppLanguage::spanish, u"es", u"Español"},
    {AppLanguage::french, u"fr", u"Français"},
    {AppLanguage::vietnamese, u"vi", u"Tiếng Việt"},
    {AppLanguage::thai, u"th", u"ไทย"},
    {AppLanguage::malay, u"ms", u"Bahasa Melayu"},
    {AppLanguage::hindi, u"hi", u"हिन्दी"},
    {AppLanguage::urdu, u"ur", u"اردو"},
}};

// Requires a row for the given language, since the search result is dereferenced directly.
const LanguageRow &rowOf(AppLanguage language)
{
    return *std::find_if(languageRows.begin(), languageRows.end(),
                         [language](const LanguageRow &row) { return row.language == language; });
}

} // namespace

const std::array<AppLanguage, 13> &allCases()
{
    // Built once, on the first call; the returned reference stays valid for the rest of the
    // program.
    static const std::array<AppLanguage, 13> cases = [] {
        std::array<AppLanguage, 13> result{};
        std::transform(languageRows.begin(), languageRows.end(), result.begin(),
                       [](const LanguageRow &row) { return row.language; });
        return result;
    }();
    return cases;
}

QString rawValue(AppLanguage language)
{
    return rowOf(language).rawValue.toString();
}

std::optional<AppLanguage> fromRawValue(QStringView rawValue)
{
    // Compares without normalising: "zh-Hant" is found, "zh-hant" and "zh_Hant" are not.
    const auto row = std::find_if(languageRows.begin(), languageRows.end(),
                                  [rawValue](const LanguageRow &candidate) { return candidate.rawValue == rawValue; });
    if (row == languageRows.end())
        return std::nullopt;
    return row->language;
}

std::optional<QString> displayName(AppLanguage language)
{
    if (language == AppLanguage::system)
        return std::nullopt;
    return rowOf(language).displayName.toString();
}

std::optional<QString> code(AppLanguage language)
{
    if (language == AppLanguage::system)
        return std::nullopt;
    return rawValue(language);
}

bool isRightToLeft(AppLanguage language)
{
    // For system there is no code, so the test stops at false before the optional is dereferenced.
    const auto languageCode = code(language);
    return languageCode && AppLocalization::isRightToLeft(*languageCode);
}

AppLanguage matching(QStringView identifier)
{
    // Trims, unifies the separators, lowers the case and drops empty pieces: " zh_TW " becomes
    // "zh" and "tw", and "ja-JP" becomes "ja" and "jp".
    const QStringList pieces = identifier.trimmed()
                                   .toString()
                                   .replace(QLatin1Char('_'), QLatin1Char('-'))
                                   .toLower()
                                   .split(QLatin1Char('-'), Qt::SkipEmptyParts);
    // Text that is blank or made only of separators leaves no pieces, and first() below needs at
    // least one.
    if (pieces.isEmpty())
        return AppLanguage::system;
    // Chinese needs its own branch because its two codes have a script part, so neither can equal
    // the single piece "zh".
    if (pieces.first() == u"zh") {
        // The script decides; without one, the regions that write Traditional Chinese do.
        const QStringList later = pieces.mid(1);
        const bool traditional
            = later.contains(u"hant") || later.contains(u"tw") || later.contains(u"hk") || later.contains(u"mo");
        return traditional ? AppLanguage::traditionalChinese : AppLanguage::simplifiedChinese;
    }
    // Only the one-piece codes can equal a piece; "system" is not a language.
    const auto row
        = std::find_if(languageRows.begin() + 1, languageRows.end(),
                       [&pieces](const LanguageRow &candidate) { return candidate.rawValue == pieces.first(); });
    // Later pieces play no part here: "es-MX" gives Spanish, and "pt-BR" gives system because no
    // row has "pt".
    return row == languageRows.end() ? AppLanguage::system : row->language;
}

AppLanguage matching(const QStringList &preferredLanguages)
{
    // Later entries are not tried: a list of "pt-BR" and "ja" gives system, not Japanese.
    return preferredLanguages.isEmpty() ? AppLanguage::system : matching(preferredLanguages.first());
}

} // namespace Quorvel::AppLanguages
