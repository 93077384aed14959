#pragma once

#include "Controls/Theme.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QSettings;

namespace Kestrio {

//! The agent's choice between the desktop's light or dark scheme and a fixed light or dark look:
//! kept in the settings, applied to the theme when chosen and at every start. Main thread only.
class AppearanceSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! The options' labels in order: System, Light, Dark.
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    //! The stored choice's position among the options.
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)

public:
    //! The settings key of the stored choice.
    static constexpr auto key = "appearancePreference";

    //! For QML: the program's settings and the shared theme.
    explicit AppearanceSetting(QObject *parent = nullptr);
    //! Both must outlive the setting.
    AppearanceSetting(QSettings &settings, Theme &theme, QObject *parent = nullptr);
    ~AppearanceSetting() override;

    //! The stored choice: "light" or "dark", anything else (nothing included) is the system's.
    [[nodiscard]] static Theme::Appearance stored(const QSettings &settings);
    //! Applies the stored choice to the theme, as every start does.
    static void applyStored(const QSettings &settings, Theme &theme);

    [[nodiscard]] static QStringList labels();
    [[nodiscard]] int selected() const;
    //! Stores the option at the position and applies it at once.
    Q_INVOKABLE void select(int index);

signals:
    void selectedChanged();
    //! They read differently: the language changed.
    void labelsChanged();

private:
    std::unique_ptr<QSettings> m_ownSettings;
    QSettings *m_settings;
    Theme &m_theme;
};

} // namespace Kestrio
