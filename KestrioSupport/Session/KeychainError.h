#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace Kestrio {

//! A keyring operation that failed: the keyring's status code and its own explanation, which
//! names the trouble (locked, no Secret Service, access denied), never an item's content.
class KeychainError final : public std::exception {
public:
    KeychainError(int status, QString detail);

    [[nodiscard]] int status() const noexcept { return m_status; }
    [[nodiscard]] const QString &detail() const noexcept { return m_detail; }
    //! "Keychain 操作失敗（錯誤 <status>）：<detail>"
    [[nodiscard]] QString description() const;
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_status;
    QString m_detail;
    QByteArray m_what;
};

} // namespace Kestrio
