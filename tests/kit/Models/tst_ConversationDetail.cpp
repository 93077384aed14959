/*
 * Checks how the JSON body of one conversation decodes into ConversationDetailResponse and its
 * nested values, and how it is written back. Many slots decode the shared detailFixture afresh and
 * look at one part of it: the conversation, its contact, its rating or a message picked by
 * position, so they depend on the fixture's order but not on each other. The failure tests edit a
 * copy of the fixture or use a small inline body. They expect either a DecodingError whose path
 * names the faulty member, or a detail that still holds its four messages.
 */
#include "ConversationDetailFixture.h"
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Models/MessageOrigin.h"
#include "QuorvelKit/Models/SystemEvent.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// The fixture with one key removed from one message (or member of the conversation).
QByteArray withoutKey(const QString &messageId, const QString &key)
{
    // QJsonObject and QJsonArray hand out copies, so an edit to an inner object changes nothing in
    // the body until each level is put back: the message into messages, messages into
    // conversation, conversation into body.
    QJsonObject body = jsonObject(detailFixture);
    QJsonObject conversation = body.value(u"conversation").toObject();
    // An empty or null id selects the conversation object itself; the data rows pass QString() for
    // that.
    if (messageId.isEmpty()) {
        conversation.remove(key);
    } else {
        QJsonArray messages = conversation.value(u"messages").toArray();
        for (qsizetype index = 0; index < messages.size(); ++index) {
            QJsonObject message = messages.at(index).toObject();
            // The loop does not stop at the first match, so each message with this id loses the
            // key. An id that matches none leaves the body as it was, and a row that expects a
            // failure then ends in QFAIL.
            if (message.value(u"id").toString() == messageId) {
                message.remove(key);
                messages.replace(index, message);
            }
        }
        conversation.insert(u"messages", messages);
    }
    body.insert(u"conversation", conversation);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills a table for the
// slot it is named after, which then runs once per row.
class TstConversationDetail : public QObject {
    Q_OBJECT

private slots:
    void decodesTheConversationFieldByField()
    {
        const ConversationDetail detail = decoded<ConversationDetailResponse>(detailFixture).conversation;
        QCOMPARE(detail.id, u"conv_7Qd2"_s);
        // A status the enum does not list does not fail the decoding: known() is false and
        // rawValue() still gives the text that was sent.
        QVERIFY(!detail.status.known());
        QCOMPARE(detail.status.rawValue(), u"AWAITING_CUSTOMER"_s);
        QVERIFY(detail.priority == ConversationPriority::high);
        QCOMPARE(detail.aiHandling, false);
        QCOMPARE(detail.unreadCount, 3);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(detail.tags, (QList<QString>{u"billing"_s, u"vip"_s}));
        QCOMPARE(detail.assignedAgentId, std::nullopt);
        QCOMPARE(detail.createdAt, utc(2026, 3, 2, 9, 15));
        QCOMPARE(detail.hasMoreMessages, true);
        QCOMPARE(detail.title, u"Refund for order 4471"_s);
        QCOMPARE(detail.messages.size(), 4);
    }

    void decodesTheContact()
    {
        const Contact contact = decoded<ConversationDetailResponse>(detailFixture).conversation.contact;
        QCOMPARE(contact.id, u"ct_11"_s);
        QCOMPARE(contact.name, u"Dana Ruiz"_s);
        QCOMPARE(contact.email, u"dana@example.test"_s);
        QCOMPARE(contact.platform, u"ios"_s);
        QCOMPARE(contact.country, u"ES"_s);
        QCOMPARE(contact.avatarUrl, u"/avatars/ct_11.png"_s);
        QCOMPARE(contact.online, false);
        QCOMPARE(contact.lastSeenAt, utc(2026, 3, 2, 9, 1, 12, 500));
        QCOMPARE(contact.blocked, false);
        QCOMPARE(contact.blockedAt, std::nullopt);
    }

    // The rating is read leniently: a status that is not a string leaves an empty raw value with
    // known() false, while the score and the other members are still kept.
    void keepsARatingWhoseStatusIsANumber()
    {
        const std::optional<ConversationRating> rating
            = decoded<ConversationDetailResponse>(detailFixture).conversation.rating;
        // A failed QVERIFY returns from the slot, so the dereferences below run only when there is
        // a rating.
        QVERIFY(rating);
        QCOMPARE(rating->status.rawValue(), QString());
        QVERIFY(!rating->status.known());
        QCOMPARE(rating->score, 4);
        QVERIFY(rating->ratedParty == ConversationRating::RatedParty::ai);
        QVERIFY(rating->source == ConversationRating::Source::visitorSelf);
        QCOMPARE(rating->requestedAt, std::nullopt);
        QCOMPARE(rating->respondedAt, utc(2026, 3, 2, 11));
        QCOMPARE(rating->comment, std::nullopt);
        QCOMPARE(rating->ratedAgentName, std::nullopt);
    }

    void decodesTheVisitorMessageWithAttachmentsAndTranscripts()
    {
        // Held by value, because QList::at() returns a reference into the list of a response that
        // no variable keeps alive.
        const Message message = decoded<ConversationDetailResponse>(detailFixture).conversation.messages.at(0);
        QCOMPARE(message.id, u"m1"_s);
        QVERIFY(message.senderType == MessageSenderType::contact);
        QCOMPARE(message.senderId, u"ct_11"_s);
        QVERIFY(message.contentType == MessageContentType::text);
        QCOMPARE(message.attachments.size(), 2);
        // Compared as one value below, so a difference in any member that equality covers fails
        // the check, not just one in the members checked singly.
        const Attachment image{.fileId = u"f1"_s,
                               .url = u"/files/f1/receipt.png"_s,
                               .name = u"receipt.png"_s,
                               .mimeType = u"image/png"_s,
                               .size = 48211,
                               .thumbnailUrl = u"/files/f1/thumb.png"_s};
        QVERIFY(message.attachments.at(0) == image);
        QCOMPARE(message.attachments.at(1).fileId, std::nullopt);
        QCOMPARE(message.attachments.at(1).size, 90112);
        QCOMPARE(message.isInternal, false);
        QCOMPARE(message.autoKind, std::nullopt);
        QCOMPARE(message.readAt, utc(2026, 3, 2, 9, 16, 30, 250));
        QCOMPARE(message.quotedMessage, std::nullopt);
        // The array's null keeps its position: the transcript belongs to attachment 1.
        QVERIFY(message.transcripts);
        // The map is keyed by the position in attachments. The null in slot 0 adds no entry, so
        // the only key is 1 and transcript(0) below gives nullopt.
        QCOMPARE(message.transcripts->byAttachmentIndex.keys(), QList<qint64>{1});
        QVERIFY(message.transcript(1)->status == AttachmentTranscript::Status::done);
        // The leading space and the trailing newline are part of the text; decoding does not trim
        // it.
        QCOMPARE(message.transcript(1)->text, u" I was charged twice \n"_s);
        QCOMPARE(message.transcript(0), std::nullopt);
        // False here and true for the next two messages; the re-encoding test below relies on this
        // flag to see that metadata was dropped.
        QCOMPARE(message.metadataIncluded, false);
        QCOMPARE(message.aiTrace, std::nullopt);
        QCOMPARE(message.aiSkip, std::nullopt);
    }

    void decodesTheAIMessageWithItsPaddedAutoReplyKindAndMetadata()
    {
        const Message message = decoded<ConversationDetailResponse>(detailFixture).conversation.messages.at(1);
        QVERIFY(message.senderType == MessageSenderType::ai);
        // The padding stays in the stored value, yet origin() on the next line still recognises
        // the keyword reply. Whitespace must therefore be ignored when the kind is classified, not
        // removed while decoding.
        QCOMPARE(message.autoKind, u" keyword\n"_s);
        QCOMPARE(message.origin().kind(), MessageOrigin::Kind::keywordAutoReply);
        QCOMPARE(message.attachments, QList<Attachment>());
        QCOMPARE(message.isInternal, false);
        QCOMPARE(message.metadataIncluded, true);
        QVERIFY(message.aiTrace);
        QCOMPARE(message.aiTrace->raw.toJson(), QJsonValue(jsonObject(R"({"v": 1, "steps": ["keyword_rule"]})")));
        QCOMPARE(message.aiSkip, std::nullopt);
    }

    void decodesTheSystemEventMessage()
    {
        const Message message = decoded<ConversationDetailResponse>(detailFixture).conversation.messages.at(2);
        QVERIFY(message.contentType == MessageContentType::systemEvent);
        QVERIFY(!message.isNotSystemEvent());
        QCOMPARE(message.metadataIncluded, true);
        // The event is an optional that the message hands out on request, so it is checked before
        // its members are read.
        const std::optional<SystemEvent> event = message.systemEvent();
        QVERIFY(event);
        QVERIFY(event->kind == SystemEvent::Kind::agentJoined);
        QCOMPARE(event->agentName, u"Mira"_s);
        QCOMPARE(event->score, std::nullopt);
        // The raw value keeps the whole object, including the member "at", which no typed check
        // above touches.
        QCOMPARE(event->raw->toJson(), QJsonValue(jsonObject(R"({"kind":"agent_joined","agentName":"Mira","at":1})")));
    }

    void decodesTheInternalNoteWithItsQuote()
    {
        const Message message = decoded<ConversationDetailResponse>(detailFixture).conversation.messages.at(3);
        QVERIFY(message.senderType == MessageSenderType::agent);
        QCOMPARE(message.isInternal, true);
        QVERIFY(message.quotedMessage);
        QCOMPARE(message.quotedMessage->id, u"m1"_s);
        QVERIFY(message.quotedMessage->senderType == MessageSenderType::contact);
        // The quote carries its own sender and text, so showing it needs no search for m1 in the
        // message list.
        QCOMPARE(message.quotedMessage->content, u"Hi, I was charged twice"_s);
    }

    void reencodesAsTheWireFormWithoutNullsOrMetadata()
    {
        const auto response = decoded<ConversationDetailResponse>(detailFixture);
        // Compared as JSON objects, so key order and spacing do not matter, but an extra member
        // does, even one that is null.
        QCOMPARE(response.toJson(), jsonObject(reencodedFixture));
    }

    void decodingTheReencodedFormGivesTheWireFieldsBack()
    {
        const auto response = decoded<ConversationDetailResponse>(detailFixture);
        const QByteArray encoded = QuorvelJSON::encode(response);
        ConversationDetailResponse again = QuorvelJSON::decode<ConversationDetailResponse>(encoded);
        QVERIFY(!(again == response)); // the metadata is never written
        // A reference, so that the edits below land in the decoded response itself.
        QList<Message> &messages = again.conversation.messages;
        QCOMPARE(messages.at(1).metadataIncluded, false);
        QCOMPARE(messages.at(1).aiTrace, std::nullopt);
        // Puts back by hand the three values that encoding drops: the flag and trace of the
        // message at 1 and the flag of the one at 2. The last comparison then proves that nothing
        // else covered by equality was lost on the way.
        messages[1].metadataIncluded = true;
        messages[1].aiTrace = response.conversation.messages.at(1).aiTrace;
        messages[2].metadataIncluded = true;
        QVERIFY(again == response);
    }

    void aMissingRequiredKeyFailsTheWholeDetailWithItsPath_data()
    {
        QTest::addColumn<QString>("messageId");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("path");

        // Paths count from zero, so m3, the third message, appears as messages[2].
        QTest::newRow("message createdAt") << u"m3"_s << u"createdAt"_s << u"conversation.messages[2].createdAt"_s;
        QTest::newRow("message id") << u"m1"_s << u"id"_s << u"conversation.messages[0].id"_s;
        QTest::newRow("message senderType") << u"m4"_s << u"senderType"_s << u"conversation.messages[3].senderType"_s;
        // Without a message id the key is taken from the conversation, so the expected path has no
        // messages part.
        QTest::newRow("hasMoreMessages") << QString() << u"hasMoreMessages"_s << u"conversation.hasMoreMessages"_s;
        QTest::newRow("contact") << QString() << u"contact"_s << u"conversation.contact"_s;
    }

    void aMissingRequiredKeyFailsTheWholeDetailWithItsPath()
    {
        QFETCH(QString, messageId);
        QFETCH(QString, key);
        QFETCH(QString, path);
        const QByteArray body = withoutKey(messageId, key);
        try {
            (void)QuorvelJSON::decode<ConversationDetailResponse>(body);
            // Reached only if nothing was thrown; without it a body that decodes would pass
            // unnoticed.
            QFAIL("the detail decoded");
        } catch (const DecodingError &error) {
            QCOMPARE(error.path(), path);
        }
    }

    void aMissingOptionalKeyOrALenientMemberDoesNotFailTheDetail_data()
    {
        QTest::addColumn<QString>("messageId");
        QTest::addColumn<QString>("key");

        // These rows take away members of three messages and of the conversation; the test then
        // checks that all four messages are still there.
        QTest::newRow("readAt") << u"m1"_s << u"readAt"_s;
        QTest::newRow("transcripts") << u"m1"_s << u"transcripts"_s;
        QTest::newRow("metadata") << u"m2"_s << u"metadata"_s;
        QTest::newRow("quotedMessage") << u"m4"_s << u"quotedMessage"_s;
        QTest::newRow("rating") << QString() << u"rating"_s;
        QTest::newRow("assignedAgentId") << QString() << u"assignedAgentId"_s;
    }

    void aMissingOptionalKeyOrALenientMemberDoesNotFailTheDetail()
    {
        QFETCH(QString, messageId);
        QFETCH(QString, key);
        // No try block here: an exception that leaves the slot is itself the failure.
        const auto response = QuorvelJSON::decode<ConversationDetailResponse>(withoutKey(messageId, key));
        QCOMPARE(response.conversation.messages.size(), 4);
    }

    void aDateTheSharedFormatRefusesFailsTheDetail()
    {
        QJsonObject body = jsonObject(detailFixture);
        QJsonObject conversation = body.value(u"conversation").toObject();
        // The text has a space in place of the T and neither seconds nor a time zone. Since
        // createdAt is required, the refused date fails the whole detail instead of becoming
        // nullopt.
        conversation.insert(u"createdAt", u"2026-03-02 09:15"_s);
        body.insert(u"conversation", conversation);
        try {
            (void)QuorvelJSON::decode<ConversationDetailResponse>(QJsonDocument(body).toJson());
            QFAIL("the detail decoded");
        } catch (const DecodingError &error) {
            QCOMPARE(error.path(), u"conversation.createdAt"_s);
        }
    }

    void anEmptyMessageWindowDecodes()
    {
        // Decoded without the outer response object. It also shows how little is enough: the
        // contact has just id and online, and rating, title and assignedAgentId are left out.
        const auto detail = decoded<ConversationDetail>(R"({"id": "c", "status": "OPEN", "priority": "LOW",
            "aiHandling": true, "unreadCount": 0, "tags": [], "createdAt": "2026-01-01T00:00:00Z",
            "contact": {"id": "ct", "online": true}, "messages": [], "hasMoreMessages": false})");
        QCOMPARE(detail.messages, QList<Message>());
        QCOMPARE(detail.rating, std::nullopt);
        QCOMPARE(detail.title, std::nullopt);
    }

    void aMessageThatFailsFailsTheDetail()
    {
        // The size is the string "12", which is not converted to a number. The error climbs from
        // the attachment through the message to the detail, and the path starts at messages
        // because the detail is the root here.
        QCOMPARE(decodingFailure<ConversationDetail>(R"({"id": "c", "status": "OPEN", "priority": "LOW",
            "aiHandling": true, "unreadCount": 0, "tags": [], "createdAt": "2026-01-01T00:00:00Z",
            "contact": {"id": "ct", "online": true}, "hasMoreMessages": false,
            "messages": [{"id": "m", "senderType": "AI", "contentType": "TEXT", "createdAt": "2026-01-01T00:00:00Z",
                          "attachments": [{"url": "u", "name": "n", "mimeType": "text/plain", "size": "12"}]}]})"),
                 u"messages[0].attachments[0].size"_s);
    }

    void identityIsTheIdAndTitleChangesTheValue()
    {
        const ConversationDetail detail = decoded<ConversationDetailResponse>(detailFixture).conversation;
        ConversationDetail renamed = detail;
        renamed.title = u"Other"_s;
        // Equality covers the title, so a renamed conversation counts as changed although its id
        // still identifies it.
        QVERIFY(!(renamed == detail));
        QCOMPARE(renamed.id, detail.id);
    }
};

// A static object, so its constructor runs at program start without a call from here. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
static const Kestrio::Testing::Registration<TstConversationDetail> registeredConversationDetail{"ConversationDetail"};
#include "tst_ConversationDetail.moc"
