#include "QuorvelKit/Translation/TranslationPreferences.h"

#include "QuorvelKit/Localization/AppLocalization.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::TranslationPreferences {

QString normalizedLocale(const std::optional<QString> &locale)
{
    if (!locale)
        return defaultLocale;
    const QString text = locale->trimmed().replace(u'_', u'-').toLower();
    if (text.isEmpty())
        return defaultLocale;
    for (const QLatin1StringView supported : supportedLocales) {
        if (text == QString(supported).toLower())
            return supported;
    }
    const QStringList pieces = text.split(u'-', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return defaultLocale;
    if (pieces.first() != u"zh"_s) {
        for (const QLatin1StringView supported : supportedLocales) {
            if (pieces.first() == supported)
                return supported;
        }
        return defaultLocale;
    }
    const QStringList rest = pieces.mid(1);
    if (rest.contains(u"hant"_s) || rest.contains(u"tw"_s) || rest.contains(u"hk"_s) || rest.contains(u"mo"_s))
        return u"zh-Hant"_s;
    return u"zh-Hans"_s;
}

QString targetLocale(const QSettings &settings, const QString &appLanguage)
{
    const QVariant stored = settings.value(targetLocaleKey);
    if (stored.isValid() && stored.typeId() == QMetaType::QString)
        return normalizedLocale(stored.toString());
    return normalizedLocale(appLanguage);
}

void setTargetLocale(QSettings &settings, const QString &locale)
{
    settings.setValue(targetLocaleKey, normalizedLocale(locale));
}

QString targetLocale()
{
    return targetLocale(QSettings(), AppLocalization::languageCode());
}

QString appLanguageLocale()
{
    return normalizedLocale(AppLocalization::languageCode());
}

} // namespace Quorvel::TranslationPreferences
