/*
 * Downloads from a local HTTP server with prepared answers and checks the file, the progress and
 * the error of each run. download writes to a ".part" file next to the destination and gives back
 * the destination's path, or throws a QuorvelError whose transport code is compared; after a
 * failure the folder must be empty. initTestCase prepares the answers once, init gives each row a
 * new folder, and cleanup checks that the second server, a different origin, got no request.
 */
#include "KitTestValues.h"
#include "LocalHTTPServer.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Attachments/FileDownloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; g++ installs no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using namespace AttachmentsTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::waitForTask;

namespace {

//! What the progress is told over a download.
enum class Told { fractionsUpToOne, noFractions, nothing, anything };

using Fractions = QList<std::optional<double>>;

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;

QByteArray sampleBody()
{
    QByteArray body(300 * KiB, Qt::Uninitialized);
    // Fills each byte of the uninitialized array. 251 is a prime, so the pattern does not line up
    // with blocks of a power of two: losing 1024 bytes shifts it by 20, and the comparison
    // notices.
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char(i % 251);
    return body;
}

// The transport code a download failed with, 0 when it succeeded: one number QCOMPARE can print.
int codeOf(const std::optional<QuorvelError> &error)
{
    if (!error)
        return 0;
    const auto *transport = error->as<QuorvelError::Transport>();
    // An error of another kind gives the smallest int, so it can't be mistaken for the 0 of a
    // success.
    return transport ? int(transport->code) : std::numeric_limits<int>::min();
}

// Gives the permission bits alone, without the file type; -1 for a path that can't be read never
// equals a real mode.
int modeOf(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

// The bytes the process holds allocated. ASan sets freed blocks aside for a while, so under it
// only its own count tells.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // glibc serves large blocks by mmap and counts them in hblkhd, apart from uordblks, so a big
    // buffer might be missed without the second number.
    return qint64(info.uordblks) + qint64(info.hblkhd);
#endif
}

} // namespace

// Needed to use the enum as a column of test data.
Q_DECLARE_METATYPE(Told)

class TstFileDownloader : public QObject {
    Q_OBJECT

private:
    const QByteArray m_body = sampleBody();
    // Shared by all tests, cookie jar included; sendsNoCookies depends on both its downloads going
    // through the same manager.
    QNetworkAccessManager m_network;
    LocalHTTPServer m_server;
    LocalHTTPServer m_elsewhere; // another origin: a port of its own
    // Optional so that init can replace it: emplace destroys the old folder with its files before
    // it makes the next one.
    std::optional<QTemporaryDir> m_folder;

    [[nodiscard]] QString destination() const { return m_folder->filePath(u"report.pdf"_s); }
    [[nodiscard]] QStringList filesLeft() const
    {
        // Hidden and system entries are listed too, so a leftover under a dotted name would also
        // be seen.
        return QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private slots:
    void initTestCase()
    {
        m_server.answer("/plain", Answer::withLength(m_body));
        // The pieces are 1,000, 200,000 and 106,200 bytes long, together the 307,200 of the whole
        // body.
        m_server.answer("/chunked",
                        Answer::inChunks({m_body.first(1000), m_body.sliced(1000, 200'000), m_body.sliced(201'000)}));
        m_server.answer("/missing", Answer::status("404 Not Found"));
        m_server.answer("/announces-too-much", Answer::announcing(3 * MiB, 64 * KiB, false));
        m_server.answer("/runs-on", Answer::runningOn(64 * MiB));
        m_server.answer("/dropped", Answer::announcing(MiB, 256 * KiB, true));
        // Like /dropped, this announces more than it sends, but here the connection stays open, so
        // only a timeout or a stop ends the download.
        m_server.answer("/stalls", Answer::announcing(MiB, 64 * KiB, false));
        m_server.answer("/large", Answer::announcing(64 * MiB, 64 * MiB, true));
        m_server.answer("/moved", Answer::status("302 Found", "Location: /plain\r\n"));
        // The full address is built here because the other server's port is known only at run
        // time.
        m_server.answer("/moved-away",
                        Answer::status("302 Found", "Location: " + m_elsewhere.url(u"/plain"_s).toEncoded() + "\r\n"));
        m_server.answer("/moved-nowhere", Answer::status("302 Found"));
        m_server.answer("/loop", Answer::status("307 Temporary Redirect", "Location: /loop\r\n"));
        m_server.answer("/not-modified", Answer::status("304 Not Modified"));
        m_server.answer("/sets-cookie", Answer::withLength(m_body, "Set-Cookie: visitor=v-1; Path=/\r\n"));
        m_elsewhere.answer("/plain", Answer::withLength(m_body));
    }

    void init() { m_folder.emplace(); }

    // Runs after every row, so a redirect followed to the other origin fails the very row that
    // caused it.
    void cleanup() { QCOMPARE(m_elsewhere.requests().size(), 0); }

    void downloadsOrRefuses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("declaredSize");
        QTest::addColumn<qint64>("unknownSizeCap");
        QTest::addColumn<int>("failure");
        QTest::addColumn<Told>("told");
        const qint64 size = m_body.size();
        const qint64 cap = FileDownloader::Limits().unknownSizeCap;
        const int none = 0;
        const int badAnswer = int(URLErrorCode::badServerResponse);
        QTest::newRow("200 with its length") << u"/plain"_s << size << cap << none << Told::fractionsUpToOne;
        QTest::newRow("chunked, without a length") << u"/chunked"_s << size << cap << none << Told::noFractions;
        // A declared size of 0 means unknown, and the cap applies instead: 300 KiB is within 1
        // MiB.
        QTest::newRow("unknown size within the cap") << u"/chunked"_s << 0LL << MiB << none << Told::noFractions;
        // Adding a margin to the largest qint64 would overflow; the download has to succeed all
        // the same.
        QTest::newRow("declared size at the largest number")
            << u"/plain"_s << std::numeric_limits<qint64>::max() << cap << none << Told::fractionsUpToOne;
        QTest::newRow("redirect on the same origin") << u"/moved"_s << size << cap << none << Told::fractionsUpToOne;
        QTest::newRow("404") << u"/missing"_s << size << cap << badAnswer << Told::nothing;
        // The announced length already settles this, so it is refused before any progress is told.
        QTest::newRow("length over the declared size and margin")
            << u"/announces-too-much"_s << 1000LL << cap << badAnswer << Told::nothing;
        // A chunked answer announces no length, so the limit can only be enforced by counting what
        // arrives. Some progress may have been told by then, and either way is accepted.
        QTest::newRow("chunked body running over the declared size and margin")
            << u"/runs-on"_s << 1000LL << cap << badAnswer << Told::anything;
        // A negative size counts as unknown, just like 0.
        QTest::newRow("chunked body of unknown size running over the cap")
            << u"/runs-on"_s << -1LL << 256 * KiB << badAnswer << Told::anything;
        QTest::newRow("redirect to another origin") << u"/moved-away"_s << size << cap << badAnswer << Told::nothing;
        QTest::newRow("redirect without a location")
            << u"/moved-nowhere"_s << size << cap << badAnswer << Told::nothing;
        QTest::newRow("redirect loop") << u"/loop"_s << size << cap << badAnswer << Told::nothing;
        // A 304 has no body, and there is no earlier copy it could refer to, so it is a failure.
        QTest::newRow("304") << u"/not-modified"_s << size << cap << badAnswer << Told::nothing;
        QTest::newRow("connection lost mid-body")
            << u"/dropped"_s << MiB << cap << int(URLErrorCode::networkConnectionLost) << Told::anything;
    }
    void downloadsOrRefuses()
    {
        QFETCH(QString, path);
        QFETCH(qint64, declaredSize);
        QFETCH(qint64, unknownSizeCap);
        QFETCH(int, failure);
        QFETCH(Told, told);
        // Only the cap is set; the other limits keep their defaults.
        FileDownloader downloader(m_network, {.unknownSizeCap = unknownSizeCap});
        Fractions fractions;
        int partMode = -1;
        const QString part = destination() + u".part"_s;
        const auto progress = [&fractions, &partMode, &part](std::optional<double> fraction) {
            // The mode is read at the first report, while the ".part" file still exists under that
            // name. Without any report it stays -1, and the check at the end would fail.
            if (fractions.isEmpty())
                partMode = modeOf(part);
            fractions.append(fraction);
        };

        const std::optional<QuorvelError> error
            = failureOf<QuorvelError>(downloader.download(m_server.url(path), destination(), declaredSize, progress));
        QVERIFY2(codeOf(error) == failure, error ? error->what() : "none");

        switch (told) {
        case Told::fractionsUpToOne:
            QVERIFY(!fractions.isEmpty());
            QVERIFY(
                std::all_of(fractions.cbegin(), fractions.cend(), [](const auto &value) { return value.has_value(); }));
            // Progress may repeat a value but never goes back.
            QVERIFY(std::is_sorted(fractions.cbegin(), fractions.cend()));
            // The end is exactly 1.0 even in the row that declares the largest qint64, where a
            // fraction of the declared size would stay near zero. The announced length is
            // therefore what counts.
            QCOMPARE(fractions.last(), std::optional(1.0));
            break;
        case Told::noFractions:
            QVERIFY(!fractions.isEmpty());
            QCOMPARE(fractions.count(std::nullopt), fractions.size());
            break;
        case Told::nothing:
            QCOMPARE(fractions, Fractions());
            break;
        case Told::anything:
            break;
        }
        if (failure != 0) {
            // Neither the ".part" file nor the destination may remain.
            QCOMPARE(filesLeft(), QStringList());
            return;
        }
        QCOMPARE(filesLeft(), QStringList{u"report.pdf"_s});
        QFile file(destination());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_body);
        QCOMPARE(modeOf(destination()), 0600);
        QCOMPARE(partMode, 0600); // set before the first byte was written
    }

    void replacesAnExistingFile()
    {
        QFile old(destination());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old version");
        old.close();
        FileDownloader downloader(m_network);
        QCOMPARE(waitForTask(downloader.download(m_server.url(u"/plain"_s), destination(), m_body.size(), {})),
                 destination());
        // Opening the same QFile again looks its path up anew and so reads the file that is there
        // now.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), m_body);
        QCOMPARE(filesLeft(), QStringList{u"report.pdf"_s});
    }

    void failsWithoutARequest_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<URLErrorCode>("code");
        // Uses the real server's port, so an attempt to connect would raise the connection count.
        QTest::newRow("ftp") << QUrl(u"ftp://127.0.0.1:%1/plain"_s.arg(m_server.url({}).port())) << u"a.pdf"_s
                             << URLErrorCode::unsupportedURL;
        QTest::newRow("local file") << QUrl(u"file:///etc/hostname"_s) << u"a.pdf"_s << URLErrorCode::unsupportedURL;
        // Without a scheme the URL is malformed and not merely unsupported, hence the other code.
        QTest::newRow("relative URL") << QUrl(u"plain"_s) << u"a.pdf"_s << URLErrorCode::badURL;
        // The file has to be created before the request is sent; otherwise a connection would be
        // opened for a body with nowhere to go.
        QTest::newRow("folder missing") << m_server.url(u"/plain"_s) << u"missing/a.pdf"_s
                                        << URLErrorCode::cannotCreateFile;
    }
    void failsWithoutARequest()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, fileName);
        QFETCH(URLErrorCode, code);
        // Connections are compared and not requests, since an ftp attempt would connect without
        // ever sending an HTTP request.
        const int connections = m_server.connections();
        FileDownloader downloader(m_network);
        const auto error = failureOf<QuorvelError>(downloader.download(url, m_folder->filePath(fileName), 10, {}));
        QCOMPARE(codeOf(error), int(code));
        QCOMPARE(m_server.connections(), connections);
        QCOMPARE(filesLeft(), QStringList());
    }

    void stopsWhenAsked_data()
    {
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("before the call") << true;
        QTest::newRow("mid-body") << false;
    }
    void stopsWhenAsked()
    {
        QFETCH(bool, stopFirst);
        const qsizetype requests = m_server.requests().size();
        std::stop_source stop;
        if (stopFirst)
            stop.request_stop();
        int told = 0;
        // The stop is asked for from inside the progress call. request_stop runs the callbacks
        // registered on its token before it returns, so the downloader has to bear being stopped
        // while it is still reporting.
        const auto stopOnFirstPiece = [&stop, &told](std::optional<double> /*fraction*/) {
            ++told;
            stop.request_stop();
        };
        FileDownloader downloader(m_network);
        // /stalls never completes its body, so the download can't finish by itself before the stop
        // takes effect.
        const auto error = failureOf<QuorvelError>(
            downloader.download(m_server.url(u"/stalls"_s), destination(), MiB, stopOnFirstPiece, stop.get_token()));
        QCOMPARE(codeOf(error), int(URLErrorCode::cancelled));
        // Stopped beforehand, nothing is sent; stopped mid-body, there is exactly one request and
        // no second try.
        QCOMPARE(m_server.requests().size() - requests, stopFirst ? 0 : 1);
        QCOMPARE(told > 0, !stopFirst);
        QCOMPARE(filesLeft(), QStringList());
    }

    void reportsSilenceAsTimedOut()
    {
        FileDownloader downloader(m_network, {.inactivityTimeout = 200ms});
        const auto error
            = failureOf<QuorvelError>(downloader.download(m_server.url(u"/stalls"_s), destination(), MiB, {}));
        QCOMPARE(codeOf(error), int(URLErrorCode::timedOut));
        // An aborted QNetworkReply reports that it was cancelled, so silence has to be told apart
        // from a stop the caller asked for.
        QVERIFY(!error->isCancellation());
        QCOMPARE(filesLeft(), QStringList());
    }

    void sendsNoCookies()
    {
        FileDownloader downloader(m_network);
        // The first answer sets a cookie, and only a second request could send it back. The
        // declared size of 0 makes both run under the default cap.
        for (int attempt = 0; attempt < 2; ++attempt)
            QCOMPARE(waitForTask(downloader.download(m_server.url(u"/sets-cookie"_s), destination(), 0, {})),
                     destination());
        // Header names ignore letter case, hence the lowering; the line break in front ties the
        // match to the start of a header line.
        QVERIFY(!m_server.requests().last().toLower().contains("\r\ncookie:"));
    }

    void keepsALargeBodyOutOfMemory()
    {
        // Sampled while the body flows: a body held whole would show before it is let go.
        const qint64 before = heapInUse();
        qint64 most = before;
        const auto sample = [&most] { most = std::max(most, heapInUse()); };
        QTimer sampler;
        // The timer samples whenever the event loop runs, and the progress callback below samples
        // at each report, so a short peak is less likely to be missed.
        connect(&sampler, &QTimer::timeout, this, sample);
        sampler.start(5ms);
        FileDownloader downloader(m_network);
        QCOMPARE(waitForTask(downloader.download(m_server.url(u"/large"_s), destination(), 64 * MiB,
                                                 [&sample](std::optional<double>) { sample(); })),
                 destination());
        QCOMPARE(QFileInfo(destination()).size(), 64 * MiB);
        // A body held whole would add about 64 MiB. Half of that leaves room for buffers,
        // including those of the server, which runs in the same process.
        QVERIFY2(most - before < 32 * MiB, qPrintable(u"grew by %1 MiB"_s.arg((most - before) / MiB)));
    }
};

static const Kestrio::Testing::Registration<TstFileDownloader> registeredFileDownloader{"FileDownloader"};
#include "tst_FileDownloader.moc"
