/*
 * Takes one secret through a round trip in the keyring: write, read back, delete, then read again
 * to see that it is gone. The four jobs share one service and key, so each step builds on the one
 * before, and run() turns each asynchronous job into a blocking step.
 */
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>
#include <qt6keychain/keychain.h>

// Proves that the session's Secret Service is usable: everything the app keeps in the keyring relies on it.
class TstSecretServiceKeychain : public QObject {
    Q_OBJECT

private:
    const QString m_service = QStringLiteral("kestrio-tests");
    const QString m_key = QStringLiteral("round-trip");

    static void run(QKeychain::Job &job)
    {
        // The jobs live on the caller's stack and are asked for their error and data after they
        // finish, so they must not delete themselves.
        job.setAutoDelete(false);
        QSignalSpy finished(&job, &QKeychain::Job::finished);
        job.start();
        QVERIFY(finished.wait(20000));
    }

private slots:
    void writesReadsAndDeletesASecret()
    {
        QKeychain::WritePasswordJob write(m_service);
        // With the fallback off, a missing keyring makes the job fail instead of storing the
        // secret in plain text.
        write.setInsecureFallback(false);
        write.setKey(m_key);
        write.setBinaryData(QByteArrayLiteral("s3cr\xC3\xA9t"));
        run(write);
        QCOMPARE(write.error(), QKeychain::NoError);

        QKeychain::ReadPasswordJob read(m_service);
        read.setInsecureFallback(false);
        read.setKey(m_key);
        run(read);
        QCOMPARE(read.error(), QKeychain::NoError);
        QCOMPARE(read.binaryData(), QByteArrayLiteral("s3cr\xC3\xA9t"));

        QKeychain::DeletePasswordJob remove(m_service);
        remove.setInsecureFallback(false);
        remove.setKey(m_key);
        run(remove);
        QCOMPARE(remove.error(), QKeychain::NoError);

        QKeychain::ReadPasswordJob readAgain(m_service);
        readAgain.setInsecureFallback(false);
        readAgain.setKey(m_key);
        run(readAgain);
        QCOMPARE(readAgain.error(), QKeychain::EntryNotFound);
    }
};

static const Kestrio::Testing::Registration<TstSecretServiceKeychain> registeredSecretServiceKeychain{
    "SecretServiceKeychain"};
#include "tst_SecretServiceKeychain.moc"
