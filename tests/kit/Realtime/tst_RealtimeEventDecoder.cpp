/*
 * Pins down how raw realtime frames turn into typed events, mostly through one table of frame and
 * expected event pairs that decodesFrames() runs row by row. The helpers at the top build the
 * recurring frames and the values they should decode to, so messageBase and decodedMessage() have
 * to be changed together. The rows show two kinds of leniency: a bad optional field falls back to
 * a default, while a bad required field turns the whole event into Unknown with its type kept. A
 * last test covers the conversion of a live message into a conversation message.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/RealtimeEventDecoder.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using E = RealtimeEvent;

namespace {

// The same instant as the "2026-03-02T09:30:00Z" in the frames; it has to be in UTC to match.
const QDateTime created(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC);

// The default empty type stands for frames from which no type could be read at all.
E unknown(const QString &type = {})
{
    return {E::Unknown{type}};
}

// What messageBase decodes to. Keys missing there show the defaults: text as content type, not
// internal, no attachments and empty optionals.
RealtimeMessage decodedMessage()
{
    return RealtimeMessage{.id = u"m1"_s,
                           .conversationId = u"c1"_s,
                           .senderType = MessageSenderType(MessageSenderType::contact),
                           .senderId = std::nullopt,
                           .content = u"Hi"_s,
                           .contentType = MessageContentType(MessageContentType::text),
                           .attachments = {},
                           .isInternal = false,
                           .autoKind = std::nullopt,
                           .createdAt = created,
                           .contactName = std::nullopt,
                           .inboxId = std::nullopt,
                           .assignedAgentId = std::nullopt,
                           .quotedMessage = std::nullopt};
}

// The inside of a data object without its braces, so that newMessage() can append further keys.
const char *const messageBase
    = R"("id":"m1","conversationId":"c1","senderType":"CONTACT","content":"Hi","createdAt":"2026-03-02T09:30:00Z")";

// `extra` must start with a comma, because it follows the last key of messageBase directly:
// `,"attachments":[]` gives `..."createdAt":"...","attachments":[]}}`.
QByteArray newMessage(const char *extra = "")
{
    return QByteArray(R"({"type":"message:new","data":{)") + messageBase + extra + "}}";
}

} // namespace

class TstRealtimeEventDecoder : public QObject {
    Q_OBJECT

private slots:
    void decodesFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<RealtimeEvent>("event");

        // Input that is no frame at all.
        QTest::newRow("not JSON") << QByteArray("pong") << unknown();
        // The byte 0xFF never occurs in valid UTF-8. The rest of the frame is well formed, so only
        // the encoding can cause the rejection.
        QTest::newRow("not UTF-8") << QByteArray("{\"type\":\"\xff\"}") << unknown();
        // The element inside would be a valid frame, but the top level has to be an object.
        QTest::newRow("array") << QByteArray(R"([{"type":"pong"}])") << unknown();
        QTest::newRow("no type") << QByteArray(R"({"data":{}})") << unknown();
        QTest::newRow("numeric type") << QByteArray(R"({"type":7})") << unknown();
        // Types are compared case-sensitively, and an unrecognised one is handed on exactly as it
        // was spelled.
        QTest::newRow("type of another case") << QByteArray(R"({"type":"Pong"})") << unknown(u"Pong"_s);
        QTest::newRow("unknown type") << QByteArray(R"({"type":"agent:joined","data":{}})")
                                      << unknown(u"agent:joined"_s);

        // An array is no valid data object, yet a pong is accepted because its data does not
        // matter.
        QTest::newRow("pong with any data") << QByteArray(R"({"type":"pong","data":[1]})") << E{E::Pong{}};
        QTest::newRow("connected without data") << QByteArray(R"({"type":"connected"})") << E{E::Connected{}};
        QTest::newRow("connected") << QByteArray(
            R"({"type":"connected","data":{"userId":"a1","channels":["w:1","w:2"]}})")
                                   << E{E::Connected{u"a1"_s, {u"w:1"_s, u"w:2"_s}}};
        // Both fields fall back separately without losing the event. One bad channel discards the
        // whole list, so "w:1" is gone as well.
        QTest::newRow("connected with a numeric channel")
            << QByteArray(R"({"type":"connected","data":{"userId":3,"channels":["w:1",2]}})") << E{E::Connected{}};

        // An empty confirmation yields the defaults: scope all, no active conversation, internal
        // messages included.
        QTest::newRow("subscribed empty")
            << QByteArray(R"({"type":"subscribed","data":{}})")
            << E{E::Subscribed{RealtimeSubscription{RealtimeSubscription::Scope::all, std::nullopt, true}}};
        QTest::newRow("subscribed") << QByteArray(
            R"({"type":"subscribed","data":{"scope":"mine","activeConversationId":"c1","includeInternal":false}})")
                                    << E{E::Subscribed{
                                           RealtimeSubscription{RealtimeSubscription::Scope::mine, u"c1"_s, false}}};
        // The wrong case makes the scope fall back to all; the event itself is still recognised.
        QTest::newRow("subscribed Mine") << QByteArray(R"({"type":"subscribed","data":{"scope":"Mine"}})")
                                         << E{E::Subscribed{RealtimeSubscription{RealtimeSubscription::Scope::all,
                                                                                 std::nullopt, true}}};

        QTest::newRow("message") << newMessage() << E{E::MessageNew{decodedMessage()}};
        // Starts from the plain message and changes only what the longer frame adds or replaces.
        RealtimeMessage full = decodedMessage();
        full.senderType = MessageSenderType(u"BOT"_s);
        full.senderId = u"s1"_s;
        full.contentType = MessageContentType(u"CARD"_s);
        full.isInternal = true;
        full.autoKind = u"FAQ"_s;
        full.contactName = u"Ana"_s;
        full.inboxId = u"i1"_s;
        full.assignedAgentId = u"a1"_s;
        // The quoted message in the frame has no content, which leaves its text empty but does not
        // discard the quote.
        full.quotedMessage = QuotedMessage{u"m0"_s, MessageSenderType(MessageSenderType::agent), std::nullopt};
        full.attachments = {Attachment{.fileId = std::nullopt,
                                       .url = u"https://f/1"_s,
                                       .name = u"a.png"_s,
                                       .mimeType = u"image/png"_s,
                                       .size = 5,
                                       .thumbnailUrl = std::nullopt}};
        QTest::newRow("message with every field")
            << QByteArray(R"({"type":"message:new","data":{"id":"m1","conversationId":"c1","senderType":"BOT",
                "senderId":"s1","content":"Hi","contentType":"CARD","isInternal":true,"autoKind":"FAQ",
                "createdAt":"2026-03-02T09:30:00Z","contactName":"Ana","inboxId":"i1","assignedAgentId":"a1",
                "quotedMessage":{"id":"m0","senderType":"AGENT"},
                "attachments":[{"url":"https://f/1","name":"a.png","mimeType":"image/png","size":5}]}})")
            << E{E::MessageNew{full}};
        // Only id, conversationId and createdAt are required. A missing sender type becomes an
        // empty one, "yes" is no boolean and leaves isInternal false, and a quote with an empty id
        // is dropped.
        RealtimeMessage bare = decodedMessage();
        bare.senderType = MessageSenderType(QString());
        bare.content = std::nullopt;
        QTest::newRow("message with only the required keys") << QByteArray(
            R"({"type":"message:new","data":{"id":"m1","conversationId":"c1","createdAt":"2026-03-02T09:30:00Z","isInternal":"yes","quotedMessage":{"id":""}}})")
                                                             << E{E::MessageNew{bare}};
        // A single bad entry empties the whole attachment list, including the good first one, but
        // the message survives.
        QTest::newRow("message with one broken attachment")
            << newMessage(R"(,"attachments":[{"url":"u","name":"n","mimeType":"m","size":1},{"url":2}])")
            << E{E::MessageNew{decodedMessage()}};
        QTest::newRow("message with attachments that are no list")
            << newMessage(R"(,"attachments":{"url":"u"})") << E{E::MessageNew{decodedMessage()}};
        // An unreadable date fails a required field, so the message is given up and only its type
        // is kept.
        QTest::newRow("message with a bad date")
            << QByteArray(R"({"type":"message:new","data":{"id":"m1","conversationId":"c1","createdAt":"yesterday"}})")
            << unknown(u"message:new"_s);
        // Numbers are not converted to text, so an id of 1 counts as missing.
        QTest::newRow("message with a numeric id") << QByteArray(
            R"({"type":"message:new","data":{"id":1,"conversationId":"c1","createdAt":"2026-03-02T09:30:00Z"}})")
                                                   << unknown(u"message:new"_s);
        QTest::newRow("message without data") << QByteArray(R"({"type":"message:new"})") << unknown(u"message:new"_s);

        QTest::newRow("deleted") << QByteArray(R"({"type":"message:deleted","data":{"id":"m1","conversationId":"c1"}})")
                                 << E{E::MessageDeleted{u"m1"_s, u"c1"_s}};
        QTest::newRow("deleted with a numeric id")
            << QByteArray(R"({"type":"message:deleted","data":{"id":42,"conversationId":"c1"}})")
            << unknown(u"message:deleted"_s);

        // The two typing rows differ in who is typing: the visitor's frame has no userId, while
        // the agent's carries "a2" there.
        QTest::newRow("typing by the visitor")
            << QByteArray(R"({"type":"typing","data":{"conversationId":"c1","contactId":"v1","assignedAgentId":"a1"}})")
            << E{E::Typing{TypingEventData{u"c1"_s, u"v1"_s, std::nullopt, u"a1"_s}}};
        QTest::newRow("typing stopped by an agent")
            << QByteArray(R"({"type":"typing:stop","data":{"conversationId":"c1","contactId":"v1","userId":"a2"}})")
            << E{E::TypingStop{TypingEventData{u"c1"_s, u"v1"_s, u"a2"_s, std::nullopt}}};
        QTest::newRow("typing without contact")
            << QByteArray(R"({"type":"typing","data":{"conversationId":"c1"}})") << unknown(u"typing"_s);

        QTest::newRow("presence") << QByteArray(
            R"({"type":"presence:changed","data":{"contactId":"v1","online":true}})")
                                  << E{E::PresenceChanged{u"v1"_s, true}};
        // The text "true" is not taken for a boolean. As `online` is required, this rejects the
        // event, unlike isInternal above, which falls back to false.
        QTest::newRow("presence with a text for online")
            << QByteArray(R"({"type":"presence:changed","data":{"contactId":"v1","online":"true"}})")
            << unknown(u"presence:changed"_s);

        // Empty optionals mean that the frame said nothing about those fields.
        QTest::newRow("updated with only the id")
            << QByteArray(R"({"type":"conversation:updated","data":{"id":"c1"}})")
            << E{E::ConversationUpdated{ConversationUpdatedData{u"c1"_s, std::nullopt, std::nullopt, std::nullopt}}};
        QTest::newRow("updated with every field") << QByteArray(
            R"({"type":"conversation:updated","data":{"id":"c1","status":"ARCHIVED","assignedAgentId":"a1","aiHandling":false}})")
                                                  << E{E::ConversationUpdated{ConversationUpdatedData{
                                                         u"c1"_s, ConversationStatus(u"ARCHIVED"_s), u"a1"_s, false}}};
        // The assignee is a nested optional: an empty outer one means the key was absent, an empty
        // inner one that it was null. The explicit make_optional is needed because a plain
        // std::nullopt would produce the first case.
        QTest::newRow("updated to unassigned")
            << QByteArray(R"({"type":"conversation:updated","data":{"id":"c1","assignedAgentId":null}})")
            << E{E::ConversationUpdated{ConversationUpdatedData{
                   u"c1"_s, std::nullopt, std::make_optional<std::optional<QString>>(std::nullopt), std::nullopt}}};
        // A number is treated like an absent key, so it cannot be mistaken for a removal of the
        // assignee.
        QTest::newRow("updated with a numeric assignee")
            << QByteArray(R"({"type":"conversation:updated","data":{"id":"c1","assignedAgentId":7}})")
            << E{E::ConversationUpdated{ConversationUpdatedData{u"c1"_s, std::nullopt, std::nullopt, std::nullopt}}};
        QTest::newRow("updated without id") << QByteArray(R"({"type":"conversation:updated","data":{"status":"OPEN"}})")
                                            << unknown(u"conversation:updated"_s);

        // An empty id list is valid, and the fraction ".000" in the time still gives the same
        // instant.
        QTest::newRow("read with no ids") << QByteArray(
            R"({"type":"conversation:read","data":{"conversationId":"c1","messageIds":[],"readAt":"2026-03-02T09:30:00.000Z"}})")
                                          << E{E::ConversationRead{ConversationReadData{u"c1"_s, {}, created}}};
        QTest::newRow("read without readAt")
            << QByteArray(R"({"type":"conversation:read","data":{"conversationId":"c1","messageIds":["m1"]}})")
            << unknown(u"conversation:read"_s);
        // One bad id rejects the event here, whereas a bad channel in "connected" only empties its
        // list.
        QTest::newRow("read with a numeric id") << QByteArray(
            R"({"type":"conversation:read","data":{"conversationId":"c1","messageIds":[1],"readAt":"2026-03-02T09:30:00Z"}})")
                                                << unknown(u"conversation:read"_s);

        // The index is inserted without quotes, so each row chooses between a JSON number and a
        // JSON string; the status is always quoted.
        const auto transcript = [](const char *index, const char *status) {
            return QByteArray(
                       R"({"type":"transcript:updated","data":{"conversationId":"c1","messageId":"m1","attachmentIndex":)")
                + index + R"(,"status":")" + status + "\"}}";
        };
        const auto transcriptEvent = [](qint64 index, const AttachmentTranscript::Status &status) {
            return E{E::TranscriptUpdated{TranscriptUpdatedData{u"c1"_s, u"m1"_s, index, status}}};
        };
        // Two conversions at once: the text "2" becomes the number 2, and "processing" is read as
        // pending.
        QTest::newRow("transcript index as text")
            << transcript("\"2\"", "processing")
            << transcriptEvent(2, AttachmentTranscript::Status(AttachmentTranscript::Status::pending));
        // A status with no known meaning is kept as text, so the event is not lost.
        QTest::newRow("transcript unknown status")
            << transcript("0", "Queued") << transcriptEvent(0, AttachmentTranscript::Status(u"Queued"_s));
        // Accepting text does not mean accepting any number: "-1" parses, but an index cannot be
        // negative.
        QTest::newRow("transcript negative index") << transcript("\"-1\"", "DONE") << unknown(u"transcript:updated"_s);
        // An empty text must not pass as index 0, which would point at the first attachment.
        QTest::newRow("transcript empty index") << transcript("\"\"", "DONE") << unknown(u"transcript:updated"_s);

        // The date is optional here, so a bad one is left out, while the same mistake in
        // message:new rejects the frame.
        QTest::newRow("stream start with a bad date")
            << QByteArray(
                   R"({"type":"ai:stream:start","data":{"conversationId":"c1","messageId":"m1","createdAt":"soon"}})")
            << E{E::AIStream{AIStreamEvent{u"c1"_s, u"m1"_s, AIStreamEvent::Start{}}}};
        QTest::newRow("stream delta without text")
            << QByteArray(R"({"type":"ai:stream:delta","data":{"conversationId":"c1","messageId":"m1"}})")
            << E{E::AIStream{AIStreamEvent{u"c1"_s, u"m1"_s, AIStreamEvent::Delta{}}}};
        QTest::newRow("stream end") << QByteArray(
            R"({"type":"ai:stream:end","data":{"conversationId":"c1","messageId":"m1","content":"Done","aborted":true}})")
                                    << E{E::AIStream{
                                           AIStreamEvent{u"c1"_s, u"m1"_s, AIStreamEvent::End{u"Done"_s, true}}}};
        // For the stream's ids an empty text is as bad as a missing one.
        QTest::newRow("stream with an empty conversation")
            << QByteArray(R"({"type":"ai:stream:start","data":{"conversationId":"","messageId":"m1"}})")
            << unknown(u"ai:stream:start"_s);

        // A missing code is replaced by the word "unknown", so the event is still a ServerError
        // and not E::Unknown.
        QTest::newRow("error empty") << QByteArray(R"({"type":"error","data":{}})")
                                     << E{E::ServerError{u"unknown"_s, QString()}};
        QTest::newRow("error") << QByteArray(R"({"type":"error","data":{"code":"unauthorized","message":"Expired"}})")
                               << E{E::ServerError{u"unauthorized"_s, u"Expired"_s}};
    }

    void decodesFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(RealtimeEvent, event);
        // Compares whole events, so a wrong kind fails just as a wrong field does.
        QCOMPARE(RealtimeEventDecoder::decode(frame), event);
    }

    void aLiveMessageBecomesAConversationMessage()
    {
        RealtimeMessage live = decodedMessage();
        // Unlike the quotes in the table, this one has text, so the comparison below also covers
        // the quote's content.
        live.quotedMessage = QuotedMessage{u"m0"_s, MessageSenderType(MessageSenderType::agent), u"Hello"_s};
        live.assignedAgentId = u"a1"_s;
        const Message converted = live.asMessage();
        QCOMPARE(converted.id, live.id);
        QCOMPARE(converted.quotedMessage, live.quotedMessage);
        QCOMPARE(converted.createdAt, created);
        // A live message carries no read time, so the converted one must start out unread.
        QCOMPARE(converted.readAt, std::nullopt);
        // Details that a live frame does not deliver have to stay unset, and metadataIncluded must
        // be false so that their absence is not taken for a complete answer.
        QVERIFY(!converted.transcripts && !converted.aiTrace && !converted.aiSkip && !converted.metadataIncluded);
    }
};

// Constructing this static object registers the test class under the given name during static
// initialisation.
static const Kestrio::Testing::Registration<TstRealtimeEventDecoder> registeredRealtimeEventDecoder{
    "RealtimeEventDecoder"};
#include "tst_RealtimeEventDecoder.moc"
