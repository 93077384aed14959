#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace Quorvel {

//! Stored account data that is there but cannot be used (an undecodable registry or token pair,
//! an unreadable index). Unlike "nothing stored", it must never lead to anything being replaced
//! or swept. The text names the item, never its content.
class AccountStorageError final : public std::exception {
public:
    explicit AccountStorageError(QString description)
        : m_description(std::move(description)), m_what(m_description.toUtf8())
    {
    }

    [[nodiscard]] const QString &description() const noexcept { return m_description; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};

} // namespace Quorvel
