#pragma once

#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "Session/AppLanguageSwitch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QQmlEngine;
class QTranslator;

namespace Kestrio {

//! Carries the language in force into the running app: installs the text catalogues of the kit and
//! the app (English beneath the chosen language), retranslates QML, mirrors the layout for a
//! right-to-left language and sets the engine's uiLanguage, which the root view keys its tree by
//! (`Qt.uiLanguage` in QML) to rebuild itself in the new language.
class LanguageSwitcher : public QObject, public AppLanguageSwitch {
    Q_OBJECT

public:
    //! The resource bases of the catalogues the program installs.
    [[nodiscard]] static QStringList programCatalogues();

    //! Switches to the stored choice and installs its catalogues; made before any QML is loaded.
    //! The engine must outlive the switcher.
    LanguageSwitcher(QQmlEngine &engine, Quorvel::AppLanguageStore store, QStringList catalogues = programCatalogues(),
                     QObject *parent = nullptr);
    //! Leaves the shared switch's place, if it took it.
    ~LanguageSwitcher() override;

    [[nodiscard]] Quorvel::AppLanguage current() const override { return m_store.current(); }
    //! Stores the choice and, when the language in force changes, switches every text and the layout
    //! direction at once. Returns whether the language in force changed.
    bool switchTo(Quorvel::AppLanguage language) override;

signals:
    //! The language in force changed: texts held outside QML bindings must be looked up again.
    void languageChanged();

private:
    //! Installs the catalogues of the language in force over the English ones, then removes the rest.
    void installCatalogues();
    void removeCatalogues();
    //! Mirrors the layout for the language in force and tells QML which language it is.
    void showLanguage();

    QQmlEngine &m_engine;
    Quorvel::AppLanguageStore m_store;
    QStringList m_catalogues;
    std::vector<std::shared_ptr<QTranslator>> m_installed;
};

} // namespace Kestrio
