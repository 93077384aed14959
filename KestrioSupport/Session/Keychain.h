#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace Kestrio {

//! The secret items of the app, by key, in the system's keyring. Reads tell "no such item" (none)
//! from "the keyring cannot be read" (a thrown KeychainError), so a locked keyring never looks
//! empty. A write replaces the item in place: when it fails, the earlier value is still there.
class Keychain {
public:
    virtual ~Keychain() = default;

    //! The item's bytes, or none when there is no item. Throws KeychainError.
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> read(QString key) = 0;
    //! Stores the bytes under the key, replacing an existing item. Throws KeychainError.
    [[nodiscard]] virtual QCoro::Task<> write(QString key, QByteArray data) = 0;
    //! Deletes the item; no item is no error. Throws KeychainError.
    [[nodiscard]] virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace Kestrio
