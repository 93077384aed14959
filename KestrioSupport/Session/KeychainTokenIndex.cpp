/*
 * Reads and rewrites the whole id list as one JSON item, so add() and remove() are
 * read-change-write sequences that need the caller's lock around them. Both build on ids() and
 * write through store(), and both skip the write when the list would not change.
 */
#include "Session/KeychainTokenIndex.h"

#include "QuorvelKit/Accounts/AccountStorageError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "Session/AppLog.h"

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

QCoro::Task<QStringList> KeychainTokenIndex::ids()
{
    const std::optional<QByteArray> data = co_await m_keychain->read(itemKey.toString());
    if (!data)
        co_return QStringList();
    try {
        co_return Quorvel::QuorvelJSON::decode<QStringList>(*data);
    } catch (const Quorvel::DecodingError &) {
        throw Quorvel::AccountStorageError(u"Keychain 項目 %1 無法解讀"_s.arg(itemKey));
    }
}

QCoro::Task<> KeychainTokenIndex::add(QString accountId)
{
    QStringList listed;
    try {
        // Only a decoding failure is caught, which leaves the list empty to start anew. A
        // KeychainError passes through, so a locked keyring never leads to the stored list being
        // overwritten.
        listed = co_await ids();
    } catch (const Quorvel::AccountStorageError &error) {
        AppLog::general.warning(QString::fromUtf8(error.what()) + QStringLiteral("，重新建立"));
    }
    if (listed.contains(accountId))
        co_return;
    listed.append(accountId);
    co_await store(std::move(listed));
}

QCoro::Task<> KeychainTokenIndex::remove(QString accountId)
{
    QStringList listed;
    try {
        listed = co_await ids();
    } catch (const Quorvel::AccountStorageError &) {
        co_return;
    }
    // Taking off an id that was not listed costs no keyring write.
    if (listed.removeAll(accountId) > 0)
        co_await store(std::move(listed));
}

QCoro::Task<> KeychainTokenIndex::store(QStringList ids)
{
    co_await m_keychain->write(itemKey.toString(), Quorvel::QuorvelJSON::encode(ids));
}

} // namespace Kestrio
