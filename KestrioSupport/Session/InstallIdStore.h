#pragma once

#include "QuorvelKit/Async/AsyncLock.h"
#include "Session/Keychain.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace Kestrio {

//! The id that tells the servers which installation signs in and registers for push, kept in the
//! keyring item "agent.installId". One id holds for the life of the store, so every request of a
//! run sends the same one, whether or not the keyring could keep it. Confined to one thread; it
//! must outlive the calls it starts (the session owns it).
class InstallIdStore {
public:
    static constexpr QStringView itemKey = u"agent.installId";

    explicit InstallIdStore(std::shared_ptr<Keychain> keychain);

    //! The stored id; else a new upper-case UUID, stored. When the stored item cannot be read,
    //! a new id serves this run without replacing the stored one. Never fails.
    [[nodiscard]] QCoro::Task<QString> installId();

private:
    std::shared_ptr<Keychain> m_keychain;
    Quorvel::AsyncLock m_lock;
    std::optional<QString> m_installId;
};

} // namespace Kestrio
