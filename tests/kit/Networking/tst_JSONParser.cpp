/*
 * Holds JSONParser against QJsonDocument: whatever the parser accepts must have the same value,
 * and decoding must end in the same result or the same error whether or not it accepts the text.
 * Each row gives a text and whether the parser should take it. The test then decodes the text into
 * a Sample along both routes and compares a textual summary of the two. A second test reuses one
 * parser for texts of different sizes.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Networking/JSONValue.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

//! Reads one member of every coder the kit's models use, to compare the two ways of reading a text.
struct Sample {
    QString id{};
    std::optional<int> count{};
    std::optional<qint64> total{};
    std::optional<double> ratio{};
    std::optional<bool> flag{};
    std::optional<QDateTime> at{};
    std::optional<QList<QString>> tags{};
    std::optional<JSONValue> extra{};
    std::optional<QString> note{};
    std::optional<QUrl> link{};
    std::optional<QList<Sample>> children{};

    bool operator==(const Sample &) const = default;

    static Sample fromJson(const JSONReader &reader)
    {
        // Only id is required. The note goes through lenient, and the row "every coder" gives it a
        // number where text is declared, so that path is exercised too.
        return {
            .id = reader.required<QString>(u"id"),
            .count = reader.optional<int>(u"count"),
            .total = reader.optional<qint64>(u"total"),
            .ratio = reader.optional<double>(u"ratio"),
            .flag = reader.optional<bool>(u"flag"),
            .at = reader.optional<QDateTime>(u"at"),
            .tags = reader.optional<QList<QString>>(u"tags"),
            .extra = reader.optional<JSONValue>(u"extra"),
            .note = reader.lenient<QString>(u"note"),
            .link = reader.optional<QUrl>(u"link"),
            .children = reader.optional<QList<Sample>>(u"children"),
        };
    }
};

// The sample read from the text, or the error's description.
template<typename Read>
QString outcome(Read read)
{
    // The reading is passed in as a callable so that it runs inside this try block; an error
    // becomes text that can be compared like a result.
    try {
        const Sample sample = read();
        QString text = sample.id;
        // The sign of a zero and whether a number stayed an integer show only when it is written.
        if (sample.extra)
            text += u' ' + QString::fromUtf8(QuorvelJSON::encode(QList<JSONValue>{*sample.extra}));
        // Seventeen significant digits tell any two different doubles apart.
        if (sample.ratio)
            text += u' ' + QString::number(*sample.ratio, 'g', 17);
        // The summary holds id, extra and ratio. The other members make themselves felt through
        // the errors they raise, so a new member whose value matters has to be added above.
        return text;
    } catch (const DecodingError &error) {
        return u"error: "_s + error.description();
    }
}

// A depth of 3 gives "[[[]]]".
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

class TstJSONParser : public QObject {
    Q_OBJECT

private slots:
    // The parser takes a text only where it reads exactly what QJsonDocument reads, and leaves the
    // rest to it; either way decoding gives the same values and the same errors.
    void readsAsQJsonDocumentReads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");

        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the total comes out right
        // only if it is read as an integer.
        QTest::newRow("every coder") << QByteArray(R"({"id":"a","count":3,"total":9007199254740993,"ratio":0.25,)"
                                                   R"("flag":true,"at":"2024-05-01T16:30:00+08:00","tags":["x","y"],)"
                                                   R"("extra":{"b":[1,2.5,null,"s"]},"note":4,)"
                                                   R"("link":"https:\/\/example.test/a","children":[{"id":"c"}]})")
                                     << true;
        // The raw literal leaves the JSON escapes for the parser to resolve; the ordinary literal
        // after it supplies UTF-8 bytes directly.
        QTest::newRow("escapes and non-ASCII text")
            << QByteArray(R"({"id":"\u0000\"\\\/\b\f\n\r\t \ud83d\ude00 \u00e9 )"
                          "\xc3\xa9 \xef\xbf\xbe\"}")
            << true;
        // Written as escapes these marks are taken. The same mark as raw bytes at the start of a
        // string is left to QJsonDocument, as a later row shows.
        QTest::newRow("escaped byte-order marks opening strings and a key")
            << QByteArray(R"({"id":"\ufeff\ufeffa","extra":{"\ufeffid":"\ufeff"}})") << true;
        QTest::newRow("repeated key keeps the last") << QByteArray(R"({"id":"first","id":"last"})") << true;
        QTest::newRow("non-ASCII key") << QByteArray(R"({"id":"a","extra":{"cl\u00e9":1,"clé":2}})") << true;
        // 1e2 has to be accepted for the int member as 100, even though it is written with an
        // exponent.
        QTest::newRow("whole number with exponent stays an integer")
            << QByteArray(R"({"id":"a","count":1e2,"extra":1.0E+1})") << true;
        QTest::newRow("negative zero integer") << QByteArray(R"({"id":"a","extra":-0,"ratio":-0})") << true;
        // 9223372036854775808 is 2^63, one more than a qint64 holds. 18446744073709551615 is 2^64
        // - 1 and still taken; the next number up is in the group left to QJsonDocument.
        QTest::newRow("above 64-bit signed is a double")
            << QByteArray(R"({"id":"a","extra":9223372036854775808,"ratio":18446744073709551615})") << true;
        QTest::newRow("64-bit extremes") << QByteArray(R"({"id":"a","total":-9223372036854775808,)"
                                                       R"("extra":[9223372036854775807,-9223372036854775808]})")
                                         << true;
        // Both numbers are below the normal range of a double but not zero. 1e-400, further down,
        // would become zero and is not taken.
        QTest::newRow("tiny number that holds") << QByteArray(R"({"id":"a","ratio":1e-320,"extra":4.9e-324})") << true;
        // Taken, because the text is sound JSON; the failure comes from decoding, which wants an
        // object.
        QTest::newRow("top-level array") << QByteArray(R"([{"id":"a"}])") << true;
        // The object around the 1000 arrays adds one level, which makes 1001.
        QTest::newRow("deep nesting within both limits") << "{\"id\":\"a\",\"extra\":" + nested(1000) + "}" << true;

        // From here on the JSON is valid but does not fit Sample. The parser still takes it, and
        // the error raised in decoding must read the same on both routes.
        QTest::newRow("wrong type") << QByteArray(R"({"id":"a","count":"3"})") << true;
        QTest::newRow("fraction for an integer") << QByteArray(R"({"id":"a","count":1.5})") << true;
        // One more than the largest int, 2147483647.
        QTest::newRow("out of the 32-bit range") << QByteArray(R"({"id":"a","count":2147483648})") << true;
        QTest::newRow("above 64 bits for an integer")
            << QByteArray(R"({"id":"a","total":9223372036854775808})") << true;
        QTest::newRow("null where required") << QByteArray(R"({"id":null})") << true;
        // The second child lacks its id, so the error arises inside the list and its whole
        // description is compared.
        QTest::newRow("missing in a nested list") << QByteArray(R"({"id":"a","children":[{"id":"b"},{}]})") << true;
        QTest::newRow("bad date") << QByteArray(R"({"id":"a","at":"2024-05-01 08:30"})") << true;
        QTest::newRow("bad link") << QByteArray(R"({"id":"a","link":""})") << true;
        QTest::newRow("array for the object") << QByteArray(R"([1])") << true;

        // From here on the parser must give no result and leave the text to QJsonDocument. Some of
        // these are valid JSON, such as 0.0; the plain -0 above is taken.
        QTest::newRow("zero with a fraction") << QByteArray(R"({"id":"a","ratio":0.0,"extra":-0.0})") << false;
        QTest::newRow("number too small to hold") << QByteArray(R"({"id":"a","extra":1e-400})") << false;
        QTest::newRow("integer beyond 64 bits") << QByteArray(R"({"id":"a","extra":18446744073709551616})") << false;
        QTest::newRow("negative integer beyond 64 bits")
            << QByteArray(R"({"id":"a","extra":-9223372036854775809})") << false;
        // The first half of a surrogate pair without its second half.
        QTest::newRow("unpaired surrogate") << QByteArray(R"({"id":"\ud800"})") << false;
        QTest::newRow("raw control character") << QByteArray("{\"id\":\"a\x01\"}") << false;
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf{\"id\":\"a\"}") << false;
        // The letter "a" is written as \x61 because a plain one after \xbf would be read as a
        // further digit of that escape. The "i" in the key is no hex digit and needs no such care.
        QTest::newRow("byte-order mark opening a string")
            << QByteArray("{\"id\":\"\xef\xbb\xbf\x61\",\"\xef\xbb\xbfid\":\"b\"}") << false;
        QTest::newRow("fraction without digits") << QByteArray(R"({"id":"a","extra":1.})") << false;
        QTest::newRow("top-level string") << QByteArray(R"("a")") << false;
        QTest::newRow("nested deeper than QJsonDocument takes") << nested(1025) << false;
        // 0xC0 0x80 is an overlong form of the null character, which UTF-8 does not allow.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"id\":\"\xc0\x80\"}") << false;
        QTest::newRow("trailing comma") << QByteArray(R"({"id":"a",})") << false;
        QTest::newRow("garbage after the value") << QByteArray(R"({"id":"a"} x)") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void readsAsQJsonDocumentReads()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);

        JSONParser parser;
        const std::optional<JSONNode> root = parser.parse(text);
        QCOMPARE(root.has_value(), taken);
        if (root) {
            const QJsonValue expected = QuorvelJSON::parse(text);
            const QJsonValue actual = root->toJsonValue();
            // Equality treats an integer and a double of the same value as equal, so the written
            // texts are compared as well.
            QCOMPARE(actual, expected);
            // toArray() gives an empty array for an object, and toObject() an empty object for an
            // array. One of these two comparisons therefore carries the content, whichever kind
            // the top level is.
            QCOMPARE(QJsonDocument(actual.toArray()).toJson(), QJsonDocument(expected.toArray()).toJson());
            QCOMPARE(QJsonDocument(actual.toObject()).toJson(), QJsonDocument(expected.toObject()).toJson());
        }
        // Done for refused texts too: the left side starts with the parser and must fall back, the
        // right side never uses it. Broken JSON must therefore give the same error text on both.
        QCOMPARE(outcome([&] { return QuorvelJSON::decode<Sample>(text, parser); }),
                 outcome([&] { return JSONCoder<Sample>::decode(QuorvelJSON::parse(text), {}); }));
    }

    // A parser serves one text after another, growing for a larger one.
    void readsOneTextAfterAnother()
    {
        JSONParser parser;
        QString large(100000, u'x');
        // Small, large, small: the second text makes the parser grow, and the third would show
        // anything left over from it.
        const QList<QByteArray> texts{R"({"id":"small"})", "{\"id\":\"" + large.toUtf8() + "\"}", R"({"id":"again"})"};
        for (const QByteArray &text : texts)
            QCOMPARE(QuorvelJSON::decode<Sample>(text, parser).id, QuorvelJSON::decode<Sample>(text).id);
        // The loop only shows that two ways of decoding agree, so the long text is also compared
        // with its source.
        QCOMPARE(QuorvelJSON::decode<Sample>(texts.at(1), parser).id, large);
    }
};

static const Kestrio::Testing::Registration<TstJSONParser> registeredJSONParser{"JSONParser"};
#include "tst_JSONParser.moc"
