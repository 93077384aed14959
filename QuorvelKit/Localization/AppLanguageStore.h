#pragma once

#include "QuorvelKit/Localization/AppLanguage.h"

class QSettings;

namespace Quorvel {

//! Keeps the agent's language choice in the app's settings, as a preferred-language list of one
//! code, so that the next start reads it before any text is shown.
class AppLanguageStore {
public:
    //! The settings key of the stored list.
    static constexpr auto key = "AppleLanguages";

    //! The store over the app's own settings (never a device-wide list), which must outlive it.
    explicit AppLanguageStore(QSettings &settings) : m_settings(&settings) { }

    //! The stored choice: the first stored entry matched to a language; system when nothing is
    //! stored or the value is not a list of texts.
    [[nodiscard]] AppLanguage current() const;

    //! Stores the choice (system removes the list). It does not switch the running app's texts.
    void setLanguage(AppLanguage language);

private:
    QSettings *m_settings;
};

} // namespace Quorvel
