#include "LanguageSwitcher.h"

#include "QuorvelKit/Localization/AppLocalization.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

#include <algorithm>

namespace Kestrio {

namespace AppLocalization = Quorvel::AppLocalization;

QStringList LanguageSwitcher::programCatalogues()
{
    return {AppLocalization::kitCatalogue.toString(), QStringLiteral(":/i18n/kestrio")};
}

QStringList LanguageSwitcher::qtCatalogues()
{
    return {QStringLiteral("qtbase"), QStringLiteral("qtdeclarative")};
}

std::shared_ptr<QTranslator> LanguageSwitcher::qtCatalogue(const QString &name, const QString &code)
{
    // Qt looks for the locale's names from the most to the least particular ("zh_Hant_TW", "zh_TW",
    // "zh"), which finds the nearest catalogue it has.
    auto catalogue = std::make_shared<QTranslator>();
    if (!catalogue->load(QLocale(code), name, QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return catalogue;
}

std::shared_ptr<QTranslator> LanguageSwitcher::loadedQtCatalogue(const QString &name, const QString &code)
{
    const auto key = std::pair(name, code);
    if (const auto loaded = m_qtCatalogues.find(key); loaded != m_qtCatalogues.end())
        return loaded->second;
    return m_qtCatalogues[key] = qtCatalogue(name, code);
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
    const auto want = [&wanted](std::shared_ptr<QTranslator> translator) {
        if (translator && std::find(wanted.begin(), wanted.end(), translator) == wanted.end())
            wanted.push_back(std::move(translator));
    };
    for (const QString &code : {QStringLiteral("en"), controller.code()}) {
        for (const QString &base : std::as_const(m_catalogues))
            want(controller.catalogue(base, code));
        // Qt's own texts, where Qt has them in the language; its English ones give English plurals.
        for (const QString &name : qtCatalogues())
            want(loadedQtCatalogue(name, code));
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
