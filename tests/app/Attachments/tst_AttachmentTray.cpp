/*
 * Tests the tray that prepares and uploads picked files, with a transport whose answers are
 * scripted in advance and whose transfers can be held at a gate. An upload takes three requests:
 * one for a ticket, the transfer to storage, and a confirmation. Tests queue the answers in that
 * order, start a pick as a coroutine, look at the tray while it is suspended, then let it finish.
 * Transport, tray and model tester are made anew for each test, so the queued answers and the
 * recorded requests belong to one test alone.
 */
#include "EnglishTexts.h"
#include "HoldingTransport.h"
#include "KitTestValues.h"
#include "ModelTester.h"
#include "SampleImages.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Attachments/AttachmentSourceError.h"
#include "Attachments/AttachmentTray.h"
#include "Controls/ComposerStrings.h"
#include "Session/UserFacingMessage.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace AttachmentTest;
using Kestrio::AttachmentTray;
using Kestrio::Testing::waitForTask;
using Quorvel::QuorvelError;

namespace {

// Lets a test compare the states of all rows, in tray order, in one go; a missing or additional
// row fails the comparison too.
QList<AttachmentTray::State> statesOf(const AttachmentTray &tray)
{
    QList<AttachmentTray::State> states;
    for (const AttachmentTray::Item &item : tray.items())
        states.append(item.state);
    return states;
}

} // namespace

class TstAttachmentTray : public QObject {
    Q_OBJECT

private:
    // Some expectations below are literal English sentences, so the texts have to be English
    // whatever the machine's language.
    AppTest::EnglishTexts m_texts;
    // Shared with the uploads made over it, so a test can script answers, hold transfers and read
    // the requests while an upload runs.
    std::shared_ptr<HoldingTransport> m_transport;
    std::unique_ptr<AttachmentTray> m_tray;
    // Watches the tray as an item model through every change a test makes. It refers to the tray,
    // so it must go first.
    std::unique_ptr<Kestrio::Testing::ModelTester> m_tester;

    [[nodiscard]] Quorvel::UploadAPI upload() const { return uploadOver(m_transport); }
    AttachmentTray &tray() { return *m_tray; }
    // A QCoro task starts at once and runs until its first real suspension. What the tray does
    // before that can be checked as soon as this returns, without waiting for the task.
    QCoro::Task<> add(QList<PendingSource> sources) { return tray().addSources(std::move(sources), u"c1"_s, upload()); }
    //! A tray of `count` items that failed while being prepared.
    void fillWithFailures(int count)
    {
        // Broken sources have nothing to upload, so this fills the tray without any scripted
        // answer. Each leaves a failed row and sets the problem.
        waitForTask(add(broken(count)));
        QCOMPARE(tray().count(), count);
    }

private slots:
    void init()
    {
        m_transport = std::make_shared<HoldingTransport>();
        m_tray = std::make_unique<AttachmentTray>();
        m_tester = std::make_unique<Kestrio::Testing::ModelTester>(*m_tray);
    }
    void cleanup()
    {
        // The reverse of `init`: the tester must not outlive the model it watches.
        m_tester.reset();
        m_tray.reset();
    }

    void admitsUpToTenItems_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("picked");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<QString>("problem");

        // Eight present and three picked would make 11; the limit is 10, so two are added and the
        // text names 2 of 3. Files that just fit (2 into 8) leave no problem, even though the
        // failures before had set one.
        QTest::newRow("3 files into 8") << 8 << 3 << false << 10
                                        << Kestrio::ComposerStrings::attachPartiallyAdded(2, 3, 10);
        QTest::newRow("3 photos into 8")
            << 8 << 3 << true << 10
            << u"Only the first 2 of 3 images were added — a message can carry at most 10 files."_s;
        QTest::newRow("2 into 8") << 8 << 2 << false << 10 << QString();
        QTest::newRow("1 into 10") << 10 << 1 << true << 10 << Kestrio::ComposerStrings::attachTooMany(10);
        // An empty pick is not a new attempt, so the text of the last failure stays: nine failures
        // are named f0 to f8.
        QTest::newRow("none into 9 leaves the problem") << 9 << 0 << false << 9 << u"Couldn’t read “f8.pdf”."_s;
    }
    void admitsUpToTenItems()
    {
        QFETCH(int, present);
        QFETCH(int, picked);
        QFETCH(bool, photos);
        fillWithFailures(present);
        if (photos) {
            // Readable pictures, so that the first one is still being prepared when the problem is read.
            QTemporaryDir folder;
            QList<QString> paths;
            for (int index = 0; index < picked; ++index) {
                paths.append(folder.filePath(u"photo-%1.png"_s.arg(index)));
                QFile file(paths.constLast());
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(SampleImages::encoded(SampleImages::picture(8, 8), "png"));
            }
            // `folder` lives to the end of this block, and the task is awaited inside it, so the
            // pictures exist for as long as the tray may read them.
            QCoro::Task<> adding = tray().addPhotos(paths, u"c1"_s, upload());
            // The problem is set at admission, before the first photo is ready.
            QTEST(tray().problem(), "problem");
            waitForTask(std::move(adding));
        } else {
            QList<PendingSource> sources;
            for (int index = 0; index < picked; ++index) {
                sources.append(source(u"new%1.pdf"_s.arg(index)));
                // One upload is queued for each picked file, including those the tray turns away.
                // Answers left over do no harm, as the transport belongs to this test alone.
                enqueueUpload(m_transport->scripted, u"n%1"_s.arg(index));
            }
            QCoro::Task<> adding = add(sources);
            QTEST(tray().problem(), "problem");
            waitForTask(std::move(adding));
        }
        QTEST(tray().count(), "countAfter");
    }

    // A photo over the limit is refused for its size, not for its format.
    void aPhotoOverTheLimitIsTooLarge()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"big.png"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SampleImages::encoded(SampleImages::picture(8, 8), "png"));
        // The limit is 25 × 1024 × 1024 = 26,214,400 bytes, and this is one byte more. The file
        // still begins as a valid PNG, so a refusal for its format would be wrong.
        QVERIFY(file.resize(26'214'401));
        file.close();
        waitForTask(tray().addPhotos({path}, u"c1"_s, upload()));
        QCOMPARE(tray().items().at(0).state, AttachmentTray::Failed);
        QCOMPARE(tray().items().at(0).failure,
                 Kestrio::ComposerStrings::attachTooLarge(u"big.png"_s, 26'214'401, 26'214'400));
        // The refusal comes before the upload: not even a ticket was asked for.
        QVERIFY(m_transport->scripted.requests().isEmpty());
    }

    void parallelPicksNeverPassTheLimit()
    {
        // The first pick holds at its first preparation: its other entries are admitted but not shown.
        QList<PendingSource> first{source(u"a0.pdf"_s, &m_transport->gate)};
        // Six sources in all, the held one and five broken ones. Only the first is a row so far,
        // but all six places are taken.
        for (int index = 1; index < 6; ++index)
            first.append(broken(u"a%1.pdf"_s.arg(index)));
        QCoro::Task<> firstPick = add(first);
        QCOMPARE(tray().count(), 1);

        QCoro::Task<> secondPick = add(broken(6));
        // Six places are reserved, so 10 − 6 = 4 of the second pick's six files fit. Counting the
        // visible rows would have admitted all six and ended at 12.
        QCOMPARE(tray().problem(), Kestrio::ComposerStrings::attachPartiallyAdded(4, 6, 10));
        // The second pick can finish while the first is still held, so picks don't wait for each
        // other.
        waitForTask(std::move(secondPick));
        // Queued before the gate opens, so the answers are there when the first file goes on to
        // its upload.
        enqueueUpload(m_transport->scripted, u"a0"_s);
        m_transport->gate.open();
        waitForTask(std::move(firstPick));
        // Six from the first pick and four from the second; failed items keep their places.
        QCOMPARE(tray().count(), 10);
    }

    void showsOnePicksItemsOneAfterAnotherAndSendsThemInOrder()
    {
        m_transport->holdTransfers = true;
        enqueueUpload(m_transport->scripted, u"f1"_s);
        enqueueUpload(m_transport->scripted, u"f2"_s);
        QCoro::Task<> adding = add({source(u"one.pdf"_s), source(u"two.pdf"_s)});
        // The transfer is now waiting at the gate, after the ticket was answered and before the
        // confirmation.
        QVERIFY(QTest::qWaitFor([this] { return m_transport->held == 1; }));
        // The second item shows only once the first one's upload ended.
        QCOMPARE(statesOf(tray()), QList{AttachmentTray::Uploading});
        QVERIFY(tray().hasUnreadyItems());
        m_transport->gate.open();
        // Both conditions are needed: `held` is 1 for the first transfer as well, and only the
        // second row shows that the tray has moved on. One opening lets through just the transfer
        // that is waiting, so the second one is held again.
        QVERIFY(QTest::qWaitFor([this] { return tray().count() == 2 && m_transport->held == 1; }));
        QCOMPARE(statesOf(tray()), (QList{AttachmentTray::Ready, AttachmentTray::Uploading}));
        m_transport->gate.open();
        waitForTask(std::move(adding));

        QCOMPARE(statesOf(tray()), (QList{AttachmentTray::Ready, AttachmentTray::Ready}));
        QVERIFY(!tray().hasUnreadyItems());
        QCOMPARE(tray().readyAttachments().size(), 2);
        // The order of the ready attachments is that of the pick, which is the order the message
        // will carry them in.
        QCOMPARE(tray().readyAttachments().at(0).fileId, std::optional(u"f1"_s));
        QCOMPARE(tray().readyAttachments().at(1).fileId, std::optional(u"f2"_s));
        // Once the file is uploaded, its bytes are no longer needed for a retry and the item lets
        // them go.
        QVERIFY(!tray().items().at(0).payload);
    }

    void anItemRemovedWhileUploadingStaysGone()
    {
        m_transport->holdTransfers = true;
        // The full set of answers is queued although the item will be removed, so that the upload
        // can run to a successful end and try to report it.
        enqueueUpload(m_transport->scripted, u"f1"_s);
        QCoro::Task<> adding = add({source(u"one.pdf"_s)});
        QVERIFY(QTest::qWaitFor([this] { return m_transport->held == 1; }));
        // Removal goes by id and not by row, as rows shift when others are removed. The row must
        // disappear at once, without waiting for the held transfer.
        tray().remove(tray().items().at(0).id);
        QCOMPARE(tray().count(), 0);
        m_transport->gate.open();
        waitForTask(std::move(adding));
        // The finished upload finds no item with its id any more and must not bring one back.
        QCOMPARE(tray().count(), 0);
        QVERIFY(tray().readyAttachments().isEmpty());
    }

    void progressCountsOnlyWhileUploading()
    {
        m_transport->holdTransfers = true;
        enqueueUpload(m_transport->scripted, u"f1"_s);
        QCoro::Task<> adding = add({source(u"one.pdf"_s)});
        QVERIFY(QTest::qWaitFor([this] { return m_transport->held == 1; }));
        m_transport->progress(500, 1000);
        // Half of the bytes reads as 0.475 and not 0.5: 500 / 1000 × 0.95. The bar therefore
        // doesn't reach its end with the last byte, when the confirmation is still to come. The
        // text shows 47%, not 48%.
        QCOMPARE(tray().items().at(0).progress, 0.475);
        QCOMPARE(tray().data(tray().index(0), AttachmentTray::ProgressTextRole).toString(), u"47%"_s);
        m_transport->gate.open();
        waitForTask(std::move(adding));

        // A report that arrives late leaves the item ready.
        m_transport->progress(100, 1000);
        QCOMPARE(tray().items().at(0).state, AttachmentTray::Ready);
        // A late report of 100 of 1000 must not pull the finished item back from 1.0.
        QCOMPARE(tray().items().at(0).progress, 1.0);
    }

    void aCancelledUploadCanBeRetried()
    {
        enqueueTicket(m_transport->scripted, u"f1"_s);
        // The ticket is granted and the transfer ends in a cancellation, so the item stops between
        // the two steps.
        m_transport->scripted.enqueue(QuorvelError::cancelled());
        waitForTask(add({source(u"one.pdf"_s)}));
        // A copy, so that the id and the kept payload can still be read after the tray changes its
        // items.
        const AttachmentTray::Item item = tray().items().at(0);
        QCOMPARE(item.state, AttachmentTray::Failed);
        QVERIFY(item.payload);
        QCOMPARE(tray().problem(), QString()); // cancellations stay quiet
        // A failed item counts as unready, just like one that is still uploading.
        QVERIFY(tray().hasUnreadyItems());

        // The ticket is still good: the transfer goes again on it.
        m_transport->scripted.enqueue(answer(200));
        // No ticket answer is queued. If the retry asked for a new ticket, it would take the
        // transfer's answer in its place and the item wouldn't become ready.
        enqueueConfirmation(m_transport->scripted, u"f1"_s);
        waitForTask(tray().retry(item.id, u"c1"_s));
        QCOMPARE(tray().items().at(0).state, AttachmentTray::Ready);
    }

    void retriesOnlyAKeptPayload()
    {
        // A source that can't be read never yields a payload, so there is nothing a retry could
        // send.
        waitForTask(add({broken(u"lost.pdf"_s)}));
        QCOMPARE(tray().items().at(0).state, AttachmentTray::Failed);
        // The task must still complete, leaving the item failed and sending no request.
        waitForTask(tray().retry(tray().items().at(0).id, u"c1"_s));
        QCOMPARE(tray().items().at(0).state, AttachmentTray::Failed);
        QVERIFY(m_transport->scripted.requests().isEmpty());
    }

    void aFailedUploadKeepsItsPayloadAndSaysWhy()
    {
        enqueueTicket(m_transport->scripted, u"f1"_s);
        // Storage refuses the transfer with its own plain text. Unlike a cancellation, this must
        // be told to the agent, both on the item and as the tray's problem.
        m_transport->scripted.enqueue(answer(403, "AccessDenied\n"));
        waitForTask(add({source(u"one.pdf"_s)}));
        const AttachmentTray::Item item = tray().items().at(0);
        QCOMPARE(item.state, AttachmentTray::Failed);
        QVERIFY(item.payload);
        QCOMPARE(tray().problem(), item.failure);
        QVERIFY(!item.failure.isEmpty());

        m_transport->scripted.enqueue(answer(200));
        enqueueConfirmation(m_transport->scripted, u"f1"_s);
        waitForTask(tray().retry(item.id, u"c1"_s));
        QCOMPARE(tray().items().at(0).state, AttachmentTray::Ready);
        // The problem came from this item, so its success takes the text away too.
        QCOMPARE(tray().problem(), QString());
    }

    // A retry runs again only the step that failed and those after it: a confirmation that failed
    // is asked again for the stored file, a transfer goes again on its ticket while that is good,
    // and only a failed ticket request (or a ticket near its end) asks for a new ticket.
    void retryTakesUpTheStepThatFailed_data()
    {
        // `failing` is the step that fails the first time, `ticketLifetime` the seconds the ticket
        // is announced to last, and `retried` the requests the retry must send, in order.
        QTest::addColumn<QString>("failing");
        QTest::addColumn<qint64>("ticketLifetime");
        QTest::addColumn<QStringList>("retried");

        const QString ticket = u"ticket"_s;
        const QString transfer = u"transfer"_s;
        const QString confirmation = u"confirmation"_s;
        QTest::newRow("ticket") << u"ticket"_s << qint64(600) << QStringList{ticket, transfer, confirmation};
        QTest::newRow("transfer") << u"transfer"_s << qint64(600) << QStringList{transfer, confirmation};
        QTest::newRow("transfer, ticket near its end")
            << u"transfer"_s << qint64(30) << QStringList{ticket, transfer, confirmation};
        QTest::newRow("confirmation") << u"confirmation"_s << qint64(600) << QStringList{confirmation};
        // The file is already stored when a confirmation fails, so the ticket is no longer needed
        // and its age doesn't matter. Compare the transfer, where 30 seconds left is too little
        // and a new ticket comes first.
        QTest::newRow("confirmation, ticket near its end")
            << u"confirmation"_s << qint64(30) << QStringList{confirmation};
    }
    void retryTakesUpTheStepThatFailed()
    {
        QFETCH(QString, failing);
        QFETCH(qint64, ticketLifetime);
        QFETCH(QStringList, retried);

        Kestrio::Testing::ScriptedHTTPTransport &scripted = m_transport->scripted;
        // Used for the first attempt and for the retry, so both tickets name the same file id and
        // the same storage host, which the sorting of the requests below relies on.
        const auto enqueueTicketFor = [&scripted, ticketLifetime] {
            scripted.enqueue(answer(201,
                                    json({{u"file_id"_s, u"f1"_s},
                                          {u"public_url"_s, u"https://files.example.com/f1"_s},
                                          {u"upload"_s, QJsonObject{{u"url"_s, u"https://storage.example.com/f1"_s}}},
                                          {u"expires_in"_s, ticketLifetime}})));
        };
        // Queues success up to the failing step and an error for that step, nothing after it. A
        // failing confirmation, for example, gets 201, 200 and 502.
        if (failing == u"ticket") {
            scripted.enqueue(answer(500));
        } else {
            enqueueTicketFor();
            if (failing == u"transfer") {
                scripted.enqueue(answer(503, "SlowDown\n"));
            } else {
                scripted.enqueue(answer(200));
                scripted.enqueue(answer(502));
            }
        }
        waitForTask(add({source(u"one.pdf"_s)}));
        QCOMPARE(tray().items().at(0).state, AttachmentTray::Failed);
        // Marks where the first attempt's requests end, so that only those of the retry are
        // compared.
        const qsizetype before = scripted.requests().size();

        // Answers are queued only for the steps the row expects, and in the order in which they
        // are asked for. An unexpected step would take an answer meant for another.
        if (retried.contains(u"ticket"_s))
            enqueueTicketFor();
        if (retried.contains(u"transfer"_s))
            scripted.enqueue(answer(200));
        enqueueConfirmation(scripted, u"f1"_s);
        waitForTask(tray().retry(tray().items().at(0).id, u"c1"_s));
        QCOMPARE(tray().items().at(0).state, AttachmentTray::Ready);
        QStringList sent;
        for (const Quorvel::HTTPRequest &request : scripted.requests().mid(before)) {
            // The storage host is enough to tell a transfer; the other two go to the API and
            // differ by path. Anything else is noted with its method and path, so that a failed
            // comparison names the stray request.
            if (request.url.host() == u"storage.example.com"_s)
                sent.append(u"transfer"_s);
            else if (request.url.path().endsWith(u"/f1/confirm"_s))
                sent.append(u"confirmation"_s);
            else if (request.url.path().endsWith(u"/api/v1/upload"_s))
                sent.append(u"ticket"_s);
            else
                sent.append(request.method + u' ' + request.url.path());
        }
        // Compares the order as well as the steps, and fails on a step sent twice.
        QCOMPARE(sent, retried);
    }

    void wordsATokenTheUploadTurnedAway_data()
    {
        QTest::addColumn<QuorvelError>("error");
        QTest::addColumn<bool>("accountText");
        // Only an error that speaks of the session gets the account text. A 401 from storage
        // arrives as an unexpected status and concerns the upload alone, so it keeps the usual
        // wording.
        QTest::newRow("unauthorized") << QuorvelError(QuorvelError::Unauthorized{u"no"_s}) << true;
        QTest::newRow("session expired") << QuorvelError(QuorvelError::SessionExpired{}) << true;
        QTest::newRow("storage 401") << QuorvelError(
            QuorvelError::Unexpected{401, u"存储服务拒绝了这次上传（HTTP 401）"_s})
                                     << false;
    }
    void wordsATokenTheUploadTurnedAway()
    {
        QFETCH(QuorvelError, error);
        QFETCH(bool, accountText);
        // The function takes an exception pointer, so the error is wrapped without being thrown.
        const QString text = AttachmentTray::uploadFailureMessage(std::make_exception_ptr(error));
        // Tells the agent that they are still signed in, since a rejected token would otherwise
        // read like the end of the session.
        const QString account = u"The server didn’t accept this account for file uploads. You’re still signed in — "
                                "please report this to your technical team."_s;
        // Checks both directions: the text must appear where the row asks for it and must not
        // appear elsewhere.
        QCOMPARE(text == account, accountText);
        if (!accountText)
            QCOMPARE(text, Kestrio::userFacingMessage(error));
    }

    void takesOnlyTheSentAttachmentsAway()
    {
        enqueueUpload(m_transport->scripted, u"f1"_s);
        enqueueUpload(m_transport->scripted, u"f2"_s);
        waitForTask(add({source(u"one.pdf"_s), source(u"two.pdf"_s)}));
        // Only the first of two ready items counts as sent. The second and the broken one added
        // afterwards stand for what arrives while a message is on its way.
        const QList<Quorvel::Attachment> sent{tray().readyAttachments().at(0)};
        waitForTask(add({broken(u"added while sending.pdf"_s)}));

        // False, because items are left: f1 goes, f2 and the broken one stay.
        QVERIFY(!tray().removeSent(sent));
        QCOMPARE(tray().count(), 2);
        QCOMPARE(tray().readyAttachments().at(0).fileId, std::optional(u"f2"_s));
        // Now f2 goes as well. The failed item was never part of a message, so it stays and the
        // answer is false again.
        QVERIFY(!tray().removeSent(tray().readyAttachments()));
        QCOMPARE(tray().count(), 1);
    }

    void removingTheLastItemClearsTheProblem()
    {
        fillWithFailures(2);
        QVERIFY(!tray().problem().isEmpty());
        tray().remove(tray().items().at(0).id);
        // One failed item remains, so the text still has something to refer to, even though the
        // item removed may not be the one it names.
        QVERIFY(!tray().problem().isEmpty());
        tray().remove(tray().items().at(0).id);
        QCOMPARE(tray().problem(), QString());
    }
};

static const Kestrio::Testing::Registration<TstAttachmentTray> registeredAttachmentTray{"AttachmentTray"};
#include "tst_AttachmentTray.moc"
