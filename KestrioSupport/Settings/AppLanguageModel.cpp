/*
 * Supplies the language options to QML and carries a chosen option's code to the switch that
 * changes the language in force. A choice moves the selection first, then runs the switch, and
 * only after a real change refreshes the cached language code. The signal for that code also sets
 * off the one for the options, because their second names are worded in the language in force. The
 * launch code is copied once during construction and keeps its value from then on.
 */
#include "Settings/AppLanguageModel.h"

#include "Controls/LanguageChange.h"
#include "Controls/LanguageDisplayName.h"
#include "Controls/SharedForQml.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "Session/AppLanguageSwitch.h"

#include <QVariantMap>

#include <utility>

namespace Kestrio {

namespace AppLanguages = Quorvel::AppLanguages;
using Quorvel::AppLanguage;

namespace {

//! Letter case and accents set aside, for telling whether two names differ.
QString folded(const QString &text)
{
    // Form D splits an accented letter into its base letter and a combining mark, so dropping the
    // marks leaves the base: "Français" becomes "Francais", then "francais".
    QString stripped;
    for (const QChar character : text.normalized(QString::NormalizationForm_D)) {
        if (character.category() != QChar::Mark_NonSpacing)
            stripped.append(character);
    }
    return stripped.toCaseFolded();
}

} // namespace

AppLanguageModel &AppLanguageModel::shared()
{
    static auto *model = new AppLanguageModel(nullptr); // lives as long as the process
    return *model;
}

AppLanguageModel *AppLanguageModel::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

// The initialisers depend on the order of the members: m_switch is set before languageSwitchIn()
// reads it, and m_languageCode before it is copied as the launch code.
AppLanguageModel::AppLanguageModel(AppLanguageSwitch *languageSwitch, QObject *parent)
    : QObject(parent), m_switch(languageSwitch),
      m_selection(languageSwitchIn() ? languageSwitchIn()->current() : AppLanguage::system),
      m_languageCode(Quorvel::AppLocalization::languageCode()), m_launchLanguageCode(m_languageCode)
{
    // The options are named in the language in force, and "System" is a text of the catalogue.
    connect(this, &AppLanguageModel::languageCodeChanged, this, &AppLanguageModel::optionsChanged);
    LanguageChange::notify(this, &AppLanguageModel::selectionChanged, &AppLanguageModel::optionsChanged);
}

QString AppLanguageModel::selection() const
{
    return AppLanguages::rawValue(m_selection);
}

QString AppLanguageModel::selectionName() const
{
    return name(m_selection);
}

QString AppLanguageModel::name(AppLanguage language)
{
    if (const auto own = AppLanguages::displayName(language))
        return *own;
    //: Language option: follow the device's language setting
    //% "System"
    return qtTrId("language.system");
}

std::optional<QString> AppLanguageModel::secondaryName(AppLanguage language)
{
    const auto code = AppLanguages::code(language);
    if (!code)
        return std::nullopt;
    const QString inForce = Quorvel::AppLocalization::languageCode();
    QString localized = languageDisplayName(*code, inForce);
    if (localized.isEmpty())
        return std::nullopt;
    const QLocale locale(inForce);
    // Some languages write language names in lower case, so the first letter is raised by the
    // rules of the language in force: "français" becomes "Français".
    localized = locale.toUpper(localized.left(1)) + localized.mid(1);
    if (folded(localized) == folded(name(language)))
        return std::nullopt;
    return localized;
}

QVariantList AppLanguageModel::options() const
{
    QVariantList options;
    for (const AppLanguage language : AppLanguages::allCases()) {
        options.append(QVariantMap{
            {QStringLiteral("code"), AppLanguages::rawValue(language)},
            {QStringLiteral("name"), name(language)},
            {QStringLiteral("secondaryName"), secondaryName(language).value_or(QString())},
        });
    }
    return options;
}

void AppLanguageModel::select(const QString &code, bool reopensSettings)
{
    const auto language = AppLanguages::fromRawValue(code);
    AppLanguageSwitch *languageSwitch = languageSwitchIn();
    // An unknown code, the option already chosen and a missing switch all leave here, before any
    // state or signal is touched.
    if (!language || *language == m_selection || !languageSwitch)
        return;
    m_selection = *language;
    // Switching rebuilds the window at once, and the rebuilt window asks for Settings while it loads.
    m_reopensSettings = reopensSettings;
    const bool changed = languageSwitch->switchTo(*language);
    // No rebuilt window will ask for the flag in this case; left set, it would bring up Settings
    // after some later, unrelated rebuild.
    if (!changed)
        m_reopensSettings = false;
    // Goes out even when the language in force stayed the same, since m_selection has moved in
    // either case.
    emit selectionChanged();
    if (changed) {
        m_languageCode = Quorvel::AppLocalization::languageCode();
        emit languageCodeChanged();
    }
}

AppLanguageSwitch *AppLanguageModel::languageSwitchIn() const
{
    return m_switch ? m_switch : AppLanguageSwitch::shared();
}

bool AppLanguageModel::takeReopensSettings()
{
    return std::exchange(m_reopensSettings, false);
}

} // namespace Kestrio
