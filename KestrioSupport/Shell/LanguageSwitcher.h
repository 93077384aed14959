#pragma once

#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "Session/AppLanguageSwitch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QQmlEngine;
class QTranslator;

namespace Kestrio {

//! Carries the language in force into the running app: installs the text catalogues of the kit and
//! the app (English beneath the chosen language) with Qt's own (standard buttons, dialogs), retranslates
//! QML, mirrors the layout for a right-to-left language and sets the engine's uiLanguage, which the
//! root view keys its tree by (`Qt.uiLanguage` in QML) to rebuild itself in the new language.
class LanguageSwitcher : public QObject, public AppLanguageSwitch {
    Q_OBJECT

public:
    //! The resource bases of the catalogues the program installs.
    [[nodiscard]] static QStringList programCatalogues();
    //! The names of Qt's catalogues the program installs with its own: Qt's texts and those of Qt Quick.
    [[nodiscard]] static QStringList qtCatalogues();
    //! Qt's catalogue of that name nearest to the app language code (Qt names Chinese by region:
    //! "zh_CN", "zh_TW"), from Qt's translations folder; none when Qt has none for the language,
    //! whose texts Qt then shows in English.
    [[nodiscard]] static std::shared_ptr<QTranslator> qtCatalogue(const QString &name, const QString &code);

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
    //! Qt's catalogue of that name for the code, loaded once.
    [[nodiscard]] std::shared_ptr<QTranslator> loadedQtCatalogue(const QString &name, const QString &code);
    void removeCatalogues();
    //! Mirrors the layout for the language in force and tells QML which language it is.
    void showLanguage();

    QQmlEngine &m_engine;
    Quorvel::AppLanguageStore m_store;
    QStringList m_catalogues;
    std::vector<std::shared_ptr<QTranslator>> m_installed;
    //! Qt's catalogues by name and code; none where Qt has none.
    std::map<std::pair<QString, QString>, std::shared_ptr<QTranslator>> m_qtCatalogues;
};

} // namespace Kestrio
