/*
 * Drives the transcript store with a hand-moved clock and a scripted server, so that its delayed
 * fetch can be checked to the step without real waiting. Updates go in through apply together with
 * a fetch function that notes the time it was called. Tests then advance ManualTime, which wakes
 * the store's waits, and look at display, the overlayChanged signal and the noted times. The
 * clock, the server's messages and the failure switch are shared by the tests and set back before
 * each one.
 */
#include "ScriptedMedia.h"
#include "TestRegistry.h"

#include "Media/TranscriptOverlayStore.h"
#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Models/Message.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using Kestrio::TranscriptOverlayStore;
using Quorvel::AttachmentTranscript;
using Quorvel::TranscriptUpdatedData;
using Status = Quorvel::AttachmentTranscript::Status;
using Shown = std::optional<Quorvel::TranscriptDisplay>;

namespace {

//! Time the test moves by hand, in milliseconds.
class ManualTime : public QObject {
    Q_OBJECT

public:
    // The deadline is fixed when the wait starts: a wait of 600 begun at 400 ends at 1000. A stop
    // request is noticed only at the next advanced signal, since nothing else wakes the loop.
    QCoro::Task<> wait(std::chrono::milliseconds duration, std::stop_token stop)
    {
        const qint64 until = now + duration.count();
        while (now < until && !stop.stop_requested())
            co_await qCoro(this, &ManualTime::advanced);
        // A stopped wait ends with an exception, so the caller can tell it from one that ran its
        // full time.
        if (stop.stop_requested())
            throw Quorvel::CancellationError();
    }
    // Time moves in whole steps of 100, so other amounts round up: 250 would move the clock by
    // 300.
    void advance(qint64 milliseconds)
    {
        // In steps, so that a wait started meanwhile counts from its own start.
        for (qint64 step = 0; step < milliseconds; step += 100) {
            // The clock must move before the signal, because woken waits compare their deadline
            // with it at once.
            now += 100;
            emit advanced();
            MediaTest::settle();
        }
    }

    qint64 now = 0;

signals:
    void advanced();
};

// Carries a status but no text, as a realtime update does; the text has to come from a fetch.
TranscriptUpdatedData update(Status::Known status, const QString &messageId = u"m-1"_s)
{
    return {u"c-1"_s, messageId, 0, Status(status)};
}

// The transcript goes in at index 0, the place of the single attachment. Without one, the
// message's transcripts stay unset.
Quorvel::Message voiceMessage(const QString &id, std::optional<AttachmentTranscript> transcript)
{
    Quorvel::Message message;
    message.id = id;
    Quorvel::Attachment audio;
    audio.mimeType = u"audio/ogg"_s;
    message.attachments = {audio};
    if (transcript) {
        Quorvel::MessageTranscripts transcripts;
        transcripts.byAttachmentIndex.insert(0, *transcript);
        message.transcripts = transcripts;
    }
    return message;
}

AttachmentTranscript done(const QString &text)
{
    return {Status(Status::done), text};
}

} // namespace

// The live transcripts of a conversation: what realtime updates change at once, and the one
// delayed fetch that brings the texts they do not carry.
class TstTranscriptOverlayStore : public QObject {
    Q_OBJECT

private:
    ManualTime m_time;
    //! When each fetch was asked for.
    QList<qint64> m_fetchedAt;
    // Read when a fetch runs, not when it is scheduled, so a test can fill it while the store is
    // still waiting.
    QList<Quorvel::Message> m_server;
    bool m_failing = false;

    // The time is noted before the scripted failure, so failed fetches are counted as well. A
    // wrong conversation throws before that and leaves no entry.
    QCoro::Task<QList<Quorvel::Message>> serve(QString conversationId)
    {
        if (conversationId != u"c-1"_s)
            throw std::runtime_error("another conversation");
        m_fetchedAt.append(m_time.now);
        if (m_failing)
            throw std::runtime_error("503");
        co_return m_server;
    }
    TranscriptOverlayStore::FetchMessages fetch()
    {
        return [this](QString conversationId) { return serve(std::move(conversationId)); };
    }
    std::unique_ptr<TranscriptOverlayStore> makeStore()
    {
        return std::make_unique<TranscriptOverlayStore>(
            [this](std::chrono::milliseconds duration, std::stop_token stop) {
                return m_time.wait(duration, std::move(stop));
            });
    }

private slots:
    void init()
    {
        // Expected fetch times are absolute, so the clock has to start each test at zero.
        m_time.now = 0;
        m_fetchedAt.clear();
        m_server.clear();
        m_failing = false;
    }

    void burstLeadsToOneFetchAfterTheLast()
    {
        const auto store = makeStore();
        const std::optional own = AttachmentTranscript{Status(Status::pending), std::nullopt};
        QCOMPARE(store->display(u"m-1"_s, 0, own), Shown(Quorvel::TranscriptDisplay::transcribing()));
        // The updates arrive at 0, 200 and 400, and the loop leaves the clock at 600. A delay
        // counted from the first would already have run out there.
        for (int frame = 0; frame < 3; ++frame) {
            store->apply(update(Status::done), fetch());
            MediaTest::settle();
            m_time.advance(200);
        }
        m_time.advance(200);
        // The clock stands at 800, when a delay counted from the second update would have ended.
        QVERIFY(m_fetchedAt.isEmpty());
        m_server = {voiceMessage(u"m-1"_s, done(u"  Where is my order?\n"_s))};
        // Created after the updates, so it counts only what the fetch publishes.
        QSignalSpy published(store.get(), &TranscriptOverlayStore::overlayChanged);
        m_time.advance(200);
        QCOMPARE(m_fetchedAt, QList<qint64>({1000})); // 0.6 s after the third, at 0.4 s
        QCOMPARE(published.count(), 1);
        QCOMPARE(store->display(u"m-1"_s, 0, own), Shown(Quorvel::TranscriptDisplay::text(u"Where is my order?"_s)));
        m_time.advance(2000);
        QCOMPARE(m_fetchedAt.size(), 1);
    }

    // Failed and skipped need no fetch; a failed one arriving while a fetch waits leaves it waiting.
    void settledUpdatesApplyAtOnce()
    {
        const auto store = makeStore();
        const std::optional own = done(u"hello"_s);
        // This starts the wait at 0 that the last part of the test relies on; the clock stays
        // there until the advance of 600.
        store->apply(update(Status::pending, u"m-2"_s), fetch());
        MediaTest::settle();
        store->apply(update(Status::failed), fetch());
        MediaTest::settle();
        QCOMPARE(store->display(u"m-1"_s, 0, own), Shown()); // the final failed entry wins
        store->apply(update(Status::skipped), fetch());
        MediaTest::settle();
        // A skipped entry does not hide the message's own text as the failed one did, and with no
        // own transcript there is nothing to show.
        QCOMPARE(store->display(u"m-1"_s, 0, own), Shown(Quorvel::TranscriptDisplay::text(u"hello"_s)));
        QCOMPARE(store->display(u"m-1"_s, 0, std::nullopt), Shown());
        m_time.advance(600);
        QCOMPARE(m_fetchedAt.size(), 1);

        QSignalSpy published(store.get(), &TranscriptOverlayStore::overlayChanged);
        // The message is already marked skipped, so the repeat changes nothing and must not
        // signal. The fetch function is left empty because this status does not use it.
        store->apply(update(Status::skipped), {});
        MediaTest::settle();
        QCOMPARE(published.count(), 0);
    }

    void goneOrFailedFetchesLeaveNoTrace()
    {
        auto store = makeStore();
        store->apply(update(Status::done), fetch());
        MediaTest::settle();
        m_time.advance(300);
        // The store goes away halfway through its wait. Moving on to 900 passes 600, when the
        // fetch would have been due.
        store.reset();
        m_time.advance(600);
        QVERIFY(m_fetchedAt.isEmpty());

        store = makeStore();
        m_failing = true;
        QSignalSpy published(store.get(), &TranscriptOverlayStore::overlayChanged);
        store->apply(update(Status::pending), fetch());
        MediaTest::settle();
        m_time.advance(600);
        QCOMPARE(m_fetchedAt.size(), 1);
        // Neither the pending update nor the failed fetch may announce a change.
        QCOMPARE(published.count(), 0);
        m_time.advance(600);
        QCOMPARE(m_fetchedAt.size(), 1); // no retry before the next update
    }

    // Outside a conversation nothing overlays: the message's own transcript shows.
    void displayRules_data()
    {
        QTest::addColumn<std::optional<AttachmentTranscript>>("own");
        QTest::addColumn<Shown>("shown");
        QTest::newRow("none") << std::optional<AttachmentTranscript>() << Shown();
        QTest::newRow("pending") << std::optional(AttachmentTranscript{Status(Status::pending), {}})
                                 << Shown(Quorvel::TranscriptDisplay::transcribing());
        QTest::newRow("done, trimmed") << std::optional(done(u"\n ok \t"_s))
                                       << Shown(Quorvel::TranscriptDisplay::text(u"ok"_s));
        // Trimming leaves no characters, and the result is no display at all instead of an empty
        // text.
        QTest::newRow("done, blank") << std::optional(done(u" \n "_s)) << Shown();
        // The text given with a failed status is ignored.
        QTest::newRow("failed") << std::optional(AttachmentTranscript{Status(Status::failed), u"x"_s}) << Shown();
        QTest::newRow("unknown") << std::optional(AttachmentTranscript{Status(u"QUEUED"_s), {}}) << Shown();
    }
    void displayRules()
    {
        QFETCH(std::optional<AttachmentTranscript>, own);
        QFETCH(Shown, shown);
        // A store that never had an update applied holds no overlay, so the result depends on the
        // own transcript alone.
        QCOMPARE(TranscriptOverlayStore().display(u"m-1"_s, 0, own), shown);
    }
};

static const Kestrio::Testing::Registration<TstTranscriptOverlayStore> registeredTranscriptOverlayStore{
    "TranscriptOverlayStore"};
#include "tst_TranscriptOverlayStore.moc"
