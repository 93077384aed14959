#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace Quorvel {

//! A JSON text that does not have the expected shape, with the key path where reading stopped
//! ("error.details.reason", "messages[2].id"). It names what was expected, never the data read.
class DecodingError final : public std::exception {
public:
    DecodingError(QString path, QString reason);

    [[nodiscard]] const QString &path() const noexcept { return m_path; }
    [[nodiscard]] const QString &reason() const noexcept { return m_reason; }
    //! "path: reason", or the reason alone at the top level.
    [[nodiscard]] QString description() const;
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_path;
    QString m_reason;
    QByteArray m_what;
};

} // namespace Quorvel
