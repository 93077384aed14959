#include "EnglishTexts.h"
#include "HarborSession.h"
#include "SampleImages.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "UploadRoutes.h"

#include "Attachments/AttachmentTray.h"
#include "Controls/ComposerStrings.h"
#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::AttachmentTray;
using Kestrio::Testing::waitForTask;

namespace {

// The screen opens this conversation and the sending test looks it up again in the server's store,
// so it has to exist there under the harbor workspace.
const auto conversationId = u"c-harbor-0001"_s;

} // namespace

// Reply attachments from the pick to the stored reply, against the stand-in: its tickets, its
// storage on a second port and its confirmations.
class TstAttachmentUploadAgainstStandIn : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<Kestrio::ConversationScreen> m_screen;
    // Lives as long as the test object, so tests share it. Reusing a name such as ok.pdf is fine
    // because write() truncates the old file.
    QTemporaryDir m_folder;

    // Valid only between init() and cleanup(), as the screen that owns the tray is null outside
    // them.
    AttachmentTray &tray() { return *m_screen->attachments(); }
    StandIn::UploadRoutes &uploads() { return m_standIn.server().uploads(); }

    // Gives the local URL of a file holding the bytes, or an empty URL if it can't be opened. A
    // size of zero or more then sets the final length, so a few leading bytes can stand at the
    // head of a huge file without building it in memory; -1 leaves the length alone.
    QUrl write(const QString &name, const QByteArray &bytes, qint64 size = -1)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        if (size >= 0)
            file.resize(size);
        return QUrl::fromLocalFile(file.fileName());
    }

    // The count check matters: a tray that has not taken its files yet has no unready items
    // either, and would pass as settled at once.
    bool allSettled() { return tray().count() > 0 && !tray().hasUnreadyItems(); }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        // Signing in completes through the event loop. The screen is built only once there is an
        // active account and the session has settled, so it never starts on a half-ready session.
        QVERIFY(QTest::qWaitFor([this] { return m_fixture->session->activeAccount().has_value(); }, patience));
        QVERIFY(m_fixture->settle());
        m_screen = std::make_unique<Kestrio::ConversationScreen>();
        m_screen->setSession(m_fixture->session.get());
        m_screen->setConversationId(conversationId);
    }

    void cleanup()
    {
        // Tear down in the reverse order of init(): the screen was given a raw pointer to the
        // fixture's session, and the session talks to the server.
        m_screen.reset();
        m_fixture.reset();
        m_standIn.stop();
    }

    void aPickOfFiveSendsTwo()
    {
        const QByteArray heic = SampleImages::heic(SampleImages::picture(64, 48));
        // Three of the five are refused, each for its own reason: an unsupported type, no content,
        // and a length of 26,214,401 bytes, one more than 25 × 1024 × 1024. The PDF and the HEIC
        // picture remain.
        tray().addFiles({write(u"setup.exe"_s, "MZ"), write(u"empty.pdf"_s, {}),
                         write(u"big.pdf"_s, "%PDF", 26'214'401), write(u"ok.pdf"_s, "%PDF-1.7 fine"),
                         write(u"IMG_0001.HEIC"_s, heic)});
        // Checked without waiting, so the refusals must be known when addFiles() returns. The
        // notice names the first refused file and only counts the others: 3 refused gives one name
        // and "2 more".
        QCOMPARE(m_screen->model()->noticeText(),
                 Kestrio::ComposerStrings::attachUnsupported(u"setup.exe"_s) + u" 2 more files were also skipped."_s);
        QVERIFY(QTest::qWaitFor([this] { return tray().count() == 2 && allSettled(); }, patience));
        // Taken before sending, because the tray is emptied by it and the file id is still needed
        // to find the stored bytes below.
        const QList<Quorvel::Attachment> ready = tray().readyAttachments();
        QCOMPARE(ready.size(), 2);
        QCOMPARE(ready.at(0).name, u"ok.pdf"_s);
        // The HEIC picture is uploaded as a JPEG, and its name changes with it, so the extension
        // and the MIME type agree.
        QCOMPARE(ready.at(1).name, u"IMG_0001.jpg"_s);
        QCOMPARE(ready.at(1).mimeType, u"image/jpeg"_s);
        // Exactly the ticket's header reached the storage, and no token.
        QVERIFY(!uploads().lastTransferHeaders().contains("authorization"));
        QCOMPARE(uploads().lastTransferHeaders().value("content-type"), QByteArray("image/jpeg"));
        QVERIFY(m_screen->composer()->canSend());

        m_screen->actions()->sendReply();
        QVERIFY(
            QTest::qWaitFor([this] { return tray().count() == 0 && !m_screen->composer()->isSending(); }, patience));
        const auto *conversation = m_standIn.server().conversations().conversation(harbor, conversationId);
        QVERIFY(conversation);
        const QJsonArray sent = conversation->messages.constLast().value(u"attachments").toArray();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).toObject().value(u"name").toString(), u"ok.pdf"_s);
        QCOMPARE(sent.at(1).toObject().value(u"name").toString(), u"IMG_0001.jpg"_s);
        const StandIn::UploadRoutes::StoredFile stored = uploads().storedFiles().value(*ready.at(0).fileId);
        QCOMPARE(stored.bytes, QByteArray("%PDF-1.7 fine"));
    }

    // A file stays with the workspace that picked it: after a switch to another workspace, its
    // retry still stores and confirms it in the first one.
    void anUploadStaysWithTheWorkspaceThatPickedIt()
    {
        // One 503 only: the first transfer uses it up and fails, and the later retry gets through
        // to the storage.
        uploads().storageFaults().add({.method = {},
                                       .path = u"/storage/*"_s,
                                       .times = 1,
                                       .status = 503,
                                       .body = "SlowDown\n",
                                       .delayMilliseconds = 0});
        tray().addFiles({write(u"ok.pdf"_s, "%PDF-1.7 fine")});
        QVERIFY(QTest::qWaitFor(
            [this] { return tray().count() == 1 && tray().items().at(0).state == AttachmentTray::Failed; }, patience));

        // The same session moves to the lumen workspace while the failed item stays in the tray,
        // so the retry below runs with another workspace active.
        waitForTask(m_fixture->session->signIn(u"mira@harbor.test"_s, password, u"lumen"_s, std::nullopt,
                                               Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl())));
        QCOMPARE(m_fixture->session->activeAccount()->workspaceSlug, u"lumen"_s);
        tray().retryItem(tray().items().at(0).id.toString(QUuid::WithoutBraces));
        QVERIFY(QTest::qWaitFor([this] { return allSettled(); }, patience));
        const StandIn::UploadRoutes::StoredFile stored
            = uploads().storedFiles().value(*tray().readyAttachments().at(0).fileId);
        QCOMPARE(stored.bytes, QByteArray("%PDF-1.7 fine"));
        QCOMPARE(stored.workspaceId, u"ws-harbor"_s);
        // A single stored file shows that the retry left no second copy, in either workspace.
        QCOMPARE(uploads().storedFiles().size(), 1);
    }

    void aPostTicketWithOneHeaderIsFollowed()
    {
        uploads().setTicketStyle(StandIn::UploadRoutes::TicketStyle::postWithOneHeader);
        tray().addFiles({write(u"notes.txt"_s, "hello")});
        QVERIFY(QTest::qWaitFor([this] { return allSettled(); }, patience));
        QCOMPARE(uploads().lastTransferHeaders().value("x-storage-grant"), QByteArray("grant-file-1"));
        QVERIFY(!uploads().lastTransferHeaders().contains("authorization"));
    }

    void failuresStayOnTheirChip_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ticket 401")
            << u"ticket401"_s
            << u"The server didn’t accept this account for file uploads. You’re still signed in "
               "— please report this to your technical team."_s;
        // An empty text means the wording isn't compared for this row; the chip and the tray must
        // still agree on it.
        QTest::newRow("plain http storage") << u"http"_s << QString();
        QTest::newRow("storage 403") << u"storage403"_s << QString();
    }
    void failuresStayOnTheirChip()
    {
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        if (fault == u"ticket401") {
            // Both the first answer and the one after the token refresh.
            m_standIn.server().faults().add({.method = u"POST"_s,
                                             .path = u"/api/v1/upload"_s,
                                             .times = 2,
                                             .status = 401,
                                             .body = {},
                                             .delayMilliseconds = 0});
        } else if (fault == u"http") {
            uploads().setTicketStyle(StandIn::UploadRoutes::TicketStyle::plainHTTP);
        } else {
            uploads().storageFaults().add({.method = {},
                                           .path = u"/storage/*"_s,
                                           .times = 1,
                                           .status = 403,
                                           .body = "AccessDenied\n",
                                           .delayMilliseconds = 0});
        }
        tray().addFiles({write(u"ok.pdf"_s, "%PDF-1.7 fine")});
        QVERIFY(QTest::qWaitFor(
            [this] { return tray().count() == 1 && tray().items().at(0).state == AttachmentTray::Failed; }, patience));
        if (!shown.isEmpty())
            QCOMPARE(tray().items().at(0).failure, shown);
        QCOMPARE(tray().problem(), tray().items().at(0).failure);
        // A refused upload, even a 401 that outlasts the token refresh, must not sign the user
        // out.
        QVERIFY(m_fixture->session->activeAccount().has_value());
        QVERIFY(!m_screen->composer()->canSend());
        // Only this row can be retried as it stands: its single fault is spent and the chip still
        // holds its bytes, while the plain http ticket style would stay in force.
        if (fault == u"storage403") {
            QVERIFY(!tray().items().at(0).payload->data.isEmpty());
            tray().retryItem(tray().items().at(0).id.toString(QUuid::WithoutBraces));
            QVERIFY(QTest::qWaitFor([this] { return allSettled(); }, patience));
        }
    }
};

static const Kestrio::Testing::Registration<TstAttachmentUploadAgainstStandIn> registeredAttachmentUploadAgainstStandIn{
    "AttachmentUploadAgainstStandIn"};
#include "tst_AttachmentUploadAgainstStandIn.moc"
