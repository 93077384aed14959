#include "LanguageSwitcher.h"

#include "QuorvelKit/Localization/AppLocalization.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTranslator>

#include <algorithm>

namespace Kestrio {

namespace AppLocalization = Quorvel::AppLocalization;

QStringList LanguageSwitcher::programCatalogues()
{
    return {AppLocalization::kitCatalogue.toString(), QStringLiteral(":/i18n/kestrio")};
}

LanguageSwitcher::LanguageSwitcher(QQmlEngine &engine, Quorvel::AppLanguageStore store, QStringList catalogues,
                                   QObject *parent)
    : QObject(parent), m_engine(engine), m_store(store), m_catalogues(std::move(catalogues))
{
    AppLocalization::apply(m_store.current());
    installCatalogues();
    showLanguage();
}

LanguageSwitcher::~LanguageSwitcher()
{
    if (AppLanguageSwitch::shared() == this)
        AppLanguageSwitch::setShared(nullptr);
    removeCatalogues();
}

bool LanguageSwitcher::switchTo(Quorvel::AppLanguage language)
{
    m_store.setLanguage(language);
    if (!AppLocalization::apply(language))
        return false;
    installCatalogues();
    m_engine.retranslate();
    showLanguage();
    emit languageChanged();
    return true;
}

void LanguageSwitcher::installCatalogues()
{
    const auto &controller = AppLocalization::shared();
    // Installed later means asked first: every English catalogue goes in first, so English answers
    // only what the chosen language lacks. A language without a catalogue has the English one.
    std::vector<std::shared_ptr<QTranslator>> wanted;
    for (const QString &code : {QStringLiteral("en"), controller.code()}) {
        for (const QString &base : std::as_const(m_catalogues)) {
            auto translator = controller.catalogue(base, code);
            if (std::find(wanted.begin(), wanted.end(), translator) == wanted.end())
                wanted.push_back(std::move(translator));
        }
    }
    // The new language goes in before the old one leaves: each change of the list retranslates the
    // QML already shown, which must never find a text missing on the way.
    for (const auto &translator : wanted) {
        if (std::find(m_installed.begin(), m_installed.end(), translator) == m_installed.end())
            QCoreApplication::installTranslator(translator.get());
    }
    for (const auto &translator : m_installed) {
        if (std::find(wanted.begin(), wanted.end(), translator) == wanted.end())
            QCoreApplication::removeTranslator(translator.get());
    }
    m_installed = std::move(wanted);
}

void LanguageSwitcher::showLanguage()
{
    const QString code = AppLocalization::languageCode();
    QGuiApplication::setLayoutDirection(AppLocalization::isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
    m_engine.setUiLanguage(code);
}

void LanguageSwitcher::removeCatalogues()
{
    for (const auto &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

} // namespace Kestrio
