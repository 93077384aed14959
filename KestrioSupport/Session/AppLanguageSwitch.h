#pragma once

#include "QuorvelKit/Localization/AppLanguage.h"

namespace Kestrio {

//! Switches the running program's language: the program registers its switcher here, so that a
//! screen can change the language without knowing the program that owns the texts and the engine.
class AppLanguageSwitch {
public:
    virtual ~AppLanguageSwitch() = default;

    //! The stored choice.
    [[nodiscard]] virtual Quorvel::AppLanguage current() const = 0;
    //! Stores the choice and, when the language in force changes, switches every text and the
    //! layout direction at once. Returns whether the language in force changed.
    virtual bool switchTo(Quorvel::AppLanguage language) = 0;

    //! The program's switch; none until the program registers one (and in tests that do not).
    [[nodiscard]] static AppLanguageSwitch *shared() { return registered(); }
    //! Registers the program's switch, or none; the switch must outlive its registration.
    static void setShared(AppLanguageSwitch *languageSwitch) { registered() = languageSwitch; }

private:
    static AppLanguageSwitch *&registered()
    {
        static AppLanguageSwitch *languageSwitch = nullptr;
        return languageSwitch;
    }
};

} // namespace Kestrio
