#pragma once

#include "Session/Keychain.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace Kestrio {

//! The list of account ids that have a token item, kept in an item of its own because the keyring
//! cannot list its items: the one way the vault finds tokens that no account owns any more. Ids
//! are added before a token item is written and removed after it is deleted, so no token item is
//! ever left unlisted. The caller serialises access.
class KeychainTokenIndex {
public:
    static constexpr QStringView itemKey = u"agent.tokenIndex";

    explicit KeychainTokenIndex(Keychain &keychain) : m_keychain(&keychain) { }

    //! The listed ids in the order they were added. Throws KeychainError when the keyring cannot
    //! be read, AccountStorageError when the item does not decode.
    [[nodiscard]] QCoro::Task<QStringList> ids();
    //! Lists the id. An undecodable list is started anew (the ids it held cannot be read anyway).
    [[nodiscard]] QCoro::Task<> add(QString accountId);
    //! Takes the id off the list; an undecodable list is left as it is.
    [[nodiscard]] QCoro::Task<> remove(QString accountId);

private:
    [[nodiscard]] QCoro::Task<> store(QStringList ids);

    Keychain *m_keychain;
};

} // namespace Kestrio
