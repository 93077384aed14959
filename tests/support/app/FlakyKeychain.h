#pragma once

// A keychain for tests that wraps another one (usually the real Secret Service) and can stop
// answering the way a locked or broken keyring does, recording what reached the keyring.

#include "Session/Keychain.h"
#include "Session/KeychainError.h"
#include "Session/SecretServiceKeychain.h"

#include <QStringList>
#include <QUuid>

#include <memory>
#include <utility>

namespace AppTest {

class FlakyKeychain final : public Kestrio::Keychain {
public:
    explicit FlakyKeychain(std::shared_ptr<Kestrio::Keychain> inner) : m_inner(std::move(inner)) { }

    //! The real Secret Service under a service name of this test run only.
    static std::shared_ptr<FlakyKeychain> overSecretService()
    {
        return std::make_shared<FlakyKeychain>(std::make_shared<Kestrio::SecretServiceKeychain>(
            QStringLiteral("org.kestrio.KestrioSupport.tests-") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    }

    bool failReads = false;
    bool failWrites = false;
    bool failRemoves = false;

    //! "write <key>" and "remove <key>", in the order they reached the inner keychain.
    [[nodiscard]] const QStringList &changes() const { return m_changes; }
    void forgetChanges() { m_changes.clear(); }
    //! Answers every call again.
    void heal() { failReads = failWrites = failRemoves = false; }

    //! Answers again and deletes every item written through it, so that a test leaves no items behind.
    QCoro::Task<> removeWrittenItems()
    {
        heal();
        for (const QString &key : std::as_const(m_written))
            co_await m_inner->remove(key);
    }

    QCoro::Task<std::optional<QByteArray>> read(QString key) override
    {
        fail(failReads);
        return m_inner->read(std::move(key));
    }

    QCoro::Task<> write(QString key, QByteArray data) override
    {
        fail(failWrites);
        m_changes.append(QStringLiteral("write ") + key);
        if (!m_written.contains(key))
            m_written.append(key);
        return m_inner->write(std::move(key), std::move(data));
    }

    QCoro::Task<> remove(QString key) override
    {
        fail(failRemoves);
        m_changes.append(QStringLiteral("remove ") + key);
        return m_inner->remove(std::move(key));
    }

private:
    static void fail(bool failing)
    {
        // 2 is the keyring's "access denied" code.
        if (failing)
            throw Kestrio::KeychainError(2, QStringLiteral("The collection is locked"));
    }

    std::shared_ptr<Kestrio::Keychain> m_inner;
    QStringList m_changes;
    QStringList m_written;
};

} // namespace AppTest
