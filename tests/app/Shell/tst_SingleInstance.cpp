/*
 * Plays both starts of the program inside one process: SingleInstance objects meet over a socket
 * path in one temporary folder. Its cases cover a link passed to the listening object, a file
 * already lying at the path, and a path where no one listens.
 */
#include "Shell/SingleInstance.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Kestrio::SingleInstance;

// Holds a second start of the program to handing its add-server link to the running one.
class TstSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    [[nodiscard]] QString socketName() const { return m_folder.filePath(QStringLiteral("instance.socket")); }

private slots:
    void aSecondStartForwardsItsLink()
    {
        QVERIFY(m_folder.isValid());
        SingleInstance running(socketName());
        QVERIFY(running.listen());
        QSignalSpy received(&running, &SingleInstance::linkReceived);

        const QStringList arguments{QStringLiteral("kestrio-support"),
                                    QStringLiteral("kestrio://add-server?host=help.example.com&name=Help"),
                                    QStringLiteral("https://example.com/not-ours"), QStringLiteral("--verbose")};
        // Of the four arguments only the second is kept: the program's name, the web address and
        // the option drop out, so one link remains.
        const QList<QUrl> links = SingleInstance::linksIn(arguments);
        QCOMPARE(links.size(), 1);

        SingleInstance second(socketName());
        // Has to fail while running holds the same path; forward then needs running still alive to
        // take the link.
        QVERIFY(!second.listen());
        QVERIFY(second.forward(links));
        // The link arrives through the event loop, so the count is waited for, not read at once.
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toUrl(), links.first());
    }

    void aLeftoverSocketDoesNotBlockTheNextStart()
    {
        const QString name = socketName() + QStringLiteral("-stale");
        {
            // An ordinary file takes the socket's place; the inner scope closes it before listen
            // but leaves it on disk.
            QFile leftover(name);
            QVERIFY(leftover.open(QIODevice::WriteOnly));
        }
        SingleInstance instance(name);
        QVERIFY(instance.listen());
    }

    void nothingAnswersWithoutARunningInstance()
    {
        const SingleInstance alone(socketName() + QStringLiteral("-none"));
        QVERIFY(!alone.forward({QUrl(QStringLiteral("kestrio://add-server?host=a.example"))}, 200));
    }
};

static const Kestrio::Testing::Registration<TstSingleInstance> registeredSingleInstance{"SingleInstance"};
#include "tst_SingleInstance.moc"
