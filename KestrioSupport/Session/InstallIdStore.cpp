#include "Session/InstallIdStore.h"

#include "Session/AppLog.h"

#include <QStringDecoder>
#include <QUuid>

namespace Kestrio {

namespace {

QString newInstallId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QString> utf8Text(const QByteArray &data)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(data);
    return decoder.hasError() ? std::nullopt : std::optional(std::move(text));
}

} // namespace

InstallIdStore::InstallIdStore(std::shared_ptr<Keychain> keychain) : m_keychain(std::move(keychain))
{
}

QCoro::Task<QString> InstallIdStore::installId()
{
    const Quorvel::AsyncLock::Guard guard = co_await m_lock.lock();
    // Each co_return hands out a copy: QCoro 0.8 moves from a non-const lvalue given to co_return.
    if (m_installId)
        co_return QString(*m_installId);

    const QString key = itemKey.toString();
    bool storedIdReadable = true;
    try {
        if (const std::optional<QByteArray> stored = co_await m_keychain->read(key)) {
            m_installId = utf8Text(*stored);
            storedIdReadable = m_installId.has_value();
        }
    } catch (const std::exception &error) {
        storedIdReadable = false;
        AppLog::general.warning(QStringLiteral("installId 無法從 Keychain 讀取：") + QString::fromUtf8(error.what()));
    }
    if (m_installId)
        co_return QString(*m_installId);

    m_installId = newInstallId();
    if (!storedIdReadable) {
        // The stored id may come back with the keyring; it is not replaced by one for this run only.
        AppLog::general.warning(QStringLiteral("installId 本次執行暫用新的識別碼，不覆寫 Keychain 裡的"));
        co_return QString(*m_installId);
    }
    try {
        co_await m_keychain->write(key, m_installId->toUtf8());
    } catch (const std::exception &error) {
        AppLog::general.warning(QStringLiteral("installId 無法寫入 Keychain：") + QString::fromUtf8(error.what()));
    }
    co_return QString(*m_installId);
}

} // namespace Kestrio
