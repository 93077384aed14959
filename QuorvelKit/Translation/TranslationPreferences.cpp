/*
 * Holds the list of target locales and maps free-form locale text onto it. Matching goes from an
 * exact match to the language alone, with a rule of its own for Chinese.
 */
#include "QuorvelKit/Translation/TranslationPreferences.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::TranslationPreferences {

const QStringList &supportedLocales()
{
    static const QStringList locales{u"en"_s, u"zh-Hans"_s, u"zh-Hant"_s, u"ja"_s, u"ko"_s, u"fr"_s, u"pt"_s,
                                     u"es"_s, u"ar"_s,      u"ru"_s,      u"th"_s, u"ur"_s, u"hi"_s};
    return locales;
}

QString defaultLocale()
{
    return u"en"_s;
}

QString normalizedLocale(const std::optional<QString> &locale)
{
    if (!locale)
        return defaultLocale();
    // " ZH_Hans " becomes "zh-hans", which the loop below answers with the list's own spelling,
    // "zh-Hans".
    const QString text = locale->trimmed().replace(u'_', u'-').toLower();
    if (text.isEmpty())
        return defaultLocale();
    for (const QString &supported : supportedLocales()) {
        if (supported.toLower() == text)
            return supported;
    }
    // Text made of separators only, such as "-", leaves no pieces, and first() needs one.
    const QStringList pieces = text.split(u'-', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return defaultLocale();
    // The region is dropped: "pt-BR" gives "pt", while "de-DE" is not listed and gives "en".
    if (pieces.first() != u"zh") {
        return supportedLocales().contains(pieces.first()) ? pieces.first() : defaultLocale();
    }
    // "zh-HK" gives "zh-Hant"; "zh" and "zh-CN" give "zh-Hans".
    const QStringList rest = pieces.mid(1);
    const bool traditional
        = rest.contains(u"hant"_s) || rest.contains(u"tw"_s) || rest.contains(u"hk"_s) || rest.contains(u"mo"_s);
    return traditional ? u"zh-Hant"_s : u"zh-Hans"_s;
}

} // namespace Quorvel::TranslationPreferences
