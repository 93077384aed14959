/*
 * Turns a language code that can change at run time into translated texts and a formatting locale.
 * The code, the composed locale and the loaded catalogues live in one controller behind one mutex,
 * which is not recursive: a public method locks it once, then works on the members or calls
 * catalogueLocked. The functions given to the constructor run before the lock is taken, so they
 * can ask the controller for its code without a deadlock. Kit texts and the language queries
 * without a code go to one process-wide controller.
 */
#include "QuorvelKit/Localization/AppLocalization.h"

#include <QFileInfo>
#include <QMutexLocker>

namespace Quorvel {

namespace AppLocalization {

namespace {

// The language every catalogue is complete in.
constexpr QStringView englishCode = u"en";

} // namespace

Controller::Controller(QString code, LanguageList systemLanguages, LocaleSource baseLocale)
    : m_code(std::move(code)), m_systemLanguages(std::move(systemLanguages)), m_baseLocale(std::move(baseLocale))
{
}

QString Controller::code() const
{
    QMutexLocker locker(&m_lock);
    return m_code;
}

bool Controller::apply(AppLanguage language)
{
    const auto chosen = AppLanguages::code(language);
    const QString newCode = chosen ? *chosen : bestMatch(m_systemLanguages());
    QMutexLocker locker(&m_lock);
    if (newCode == m_code)
        return false;
    m_code = newCode;
    m_cachedLocale.reset();
    return true;
}

AppLocale Controller::locale() const
{
    const QLocale base = m_baseLocale();
    const AppLocale::HourCycle hourCycle = AppLocale::hourCycleOf(base);
    QMutexLocker locker(&m_lock);
    const LocaleKey key{base.language(), base.script(), base.territory(), hourCycle, m_code};
    if (m_cachedLocale && m_cachedLocale->first == key)
        return m_cachedLocale->second;
    const QLocale language(m_code);
    AppLocale composed{QLocale(language.language(), language.script(), base.territory()), base.territory(), hourCycle};
    m_cachedLocale = std::pair(key, composed);
    return composed;
}

std::shared_ptr<QTranslator> Controller::catalogue(const QString &base, const QString &code) const
{
    QMutexLocker locker(&m_lock);
    return catalogueLocked(base, code);
}

QString Controller::text(const QString &base, const char *key) const
{
    QMutexLocker locker(&m_lock);
    const auto chosen = catalogueLocked(base, m_code);
    QString text = chosen->translate(nullptr, key);
    if (text.isEmpty()) {
        // A language without its own file shares the English translator, so equal pointers mean
        // that the English text was already tried and found missing.
        if (const auto english = catalogueLocked(base, englishCode.toString()); english != chosen)
            text = english->translate(nullptr, key);
    }
    return text.isEmpty() ? QString::fromUtf8(key) : text;
}

// Call with m_lock held. The fallback calls this method again rather than catalogue(), which would
// lock the mutex a second time and hang. It goes one level deep at most, as the English code has
// no further fallback.
std::shared_ptr<QTranslator> Controller::catalogueLocked(const QString &base, const QString &code) const
{
    const QString cacheKey = base + QLatin1Char('|') + code;
    if (const auto cached = m_catalogues.constFind(cacheKey); cached != m_catalogues.cend())
        return *cached;
    // The exact file only: QTranslator::load would otherwise fall back from "zh_Hant" to "zh".
    const QString path
        = base + QLatin1Char('_') + QString(code).replace(QLatin1Char('-'), QLatin1Char('_')) + QStringLiteral(".qm");
    auto result = std::make_shared<QTranslator>();
    const bool loaded = QFileInfo::exists(path) && result->load(path);
    // Without an English catalogue at base the empty translator stays, and every text reads as its key.
    if (!loaded && code != englishCode)
        result = catalogueLocked(base, englishCode.toString());
    // A missing file is remembered too: the English translator is then stored under both keys, so
    // the file is looked for once per base and code.
    m_catalogues.insert(cacheKey, result);
    return result;
}

Controller &shared()
{
    static Controller controller(
        bestMatch(QLocale::system().uiLanguages()), [] { return QLocale::system().uiLanguages(); },
        [] { return QLocale::system(); });
    return controller;
}

QString languageCode()
{
    return shared().code();
}

bool isRightToLeft()
{
    return isRightToLeft(languageCode());
}

bool isRightToLeft(const QString &code)
{
    return QLocale(code).textDirection() == Qt::RightToLeft;
}

bool apply(AppLanguage language)
{
    return shared().apply(language);
}

AppLocale locale()
{
    return shared().locale();
}

QString bestMatch(const QStringList &preferredLanguages)
{
    for (const QString &identifier : preferredLanguages) {
        // An entry that matches no app language yields no code and is passed over, so a later
        // entry can still decide.
        if (const auto code = AppLanguages::code(AppLanguages::matching(identifier)))
            return *code;
    }
    return englishCode.toString();
}

} // namespace AppLocalization

QString localizedKitString(const char *key)
{
    return AppLocalization::shared().text(AppLocalization::kitCatalogue.toString(), key);
}

} // namespace Quorvel
