/*
 * Runs InstallIdStore over a FlakyKeychain and compares the ids it returns with the bytes left
 * under agent.installId. init() sets up the keychain and cleanup() takes the written items away
 * again, since a keyring outlives the process. A new store over the same keychain acts as a later
 * run, while one store asked twice shows what is remembered within a run.
 */
#include "FlakyKeychain.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Session/InstallIdStore.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using AppTest::FlakyKeychain;
using Kestrio::InstallIdStore;
using Kestrio::Testing::waitForTask;

class TstInstallIdStore : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<FlakyKeychain> m_keychain;

    [[nodiscard]] std::optional<QByteArray> stored() { return waitForTask(m_keychain->read(u"agent.installId"_s)); }

private slots:
    void init() { m_keychain = FlakyKeychain::overSecretService(); }
    void cleanup() { waitForTask(m_keychain->removeWrittenItems()); }

    void aNewIdIsStoredAndKept()
    {
        const QString id = waitForTask(InstallIdStore(m_keychain).installId());
        QVERIFY(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                    .match(id)
                    .hasMatch());
        QCOMPARE(stored(), id.toUtf8());
        // The second store knows nothing of the first, so an equal id must have come from the
        // keychain.
        QCOMPARE(waitForTask(InstallIdStore(m_keychain).installId()), id);
    }

    void aStoredIdIsUsedAsItIs()
    {
        waitForTask(m_keychain->write(u"agent.installId"_s, "not-a-uuid"));
        QCOMPARE(waitForTask(InstallIdStore(m_keychain).installId()), u"not-a-uuid"_s);
    }

    void anIdThatCannotBeStoredHoldsForTheRun()
    {
        m_keychain->failWrites = true;
        InstallIdStore store(m_keychain);
        const QString id = waitForTask(store.installId());
        // The same store is asked again, as nothing was written that a new one could find.
        QCOMPARE(waitForTask(store.installId()), id);
        QCOMPARE(stored(), std::nullopt);
    }

    void anUnreadableIdIsNotReplaced_data()
    {
        QTest::addColumn<bool>("keyringFails");
        QTest::newRow("keyring fails") << true;
        // The bytes 0xff and 0xfe never occur in UTF-8, so this item can be read but not turned
        // into text.
        QTest::newRow("not UTF-8") << false;
    }

    void anUnreadableIdIsNotReplaced()
    {
        QFETCH(bool, keyringFails);
        const QByteArray original = keyringFails ? QByteArray("KEPT-ID") : QByteArray("\xff\xfe");
        waitForTask(m_keychain->write(u"agent.installId"_s, original));
        m_keychain->failReads = keyringFails;
        // Drops the setup write above, so that changes() shows what the store itself does.
        m_keychain->forgetChanges();

        InstallIdStore store(m_keychain);
        const QString id = waitForTask(store.installId());
        QVERIFY(!id.isEmpty());
        QCOMPARE(waitForTask(store.installId()), id);
        QCOMPARE(m_keychain->changes(), QStringList());

        m_keychain->failReads = false;
        QCOMPARE(stored(), original);
    }
};

static const Kestrio::Testing::Registration<TstInstallIdStore> registeredInstallIdStore{"InstallIdStore"};
#include "tst_InstallIdStore.moc"
