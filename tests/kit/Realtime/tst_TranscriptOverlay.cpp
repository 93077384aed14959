/*
 * Checks how attachment kinds are worked out from MIME types, and how a TranscriptOverlay combines
 * what it was told with the transcript a message carries. The overlay is filled in two ways:
 * seed() takes whole messages and writes entries for their audio attachments, apply() takes a
 * single status change. Entries are keyed by message id and attachment index, and transcript()
 * picks between the entry and the message's own transcript. The last tests read a status change
 * from event JSON and hand one to apply().
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Attachments/AttachmentKind.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/TranscriptOverlay.h"
#include "QuorvelKit/Realtime/TranscriptUpdatedData.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

using Status = AttachmentTranscript::Status;

namespace {

Attachment attachmentOf(const QString &mimeType)
{
    return Attachment{.fileId = std::nullopt,
                      .url = u"/f"_s,
                      .name = u"f"_s,
                      .mimeType = mimeType,
                      .size = 1,
                      .thumbnailUrl = std::nullopt};
}

AttachmentTranscript transcriptOf(Status::Known status, std::optional<QString> text = std::nullopt)
{
    return AttachmentTranscript{.status = Status(status), .text = std::move(text)};
}

// A message with one audio attachment and, when given, its own transcript for it.
Message voiceMessage(const QString &id, std::optional<AttachmentTranscript> own)
{
    std::optional<MessageTranscripts> transcripts;
    // Without a transcript the whole field stays null, instead of an object with an empty map.
    // Index 0 is the message's one attachment.
    if (own)
        transcripts = MessageTranscripts{.byAttachmentIndex = {{0, *own}}};
    return Message{.id = id,
                   .senderType = MessageSenderType(MessageSenderType::contact),
                   .senderId = std::nullopt,
                   .content = std::nullopt,
                   .contentType = MessageContentType(MessageContentType::text),
                   .attachments = {attachmentOf(u"audio/ogg"_s)},
                   .isInternal = false,
                   .autoKind = std::nullopt,
                   .createdAt = utc(2026, 1, 1),
                   .readAt = std::nullopt,
                   .quotedMessage = std::nullopt,
                   .transcripts = transcripts};
}

} // namespace

class TstTranscriptOverlay : public QObject {
    Q_OBJECT

private slots:
    void presentations_data()
    {
        QTest::addColumn<QString>("mimeType"); // "<none>": no type
        QTest::addColumn<int>("presentation");
        QTest::newRow("none") << u"<none>"_s << int(AttachmentKind::file);
        QTest::newRow("empty") << QString() << int(AttachmentKind::file);
        QTest::newRow("blanks") << u"  "_s << int(AttachmentKind::file);
        QTest::newRow("image without slash") << u"image"_s << int(AttachmentKind::file);
        // Case and the part after the semicolon do not matter: this reads as video/mp4.
        QTest::newRow("video with parameters") << u"VIDEO/MP4; codecs=avc1"_s << int(AttachmentKind::video);
        QTest::newRow("audio/mpeg") << u"audio/mpeg"_s << int(AttachmentKind::audio);
        QTest::newRow("padded image") << u" Image/PNG ; name=photo"_s << int(AttachmentKind::image);
        QTest::newRow("pdf") << u"application/pdf"_s << int(AttachmentKind::file);
    }
    void presentations()
    {
        QFETCH(QString, mimeType);
        QFETCH(int, presentation);
        // A QString column cannot hold a missing optional, so the marker text is turned into
        // nullopt here. That keeps no type and an empty type as separate cases.
        const std::optional<QString> type = mimeType == u"<none>" ? std::nullopt : std::optional(mimeType);
        QCOMPARE(int(attachmentKindForMIMEType(type)), presentation);
    }

    void presentationRawValues()
    {
        QCOMPARE(attachmentKind(u"file"), AttachmentKind::file);
        // Names of kinds, unlike MIME types, must match in case.
        QCOMPARE(attachmentKind(u"Image"), std::nullopt);
        QCOMPARE(allAttachmentKinds(),
                 (QList<AttachmentKind>{AttachmentKind::image, AttachmentKind::video, AttachmentKind::audio,
                                        AttachmentKind::file}));
        // Nothing stands before the semicolon, so the result is empty and not the parameter.
        QCOMPARE(AttachmentMedia::normalizedMIMEType(u";charset=utf-8"_s), QString());
        QCOMPARE(AttachmentMedia::normalizedMIMEType(u"Text/HTML"_s), u"text/html"_s);
    }

    void seedingMarksAudioAttachmentsOnly()
    {
        Message message = voiceMessage(u"m1"_s, std::nullopt);
        message.attachments = {attachmentOf(u"image/png"_s), attachmentOf(u"Audio/MP4 ; codecs=mp4a"_s)};
        TranscriptOverlay overlay;
        overlay.seed({message});
        QCOMPARE(overlay.entries().size(), 1);
        // The key holds the position among all attachments: the image is 0 and gets no entry, so
        // the audio file is 1. As the message has no transcript, its entry is absent, a recorded
        // state that differs from having no entry.
        QCOMPARE(overlay.entries().value({u"m1"_s, 1}), TranscriptOverlay::Entry::absent());
    }

    void seedingOverwritesEarlierPatches()
    {
        TranscriptOverlay overlay;
        QVERIFY(!overlay.apply(u"m1"_s, 0, Status(Status::failed)));
        overlay.seed({voiceMessage(u"m1"_s, transcriptOf(Status::done, u"hi"_s))});
        QCOMPARE(overlay.entries().value({u"m1"_s, 0}),
                 TranscriptOverlay::Entry::present(transcriptOf(Status::done, u"hi"_s)));
        QVERIFY(!overlay.apply(u"m2"_s, 3, Status(Status::skipped)));
        // Seeding touches just the messages it is given: m1 goes from done to absent, while m2 is
        // not in the list.
        overlay.seed({voiceMessage(u"m1"_s, std::nullopt)});
        QCOMPARE(overlay.entries().size(), 2); // m2's entry stays
    }

    void applying()
    {
        TranscriptOverlay overlay;
        // True comes back for the statuses the overlay does not record here: done, pending and the
        // unknown text queued. After all three it must still equal an empty overlay.
        QVERIFY(overlay.apply(u"m1"_s, 0, Status(Status::done)));
        QVERIFY(overlay.apply(u"m1"_s, 0, Status(Status::pending)));
        QVERIFY(overlay.apply(u"m1"_s, 0, Status(u"queued"_s)));
        QCOMPARE(overlay, TranscriptOverlay());
        // False goes with a status that is recorded. The message below has no transcript of its
        // own, so the failed one returned for it comes from the entry.
        QVERIFY(!overlay.apply(u"m1"_s, 0, Status(Status::failed)));
        QCOMPARE(overlay.transcript(voiceMessage(u"m1"_s, std::nullopt), 0), transcriptOf(Status::failed));
        // A failed transcript exists but gives nothing to display.
        QCOMPARE(TranscriptDisplay::of(*overlay.transcript(voiceMessage(u"m1"_s, std::nullopt), 0)), std::nullopt);
        // Skipped is not kept as a status; it turns the failed entry into an absent one.
        QVERIFY(!overlay.apply(u"m1"_s, 0, Status(Status::skipped)));
        // Checked on its own, as value() in Qt's containers returns a default entry for a missing
        // key and could hide that nothing was stored.
        QVERIFY(overlay.entries().contains({u"m1"_s, 0}));
        QCOMPARE(overlay.entries().value({u"m1"_s, 0}), TranscriptOverlay::Entry::absent());
    }

    // The rows treat done, failed and skipped as settled, pending and the unknown queued as
    // unsettled. An entry with a status wins over the message's own transcript unless the own one
    // is settled and the entry is not. An absent entry lets a settled own transcript through and
    // hides an unsettled one.
    void effectiveTranscripts_data()
    {
        QTest::addColumn<QString>("entry"); // "none", "absent", or a status
        QTest::addColumn<QString>("own"); // "none" or a status
        QTest::addColumn<QString>("result"); // "none", "entry" or "own"
        QTest::newRow("no entry, own done") << u"none"_s << u"done"_s << u"own"_s;
        QTest::newRow("no entry, no own") << u"none"_s << u"none"_s << u"none"_s;
        QTest::newRow("settled entry over settled own") << u"failed"_s << u"done"_s << u"entry"_s;
        QTest::newRow("settled entry over unsettled own") << u"failed"_s << u"pending"_s << u"entry"_s;
        QTest::newRow("unsettled entry, no own") << u"pending"_s << u"none"_s << u"entry"_s;
        QTest::newRow("unsettled entry over unsettled own") << u"pending"_s << u"queued"_s << u"entry"_s;
        // The one row where an entry with a status loses: otherwise a leftover pending would hide
        // the finished text.
        QTest::newRow("settled own over unsettled entry") << u"pending"_s << u"done"_s << u"own"_s;
        QTest::newRow("absent, own settled") << u"absent"_s << u"skipped"_s << u"own"_s;
        QTest::newRow("absent hides unsettled own") << u"absent"_s << u"pending"_s << u"none"_s;
        QTest::newRow("absent, no own") << u"absent"_s << u"none"_s << u"none"_s;
    }
    void effectiveTranscripts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, own);
        QFETCH(QString, result);
        // The texts own and patch tell which source an answer came from, whatever the statuses
        // are.
        const std::optional<AttachmentTranscript> ownTranscript = own == u"none"
            ? std::nullopt
            : std::optional(AttachmentTranscript{.status = Status(own), .text = u"own"_s});
        const Message message = voiceMessage(u"m1"_s, ownTranscript);
        TranscriptOverlay overlay;
        std::optional<AttachmentTranscript> patched;
        if (entry == u"absent") {
            overlay.seed({voiceMessage(u"m1"_s, std::nullopt)});
        } else if (entry != u"none") {
            patched = AttachmentTranscript{.status = Status(entry), .text = u"patch"_s};
            // Seeding is used here and not apply(), because apply() leaves a pending status out
            // and takes no text.
            overlay.seed({voiceMessage(u"m1"_s, patched)});
        }
        // With none or absent in the first column patched is still null, so a row that expects
        // entry needs a status there.
        const std::optional<AttachmentTranscript> expected = result == u"own" ? ownTranscript
            : result == u"entry"                                              ? patched
                                                                              : std::nullopt;
        QCOMPARE(overlay.transcript(message, 0), expected);
    }

    void aSkippedUpdateDoesNotHideASettledTranscript()
    {
        TranscriptOverlay overlay;
        // The entry is pending while the message asked about below is done, so the settled own
        // transcript wins even before the update.
        overlay.seed({voiceMessage(u"m1"_s, transcriptOf(Status::pending))});
        const Message done = voiceMessage(u"m1"_s, transcriptOf(Status::done, u"hi"_s));
        QCOMPARE(overlay.transcript(done, 0), transcriptOf(Status::done, u"hi"_s));
        // From here the entry is absent. The finished transcript still shows, but a pending one
        // for the same message gives nothing.
        QVERIFY(!overlay.apply(u"m1"_s, 0, Status(Status::skipped)));
        QCOMPARE(overlay.transcript(done, 0), transcriptOf(Status::done, u"hi"_s));
        QCOMPARE(overlay.transcript(voiceMessage(u"m1"_s, transcriptOf(Status::pending)), 0), std::nullopt);
    }

    void realtimeUpdates_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("reads");
        // In rows that do not read, index and status are fillers that are never compared.
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("status");
        // A known status is matched without regard to case and comes back in lower case.
        QTest::newRow("integer index") << uR"({"conversationId": "c", "messageId": "m", "attachmentIndex": 1,
            "status": "DONE"})"_s << true
                                       << qint64(1) << u"done"_s;
        // The index may also come as digits in a string. The status processing is read as pending.
        QTest::newRow("index as text") << uR"({"conversationId": "c", "messageId": "m", "attachmentIndex": "2",
            "status": "processing"})"_s << true
                                       << qint64(2) << u"pending"_s;
        // A plus sign is accepted, and a status that is not known keeps its spelling, capital
        // included.
        QTest::newRow("index with plus") << uR"({"conversationId": "c", "messageId": "m", "attachmentIndex": "+3",
            "status": "Queued"})"_s << true
                                         << qint64(3) << u"Queued"_s;
        // Negative indexes are refused both as text and as a number.
        QTest::newRow("negative index text") << uR"({"conversationId": "c", "messageId": "m", "attachmentIndex": "-1",
            "status": "DONE"})"_s << false << qint64(0)
                                             << QString();
        QTest::newRow("negative index") << uR"({"conversationId": "c", "messageId": "m", "attachmentIndex": -1,
            "status": "DONE"})"_s << false
                                        << qint64(0) << QString();
        QTest::newRow("empty index text") << uR"({"conversationId": "c", "messageId": "m", "attachmentIndex": "",
            "status": "DONE"})"_s << false << qint64(0)
                                          << QString();
        // A fraction makes the whole update unreadable; it is not rounded to 1 or 2.
        QTest::newRow("fraction") << uR"({"conversationId": "c", "messageId": "m", "attachmentIndex": 1.5,
            "status": "DONE"})"_s << false
                                  << qint64(0) << QString();
        QTest::newRow("no status") << uR"({"conversationId": "c", "messageId": "m", "attachmentIndex": 0})"_s << false
                                   << qint64(0) << QString();
        QTest::newRow("no message") << uR"({"conversationId": "c", "attachmentIndex": 0, "status": "DONE"})"_s << false
                                    << qint64(0) << QString();
    }
    void realtimeUpdates()
    {
        QFETCH(QString, json);
        QFETCH(bool, reads);
        QFETCH(qint64, index);
        QFETCH(QString, status);
        const auto update = TranscriptUpdatedData::fromEventData(jsonObject(json.toUtf8().constData()));
        QCOMPARE(update.has_value(), reads);
        if (update) {
            QCOMPARE(update->conversationId, u"c"_s);
            QCOMPARE(update->messageId, u"m"_s);
            QCOMPARE(update->attachmentIndex, index);
            QCOMPARE(update->status.rawValue(), status);
        }
    }

    void applyingARealtimeUpdate()
    {
        TranscriptOverlay overlay;
        const auto update = TranscriptUpdatedData{
            .conversationId = u"c"_s, .messageId = u"m1"_s, .attachmentIndex = 0, .status = Status(Status::skipped)};
        // The overload for a whole update must act like the one with separate arguments: skipped
        // gives false and an absent entry. The conversation id is not part of the key.
        QVERIFY(!overlay.apply(update));
        QVERIFY(overlay.entries().contains({u"m1"_s, 0}));
        QCOMPARE(overlay.entries().value({u"m1"_s, 0}), TranscriptOverlay::Entry::absent());
    }
};

static const Kestrio::Testing::Registration<TstTranscriptOverlay> registeredTranscriptOverlay{"TranscriptOverlay"};
#include "tst_TranscriptOverlay.moc"
