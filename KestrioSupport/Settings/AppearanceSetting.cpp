/*
 * Keeps the light or dark choice as a word in the settings and passes it on to the theme. The
 * settings are the only record of it: the selected position is worked out from them at each call,
 * so there is no second copy to keep in step. Choosing an option writes the word, sets the theme
 * and then signals if the choice differs.
 */
#include "Settings/AppearanceSetting.h"

#include "Controls/LanguageChange.h"

#include <QSettings>

#include <algorithm>
#include <array>

namespace Kestrio {

namespace {

// labels() lists its texts in this same order, and positions are exchanged with QML as plain
// numbers, so the two must change together.
constexpr std::array<Theme::Appearance, 3> options{Theme::SystemAppearance, Theme::LightAppearance,
                                                   Theme::DarkAppearance};

QString storedText(Theme::Appearance appearance)
{
    switch (appearance) {
    case Theme::LightAppearance:
        return QStringLiteral("light");
    case Theme::DarkAppearance:
        return QStringLiteral("dark");
    case Theme::SystemAppearance:
        break;
    }
    return QStringLiteral("system");
}

} // namespace

AppearanceSetting::AppearanceSetting(QObject *parent)
    : QObject(parent), m_ownSettings(std::make_unique<QSettings>()), m_settings(m_ownSettings.get()),
      m_theme(Theme::shared())
{
    LanguageChange::notify(this, &AppearanceSetting::labelsChanged);
}

AppearanceSetting::AppearanceSetting(QSettings &settings, Theme &theme, QObject *parent)
    : QObject(parent), m_settings(&settings), m_theme(theme)
{
    LanguageChange::notify(this, &AppearanceSetting::labelsChanged);
}

// Defined here because the header only forward-declares QSettings, and deleting through the
// unique_ptr needs the complete type.
AppearanceSetting::~AppearanceSetting() = default;

Theme::Appearance AppearanceSetting::stored(const QSettings &settings)
{
    // Only a value held as a string counts; a missing key or another type gives empty text and
    // ends as the system choice.
    const QVariant value = settings.value(QLatin1String(key));
    const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    if (text == u"dark")
        return Theme::DarkAppearance;
    if (text == u"light")
        return Theme::LightAppearance;
    return Theme::SystemAppearance;
}

void AppearanceSetting::applyStored(const QSettings &settings, Theme &theme)
{
    theme.setAppearance(stored(settings));
}

QStringList AppearanceSetting::labels()
{
    return {
        //: Appearance option: follow the desktop's light/dark setting
        //% "System"
        qtTrId("appearance.system"),
        //: Appearance option
        //% "Light"
        qtTrId("appearance.light"),
        //: Appearance option
        //% "Dark"
        qtTrId("appearance.dark"),
    };
}

int AppearanceSetting::selected() const
{
    // stored() returns one of the three listed values, so the search succeeds and the result is 0
    // to 2; "dark" gives 2.
    return static_cast<int>(std::find(options.begin(), options.end(), stored(*m_settings)) - options.begin());
}

void AppearanceSetting::select(int index)
{
    if (index < 0 || index >= static_cast<int>(options.size()))
        return;
    const Theme::Appearance appearance = options.at(static_cast<std::size_t>(index));
    // Compared before the write: afterwards stored() would already return the new choice and no
    // change would be seen.
    const bool changed = stored(*m_settings) != appearance;
    m_settings->setValue(QLatin1String(key), storedText(appearance));
    m_theme.setAppearance(appearance);
    if (changed)
        emit selectedChanged();
}

} // namespace Kestrio
