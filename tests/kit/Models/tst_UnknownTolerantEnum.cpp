/*
 * Checks the enumerations that keep a server's text even when they do not know it, so that a new
 * value survives being read and written back. Row is decoded and encoded through QuorvelJSON and
 * shows how such types behave as required and optional members. Equality and hashing go by the raw
 * text, and case and blanks count. What is not a string is refused, except null for an optional
 * member. The assignment filter at the end is different: it has no place for an unknown text and
 * gives nullopt.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Models/ConversationAssignmentFilter.h"
#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Models/MessageContentType.h"
#include "QuorvelKit/Models/MessageSenderType.h"
#include "QuorvelKit/Networking/AgentRole.h"
#include "QuorvelKit/Networking/JSONWriter.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

//! The smallest model that holds tolerant enumerations, one required and one optional.
struct Row {
    ConversationStatus status;
    std::optional<MessageSenderType> sender{};
    // A null status throws, while a null sender becomes nullopt. A sender of the wrong JSON type
    // still throws.
    static Row fromJson(const JSONReader &reader)
    {
        return {.status = reader.required<ConversationStatus>(u"status"),
                .sender = reader.optional<MessageSenderType>(u"sender")};
    }
    // An absent sender must leave no key, or the byte comparison in keepsEveryTextItReads would
    // fail for rows that hold only a status.
    QJsonObject toJson() const { return JSONWriter().set(u"status", status).set(u"sender", sender).object(); }
};

} // namespace

class TstUnknownTolerantEnum : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryTextItReads_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("known");
        QTest::newRow("known") << u"OPEN"_s << true;
        QTest::newRow("lower case is unknown") << u"open"_s << false;
        // The text is not trimmed, so it goes back to the server exactly as it came.
        QTest::newRow("blank kept") << u" OPEN"_s << false;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("new server value") << u"ARCHIVED"_s << false;
    }
    void keepsEveryTextItReads()
    {
        QFETCH(QString, raw);
        QFETCH(bool, known);
        // The compact form is what encode() is expected to write, so the bytes can be compared
        // directly.
        const QByteArray json = QJsonDocument(QJsonObject{{u"status"_s, raw}}).toJson(QJsonDocument::Compact);
        const Row row = QuorvelJSON::decode<Row>(json);
        QCOMPARE(row.status.rawValue(), raw);
        QCOMPARE(row.status.known().has_value(), known);
        QCOMPARE(QuorvelJSON::encode(row), json);
        // A known text is held once however many rows read it; another text is each row's own (the
        // empty one aside, which Qt itself shares).
        const Row again = QuorvelJSON::decode<Row>(json);
        // Both rows are still alive here, so two separate strings cannot have the same address by
        // chance.
        if (!raw.isEmpty())
            QCOMPARE(again.status.rawValue().constData() == row.status.rawValue().constData(), known);
    }

    void matchesEachTypesOwnTexts()
    {
        QCOMPARE(MessageContentType(u"SYSTEM_EVENT"_s).known(), MessageContentType::systemEvent);
        // "SYSTEM" is a sender type but no content type, so each type must look only in its own
        // list of texts.
        QCOMPARE(MessageContentType(u"SYSTEM"_s).known(), std::nullopt);
        QCOMPARE(MessageSenderType(u"SYSTEM"_s).known(), MessageSenderType::system);
        QCOMPARE(AgentRole(u"AGENT"_s).known(), AgentRole::agent);
        QVERIFY(ConversationStatus(u"PENDING"_s) == ConversationStatus::pending);
    }

    void comparesAndHashesByRawText()
    {
        QCOMPARE(ConversationStatus(u"PENDING"_s), ConversationStatus(ConversationStatus::pending));
        // Equal values must have equal hashes, or a QHash would miss a key that was built the
        // other way.
        QCOMPARE(qHash(ConversationStatus(u"PENDING"_s)), qHash(ConversationStatus(ConversationStatus::pending)));
        // Two unknown texts that differ only in case are different values, although neither is
        // known.
        QVERIFY(ConversationStatus(u"Later"_s) != ConversationStatus(u"LATER"_s));
        QCOMPARE(ConversationStatus(u"LATER"_s), ConversationStatus(u"LATER"_s));
    }

    void refusesWhatIsNoString_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Tolerance ends at the JSON type: an unfamiliar string is kept, but a number, Boolean,
        // object, array or required null throws.
        QTest::newRow("number") << QByteArray(R"({"status":1})");
        QTest::newRow("Boolean") << QByteArray(R"({"status":true})");
        QTest::newRow("object") << QByteArray(R"({"status":{}})");
        QTest::newRow("array") << QByteArray(R"({"status":["OPEN"]})");
        QTest::newRow("null where required") << QByteArray(R"({"status":null})");
        // The status is valid here, so the error must come from the sender. Optional means that it
        // may be absent or null, not that anything goes.
        QTest::newRow("number where optional") << QByteArray(R"({"status":"OPEN","sender":2})");
    }
    void refusesWhatIsNoString()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(DecodingError, (void)QuorvelJSON::decode<Row>(json));
    }

    void readsNullOptionalsAsAbsent()
    {
        QCOMPARE(QuorvelJSON::decode<Row>(R"({"status":"OPEN","sender":null})").sender, std::nullopt);
    }

    void listsTheKnownStatusesInOrder()
    {
        // The order is part of the contract: open comes first and snoozed last of the four.
        const QList<ConversationStatus> statuses = ConversationStatus::knownCases();
        QCOMPARE(statuses.size(), 4);
        QCOMPARE(statuses.first(), ConversationStatus(ConversationStatus::open));
        QCOMPARE(statuses.last(), ConversationStatus(ConversationStatus::snoozed));
    }

    void assignmentFilterKnowsOnlyItsThreeTexts()
    {
        QCOMPARE(conversationAssignmentFilter(u"unassigned"), ConversationAssignmentFilter::unassigned);
        // Matching is exact, and a text that does not match is dropped here instead of being kept.
        QCOMPARE(conversationAssignmentFilter(u"ALL"), std::nullopt);
        QCOMPARE(rawValue(ConversationAssignmentFilter::me), u"me"_s);
    }
};

static const Kestrio::Testing::Registration<TstUnknownTolerantEnum> registeredUnknownTolerantEnum{
    "UnknownTolerantEnum"};
#include "tst_UnknownTolerantEnum.moc"
