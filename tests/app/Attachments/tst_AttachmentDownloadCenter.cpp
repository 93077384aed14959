#include "KitTestValues.h"
#include "StandInFixture.h"
#include "TestRegistry.h"

#include "FileRoutes.h"
#include "RequestLog.h"

#include "Attachments/AttachmentDownloadCenter.h"
#include "Attachments/AttachmentDownloadRegistry.h"
#include "Attachments/ExternalAttachmentConsent.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AttachmentDownloadCenter;
using State = Kestrio::AttachmentDownloadCenter::State;
using Kind = Kestrio::AttachmentDownloadCenter::State::Kind;
using StandIn::FileRoutes;

namespace {

// Bigger than one piece of a trickling answer, so progress has steps.
const QByteArray report = QByteArray(qsizetype{200} * 1024, 'r');

} // namespace

// File attachments download into a private folder each, one state per address, shared by every
// card of it; a finished file opens by itself only while its conversation is on screen; a reset (a
// workspace switch) forgets everything, even a download that finishes after it.
class TstAttachmentDownloadCenter : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;

    // Member order matters here. `root` is derived from `folder`, the registry reads `root` and
    // `visible`, and the center holds on to the registry and the network, so each member must come
    // after those it uses. Destruction runs backwards, so the center goes first and the temporary
    // folder last. Both lambdas capture `this`, so an instance must stay where it was made.
    struct Center {
        QTemporaryDir folder;
        // A folder below the temporary one, so that the registry can create and delete it without
        // touching the folder the fixture owns.
        QString root = folder.filePath(u"downloads"_s);
        // Read through the lambda at the moment of each question, so a test can change the visible
        // conversation halfway through a download.
        std::optional<QString> visible = u"c-1"_s;
        QNetworkAccessManager network;
        Kestrio::AttachmentDownloadRegistry registry{root, [this] { return visible; }};
        Kestrio::ExternalAttachmentConsent consent{registry};
        QList<QUrl> opened;
        // The launcher only notes the address and reports success, so no desktop program starts
        // and a test can count the openings.
        AttachmentDownloadCenter center{registry, network, Kestrio::FileLauncher([this](const QUrl &url) {
                                            opened.append(url);
                                            return true;
                                        })};

        // Each download gets a folder of its own directly below the root, so an empty listing
        // means that they have all been cleaned up. A root that doesn't exist lists as empty too.
        [[nodiscard]] bool hasFolders() const
        {
            return !QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
        }
    };

    QUrl serve(const QString &name, const QByteArray &bytes = report)
    {
        const QString path = m_standIn.server().files().add(FileRoutes::Place::storage, {u"tests"_s, name},
                                                            {"application/pdf", bytes});
        // `add` gives a path, which becomes a full address only when resolved against the storage
        // server's base.
        return m_standIn.server().storageUrl().resolved(QUrl(path));
    }

    // The name has no extension on purpose: the saved file must get ".pdf" from the MIME type. The
    // size is what the message claims, and may differ from what the server sends.
    static Quorvel::Attachment attachment(const QUrl &url, qint64 size = report.size())
    {
        Quorvel::Attachment made;
        made.url = url.toString();
        made.name = u"report"_s;
        made.mimeType = u"application/pdf"_s;
        made.size = size;
        return made;
    }

    // Pieces of 16 KiB every 40 ms cut the 200 KiB report into 13 pieces, roughly half a second in
    // all. That leaves time to act in the middle of a download and gives several progress reports.
    static FileRoutes::Fault fault(FileRoutes::Fault::Kind kind)
    {
        return {.kind = kind, .pieceBytes = qint64{16} * 1024, .intervalMilliseconds = 40};
    }

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }
    // The server outlives each test, so a fault set by the one before would otherwise still be in
    // force.
    void init() { m_standIn.server().files().clearFaults(); }

    void aFinishedFileOpensOnlyWhileItsConversationIsShown_data()
    {
        QTest::addColumn<std::optional<QString>>("conversation");
        QTest::addColumn<std::optional<QString>>("visibleAtTheEnd");
        QTest::addColumn<bool>("opens");

        // A file opens only if the download was started for a conversation and that same one is
        // visible at the end. The last row has a visible conversation but started without one, so
        // nothing matches.
        QTest::newRow("still shown") << std::optional(u"c-1"_s) << std::optional(u"c-1"_s) << true;
        QTest::newRow("another one shown") << std::optional(u"c-1"_s) << std::optional(u"c-2"_s) << false;
        QTest::newRow("no conversation") << std::optional<QString>() << std::optional(u"c-1"_s) << false;
    }

    void aFinishedFileOpensOnlyWhileItsConversationIsShown()
    {
        QFETCH(std::optional<QString>, conversation);
        QFETCH(std::optional<QString>, visibleAtTheEnd);
        QFETCH(bool, opens);

        Center fixture;
        const QUrl url = serve(u"open.pdf"_s);
        // Set before the start, because the download has to be still running when the visible
        // conversation changes below.
        m_standIn.server().files().setFault(url, fault(FileRoutes::Fault::Kind::slow));
        QCOMPARE(fixture.center.state(url), State());
        QList<State> seen;
        // The signal carries only the address, so the state is read back inside the slot. This
        // collects the states in the order in which a card would see them.
        connect(&fixture.center, &AttachmentDownloadCenter::stateChanged, this,
                [&](const QUrl &changed) { seen.append(fixture.center.state(changed)); });

        fixture.center.start(attachment(url), url, conversation);
        QCOMPARE(fixture.center.state(url), State::downloading());
        // Changed after the start and before the event loop runs again, so the decision to open
        // must use the value at the end, not the one at the start.
        fixture.visible = visibleAtTheEnd;
        QTRY_COMPARE_WITH_TIMEOUT(fixture.center.state(url).kind, Kind::ready, 10'000);

        // Progress only grows, and the last report never comes after the file is ready.
        double last = 0;
        qsizetype fractions = 0;
        for (const State &state : std::as_const(seen)) {
            if (state.fraction) {
                QVERIFY(*state.fraction >= last && *state.fraction <= 1.0);
                last = *state.fraction;
                ++fractions;
            }
        }
        // One fraction alone would satisfy the growth check trivially; two show that progress
        // really moves in steps.
        QVERIFY(fractions >= 2);
        QCOMPARE(seen.constLast().kind, Kind::ready);

        const QString file = fixture.center.state(url).localFile;
        QVERIFY(file.startsWith(fixture.root + u'/'));
        QVERIFY(file.endsWith(u"/report.pdf"_s)); // the type's extension for a name without one
        QFile downloaded(file);
        QVERIFY(downloaded.open(QIODevice::ReadOnly));
        QCOMPARE(downloaded.readAll(), report);
        // The mask 0x0077 covers the read, write and execute bits of the group and of others in
        // Qt's permission flags. None of them may be set.
        QCOMPARE(downloaded.permissions() & 0x0077, QFileDevice::Permissions()); // the agent's alone
        QCOMPARE(fixture.opened, opens ? QList<QUrl>{QUrl::fromLocalFile(file)} : QList<QUrl>());

        // A second click shows the same file without a request; a deleted file downloads again.
        m_standIn.server().files().clearFaults();
        // The count is taken before and after `present`, so requests made by the download itself
        // don't matter.
        const qsizetype requests = m_standIn.server().requests().count(url.path());
        fixture.center.present(url);
        QCOMPARE(m_standIn.server().requests().count(url.path()), requests);
        QVERIFY(QFile::remove(file));
        // Nobody told the center that the file was removed. `state` must notice that the file is
        // missing and fall back to the initial state, from which a new download can start.
        QCOMPARE(fixture.center.state(url), State());
    }

    void failuresAndCancellations_data()
    {
        QTest::addColumn<int>("faultKind");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("endState");

        // The enums travel through the table as int and are cast back in the test.
        QTest::newRow("404") << int(FileRoutes::Fault::Kind::notFound) << false << int(Kind::failed);
        QTest::newRow("endless body") << int(FileRoutes::Fault::Kind::endless) << false << int(Kind::failed);
        QTest::newRow("cancelled") << int(FileRoutes::Fault::Kind::slow) << true << int(Kind::idle);
    }

    void failuresAndCancellations()
    {
        QFETCH(int, faultKind);
        QFETCH(bool, cancel);
        QFETCH(int, endState);

        Center fixture;
        const QUrl url = serve(u"fault-%1.pdf"_s.arg(faultKind));
        m_standIn.server().files().setFault(url, fault(FileRoutes::Fault::Kind(faultKind)));
        // The endless body goes past what the message declared (plus the margin): it is refused.
        fixture.center.start(attachment(url, 4096), url, u"c-1"_s);
        if (cancel) {
            // Waits for a first fraction, so the cancellation hits a transfer that has already
            // received data.
            QTRY_VERIFY(fixture.center.state(url).fraction.has_value());
            fixture.center.cancel(url);
            QCOMPARE(fixture.center.state(url), State()); // at once
        }
        // The state and the folder are awaited together because they don't change together: after
        // a cancellation the state is idle at once, while the folder may take a few turns of the
        // event loop to go.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.center.state(url).kind == Kind(endState) && !fixture.hasFolders(), 15'000);
        QVERIFY(fixture.opened.isEmpty());

        // A retry is a new download into a new folder.
        m_standIn.server().files().clearFaults();
        // This time the declared size is the true one, so the size limit doesn't refuse the body.
        // Without a conversation the finished file isn't opened.
        fixture.center.start(attachment(url), url, std::nullopt);
        QTRY_COMPARE(fixture.center.state(url).kind, Kind::ready);
    }

    void aResetForgetsEverythingAndADownloadThatFinishesLaterChangesNothing()
    {
        Center fixture;
        const QUrl done = serve(u"done.pdf"_s);
        const QUrl slow = serve(u"slow.pdf"_s);
        fixture.center.start(attachment(done), done, u"c-1"_s);
        QTRY_COMPARE(fixture.center.state(done).kind, Kind::ready);
        // Kept now, because after the reset the state no longer names the file.
        const QString doneFile = fixture.center.state(done).localFile;
        // Gives the reset something to clear in the consent as well.
        fixture.consent.allow(done);

        m_standIn.server().files().setFault(slow, fault(FileRoutes::Fault::Kind::slow));
        fixture.center.start(attachment(slow), slow, u"c-1"_s);
        QTRY_VERIFY(fixture.center.state(slow).fraction.has_value());
        QSignalSpy changed(&fixture.center, &AttachmentDownloadCenter::stateChanged);

        // Called on the registry and not on the center: the center's states and the consent must
        // both follow from it.
        fixture.registry.cancelAll(); // the agent switches workspace
        // Checked without running the event loop, so both states, the finished file and the
        // consent must be gone by the time `cancelAll` returns.
        QCOMPARE(fixture.center.state(done), State());
        QCOMPARE(fixture.center.state(slow), State());
        QVERIFY(!QFile::exists(doneFile));
        QVERIFY(fixture.consent.allowed().isEmpty());
        // The folder of the interrupted download may go a little later, so this one is awaited.
        QTRY_VERIFY(!fixture.hasFolders());
        // Five times the 40 ms between pieces, so that a late piece or a late end of the slow
        // download would have shown itself.
        QTest::qWait(200);
        QCOMPARE(fixture.center.state(slow), State());
        QVERIFY(fixture.opened.size() == 1); // only the first, before the reset
        // Two addresses lose their state, so at least two changes must have been reported.
        QVERIFY(changed.count() >= 2);
    }

    void startingAgainReplacesTheEarlierDownload()
    {
        Center fixture;
        const QUrl url = serve(u"twice.pdf"_s);
        m_standIn.server().files().setFault(url, fault(FileRoutes::Fault::Kind::slow));
        fixture.center.start(attachment(url), url, u"c-1"_s);
        QTRY_VERIFY(fixture.center.state(url).fraction.has_value());
        m_standIn.server().files().clearFaults();
        // No cancellation comes first: the second start itself must take over the address. It
        // meets no fault, so it can finish while the first is still being wound up.
        fixture.center.start(attachment(url), url, u"c-1"_s);
        QTRY_COMPARE(fixture.center.state(url).kind, Kind::ready);
        // The first one finishes later without touching the state, and leaves no folder behind.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(fixture.root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1, 15'000);
        // Both starts named the visible conversation, yet the replaced download must not open
        // anything.
        QCOMPARE(fixture.opened.size(), 1);
    }
};

static const Kestrio::Testing::Registration<TstAttachmentDownloadCenter> registeredAttachmentDownloadCenter{
    "AttachmentDownloadCenter"};
#include "tst_AttachmentDownloadCenter.moc"
