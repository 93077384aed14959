/*
 * Checks the JSON layer from both sides: reading and writing timestamps, naming the place and
 * cause of a decoding failure, telling required, optional and lenient members apart, and writing
 * text that reads back unchanged. Two small local types stand in for real wire types and pull the
 * reader through nested lists. Many tests are table-driven, with the rows in a method ending in
 * _data and the check in the method of the same name without it.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Networking/JSONWriter.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

#include <limits>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

//! A small wire type to drive the reader and writer through nesting, lists and optionals.
struct Item {
    QString id{};
    std::optional<int> count{};
    bool operator==(const Item &) const = default;
    // The id must be there and be a string, or required() throws; a missing or null count gives an
    // empty optional.
    static Item fromJson(const JSONReader &reader)
    {
        return {.id = reader.required<QString>(u"id"), .count = reader.optional<int>(u"count")};
    }
    // The optional goes straight to set(), which leaves the key out when it is empty.
    QJsonObject toJson() const { return JSONWriter().set(u"id", id).set(u"count", count).object(); }
};

// Puts the items one level down, so that failure paths have a member, an index and a further
// member to name.
struct Envelope {
    QList<Item> items{};
    static Envelope fromJson(const JSONReader &reader) { return {.items = reader.required<QList<Item>>(u"items")}; }
};

// Returns the text of the failure. If decoding succeeds it returns a marker that matches no
// expected text, so the row fails and shows why.
QString decodingFailure(const QByteArray &json)
{
    try {
        (void)QuorvelJSON::decode<Envelope>(json);
    } catch (const DecodingError &error) {
        return error.description();
    }
    return u"(decoded)"_s;
}

// Text that does not parse gives an empty object here, not an error, so a slip in a test's JSON
// would look like missing members.
JSONReader readerOf(const QByteArray &json)
{
    return JSONReader(QJsonDocument::fromJson(json).object());
}

} // namespace

class TstQuorvelJSON : public QObject {
    Q_OBJECT

private slots:
    void parsesStrictISO8601_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant");
        // The instant, 08:30 UTC, that the rows spell in different ways, some with a fraction
        // added.
        const QDateTime base(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC);
        QTest::newRow("Z with milliseconds") << u"2024-05-01T08:30:00.123Z"_s << base.addMSecs(123);
        QTest::newRow("Z") << u"2024-05-01T08:30:00Z"_s << base;
        // 16:30 at eight hours ahead of UTC is 08:30 UTC.
        QTest::newRow("offset with colon") << u"2024-05-01T16:30:00+08:00"_s << base;
        QTest::newRow("offset without colon") << u"2024-05-01T16:30:00+0800"_s << base;
        // 03:00 plus 5 h 30 min is 08:30, and the fraction .5 means 500 milliseconds, not 5.
        QTest::newRow("negative offset") << u"2024-05-01T03:00:00.5-05:30"_s << base.addMSecs(500);
        QTest::newRow("microseconds kept to the millisecond") << u"2024-05-01T08:30:00.123456Z"_s << base.addMSecs(123);
        QTest::newRow("crosses the date line") << u"2024-05-01T00:30:00-08:00"_s << base;
    }
    void parsesStrictISO8601()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        const std::optional<QDateTime> parsed = QuorvelJSON::parseISO8601(text);
        QVERIFY(parsed);
        QCOMPARE(*parsed, instant);
        // Needed beside the comparison above, since two QDateTime values are equal when they name
        // the same instant, whatever their time zone.
        QCOMPARE(parsed->timeSpec(), Qt::UTC);
    }

    void refusesLooseISO8601_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("date only") << u"2024-05-01"_s;
        QTest::newRow("no zone") << u"2024-05-01T08:30:00"_s;
        QTest::newRow("space for T") << u"2024-05-01 08:30:00Z"_s;
        QTest::newRow("no seconds") << u"2024-05-01T08:30Z"_s;
        QTest::newRow("empty fraction") << u"2024-05-01T08:30:00.Z"_s;
        // Has the right shape, but February 2024 ends on the 29th, so checking the digits alone is
        // not enough.
        QTest::newRow("no such day") << u"2024-02-30T08:30:00Z"_s;
        QTest::newRow("hour 24") << u"2024-05-01T24:00:00Z"_s;
        QTest::newRow("offset out of range") << u"2024-05-01T08:30:00+24:00"_s;
        // A regular expression ending in $ would still match before a final line break, so the end
        // of the text has to be checked strictly.
        QTest::newRow("trailing line break") << u"2024-05-01T08:30:00Z\n"_s;
        QTest::newRow("leading blank") << u" 2024-05-01T08:30:00Z"_s;
        // Arabic-Indic digits count as digits in Unicode, but only 0 to 9 are allowed.
        QTest::newRow("other digits") << u"٢٠٢٤-05-01T08:30:00Z"_s;
        QTest::newRow("lower-case z") << u"2024-05-01T08:30:00z"_s;
        QTest::newRow("offset minutes out of range") << u"2024-05-01T08:30:00+05:60"_s;
        QTest::newRow("one-digit offset minutes") << u"2024-05-01T08:30:00+05:3"_s;
        QTest::newRow("sign without offset") << u"2024-05-01T08:30:00+"_s;
        QTest::newRow("five-digit year") << u"12024-05-01T08:30:00Z"_s;
        QTest::newRow("one-digit month") << u"2024-5-01T08:30:00Z"_s;
        // Seconds stop at 59, so a leap second is refused and not rolled over into the next
        // minute.
        QTest::newRow("leap second") << u"2024-05-01T08:30:60Z"_s;
        QTest::newRow("zone after offset") << u"2024-05-01T08:30:00+05:00Z"_s;
    }
    void refusesLooseISO8601()
    {
        QFETCH(QString, text);
        QCOMPARE(QuorvelJSON::parseISO8601(text), std::nullopt);
    }

    void writesUTCWithMilliseconds()
    {
        // 16:30 at an offset of 8 * 3600 seconds must come out as 08:30Z. The fraction is written
        // with three digits even when it is zero.
        const QDateTime instant(QDate(2024, 5, 1), QTime(16, 30), QTimeZone(8 * 3600));
        QCOMPARE(QuorvelJSON::formatISO8601(instant), u"2024-05-01T08:30:00.000Z"_s);
        QCOMPARE(QuorvelJSON::formatISO8601(instant.addMSecs(7)), u"2024-05-01T08:30:00.007Z"_s);
    }

    void namesWhereAndWhyDecodingFailed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("failure");
        // Only the start is given, because the rest is the parser's own wording; the test
        // therefore compares with startsWith.
        QTest::newRow("not JSON") << QByteArray("{") << u"not JSON: "_s;
        QTest::newRow("missing key") << QByteArray("{}") << u"items: is missing"_s;
        // A null is reported as a wrong type, while an absent key in the row above is reported as
        // missing.
        QTest::newRow("null for a required key")
            << QByteArray(R"({"items":null})") << u"items: expected an array, found null"_s;
        QTest::newRow("wrong type in a list")
            << QByteArray(R"({"items":[{"id":"a"},{"id":7}]})") << u"items[1].id: expected a string, found a number"_s;
        QTest::newRow("not an object") << QByteArray(R"({"items":["a"]})")
                                       << u"items[0]: expected an object, found a string"_s;
        QTest::newRow("fraction for an integer")
            << QByteArray(R"({"items":[{"id":"a","count":1.5}]})")
            << u"items[0].count: expected a whole number in the 32-bit range, found a number"_s;
        // 3e9 is whole but above 2147483647, the largest 32-bit value, and gets the same message
        // as a fraction.
        QTest::newRow("integer out of range")
            << QByteArray(R"({"items":[{"id":"a","count":3e9}]})")
            << u"items[0].count: expected a whole number in the 32-bit range, found a number"_s;
        QTest::newRow("digits in a string")
            << QByteArray(R"({"items":[{"id":"a","count":"1"}]})")
            << u"items[0].count: expected a whole number in the 32-bit range, found a string"_s;
    }
    void namesWhereAndWhyDecodingFailed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, failure);
        const QString description = decodingFailure(json);
        QVERIFY2(description.startsWith(failure), qPrintable(description));
    }

    void readsWholeNumbersAcrossThe64BitRange_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<qint64>("number");
        // Lets Qt parse the number, as it would in a real body. The brackets make it a document,
        // and [0] takes it out again.
        const auto parsed = [](const char *text) { return QJsonDocument::fromJson(QByteArray("[") + text + ']')[0]; };
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("2^63 - 1") << parsed("9223372036854775807") << true << max;
        // As doubles, this number and the one above would both round to 2^63, so telling them
        // apart proves that no double is involved.
        QTest::newRow("2^63 - 2") << parsed("9223372036854775806") << true << max - 1;
        QTest::newRow("-2^63") << parsed("-9223372036854775808") << true << min;
        // The first whole number that a double cannot hold; it would turn into 9007199254740992.
        QTest::newRow("2^53 + 1") << parsed("9007199254740993") << true << qint64(9007199254740993);
        QTest::newRow("whole in exponent form") << parsed("1.5e3") << true << qint64(1500);
        // One above the largest qint64: it must be refused, not wrapped or clamped. The last
        // column is unused when whole is false.
        QTest::newRow("2^63") << parsed("9223372036854775808") << false << qint64(0);
        QTest::newRow("far below -2^63") << parsed("-1e20") << false << qint64(0);
        QTest::newRow("fraction") << parsed("2.5") << false << qint64(0);
        // JSON has no spelling for NaN or infinity, so these values are built directly.
        QTest::newRow("NaN") << QJsonValue(qQNaN()) << false << qint64(0);
        QTest::newRow("infinity") << QJsonValue(qInf()) << false << qint64(0);
        QTest::newRow("minus infinity") << QJsonValue(-qInf()) << false << qint64(0);
    }
    void readsWholeNumbersAcrossThe64BitRange()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, whole);
        QFETCH(qint64, number);
        const JSONReader reader(QJsonObject{{u"n"_s, value}});
        // A lenient read turns an unfit number into an empty optional, so no row needs to catch an
        // exception.
        QCOMPARE(reader.lenient<qint64>(u"n"), whole ? std::optional(number) : std::nullopt);
    }

    void readsOptionalAndLenientMembers()
    {
        const JSONReader reader = readerOf(R"({"null":null,"text":"x","number":2})");
        QCOMPARE(reader.optional<QString>(u"missing"), std::nullopt);
        QCOMPARE(reader.optional<QString>(u"null"), std::nullopt);
        QCOMPARE(reader.optional<QString>(u"text"), u"x"_s);
        // An optional member may be absent or null, but a value of the wrong type still throws.
        // The next line reads the same member leniently and gets nothing instead.
        QVERIFY_THROWS_EXCEPTION(DecodingError, (void)reader.optional<QString>(u"number"));
        QCOMPARE(reader.lenient<QString>(u"number"), std::nullopt);
        QCOMPARE(reader.lenient<int>(u"number"), 2);
    }

    void refusesDatesItCannotParse()
    {
        // The value is a string, so the type check passes and the failure comes from parsing it.
        // The message must name both the member and the text.
        try {
            (void)readerOf(R"({"at":"2024-05-01 08:30:00"})").required<QDateTime>(u"at");
            QFAIL("decoded");
        } catch (const DecodingError &error) {
            QCOMPARE(error.description(), u"at: 无法解析为 ISO8601 时间戳: 2024-05-01 08:30:00"_s);
        }
    }

    void leavesAbsentOptionalsOut()
    {
        // An empty count must leave no key at all, not a null.
        QCOMPARE(QuorvelJSON::encode(Item{.id = u"a"_s}), QByteArray(R"({"id":"a"})"));
        const Item full{.id = u"b"_s, .count = 3};
        QCOMPARE(QuorvelJSON::decode<Item>(QuorvelJSON::encode(full)), full);
    }

    // Qt's reader drops a raw U+FEFF that opens a string, which its writer writes raw: a token, an
    // id or a draft opening with one would lose it each time it was stored and read back.
    void aTextOpeningWithTheByteOrderMarkReadsBackWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("the mark alone") << u"\uFEFF"_s;
        QTest::newRow("the mark, then text") << u"\uFEFFa2"_s;
        QTest::newRow("two marks") << u"\uFEFF\uFEFF"_s;
        QTest::newRow("the mark inside") << u"a\uFEFFb"_s;
    }

    void aTextOpeningWithTheByteOrderMarkReadsBackWhole()
    {
        QFETCH(QString, text);
        // The text appears twice to show that the mark survives in every element, not just at the
        // start of the list.
        const QByteArray list = QuorvelJSON::encode(QStringList{text, text});
        // These are the UTF-8 bytes of U+FEFF. None may appear raw, even in the row with the mark
        // inside, so it has to be written as an escape.
        QVERIFY(!list.contains("\xef\xbb\xbf"));
        QCOMPARE(QuorvelJSON::decode<QStringList>(list), QStringList({text, text}));
        // Read by Qt's reader alone, as the drafts file and the account registry are.
        const QByteArray object = QuorvelJSON::compact(QJsonObject{{text, text}});
        // The text serves as key and as value, since a key that loses its mark would no longer be
        // found.
        QCOMPARE(QJsonDocument::fromJson(object).object(), QJsonObject({{text, text}}));
        const QByteArray bare = QuorvelJSON::compact(text);
        QCOMPARE(QJsonDocument::fromJson('[' + bare + ']').array(), QJsonArray({text}));
    }
};

static const Kestrio::Testing::Registration<TstQuorvelJSON> registeredQuorvelJSON{"QuorvelJSON"};
#include "tst_QuorvelJSON.moc"
