#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace Kestrio {

//! Why an attachment could not be prepared, in the words the tray shows on its chip.
class AttachmentSourceError final : public std::exception {
public:
    explicit AttachmentSourceError(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) { }

    [[nodiscard]] const QString &message() const noexcept { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace Kestrio
