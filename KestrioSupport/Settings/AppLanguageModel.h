#pragma once

#include "QuorvelKit/Localization/AppLanguage.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

class AppLanguageSwitch;

//! The in-app language: the agent's choice (the device's language or one of the app's twelve), the
//! language in force and the one the program started in. A choice made from the Language page asks
//! the rebuilt window to show Settings again. One per process; main thread only.
class AppLanguageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    //! The chosen option's code: "system", "en", "zh-Hant", …
    Q_PROPERTY(QString selection READ selection NOTIFY selectionChanged)
    //! The chosen option's name, as the Settings row shows it.
    Q_PROPERTY(QString selectionName READ selectionName NOTIFY selectionChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageCodeChanged)
    Q_PROPERTY(QString launchLanguageCode READ launchLanguageCode CONSTANT)
    //! The options in order: {code, name, secondaryName}; the second line is empty where it would
    //! only repeat the name.
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)

public:
    //! The process's model, made on first use over the program's registered switch.
    [[nodiscard]] static AppLanguageModel &shared();
    [[nodiscard]] static AppLanguageModel *create(QQmlEngine *, QJSEngine *);

    //! Over a switch that outlives the model; none uses the program's registered switch, asked at
    //! each use (and without one nothing is switched or stored).
    explicit AppLanguageModel(AppLanguageSwitch *languageSwitch, QObject *parent = nullptr);

    [[nodiscard]] QString selection() const;
    [[nodiscard]] QString selectionName() const;
    [[nodiscard]] const QString &languageCode() const { return m_languageCode; }
    [[nodiscard]] const QString &launchLanguageCode() const { return m_launchLanguageCode; }
    [[nodiscard]] QVariantList options() const;

    //! The option's name in itself ("Français"), "System" in the language in force for system.
    [[nodiscard]] static QString name(Quorvel::AppLanguage language);
    //! The option's name in the language in force, when it differs from its own name beyond letter
    //! case and accents; none for system.
    [[nodiscard]] static std::optional<QString> secondaryName(Quorvel::AppLanguage language);

    //! Chooses the option by its code; `reopensSettings` asks the rebuilt window for Settings again
    //! when the language in force changes. Nothing happens for the option already chosen.
    Q_INVOKABLE void select(const QString &code, bool reopensSettings);
    //! Whether Settings should be shown again after a switch; asking clears it.
    Q_INVOKABLE bool takeReopensSettings();

signals:
    void selectionChanged();
    void languageCodeChanged();
    void optionsChanged();

private:
    [[nodiscard]] AppLanguageSwitch *languageSwitchIn() const;

    AppLanguageSwitch *m_switch;
    Quorvel::AppLanguage m_selection;
    QString m_languageCode;
    QString m_launchLanguageCode;
    bool m_reopensSettings = false;
};

} // namespace Kestrio
