#include "QuorvelKit/Localization/AppLanguageStore.h"

#include <QSettings>

#include <algorithm>

namespace Quorvel {

namespace {

std::optional<QStringList> textList(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList items = value.toList();
    const bool allTexts = std::all_of(items.begin(), items.end(),
                                      [](const QVariant &item) { return item.typeId() == QMetaType::QString; });
    return allTexts ? std::optional(value.toStringList()) : std::nullopt;
}

} // namespace

AppLanguage AppLanguageStore::current() const
{
    const auto languages = textList(m_settings->value(QLatin1String(key)));
    return languages ? AppLanguages::matching(*languages) : AppLanguage::system;
}

void AppLanguageStore::setLanguage(AppLanguage language)
{
    const auto code = AppLanguages::code(language);
    if (!code) {
        m_settings->remove(QLatin1String(key));
        return;
    }
    // A list of one text is written to a settings file as that bare text and read back as a text,
    // not a list; a variant list keeps its type across the file.
    m_settings->setValue(QLatin1String(key), QVariantList{*code});
}

} // namespace Quorvel
