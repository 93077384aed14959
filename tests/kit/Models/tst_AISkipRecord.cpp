/*
 * Checks how a skip record is read from JSON and how it turns into a message's notice. Each
 * decoding row goes through three entry points, the bare value, a metadata object and a whole
 * message, and all three must agree. The notice tests start from records built in code, so they do
 * not depend on the decoder. The last test puts a record on a message, where the sender type
 * decides whether a notice comes out.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/AISkipNotice.h"
#include "QuorvelKit/Models/AISkipRecord.h"
#include "QuorvelKit/Models/Message.h"

#include <QJsonDocument>
#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

using Reason = AISkipRecord::Reason;
using Label = AISkipNotice::Label;
using Detail = AISkipNotice::Detail;
using Tone = AIReplyTrace::Tone;

// The text must be valid JSON on its own: a parse error gives an empty document, at(0) is then
// undefined, and nothing is raised here.
JSONValue jsonValue(const QByteArray &json)
{
    // Wrapped, so that scalars and null read as well as objects and arrays.
    return JSONValue(QJsonDocument::fromJson("[" + json + "]").array().at(0));
}

// The same instant as "at" in the first decoding row, so the two have to change together. The
// notice test also expects it back as recordedAt.
const QDateTime recorded = utc(2026, 3, 2, 9, 30);

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first. Names and types in QFETCH must match the columns added there.
class TstAISkipRecord : public QObject {
    Q_OBJECT

private slots:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Qt Test checks each streamed value against the exact column type, hence the
        // std::optional around expected records and the explicit empty optionals.
        QTest::addColumn<std::optional<AISkipRecord>>("record");
        QTest::newRow("everything")
            << QByteArray(R"({"reason": "keyword_rule", "replied": true, "ruleId": "r-7", "aiQueued": false,
                 "at": "2026-03-02T09:30:00Z"})")
            << std::optional(AISkipRecord(Reason::keywordRule, true, u"r-7"_s, false, recorded));
        // A rule id counts only with a keyword rule: r-7 is in the JSON, yet the expected record
        // has none.
        QTest::newRow("rule id dropped after hours")
            << QByteArray(R"({"reason": "outside_business_hours", "replied": false, "ruleId": "r-7"})")
            << std::optional(AISkipRecord(Reason::outsideBusinessHours, false));
        QTest::newRow("empty rule id") << QByteArray(R"({"reason": "keyword_rule", "replied": true, "ruleId": ""})")
                                       << std::optional(AISkipRecord(Reason::keywordRule, true));
        // Rule ids are not trimmed, so a single space survives as an id.
        QTest::newRow("blank rule id kept")
            << QByteArray(R"({"reason": "keyword_rule", "replied": true, "ruleId": " "})")
            << std::optional(AISkipRecord(Reason::keywordRule, true, u" "_s));
        // Here and in the next two rows an optional field of the wrong type or format is dropped
        // by itself, and the rest of the record is still read.
        QTest::newRow("numeric rule id") << QByteArray(R"({"reason": "keyword_rule", "replied": true, "ruleId": 7})")
                                         << std::optional(AISkipRecord(Reason::keywordRule, true));
        QTest::newRow("text aiQueued") << QByteArray(
            R"({"reason": "keyword_rule", "replied": true, "aiQueued": "true"})")
                                       << std::optional(AISkipRecord(Reason::keywordRule, true));
        QTest::newRow("unparsable at") << QByteArray(
            R"({"reason": "keyword_rule", "replied": false, "at": "yesterday", "extra": 1})")
                                       << std::optional(AISkipRecord(Reason::keywordRule, false));
        // The reason is required and matched with its case, so a capitalised, missing or null one
        // leaves no record at all.
        QTest::newRow("capital reason") << QByteArray(R"({"reason": "KEYWORD_RULE", "replied": true})")
                                        << std::optional<AISkipRecord>();
        QTest::newRow("no reason") << QByteArray(R"({"replied": true})") << std::optional<AISkipRecord>();
        QTest::newRow("null reason") << QByteArray(R"({"reason": null, "replied": true})")
                                     << std::optional<AISkipRecord>();
        QTest::newRow("no replied") << QByteArray(R"({"reason": "keyword_rule"})") << std::optional<AISkipRecord>();
        // Unlike aiQueued, replied is required: neither "true" nor 1 is converted to a boolean,
        // and the whole record is lost.
        QTest::newRow("text replied") << QByteArray(R"({"reason": "keyword_rule", "replied": "true"})")
                                      << std::optional<AISkipRecord>();
        QTest::newRow("numeric replied") << QByteArray(R"({"reason": "keyword_rule", "replied": 1})")
                                         << std::optional<AISkipRecord>();
        QTest::newRow("text") << QByteArray(R"("keyword_rule")") << std::optional<AISkipRecord>();
        QTest::newRow("number") << QByteArray("3") << std::optional<AISkipRecord>();
        // An array is not unwrapped, even when its one element would be a valid record.
        QTest::newRow("array") << QByteArray(R"([{"reason": "keyword_rule", "replied": true}])")
                               << std::optional<AISkipRecord>();
        QTest::newRow("null") << QByteArray("null") << std::optional<AISkipRecord>();
    }
    void decoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<AISkipRecord>, record);
        QCOMPARE(AISkipRecord::fromJsonValue(jsonValue(json)), record);
        // The message decoder reads the same value under the metadata key.
        QCOMPARE(AISkipRecord::fromMetadata(jsonValue(R"({"aiSkipped": )" + json + "}")), record);
        // A bad record must not cost the message: decoding has to succeed for the rejected rows
        // too, with aiSkip left empty.
        const Message message = QuorvelJSON::decode<Message>(
            R"({"id": "m1", "senderType": "CONTACT", "contentType": "TEXT", "createdAt": "2026-03-02T09:00:00Z",
                "metadata": {"aiSkipped": )"
            + json + "}}");
        QCOMPARE(message.aiSkip, record);
    }

    void metadataWithoutARecord_data()
    {
        QTest::addColumn<QByteArray>("metadata");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("other keys") << QByteArray(R"({"aiTrace": {"reason": "keyword_rule", "replied": true}})");
        // Metadata that is an array is not searched for the key inside its elements.
        QTest::newRow("not an object") << QByteArray(R"([{"aiSkipped": {"reason": "keyword_rule", "replied": true}}])");
    }
    void metadataWithoutARecord()
    {
        QFETCH(QByteArray, metadata);
        QCOMPARE(AISkipRecord::fromMetadata(jsonValue(metadata)), std::nullopt);
    }

    void reasonsReadExactly()
    {
        QCOMPARE(AISkipRecord::reasonFromRawValue(u"keyword_rule"), Reason::keywordRule);
        QCOMPARE(AISkipRecord::reasonFromRawValue(u"outside_business_hours"), Reason::outsideBusinessHours);
        QCOMPARE(AISkipRecord::reasonFromRawValue(u"Keyword_rule"), std::nullopt);
        QCOMPARE(AISkipRecord::rawValue(Reason::outsideBusinessHours), u"outside_business_hours"_s);
    }

    void notice_data()
    {
        QTest::addColumn<bool>("aiQueued");
        QTest::addColumn<bool>("replied");
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<Label>("label");
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<QList<Detail>>("details");
        const Detail rule = Detail::rule(u"r-7"_s);
        const Detail duplicate{Detail::Kind::duplicateAnsweredByAI, {}};
        const Detail silent{Detail::Kind::silent, {}};
        // The rows follow an order of precedence: aiQueued decides first, then replied, then the
        // reason. For example, not queued, not replied and a keyword rule give keywordSilent, the
        // attention tone, and the details silent, then rule.
        QTest::newRow("keyword replied") << false << true << Reason::keywordRule << Label::keywordReplied
                                         << Tone::neutral << QList{rule};
        QTest::newRow("offline replied") << false << true << Reason::outsideBusinessHours << Label::offlineReplied
                                         << Tone::neutral << QList<Detail>();
        QTest::newRow("keyword silent") << false << false << Reason::keywordRule << Label::keywordSilent
                                        << Tone::attention << QList{silent, rule};
        QTest::newRow("offline silent") << false << false << Reason::outsideBusinessHours << Label::offlineSilent
                                        << Tone::attention << QList{silent};
        // Once aiQueued is set, replied no longer matters: the label is the duplicate one and the
        // tone stays neutral, even without a reply.
        QTest::newRow("queued, not replied") << true << false << Reason::keywordRule << Label::duplicateAnsweredByAI
                                             << Tone::neutral << QList{duplicate, rule};
        QTest::newRow("queued and replied") << true << true << Reason::keywordRule << Label::duplicateAnsweredByAI
                                            << Tone::neutral << QList{duplicate, rule};
        QTest::newRow("queued after hours") << true << false << Reason::outsideBusinessHours
                                            << Label::duplicateAnsweredByAI << Tone::neutral << QList{duplicate};
    }
    void notice()
    {
        QFETCH(bool, aiQueued);
        QFETCH(bool, replied);
        QFETCH(Reason, reason);
        QFETCH(Label, label);
        QFETCH(Tone, tone);
        QFETCH(QList<Detail>, details);
        // Every row passes r-7, also those with outsideBusinessHours, whose expected details hold
        // no rule.
        const AISkipNotice notice = AISkipNotice::of(AISkipRecord(reason, replied, u"r-7"_s, aiQueued, recorded));
        // The extra parentheses stop the preprocessor from splitting the braced initialiser at its
        // commas. Details compare as a list, so their order counts.
        QCOMPARE(notice, (AISkipNotice{.label = label, .tone = tone, .details = details, .recordedAt = recorded}));
        QCOMPARE(notice.needsAttention(), tone == Tone::attention);
    }

    void onlyAVisitorsMessageHasANotice_data()
    {
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("hasNotice");
        QTest::newRow("contact") << u"CONTACT"_s << true;
        QTest::newRow("agent") << u"AGENT"_s << false;
        QTest::newRow("ai") << u"AI"_s << false;
        QTest::newRow("system") << u"SYSTEM"_s << false;
        // The sender type must match with its case for a notice to appear.
        QTest::newRow("lower-case contact") << u"contact"_s << false;
    }
    void onlyAVisitorsMessageHasANotice()
    {
        QFETCH(QString, senderType);
        QFETCH(bool, hasNotice);
        Message message;
        message.senderType = MessageSenderType(senderType);
        // Checked before a record is set, since being a contact is not enough: the notice needs
        // the record as well.
        QCOMPARE(message.aiSkipNotice(), std::nullopt);
        message.aiSkip = AISkipRecord(Reason::outsideBusinessHours, true);
        QCOMPARE(message.aiSkipNotice().has_value(), hasNotice);
    }
};

// Constructed during static initialisation. The .moc include below supplies the meta-object code
// that a Q_OBJECT class defined in a .cpp file needs.
static const Registration<TstAISkipRecord> registeredAISkipRecord{"AISkipRecord"};
#include "tst_AISkipRecord.moc"
