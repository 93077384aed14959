/*
 * Checks how contacts, visitors and visitor profiles are decoded, encoded and compared. Two kinds
 * of field are kept apart: a strict one fails the whole decode and reports its path, while a
 * lenient one of the wrong type is read as having no value. Most visitor tests add a few members
 * to a minimal visitor, so that each result can be traced to those members. Round trips check that
 * absent values stay absent and that dates keep their milliseconds.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Models/VisitorProfileResponse.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// A visitor with every strict field, plus the given members.
QByteArray visitorWith(const char *members)
{
    // The members come without outer braces, and the comma is added only when there are some,
    // since JSON allows no trailing comma. The pointer is dereferenced, so it must not be null.
    QByteArray json = R"({"id": "v1", "online": false)";
    if (*members)
        json += QByteArray(", ") + members;
    return json + '}';
}

} // namespace

class TstContactModels : public QObject {
    Q_OBJECT

private slots:
    void aContactWithOnlyItsRequiredKeysDecodesAndEncodesThem()
    {
        const auto contact = decoded<Contact>(R"({"id": "c1", "online": false})");
        QCOMPARE(contact.id, u"c1"_s);
        QCOMPARE(contact.online, false);
        QCOMPARE(contact.name, std::nullopt);
        QCOMPARE(contact.lastSeenAt, std::nullopt);
        QCOMPARE(contact.blocked, std::nullopt); // absent is not false
        // Fields without a value are left out of the output instead of being written as null.
        QCOMPARE(contact.toJson(), jsonObject(R"({"id": "c1", "online": false})"));
    }

    void aContactRoundTrips()
    {
        // The dates carry three digits of milliseconds because encoding writes them that way; a
        // shorter form would decode but fail the comparison below. The order of keys does not
        // matter, as JSON objects compare by content.
        const char *json = R"({"id": "c1", "name": "Dana", "email": "d@example.test", "platform": "web",
            "country": "ES", "avatarUrl": "/a.png", "online": true, "lastSeenAt": "2026-01-02T03:04:05.006Z",
            "blocked": true, "blockedAt": "2026-01-03T00:00:00.000Z"})";
        const auto contact = decoded<Contact>(json);
        QCOMPARE(contact.blockedAt, utc(2026, 1, 3));
        QCOMPARE(contact.toJson(), jsonObject(json));
        QVERIFY(QuorvelJSON::decode<Contact>(QuorvelJSON::encode(contact)) == contact);
    }

    void contactFailures_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("path");
        // Both id and online are required, and a null online fails in the same way as a missing
        // one.
        QTest::newRow("no online") << uR"({"id": "c"})"_s << u"online"_s;
        QTest::newRow("online null") << uR"({"id": "c", "online": null})"_s << u"online"_s;
        QTest::newRow("no id") << uR"({"online": true})"_s << u"id"_s;
        // An optional field may be absent, but when present it must have the right type: the text
        // "true" is not converted to a boolean.
        QTest::newRow("blocked as text") << uR"({"id": "c", "online": true, "blocked": "true"})"_s << u"blocked"_s;
        QTest::newRow("name as number") << uR"({"id": "c", "online": true, "name": 7})"_s << u"name"_s;
        // A date without a time is refused.
        QTest::newRow("bad lastSeenAt") << uR"({"id": "c", "online": true, "lastSeenAt": "2026-01-02"})"_s
                                        << u"lastSeenAt"_s;
    }
    void contactFailures()
    {
        QFETCH(QString, json);
        QFETCH(QString, path);
        // The path must name the field at fault, so a decode that fails for another reason does
        // not pass.
        QCOMPARE(decodingFailure<Contact>(json.toUtf8().constData()), path);
    }

    void onlyBlockedAndBlockedAtChange()
    {
        auto contact = decoded<Contact>(R"({"id": "c1", "online": false})");
        // Both fields are set after decoding, and must appear in the output beside the untouched
        // id and online.
        contact.blocked = true;
        contact.blockedAt = utc(2026, 1, 1);
        QCOMPARE(
            contact.toJson(),
            jsonObject(R"({"id": "c1", "online": false, "blocked": true, "blockedAt": "2026-01-01T00:00:00.000Z"})"));
    }

    void visitorStrictFieldsFail_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QString>("path");
        // These fields are optional for a visitor, yet a wrong type in one of them loses the whole
        // visitor.
        QTest::newRow("emailVerified as text") << uR"("emailVerified": "yes")"_s << u"emailVerified"_s;
        QTest::newRow("lastSeenAt not a date") << uR"("lastSeenAt": "soon")"_s << u"lastSeenAt"_s;
        QTest::newRow("firstSeenAt not a date") << uR"("firstSeenAt": 12)"_s << u"firstSeenAt"_s;
        QTest::newRow("city as number") << uR"("city": 3)"_s << u"city"_s;
    }
    void visitorStrictFieldsFail()
    {
        QFETCH(QString, members);
        QFETCH(QString, path);
        QCOMPARE(decodingFailure<Visitor>(visitorWith(members.toUtf8().constData()).constData()), path);
    }

    void visitorLenientFieldsGiveNoValue()
    {
        // Every member here has the wrong type, except timezoneSource, whose text differs from a
        // known value by case. All are read as absent and the visitor still decodes. The byte
        // array from visitorWith lives until the end of the full expression, which covers the use
        // of its pointer.
        const auto visitor = decoded<Visitor>(visitorWith(R"("isAppEmbed": "true", "timezoneCountryConflict": 1,
            "ip": 127, "platformLabel": [], "deviceModelName": {}, "timezoneSource": "IP")")
                                                  .constData());
        QCOMPARE(visitor.isAppEmbed, std::nullopt);
        QCOMPARE(visitor.timezoneCountryConflict, std::nullopt);
        QCOMPARE(visitor.ip, std::nullopt);
        QCOMPARE(visitor.platformLabel, std::nullopt);
        QCOMPARE(visitor.deviceModelName, std::nullopt);
        QCOMPARE(visitor.timezoneSource, std::nullopt);
    }

    void timezoneSource_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected"); // -1: none
        // The value is raw JSON, so text carries its own quotes; this lets the same column also
        // hold a number and null.
        QTest::newRow("browser") << uR"("browser")"_s << static_cast<int>(VisitorTimezoneSource::browser);
        QTest::newRow("ip") << uR"("ip")"_s << static_cast<int>(VisitorTimezoneSource::ip);
        QTest::newRow("upper-case IP") << uR"("IP")"_s << -1;
        QTest::newRow("number") << u"3"_s << -1;
        QTest::newRow("null") << u"null"_s << -1;
    }
    void timezoneSource()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        const auto visitor
            = decoded<Visitor>(visitorWith(("\"timezoneSource\": " + value).toUtf8().constData()).constData());
        QCOMPARE(visitor.timezoneSource ? static_cast<int>(*visitor.timezoneSource) : -1, expected);
    }

    void timezoneSourceByItselfIsStrict()
    {
        // The leniency belongs to the visitor's field, not to the enumeration: inside a list an
        // unknown value fails, with its position as the path.
        QCOMPARE(decodingFailure<QList<VisitorTimezoneSource>>(R"(["browser", "gps"])"), u"[1]"_s);
        QCOMPARE(visitorTimezoneSource(u"ip"), VisitorTimezoneSource::ip);
        QCOMPARE(visitorTimezoneSource(u"Ip"), std::nullopt);
    }

    void attributeRowsKeepOnlyTextPairs()
    {
        // Of the seven elements three remain, in their order. A row needs both key and value as
        // text, so the numeric 5, the bare string, the missing key and the empty object drop out.
        // Extra members are ignored, blank text still counts as text, and the repeated Plan row is
        // kept.
        const auto visitor = decoded<Visitor>(visitorWith(R"("customAttributeRows": [
            {"key": "Plan", "value": "Pro", "extra": 1}, {"key": "Seats", "value": 5}, "bare",
            {"value": "orphan"}, {}, {"key": "", "value": " "}, {"key": "Plan", "value": "Pro"}])")
                                                  .constData());
        const QList<VisitorAttributeRow> rows{{u"Plan"_s, u"Pro"_s}, {QString(), u" "_s}, {u"Plan"_s, u"Pro"_s}};
        QCOMPARE(visitor.customAttributeRows, rows);
    }

    void attributeRowsThatAreNoArrayGiveNone()
    {
        // No value and an empty list are different results: something other than an array gives no
        // value, while an array gives a list even if none of its elements is usable, as with [1,
        // 2].
        QCOMPARE(
            decoded<Visitor>(visitorWith(R"("customAttributeRows": {"key": "a"})").constData()).customAttributeRows,
            std::nullopt);
        QCOMPARE(decoded<Visitor>(visitorWith(R"("customAttributeRows": [])").constData()).customAttributeRows,
                 QList<VisitorAttributeRow>());
        QCOMPARE(decoded<Visitor>(visitorWith(R"("customAttributeRows": [1, 2])").constData()).customAttributeRows,
                 QList<VisitorAttributeRow>());
    }

    void customAttributesStayAsReceived()
    {
        // The attributes are held as plain JSON, so 5 stays a number and a bare string is accepted
        // as well. They are not turned into attribute rows.
        const auto object
            = decoded<Visitor>(visitorWith(R"("customAttributes": {"plan": "pro", "seats": 5})").constData());
        QCOMPARE(object.customAttributes->toJson(), QJsonValue(jsonObject(R"({"plan": "pro", "seats": 5})")));
        QCOMPARE(object.customAttributeRows, std::nullopt);
        const auto text = decoded<Visitor>(visitorWith(R"("customAttributes": "plain")").constData());
        QCOMPARE(text.customAttributes->kind(), JSONValue::Kind::string);
        // A JSON null counts as absent here, not as a value of kind null.
        QCOMPARE(decoded<Visitor>(visitorWith(R"("customAttributes": null)").constData()).customAttributes,
                 std::nullopt);
    }

    void visitorsWithRowsInAnotherOrderDiffer()
    {
        const auto first = decoded<Visitor>(
            visitorWith(R"("customAttributeRows": [{"key": "a", "value": "1"}, {"key": "b", "value": "2"}])")
                .constData());
        const auto second = decoded<Visitor>(
            visitorWith(R"("customAttributeRows": [{"key": "b", "value": "2"}, {"key": "a", "value": "1"}])")
                .constData());
        // Rows compare as a list, so the same pairs in another order make the visitors unequal.
        QVERIFY(!(first == second));
    }

    void aVisitorRoundTrips()
    {
        const char *json
            = R"({"id": "v1", "name": "Dana", "email": "d@x.test", "emailVerified": true, "avatarUrl": "/a",
            "platform": "ios", "appVersion": "2.1", "deviceModel": "iPhone15,2", "os": "iOS 17", "browser": "Safari",
            "country": "ES", "city": "Madrid", "region": "MD", "timezone": "Europe/Madrid", "timezoneSource": "ip",
            "timezoneCountryConflict": false, "domain": "shop.test", "online": true,
            "lastSeenAt": "2026-01-02T03:04:05.000Z", "firstSeenAt": "2025-01-02T03:04:05.000Z",
            "customAttributes": {"plan": "pro"}, "ip": "192.0.2.1", "platformLabel": "iOS app",
            "deviceModelName": "iPhone 14 Pro", "isAppEmbed": true,
            "customAttributeRows": [{"key": "Plan", "value": "Pro"}]})";
        // Compared first as JSON and then as decoded values, which checks the encoder and the
        // equality operator separately.
        const auto visitor = decoded<Visitor>(json);
        QCOMPARE(visitor.toJson(), jsonObject(json));
        QVERIFY(QuorvelJSON::decode<Visitor>(QuorvelJSON::encode(visitor)) == visitor);
        // The minimal visitor shows that the many optional fields add nothing to the output when
        // absent.
        QCOMPARE(decoded<Visitor>(R"({"id": "v", "online": false})").toJson(),
                 jsonObject(R"({"id": "v", "online": false})"));
    }

    void aProfileNeedsItsHistory()
    {
        // The history must be present, but it may be empty, as the next lines show.
        QCOMPARE(decodingFailure<VisitorProfileResponse>(R"({"visitor": {"id": "v", "online": false}})"), u"history"_s);
        const auto profile
            = decoded<VisitorProfileResponse>(R"({"visitor": {"id": "v", "online": false}, "history": []})");
        QCOMPARE(profile.history, QList<VisitorHistoryItem>());
        // One incomplete item fails the whole profile instead of being skipped, unlike the
        // attribute rows of a visitor. The path gives both the index and the missing field.
        QCOMPARE(decodingFailure<VisitorProfileResponse>(R"({"visitor": {"id": "v", "online": false},
            "history": [{"id": "h", "status": "OPEN"}]})"),
                 u"history[0].createdAt"_s);
    }

    void aHistoryItemKeepsAnUnknownStatus()
    {
        const auto profile = decoded<VisitorProfileResponse>(R"({"visitor": {"id": "v", "online": false}, "history": [
            {"id": "h1", "status": "ARCHIVED", "lastMessageAt": null, "lastMessagePreview": "bye",
             "createdAt": "2025-12-01T10:00:00Z"}]})");
        const VisitorHistoryItem &item = profile.history.at(0);
        // An unknown status is kept as text and written back unchanged, while known() gives
        // nothing for it.
        QCOMPARE(item.status.rawValue(), u"ARCHIVED"_s);
        QVERIFY(!item.status.known());
        QCOMPARE(item.lastMessageAt, std::nullopt);
        // Two differences from the input are expected: the null lastMessageAt is gone, and
        // createdAt has gained its milliseconds.
        QCOMPARE(item.toJson(), jsonObject(R"({"id": "h1", "status": "ARCHIVED", "lastMessagePreview": "bye",
            "createdAt": "2025-12-01T10:00:00.000Z"})"));
    }
};

static const Kestrio::Testing::Registration<TstContactModels> registeredContactModels{"ContactModels"};
#include "tst_ContactModels.moc"
