/*
 * Asks a MediaFileStore for local copies of files on a small HTTP server and counts the requests
 * that reach it. The server and its prepared answers are shared by the tests, while each test or
 * data row has its own folder, registry and store. The registry decides where the copies lie and
 * removes them on cancelAll(); the store decides whether to fetch, join a running fetch or refuse.
 */
#include "LocalHTTPServer.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Media/MediaFileStore.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using AttachmentsTest::Answer;
using AttachmentsTest::LocalHTTPServer;
using Kestrio::AttachmentDownloadRegistry;
using Kestrio::MediaFileStore;
using Kestrio::Testing::waitForTask;

namespace {

// Computed in 64 bits, the type in which sizes are declared to the store.
constexpr qint64 MiB = qint64{1024} * 1024;

//! Every file under `root`, whatever its depth.
QStringList filesUnder(const QString &root)
{
    QStringList files;
    for (const QFileInfo &entry : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Hidden files are listed too, so a leftover whose name starts with a dot would not go
        // unnoticed.
        const QStringList inner = QDir(entry.filePath()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : inner)
            files.append(entry.fileName() + u'/' + name);
    }
    return files;
}

} // namespace

// The local copies of voice messages and videos: each fetched once into a private folder, none
// larger than what the app plays inline, and all gone with a reset.
class TstMediaFileStore : public QObject {
    Q_OBJECT

private:
    QNetworkAccessManager m_network;
    LocalHTTPServer m_server;
    const QByteArray m_voice = QByteArray(40'000, 'v');

private slots:
    void initTestCase()
    {
        m_server.answer("/voice.ogg", Answer::withLength(m_voice));
        m_server.answer("/missing.ogg", Answer::status("404 Not Found"));
        // A body without a length that would run on for longer than any voice message may be.
        m_server.answer("/endless.ogg", Answer::runningOn(40 * MiB));
    }

    void fetchesEachAddressOnceUntilAReset()
    {
        QTemporaryDir folder;
        AttachmentDownloadRegistry registry(folder.filePath(u"media"_s), [] { return std::nullopt; });
        MediaFileStore store(registry, m_network);
        const QUrl voice = m_server.url(u"/voice.ogg"_s);
        // The server counts requests across all tests, so only the difference from this number
        // says anything about this one.
        const qsizetype before = m_server.requests().size();

        // The task starts running at once and is left unawaited, so the second call meets a fetch
        // in progress. Both must yield the same path from a single request.
        QCoro::Task<std::optional<QString>> joined
            = store.localFile(voice, m_voice.size(), MediaFileStore::Kind::audio);
        const std::optional<QString> path
            = waitForTask(store.localFile(voice, m_voice.size(), MediaFileStore::Kind::audio));
        QCOMPARE(waitForTask(std::move(joined)), path);
        QVERIFY(path);
        QFile file(*path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_voice);
        QVERIFY(path->startsWith(registry.root()));
        // Asked again after the fetch has finished: the existing copy is returned and the count
        // stays at one.
        QCOMPARE(waitForTask(store.localFile(voice, m_voice.size(), MediaFileStore::Kind::audio)), path);
        QCOMPARE(m_server.requests().size() - before, 1);

        // Deletes the copy and also makes the store forget it; otherwise the next call would
        // return the path of a file that is gone.
        registry.cancelAll();
        QVERIFY(!QFile::exists(*path));
        QVERIFY(waitForTask(store.localFile(voice, m_voice.size(), MediaFileStore::Kind::audio)));
        QCOMPARE(m_server.requests().size() - before, 2);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("declaredSize");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("requested");
        QTest::newRow("not found") << u"/missing.ogg"_s << 1000LL << int(MediaFileStore::Kind::audio) << true;
        QTest::newRow("endless body of unknown size, stopped at 25 MiB")
            << u"/endless.ogg"_s << 0LL << int(MediaFileStore::Kind::audio) << true;
        // A declared size is a promise: the body is refused once it runs past 1000 bytes, far
        // below the general limit.
        QTest::newRow("endless body past its declared size")
            << u"/endless.ogg"_s << 1000LL << int(MediaFileStore::Kind::video) << true;
        // One byte over the limit, 26,214,401 in all. The file served here has only 40,000 bytes,
        // so the refusal rests on the declared size alone and comes before any request.
        QTest::newRow("declared above the inline limit")
            << u"/voice.ogg"_s << 25 * MiB + 1 << int(MediaFileStore::Kind::audio) << false;
    }
    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(qint64, declaredSize);
        QFETCH(int, kind);
        QFETCH(bool, requested);
        QTemporaryDir folder;
        AttachmentDownloadRegistry registry(folder.filePath(u"media"_s), [] { return std::nullopt; });
        MediaFileStore store(registry, m_network);
        const qsizetype before = m_server.requests().size();
        QVERIFY(!waitForTask(store.localFile(m_server.url(path), declaredSize, MediaFileStore::Kind(kind))));
        QCOMPARE(m_server.requests().size() - before, requested ? 1 : 0);
        // A refused fetch must leave neither a partial file nor a download still counted as
        // running.
        QCOMPARE(filesUnder(registry.root()), QStringList());
        QCOMPARE(registry.runningCount(), 0);
    }
};

static const Kestrio::Testing::Registration<TstMediaFileStore> registeredMediaFileStore{"MediaFileStore"};
#include "tst_MediaFileStore.moc"
