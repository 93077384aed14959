/*
 * Scopes a shared translator to an object's lifetime, installing it on construction and removing
 * it on destruction.
 */
#pragma once

#include "QuorvelKit/Localization/AppLocalization.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace AppTest {

//! The app's English texts, installed while it lives.
class EnglishTexts {
public:
    EnglishTexts()
        : m_catalogue(
            Quorvel::AppLocalization::shared().catalogue(QStringLiteral(":/i18n/kestrio"), QStringLiteral("en")))
    {
        if (m_catalogue)
            QCoreApplication::installTranslator(m_catalogue.get());
    }
    // A copy's destructor would remove the translator while the other object still relied on it.
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;
    ~EnglishTexts()
    {
        if (m_catalogue)
            QCoreApplication::removeTranslator(m_catalogue.get());
    }

    // An empty catalogue counts as not installed, since Qt refuses to install an empty translator.
    [[nodiscard]] bool isInstalled() const { return m_catalogue && !m_catalogue->isEmpty(); }

private:
    std::shared_ptr<QTranslator> m_catalogue;
};

} // namespace AppTest
