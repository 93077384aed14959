#pragma once

#include "Session/Keychain.h"

#include <QHash>

#include <memory>

namespace Kestrio {

//! A Keychain that reads each item from the one below once: what it read or wrote (or found absent,
//! or removed) it answers from memory afterwards, so that the tokens every request sends do not
//! cost a round trip to the keyring each. The program alone changes its items, through this one
//! keychain. A write or removal that fails leaves the item unknown, read again next time; a read
//! that a change overtook keeps nothing. Main thread only.
class CachingKeychain final : public Keychain {
public:
    explicit CachingKeychain(std::shared_ptr<Keychain> below);

    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> read(QString key) override;
    [[nodiscard]] QCoro::Task<> write(QString key, QByteArray data) override;
    [[nodiscard]] QCoro::Task<> remove(QString key) override;

private:
    struct State {
        std::shared_ptr<Keychain> below;
        QHash<QString, std::optional<QByteArray>> known;
        //! Counts the changes begun on each item, so that a read that began before one keeps nothing.
        QHash<QString, quint64> changes;
    };

    //! Runs the change below and remembers the item as `after` once it succeeded.
    static QCoro::Task<> change(std::shared_ptr<State> state, QString key, QCoro::Task<> running,
                                std::optional<QByteArray> after);

    // Shared with the operations in flight, which may outlive the keychain.
    std::shared_ptr<State> m_state;
};

} // namespace Kestrio
