#include "EnglishTexts.h"
#include "StandInFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "FileRoutes.h"
#include "RequestLog.h"

#include "Attachments/AttachmentDownloadCenter.h"
#include "Attachments/AttachmentDownloadRegistry.h"
#include "Attachments/ExternalAttachmentConsent.h"
#include "FileExport/AttachmentExporter.h"
#include "FileExport/ExternalDownloadRequest.h"
#include "FileExport/SaveFileRequest.h"
#include "Session/UserFacingMessage.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AttachmentExporter;
using Kestrio::ExternalDownloadRequest;
using Kestrio::SaveFileRequest;
using StandIn::FileRoutes;

namespace {

// 300 KiB, big enough to arrive in many pieces when the server is slowed down. The qsizetype
// braces do the multiplication in the type the constructor takes.
const QByteArray contract = QByteArray(qsizetype{300} * 1024, 'c');

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, so a test never goes on with an incomplete file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives empty bytes, which can never equal the expected contents, so the
// comparison reports it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Save As of a message's file: the preview's download reused, a question before a file from outside
// the workspace's storage, one download per address, nothing after a workspace switch, a failure
// reported, and a copy that replaces the chosen file only once it is whole.
class TstAttachmentExporter : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;

    // A complete export setup for one test, on its own temporary folder. The order of members
    // matters: initializers run from top to bottom and refer to what stands above, and destruction
    // runs the other way, so the exporter goes before the registry, center and network it uses.
    struct Exporter {
        QTemporaryDir folder;
        QString root = folder.filePath(u"downloads"_s);
        QString downloadsFolder = folder.filePath(u"Downloads"_s);
        QNetworkAccessManager network;
        Kestrio::AttachmentDownloadRegistry registry{root, [] { return std::nullopt; }};
        Kestrio::ExternalAttachmentConsent consent{registry};
        // The launcher only reports success, so no test opens a file in another application.
        Kestrio::AttachmentDownloadCenter center{registry, network,
                                                 Kestrio::FileLauncher([](const QUrl &) { return true; })};
        // The lists own the requests as a dialog would. Removing a question without confirming it
        // is how a test declines.
        std::vector<std::unique_ptr<ExternalDownloadRequest>> questions;
        std::vector<std::unique_ptr<SaveFileRequest>> destinations;
        QStringList failures;
        AttachmentExporter exporter{
            registry,
            center,
            consent,
            network,
            {.confirmDownload
             = [this](std::unique_ptr<ExternalDownloadRequest> request) { questions.push_back(std::move(request)); },
             .chooseDestination
             = [this](std::unique_ptr<SaveFileRequest> request) { destinations.push_back(std::move(request)); },
             .showFailure = [this](const QString &message) { failures.append(message); }},
            downloadsFolder};

        [[nodiscard]] bool hasFolders() const
        {
            // True when the downloads root holds any subfolder, the sign of a download begun or
            // kept. A root that was never created counts as empty.
            return !QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
        }
    };

    // The account's server trusts the storage as 127.0.0.1; the same storage as "localhost" is outside.
    [[nodiscard]] Quorvel::AttachmentURLPolicy policy()
    {
        return Quorvel::AttachmentURLPolicy(m_standIn.server().storageUrl(), {});
    }

    QUrl serve(const QString &name, bool outside = false)
    {
        const QString path = m_standIn.server().files().add(FileRoutes::Place::storage, {u"exports"_s, name},
                                                            {"application/pdf", contract});
        QUrl url = m_standIn.server().storageUrl().resolved(QUrl(path));
        // Only the host changes. The port and path stay, so the same server still delivers the
        // file, but the policy sees a host it does not trust.
        if (outside)
            url.setHost(u"localhost"_s);
        return url;
    }

    // Counts by path and leaves out the host, so it works for the trusted and the outside form of
    // an address.
    [[nodiscard]] qsizetype requestsOf(const QUrl &url) { return m_standIn.server().requests().count(url.path()); }

    static Quorvel::Attachment attachment(const QUrl &url, const QString &mimeType = u"application/pdf"_s)
    {
        // The name has no extension on purpose for the tests that expect one to be derived from
        // the MIME type.
        Quorvel::Attachment made;
        made.url = url.toString();
        made.name = u"contract"_s;
        made.mimeType = mimeType;
        made.size = contract.size();
        return made;
    }

    static void slowDown(Kestrio::Testing::StandInFixture &standIn, const QUrl &url)
    {
        // 300 KiB in pieces of 16 KiB makes 19 pieces, and at 40 ms between them the download
        // lasts roughly 0.7 s, long enough to ask again or cancel while it runs.
        standIn.server().files().setFault(
            url, {.kind = FileRoutes::Fault::Kind::slow, .pieceBytes = qint64{16} * 1024, .intervalMilliseconds = 40});
    }

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }
    // Faults live on the shared server, so one left by an earlier test would otherwise still
    // apply.
    void init() { m_standIn.server().files().clearFaults(); }

    void savesAFileOfTheWorkspace_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("its type's extension") << u"application/pdf"_s << u"contract.pdf"_s;
        // White space, upper case and parameters around the type must not matter: "
        // Application/PDF; name=x" still gives .pdf. Without a type the name stays as it is.
        QTest::newRow("the bare type, lower case") << u" Application/PDF; name=x"_s << u"contract.pdf"_s;
        QTest::newRow("no type") << QString() << u"contract"_s;
    }

    void savesAFileOfTheWorkspace()
    {
        QFETCH(QString, mimeType);
        QFETCH(QString, fileName);

        Exporter fixture;
        // The row's name is part of the address, so no row meets a file that another one
        // requested.
        const QUrl url = serve(u"trusted-%1.pdf"_s.arg(QTest::currentDataTag()));
        fixture.exporter.exportAttachment(attachment(url, mimeType), url, policy());
        QVERIFY(fixture.questions.empty());
        QTRY_COMPARE_WITH_TIMEOUT(fixture.destinations.size(), size_t(1), 10'000);
        SaveFileRequest &request = *fixture.destinations.front();
        // The separator at the end makes this a test for being inside the root; a sibling folder
        // whose name merely starts the same would not pass.
        QVERIFY(request.source().startsWith(fixture.root + u'/'));
        QCOMPARE(QFileInfo(request.source()).fileName(), fileName);
        QCOMPARE(readFile(request.source()), contract);
        QCOMPARE(request.folder(), QUrl::fromLocalFile(fixture.downloadsFolder));
        QCOMPARE(request.proposedFile(), QUrl::fromLocalFile(fixture.downloadsFolder + u'/' + fileName));
        // The address must already be released when the destination is offered, so it can be
        // exported again from then on.
        QVERIFY(fixture.exporter.inFlight().isEmpty());
        QVERIFY(fixture.failures.isEmpty());
    }

    void asksBeforeAFileFromOutside()
    {
        Exporter fixture;
        const QUrl url = serve(u"outside.pdf"_s, true);
        fixture.exporter.exportAttachment(attachment(url), url, policy());
        QCOMPARE(fixture.questions.size(), size_t(1));
        const QString host = u"localhost:"_s + QString::number(url.port());
        QCOMPARE(fixture.questions.front()->host(), host);
        QVERIFY(fixture.questions.front()->message().contains(host));

        // Declined: the question goes, nothing is fetched, and the next Save As asks again.
        fixture.questions.clear();
        // Leaves time for a request that should not happen, so the zero below means more than that
        // none had been sent yet.
        QTest::qWait(100);
        QCOMPARE(requestsOf(url), 0);
        fixture.exporter.exportAttachment(attachment(url), url, policy());
        QCOMPARE(fixture.questions.size(), size_t(1));

        fixture.questions.front()->confirm();
        fixture.questions.front()->confirm(); // once only
        QVERIFY(fixture.consent.isAllowed(url));
        QTRY_COMPARE_WITH_TIMEOUT(fixture.destinations.size(), size_t(1), 10'000);
        QCOMPARE(requestsOf(url), 1);

        // Agreed once, for the rest of the run.
        fixture.exporter.exportAttachment(attachment(url), url, policy());
        // Still the one question from before, so the third export went ahead without asking.
        QCOMPARE(fixture.questions.size(), size_t(1));
        QTRY_COMPARE_WITH_TIMEOUT(fixture.destinations.size(), size_t(2), 10'000);
    }

    void offersThePreviewsFileWithoutDownloading()
    {
        Exporter fixture;
        const QUrl url = serve(u"previewed.pdf"_s, true);
        // Allowed in advance so that the center may fetch the outside file; the export that
        // follows has to go without a question too.
        fixture.consent.allow(url);
        fixture.center.start(attachment(url), url, std::nullopt);
        QTRY_COMPARE(fixture.center.state(url).kind, Kestrio::AttachmentDownloadCenter::State::Kind::ready);
        // Counted once the preview is ready, so any request made by the export would show as a
        // difference.
        const qsizetype requests = requestsOf(url);

        fixture.exporter.exportAttachment(attachment(url), url, Quorvel::AttachmentURLPolicy(QUrl(), {}));
        QVERIFY(fixture.questions.empty());
        QCOMPARE(fixture.destinations.size(), size_t(1)); // at once
        // The save request points at the preview's own file, not at a second copy.
        QCOMPARE(fixture.destinations.front()->source(), fixture.center.state(url).localFile);
        QTest::qWait(100);
        QCOMPARE(requestsOf(url), requests);
    }

    void downloadsOnceWhenAskedTwice()
    {
        Exporter fixture;
        const QUrl url = serve(u"twice.pdf"_s);
        slowDown(m_standIn, url);
        fixture.exporter.exportAttachment(attachment(url), url, policy());
        // Asked while the first download is still running; the second request must join it instead
        // of starting another.
        fixture.exporter.exportAttachment(attachment(url), url, policy());
        QCOMPARE(fixture.exporter.inFlight(), QSet<QUrl>{url});
        QTRY_COMPARE_WITH_TIMEOUT(fixture.destinations.size(), size_t(1), 15'000);
        // The first destination may be followed by a wrong second one, so the count is checked
        // again after a pause.
        QTest::qWait(200);
        QCOMPARE(fixture.destinations.size(), size_t(1));
        QCOMPARE(requestsOf(url), 1);
        QCOMPARE(fixture.registry.runningCount(), 0);
    }

    void endsWithoutAWord_data()
    {
        QTest::addColumn<bool>("notFound");
        QTest::addColumn<bool>("failureShown");

        // A missing file is reported to the user, while a download cancelled by a workspace switch
        // ends silently. Neither may offer a destination or leave a folder behind.
        QTest::newRow("404") << true << true;
        QTest::newRow("workspace switched mid-download") << false << false;
    }

    void endsWithoutAWord()
    {
        QFETCH(bool, notFound);
        QFETCH(bool, failureShown);

        Exporter fixture;
        const QUrl url = serve(u"fails-%1.pdf"_s.arg(notFound));
        if (notFound)
            m_standIn.server().files().setFault(url, {.kind = FileRoutes::Fault::Kind::notFound});
        else
            slowDown(m_standIn, url);
        fixture.exporter.exportAttachment(attachment(url), url, policy());
        if (!notFound) {
            // Waits until the download has created its folder, so the cancel hits a running
            // download and the check for leftovers below has something to prove.
            QTRY_VERIFY(fixture.hasFolders());
            fixture.registry.cancelAll(); // what a workspace switch does
        }
        // The address has to leave the set after a failure or a cancel as well, or a later export
        // of the same file would be taken for one still running.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.exporter.inFlight().isEmpty(), 10'000);
        QTest::qWait(100);
        QVERIFY(fixture.destinations.empty());
        QVERIFY(!fixture.hasFolders());
        QCOMPARE(fixture.failures, failureShown ? QStringList{AttachmentExporter::saveFailedText()} : QStringList());
        QCOMPARE(fixture.registry.runningCount(), 0);
    }

    void copiesWhole_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("copied");

        QTest::newRow("over an old file") << u"downloaded.pdf"_s << u"Downloads/contract.pdf"_s << true;
        QTest::newRow("a new file") << u"downloaded.pdf"_s << u"Downloads/new.pdf"_s << true;
        // The last three rows fail for different reasons: no source, no target folder, and a
        // target that is itself a folder.
        QTest::newRow("the download is gone") << u"gone.pdf"_s << u"Downloads/contract.pdf"_s << false;
        QTest::newRow("a folder that does not exist") << u"downloaded.pdf"_s << u"Missing/contract.pdf"_s << false;
        QTest::newRow("a folder in the file's place") << u"downloaded.pdf"_s << u"Downloads/folder"_s << false;
    }

    void copiesWhole()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, copied);

        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(u"downloaded.pdf"_s), contract));
        // Creates Downloads together with the folder inside it, so it must come before the old
        // contract is written there.
        QVERIFY(QDir(folder.path()).mkpath(u"Downloads/folder"_s));
        QVERIFY(writeFile(folder.filePath(u"Downloads/contract.pdf"_s), "the old contract"));
        // Taken before the copy, as the basis for finding any extra file afterwards.
        const QStringList before
            = QDir(folder.filePath(u"Downloads"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QStringList failures;
        SaveFileRequest request(folder.filePath(source), folder.filePath(u"Downloads"_s),
                                [&failures](const QString &message) { failures.append(message); });

        // copyTo() hands back a task; its result says whether the copy took place, and the failure
        // text arrives separately through the callback.
        QCOMPARE(Kestrio::Testing::waitForTask(request.copyTo(folder.filePath(target))), copied);
        if (copied) {
            QCOMPARE(readFile(folder.filePath(target)), contract);
            QVERIFY(failures.isEmpty());
        } else {
            QCOMPARE(failures, QStringList{Kestrio::genericErrorText()});
            // The old file must be intact after each failed row, also in the one that aimed at it
            // with the source gone.
            QCOMPARE(readFile(folder.filePath(u"Downloads/contract.pdf"_s)), QByteArray("the old contract"));
        }
        // Nothing half-written is left beside it.
        QSet<QString> expected(before.cbegin(), before.cend());
        // The set absorbs a name that is already there: replacing contract.pdf leaves the expected
        // names unchanged, while new.pdf adds one. A temporary file left in the folder would make
        // the sets differ.
        if (copied)
            expected.insert(QFileInfo(target).fileName());
        const QStringList after
            = QDir(folder.filePath(u"Downloads"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(QSet<QString>(after.cbegin(), after.cend()), expected);
    }
};

// Registered by constructing this static object at program start; the moc include below supplies
// the meta-object code for the class defined here.
static const Kestrio::Testing::Registration<TstAttachmentExporter> registeredAttachmentExporter{"AttachmentExporter"};
#include "tst_AttachmentExporter.moc"
