/*
 * Checks that a cache laid over a slow keyring asks it as rarely as possible without ever
 * answering with outdated data. The cache under test sits on a counting keyring, and both are
 * built anew for each test. Tests put items straight into the lower one, go through the cache, and
 * compare the answers with the number of reads that got through.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Session/CachingKeychain.h"
#include "Session/KeychainError.h"

#include <QCoroTimer>
#include <QHash>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Kestrio::CachingKeychain;
using Kestrio::Testing::waitForTask;

namespace {

//! A keyring that counts what reaches it, fails when told, and answers each read a turn later with
//! what the item held when the read was asked, as a keyring over D-Bus does.
class CountingKeychain final : public Kestrio::Keychain {
public:
    QHash<QString, QByteArray> items;
    // Counts failed reads too, because it is raised before the failure check.
    int reads = 0;
    bool failing = false;

    QCoro::Task<std::optional<QByteArray>> read(QString key) override
    {
        ++reads;
        failIfAsked();
        // The value is taken before the pause, so a write during those 10 ms does not change what
        // this read returns.
        const std::optional<QByteArray> held = items.contains(key) ? std::optional(items.value(key)) : std::nullopt;
        co_await QCoro::sleepFor(10ms);
        co_return held;
    }
    QCoro::Task<> write(QString key, QByteArray data) override
    {
        // Throws before the item is touched, so a failed write leaves the old value in place.
        failIfAsked();
        items.insert(key, data);
        co_await QCoro::sleepFor(0ms);
    }
    QCoro::Task<> remove(QString key) override
    {
        failIfAsked();
        items.remove(key);
        co_await QCoro::sleepFor(0ms);
    }

private:
    void failIfAsked() const
    {
        if (failing)
            throw Kestrio::KeychainError(2, u"The collection is locked"_s);
    }
};

const QString tokensKey = u"agent.tokens.a1"_s;

} // namespace

class TstCachingKeychain : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<CountingKeychain> m_below;
    std::unique_ptr<CachingKeychain> m_keychain;

    std::optional<QByteArray> read() { return waitForTask(m_keychain->read(tokensKey)); }

private slots:
    void init()
    {
        m_below = std::make_shared<CountingKeychain>();
        m_keychain = std::make_unique<CachingKeychain>(m_below);
    }

    void readsAnItemFromTheKeyringOnce_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("held");
        QTest::newRow("stored") << std::optional<QByteArray>("pair");
        QTest::newRow("absent") << std::optional<QByteArray>();
    }

    void readsAnItemFromTheKeyringOnce()
    {
        QFETCH(std::optional<QByteArray>, held);
        if (held)
            m_below->items.insert(tokensKey, *held);
        QCOMPARE(read(), held);
        QCOMPARE(read(), held);
        // Holds for the absent row as well: that nothing is stored is remembered like a value.
        QCOMPARE(m_below->reads, 1);
    }

    void answersWhatItChangedWithoutAsking()
    {
        waitForTask(m_keychain->write(tokensKey, "renewed"));
        QCOMPARE(read(), QByteArray("renewed"));
        QCOMPARE(m_below->items.value(tokensKey), QByteArray("renewed"));
        waitForTask(m_keychain->remove(tokensKey));
        QCOMPARE(read(), std::nullopt);
        QVERIFY(!m_below->items.contains(tokensKey));
        // A write and a removal each tell the cache the new state, so neither read had to go
        // below.
        QCOMPARE(m_below->reads, 0);
    }

    //! After a failure nothing is assumed: the next read asks the keyring again.
    void aFailureKeepsNothing()
    {
        m_below->items.insert(tokensKey, "pair");
        m_below->failing = true;
        QVERIFY_THROWS_EXCEPTION(Kestrio::KeychainError, read());
        m_below->failing = false;
        QCOMPARE(read(), QByteArray("pair"));
        m_below->failing = true;
        // The pair was cached by the read before. The failed write must drop it, since the cache
        // cannot know what the keyring now holds.
        QVERIFY_THROWS_EXCEPTION(Kestrio::KeychainError, waitForTask(m_keychain->write(tokensKey, "renewed")));
        m_below->failing = false;
        QCOMPARE(read(), QByteArray("pair"));
        // The three are the failed read, the read after it, and the read after the failed write.
        QCOMPARE(m_below->reads, 3);
    }

    //! A read that the keyring answered with the pair from before a renewal must not bring it back.
    void aReadOvertakenByAChangeKeepsNothing()
    {
        m_below->items.insert(tokensKey, "old pair");
        // Starts at once and picks up "old pair", then pauses for 10 ms, while the write's pause
        // is 0 ms and lets it finish first.
        QCoro::Task<std::optional<QByteArray>> reading = m_keychain->read(tokensKey);
        waitForTask(m_keychain->write(tokensKey, "renewed"));
        // The overtaken read still gives its own caller the old value; it just may not store it in
        // the cache.
        QCOMPARE(waitForTask(std::move(reading)), QByteArray("old pair"));
        QCOMPARE(read(), QByteArray("renewed"));
    }
};

static const Kestrio::Testing::Registration<TstCachingKeychain> registeredCachingKeychain{"CachingKeychain"};
#include "tst_CachingKeychain.moc"
