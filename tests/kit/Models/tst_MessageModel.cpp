/*
 * Pins how a message is read from JSON, which of its members are strict, and what is lost on
 * writing it back. A wrong type in a core member fails with its path, whereas a bad quote,
 * transcripts or metadata just gives none. Metadata is read into a trace, a skip record and a flag
 * that it was present, and none of these is written again, so encoding a message and decoding it
 * gives a reduced copy. Most tests build their input with messageWith, which adds members to the
 * smallest valid object.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Models/MessageMetadata.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// The least message object, plus the given members.
QByteArray messageWith(const QByteArray &members, const QByteArray &senderType = "CONTACT")
{
    // The first piece ends inside an open string that the sender type fills, and the object stays
    // open for further members. The sender type goes in unescaped, so it must not contain quotes
    // or backslashes.
    QByteArray json = R"({"id": "m1", "senderType": ")" + senderType
        + R"(", "contentType": "TEXT", "createdAt": "2026-03-02T09:00:00Z")";
    // The comma is added only when something follows, because JSON allows none before the closing
    // brace. Callers therefore pass members without a leading comma.
    if (!members.isEmpty())
        json += ", " + members;
    return json + '}';
}

Message messageFrom(const QByteArray &members, const QByteArray &senderType = "CONTACT")
{
    return QuorvelJSON::decode<Message>(messageWith(members, senderType));
}

} // namespace

class TstMessageModel : public QObject {
    Q_OBJECT

private slots:
    void theLeastMessageDecodes()
    {
        // The braces make an empty QByteArray, not a JSON object, so nothing is added to the least
        // message.
        const Message message = messageFrom({});
        QCOMPARE(message.id, u"m1"_s);
        QCOMPARE(message.senderId, std::nullopt);
        QCOMPARE(message.content, std::nullopt);
        QCOMPARE(message.attachments, QList<Attachment>());
        QCOMPARE(message.isInternal, false);
        QCOMPARE(message.autoKind, std::nullopt);
        QCOMPARE(message.createdAt, utc(2026, 3, 2, 9));
        QCOMPARE(message.readAt, std::nullopt);
        QCOMPARE(message.quotedMessage, std::nullopt);
        QCOMPARE(message.transcripts, std::nullopt);
        QCOMPARE(message.metadataIncluded, false);
        QCOMPARE(message.aiTrace, std::nullopt);
        QCOMPARE(message.aiSkip, std::nullopt);
        // attachments and isInternal were not in the input but are written with their defaults,
        // while the members that are none are left out. createdAt comes in without milliseconds
        // and goes out with them.
        QCOMPARE(message.toJson(), jsonObject(R"({"id": "m1", "senderType": "CONTACT", "contentType": "TEXT",
            "attachments": [], "isInternal": false, "createdAt": "2026-03-02T09:00:00.000Z"})"));
    }

    void nullOrAbsentDefaults()
    {
        // Null counts as absent for these members. It gives the default, not a failure, although a
        // value of the wrong type does fail.
        QCOMPARE(messageFrom(R"("attachments": null, "isInternal": null)").attachments, QList<Attachment>());
        QCOMPARE(messageFrom(R"("isInternal": null)").isInternal, false);
        QCOMPARE(messageFrom(R"("readAt": null, "senderId": null)").readAt, std::nullopt);
    }

    // Each row breaks one member, and the path has to name exactly that one. No conversion is
    // tried: the text "1" is no size and the text "true" is no boolean.
    void strictMembersFail_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        QTest::newRow("attachments a string") << messageWith(R"("attachments": "none")") << u"attachments"_s;
        QTest::newRow("attachments a number") << messageWith(R"("attachments": 0)") << u"attachments"_s;
        // The path leads into the list, with the element's index and then its member.
        QTest::newRow("attachment without size")
            << messageWith(R"("attachments": [{"url": "u", "name": "n", "mimeType": "t"}])")
            << u"attachments[0].size"_s;
        QTest::newRow("attachment size a string")
            << messageWith(R"("attachments": [{"url": "u", "name": "n", "mimeType": "t", "size": "1"}])")
            << u"attachments[0].size"_s;
        QTest::newRow("isInternal a string") << messageWith(R"("isInternal": "true")") << u"isInternal"_s;
        QTest::newRow("content a number") << messageWith(R"("content": 5)") << u"content"_s;
        QTest::newRow("readAt not a date") << messageWith(R"("readAt": "later")") << u"readAt"_s;
        // This row and the two after it are written out in full, because messageWith always
        // supplies a sender type, a content type and a date.
        QTest::newRow("senderType null") << QByteArray(R"({"id": "m", "senderType": null, "contentType": "TEXT",
            "createdAt": "2026-03-02T09:00:00Z"})")
                                         << u"senderType"_s;
        QTest::newRow("no createdAt") << QByteArray(R"({"id": "m", "senderType": "AI", "contentType": "TEXT"})")
                                      << u"createdAt"_s;
        QTest::newRow("no contentType") << QByteArray(R"({"id": "m", "senderType": "AI",
            "createdAt": "2026-03-02T09:00:00Z"})")
                                        << u"contentType"_s;
    }
    void strictMembersFail()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        QCOMPARE(decodingFailure<Message>(json.constData()), path);
    }

    void anUnknownSenderTypeIsKeptAndWrittenBack()
    {
        // A sender type that is not known is no failure, unlike a null one. Its text is kept, so
        // writing the message does not change it.
        const Message message = messageFrom({}, "BOT");
        QCOMPARE(message.senderType.rawValue(), u"BOT"_s);
        QCOMPARE(message.toJson().value(u"senderType"), QJsonValue(u"BOT"_s));
    }

    void lenientMembersGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::newRow("quote a number") << QByteArray(R"("quotedMessage": 4)");
        QTest::newRow("quote without id") << QByteArray(R"("quotedMessage": {"senderType": "AGENT"})");
        // Bad content costs the whole quote here. QuotedMessage::fromRealtimePayload is milder and
        // keeps such a quote without its content.
        QTest::newRow("quote with bad content")
            << QByteArray(R"("quotedMessage": {"id": "q", "senderType": "AGENT", "content": 1})");
        QTest::newRow("transcripts a string") << QByteArray(R"("transcripts": "none")");
        QTest::newRow("transcripts null") << QByteArray(R"("transcripts": null)");
    }
    void lenientMembersGiveNothing()
    {
        QFETCH(QByteArray, members);
        const Message message = messageFrom(members);
        // Both members are compared in every row, although a row spoils just one, as the other is
        // absent and must be none as well.
        QCOMPARE(message.quotedMessage, std::nullopt);
        QCOMPARE(message.transcripts, std::nullopt);
    }

    void metadataPresenceCounts_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<bool>("included");
        QTest::newRow("no metadata") << QByteArray() << false;
        // Only the presence of the key counts, so null is included just as an object is. This
        // keeps a message sent without metadata apart from one whose metadata is empty.
        QTest::newRow("null") << QByteArray(R"("metadata": null)") << true;
        QTest::newRow("array") << QByteArray(R"("metadata": [])") << true;
        QTest::newRow("empty object") << QByteArray(R"("metadata": {})") << true;
        QTest::newRow("string") << QByteArray(R"("metadata": "x")") << true;
    }
    void metadataPresenceCounts()
    {
        QFETCH(QByteArray, members);
        QFETCH(bool, included);
        // The sender is AI so that a missing trace comes from the metadata and not from the sender
        // type.
        const Message message = messageFrom(members, "AI");
        QCOMPARE(message.metadataIncluded, included);
        QCOMPARE(message.aiTrace, std::nullopt);
        QCOMPARE(message.aiSkip, std::nullopt);
    }

    void onlyAnAIMessageReadsItsTrace_data()
    {
        QTest::addColumn<QByteArray>("senderType");
        QTest::addColumn<bool>("hasTrace");
        QTest::newRow("AI") << QByteArray("AI") << true;
        QTest::newRow("AGENT") << QByteArray("AGENT") << false;
        QTest::newRow("CONTACT") << QByteArray("CONTACT") << false;
        // The sender type is matched by case, so ai is not AI and reads no trace.
        QTest::newRow("lower-case ai") << QByteArray("ai") << false;
    }
    void onlyAnAIMessageReadsItsTrace()
    {
        QFETCH(QByteArray, senderType);
        QFETCH(bool, hasTrace);
        // The metadata is the same in every row and holds a usable trace and a usable skip record,
        // so the sender type alone makes the difference.
        const Message message = messageFrom(
            R"("metadata": {"aiTrace": {"v": 1}, "aiSkipped": {"reason": "keyword_rule", "replied": true}})",
            senderType);
        QCOMPARE(message.aiTrace.has_value(), hasTrace);
        // The skip record does not depend on the sender and is expected in every row, also where
        // the trace is held back.
        QCOMPARE(message.aiSkip, AISkipRecord(AISkipRecord::Reason::keywordRule, true));
    }

    void anUnusableTraceStillReadsTheSkipRecord()
    {
        // The trace and the skip record are read apart from each other: the number in place of a
        // trace gives none and does not stop the record after it.
        const Message message = messageFrom(R"("metadata": {"aiTrace": 3,
            "aiSkipped": {"reason": "outside_business_hours", "replied": false}})",
                                            "AI");
        QCOMPARE(message.aiTrace, std::nullopt);
        QVERIFY(message.aiSkip);
        // A skip record that is no object gives none and does not fail the message.
        QCOMPARE(messageFrom(R"("metadata": {"aiSkipped": "no"})").aiSkip, std::nullopt);
    }

    void encodingDropsTheMetadata()
    {
        const Message message = messageFrom(R"("metadata": {"aiTrace": {"v": 1}}, "content": "Hi")", "AI");
        // Makes sure that there is a trace to lose. Without it the checks after the round trip
        // would hold even if nothing had been dropped.
        QVERIFY(message.aiTrace);
        const Message again = QuorvelJSON::decode<Message>(QuorvelJSON::encode(message));
        QCOMPARE(again.metadataIncluded, false);
        QCOMPARE(again.aiTrace, std::nullopt);
        // A copy is cut down by hand to what should survive the round trip. aiSkip needs no reset,
        // as the input has none. Equality then shows that content and the other members came
        // through unchanged.
        Message wireOnly = message;
        wireOnly.aiTrace = std::nullopt;
        wireOnly.metadataIncluded = false;
        QVERIFY(again == wireOnly);
    }

    void messagesThatDifferOnlyInMetadataIncludedDiffer()
    {
        const Message message = messageFrom({});
        // A single flag is changed on a copy, so the comparison can only fail on metadataIncluded.
        // If equality left it out, a message with empty metadata would pass for one without any.
        Message other = message;
        other.metadataIncluded = true;
        QVERIFY(!(message == other));
    }

    void theMemberwiseMessageHasNoMetadata()
    {
        // The initialisers stop before the metadata members, which then take their defaults.
        // Designated initialisers must follow the order of declaration, so moving a member in
        // Message breaks this code at compile time.
        const Message message{.id = u"m"_s,
                              .senderType = MessageSenderType(MessageSenderType::agent),
                              .senderId = u"ag"_s,
                              .content = u"Hi"_s,
                              .contentType = MessageContentType(MessageContentType::text),
                              .attachments = {},
                              .isInternal = false,
                              .autoKind = std::nullopt,
                              .createdAt = utc(2026, 1, 1),
                              .readAt = std::nullopt,
                              .quotedMessage = std::nullopt,
                              .transcripts = std::nullopt};
        QCOMPARE(message.aiTrace, std::nullopt);
        QCOMPARE(message.metadataIncluded, false);
        QCOMPARE(message.aiSkip, std::nullopt);
    }

    void aFullMessageRoundTrips()
    {
        const QByteArray json = messageWith(R"("senderId": "ag", "content": "See", "isInternal": true,
            "autoKind": "FAQ", "readAt": "2026-03-02T09:01:00.000Z",
            "attachments": [{"url": "/f", "name": "a.ogg", "mimeType": "audio/ogg", "size": 10}],
            "quotedMessage": {"id": "q", "senderType": "CONTACT"},
            "transcripts": {"0": {"status": "pending"}})");
        const Message message = QuorvelJSON::decode<Message>(json);
        // The input itself serves as the expected output. Only createdAt is replaced, since
        // messageWith writes it without milliseconds, while readAt already has them.
        QJsonObject expected = QJsonDocument::fromJson(json).object();
        expected.insert(u"createdAt", u"2026-03-02T09:00:00.000Z"_s);
        QCOMPARE(message.toJson(), expected);
    }

    void lenientStringElements()
    {
        // An element that is no string keeps its place with no value. The list stays four long and
        // b remains at index 3, so positions still match those in the JSON.
        const auto elements = decoded<QList<LenientStringElement>>(R"(["a", 1, null, "b"])");
        QCOMPARE(elements.size(), 4);
        QCOMPARE(elements.at(0).value, u"a"_s);
        QCOMPARE(elements.at(1).value, std::nullopt);
        QCOMPARE(elements.at(2).value, std::nullopt);
        QCOMPARE(elements.at(3).value, u"b"_s);
    }
};

// Being a static object, it is constructed without any call from this file. The moc output
// included after it needs the full class definition, so that include has to stay below the class.
static const Kestrio::Testing::Registration<TstMessageModel> registeredMessageModel{"MessageModel"};
#include "tst_MessageModel.moc"
