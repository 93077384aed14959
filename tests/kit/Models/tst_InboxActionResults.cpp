/*
 * Pins the JSON forms used around inbox actions: attachments, quotes, team members, reply requests
 * and the results of actions. Decoding is strict about required members, and decodingFailure gives
 * the path of the member that broke it, such as members[0].isCurrentUser. Optional members may be
 * null or absent, and both read as none and are left out on writing. Quotes have a second, lenient
 * entry point for realtime payloads, which returns an empty optional where the strict decode would
 * fail.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/InboxActionResults.h"
#include "QuorvelKit/Models/QuotedMessage.h"
#include "QuorvelKit/Models/TeamMember.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

class TstInboxActionResults : public QObject {
    Q_OBJECT

private slots:
    void attachmentsAndLimits()
    {
        // fileId is absent and thumbnailUrl is null, and both read as none. The expected output
        // has neither key, so a null that came in is not written back as null.
        const auto attachment = decoded<Attachment>(R"({"url": "/f", "name": "a.pdf", "mimeType": "application/pdf",
            "size": 12, "thumbnailUrl": null})");
        QCOMPARE(attachment.fileId, std::nullopt);
        QCOMPARE(attachment.thumbnailUrl, std::nullopt);
        QCOMPARE(attachment.toJson(), jsonObject(R"({"url": "/f", "name": "a.pdf", "mimeType": "application/pdf",
            "size": 12})"));
        QCOMPARE(decodingFailure<Attachment>(R"({"url": "/f", "name": "a", "mimeType": "t"})"), u"size"_s);
        // 26214400 bytes are 25 * 1024 * 1024.
        QCOMPARE(AttachmentLimits::maxFileBytes, 26214400);
        QCOMPARE(AttachmentLimits::maxAttachmentsPerMessage, 10);
    }

    void quotedMessages()
    {
        const auto quote = decoded<QuotedMessage>(R"({"id": "q", "senderType": "AGENT"})");
        QCOMPARE(quote.content, std::nullopt);
        QCOMPARE(quote.toJson(), jsonObject(R"({"id": "q", "senderType": "AGENT"})"));
        QCOMPARE(decodingFailure<QuotedMessage>(R"({"senderType": "AGENT"})"), u"id"_s);
    }

    // The id decides whether there is a quote at all: it must be a string with at least one
    // character. A bad senderType only becomes empty text and a bad content only becomes none, so
    // the quote itself survives.
    void quotesOfLiveMessages_data()
    {
        QTest::addColumn<QString>("json"); // the value of "quotedMessage"; empty: absent
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("hasContent");
        QTest::newRow("absent") << QString() << false << QString() << false;
        QTest::newRow("a string") << uR"("q1")"_s << false << QString() << false;
        QTest::newRow("empty id") << uR"({"id": "", "senderType": "AGENT"})"_s << false << QString() << false;
        QTest::newRow("id a number") << uR"({"id": 3})"_s << false << QString() << false;
        QTest::newRow("no sender type") << uR"({"id": "q"})"_s << true << QString() << false;
        QTest::newRow("sender type a number")
            << uR"({"id": "q", "senderType": 1, "content": "x"})"_s << true << QString() << true;
        QTest::newRow("content a number")
            << uR"({"id": "q", "senderType": "AI", "content": 1})"_s << true << u"AI"_s << false;
    }
    void quotesOfLiveMessages()
    {
        QFETCH(QString, json);
        QFETCH(bool, present);
        QFETCH(QString, senderType);
        QFETCH(bool, hasContent);
        // QJsonDocument parses an array or object at its top level, so the row's value is wrapped
        // in an array and taken out at 0: the text "q1" is parsed as ["q1"]. An empty row becomes
        // Undefined, the value that QJsonObject gives for a key it lacks.
        const QJsonValue value = json.isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                                : QJsonDocument::fromJson("[" + json.toUtf8() + "]").array().at(0);
        const std::optional<QuotedMessage> quote = QuotedMessage::fromRealtimePayload(value);
        QCOMPARE(quote.has_value(), present);
        // Rows without a quote leave the last two columns at placeholder values, which are not
        // compared.
        if (quote) {
            QCOMPARE(quote->senderType.rawValue(), senderType);
            QCOMPARE(quote->content.has_value(), hasContent);
        }
    }

    void teamMembers()
    {
        // The first member lacks name and avatarUrl, which are optional. The second carries a key
        // the model does not have; decoding passes over email, and the output compared below no
        // longer contains it.
        const auto response = decoded<TeamMembersResponse>(R"({"members": [
            {"id": "u1", "role": "OWNER", "assignable": true, "isCurrentUser": true},
            {"id": "u2", "name": "Tomas", "avatarUrl": "/a", "role": "SUPPORT_LEAD", "assignable": false,
             "isCurrentUser": false, "email": "ignored"}]})");
        QCOMPARE(response.members.size(), 2);
        QCOMPARE(response.members.at(0).name, std::nullopt);
        QVERIFY(response.members.at(0).role == AgentRole::owner);
        QCOMPARE(response.members.at(1).role.rawValue(), u"SUPPORT_LEAD"_s);
        QCOMPARE(response.members.at(1).toJson(), jsonObject(R"({"id": "u2", "name": "Tomas", "avatarUrl": "/a",
            "role": "SUPPORT_LEAD", "assignable": false, "isCurrentUser": false})"));
        // An empty list is a valid answer, but a missing list is a failure and must not be read as
        // empty.
        QCOMPARE(decoded<TeamMembersResponse>(R"({"members": []})").members, QList<TeamMember>());
        QCOMPARE(decodingFailure<TeamMembersResponse>("{}"), u"members"_s);
        QCOMPARE(
            decodingFailure<TeamMembersResponse>(R"({"members": [{"id": "u", "role": "AGENT", "assignable": true}]})"),
            u"members[0].isCurrentUser"_s);
    }

    void replyRequestsWriteOnlyWhatIsPresent_data()
    {
        QTest::addColumn<bool>("withContent");
        QTest::addColumn<bool>("withAttachments");
        QTest::addColumn<bool>("withInternal");
        QTest::addColumn<bool>("withQuote");
        QTest::addColumn<QString>("expected");
        // A false isInternal and an empty attachments list are values that were set, so they must
        // be written. Testing for truth or emptiness instead of presence would lose both.
        QTest::newRow("internal only") << false << false << true << false << uR"({"isInternal": false})"_s;
        QTest::newRow("content only") << true << false << false << false << uR"({"content": "Hi"})"_s;
        QTest::newRow("empty attachments") << false << true << false << false << uR"({"attachments": []})"_s;
        QTest::newRow("all four")
            << true << true << true << true
            << uR"({"content": "Hi", "attachments": [], "isInternal": false, "quotedMessageId": "m1"})"_s;
    }
    void replyRequestsWriteOnlyWhatIsPresent()
    {
        QFETCH(bool, withContent);
        QFETCH(bool, withAttachments);
        QFETCH(bool, withInternal);
        QFETCH(bool, withQuote);
        QFETCH(QString, expected);
        // A fresh request has no member set, so each flag that is false in the row leaves its key
        // out of the JSON.
        ReplyRequest request;
        if (withContent)
            request.content = u"Hi"_s;
        if (withAttachments)
            request.attachments = QList<Attachment>();
        if (withInternal)
            request.isInternal = false;
        if (withQuote)
            request.quotedMessageId = u"m1"_s;
        QCOMPARE(request.toJson(), jsonObject(expected.toUtf8().constData()));
        // Going through text and back must keep a list that is empty apart from one that was never
        // set, since the table has rows with each.
        QVERIFY(QuorvelJSON::decode<ReplyRequest>(QuorvelJSON::encode(request)) == request);
    }

    void results()
    {
        const auto reply = decoded<ReplyResult>(R"({"ok": true, "messageId": "m9",
            "createdAt": "2026-03-02T09:00:00Z", "aiHandlingFlipped": true})");
        QCOMPARE(reply.messageId, u"m9"_s);
        QCOMPARE(reply.aiHandlingFlipped, true);
        // aiHandlingFlipped is required: leaving it out fails the decode and is not read as false.
        QCOMPARE(
            decodingFailure<ReplyResult>(R"({"ok": true, "messageId": "m9", "createdAt": "2026-03-02T09:00:00Z"})"),
            u"aiHandlingFlipped"_s);

        const auto status
            = decoded<StatusUpdateResult>(R"({"ok": true, "id": "c", "status": "WAITING", "resolvedAt": null})");
        QCOMPARE(status.status.rawValue(), u"WAITING"_s);
        QCOMPARE(status.resolvedAt, std::nullopt);
        // The same member reads as a date once it holds one, so both states of resolvedAt are
        // covered.
        QCOMPARE(decoded<StatusUpdateResult>(R"({"ok": true, "id": "c", "status": "RESOLVED",
            "resolvedAt": "2026-03-02T09:00:00Z"})")
                     .resolvedAt,
                 utc(2026, 3, 2, 9));

        // assignedAgentId is null and previousAgentId is absent. Both read as none, and the
        // written form keeps only ok and id.
        const auto assign = decoded<AssignResult>(R"({"ok": true, "id": "c", "assignedAgentId": null})");
        QCOMPARE(assign.assignedAgentId, std::nullopt);
        QCOMPARE(assign.previousAgentId, std::nullopt);
        QCOMPARE(assign.toJson(), jsonObject(R"({"ok": true, "id": "c"})"));

        QCOMPARE(decoded<ResumeAIResult>(R"({"ok": true, "id": "c", "aiHandling": true})").aiHandling, true);
        // The parentheses around the braced value are needed: the preprocessor would take the
        // comma between its members for the start of another macro argument.
        QVERIFY(decoded<MarkReadResult>(R"({"ok": true, "changed": false})")
                == (MarkReadResult{.ok = true, .changed = false}));
        // The counterpart with changed set to true shows that the comparison looks at this member
        // and does not hold for just any two results.
        QVERIFY(!(decoded<MarkReadResult>(R"({"ok": true, "changed": true})")
                  == (MarkReadResult{.ok = true, .changed = false})));
        // A count of 0 is accepted, while the text "3" is refused, not converted to a number.
        QCOMPARE(decoded<BulkResolveResult>(R"({"ok": true, "count": 0})").count, 0);
        QCOMPARE(decodingFailure<BulkResolveResult>(R"({"ok": true, "count": "3"})"), u"count"_s);
    }
};

static const Kestrio::Testing::Registration<TstInboxActionResults> registeredInboxActionResults{"InboxActionResults"};
#include "tst_InboxActionResults.moc"
