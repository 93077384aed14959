#pragma once

#include "QuorvelKit/Localization/AppLanguage.h"
#include "QuorvelKit/Localization/AppLocale.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Quorvel {

//! The one place every text of the kit and the app is looked up in the language the agent chose,
//! switchable while the app runs. A text catalogue is a set of compiled files in the resources,
//! "<base>_<code>.qm" per language (code with "_" for "-": ":/i18n/kestrio_zh_Hant.qm"); English is
//! always there and answers every text another language lacks.
namespace AppLocalization {

//! The resource base of the kit's own text catalogue.
inline constexpr QStringView kitCatalogue = u":/i18n/quorvelkit";

//! The language in force with its locale and catalogues. Any thread may use it.
class Controller {
public:
    using LanguageList = std::function<QStringList()>;
    using LocaleSource = std::function<QLocale()>;

    //! Starts in the language code, asking the two functions anew at every use: the system's
    //! preferred languages (most preferred first) and the system locale to build on.
    Controller(QString code, LanguageList systemLanguages, LocaleSource baseLocale);
    Q_DISABLE_COPY_MOVE(Controller)

    //! The code in force: one of the twelve app language codes.
    [[nodiscard]] QString code() const;

    //! Switches to the language (for system, the best match of the system's whole preferred list).
    //! Returns whether the code in force changed.
    bool apply(AppLanguage language);

    //! The language in force over the base locale's region and hour cycle; built anew only when one
    //! of those three changed.
    [[nodiscard]] AppLocale locale() const;

    //! The catalogue at base in the language code, or the English one when that language has none;
    //! loaded once, then the same object.
    [[nodiscard]] std::shared_ptr<QTranslator> catalogue(const QString &base, const QString &code) const;

    //! The text with the id key from the catalogue at base in the language in force, else from the
    //! English one; the key itself only when neither has it.
    [[nodiscard]] QString text(const QString &base, const char *key) const;

private:
    struct LocaleKey {
        QLocale::Language language;
        QLocale::Script script;
        QLocale::Territory territory;
        AppLocale::HourCycle hourCycle;
        QString code;
        bool operator==(const LocaleKey &) const = default;
    };

    std::shared_ptr<QTranslator> catalogueLocked(const QString &base, const QString &code) const;

    mutable QMutex m_lock;
    QString m_code;
    mutable std::optional<std::pair<LocaleKey, AppLocale>> m_cachedLocale;
    mutable QHash<QString, std::shared_ptr<QTranslator>> m_catalogues;
    LanguageList m_systemLanguages;
    LocaleSource m_baseLocale;
};

//! The process's controller, made on first use in the best match of the system's languages.
[[nodiscard]] Controller &shared();

//! The shared controller's code in force.
[[nodiscard]] QString languageCode();
//! Whether the shared controller's language is written right to left.
[[nodiscard]] bool isRightToLeft();
//! Whether the language of the code is written right to left.
[[nodiscard]] bool isRightToLeft(const QString &code);
//! Switches the shared controller; returns whether the code in force changed.
bool apply(AppLanguage language);
//! The shared controller's locale.
[[nodiscard]] AppLocale locale();

//! The app language code that best serves a preferred-language list: the first entry that names one
//! of the app's languages decides; "en" when none does.
[[nodiscard]] QString bestMatch(const QStringList &preferredLanguages);

} // namespace AppLocalization

//! A text of the kit by its dotted id, in the language in force. Write the English default on a
//! `//%` line and a translator comment on a `//:` line just before the call, as for qtTrId.
[[nodiscard]] QString localizedKitString(const char *key);

} // namespace Quorvel
