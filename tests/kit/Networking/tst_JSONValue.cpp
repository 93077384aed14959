/*
 * Checks the type that holds JSON of any shape: it must remember which kind it read, compare by
 * kind as well as content, and hand out a payload only for the matching kind. The tests feed it
 * text through parse(), which uses the same decoder as other types.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Networking/JSONValue.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

// Lets the enum serve as a column type in the data table below.
Q_DECLARE_METATYPE(Quorvel::JSONValue::Kind)

namespace {

// Reads exactly one value. The brackets turn a bare scalar such as 1 into the document [1], which
// decodes as a list whose element 0 is the answer.
JSONValue parse(const QByteArray &json)
{
    return QuorvelJSON::decode<QList<JSONValue>>("[" + json + "]").at(0);
}

} // namespace

class TstJSONValue : public QObject {
    Q_OBJECT

private slots:
    void keepsTheKindItRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<JSONValue::Kind>("kind");
        QTest::newRow("integer is a number") << QByteArray("1") << JSONValue::Kind::number;
        QTest::newRow("true is a Boolean") << QByteArray("true") << JSONValue::Kind::boolean;
        QTest::newRow("quoted digit is a string") << QByteArray(R"("1")") << JSONValue::Kind::string;
        QTest::newRow("null") << QByteArray("null") << JSONValue::Kind::null;
        QTest::newRow("array") << QByteArray("[1,[2]]") << JSONValue::Kind::array;
        QTest::newRow("object") << QByteArray(R"({"a":{"b":null}})") << JSONValue::Kind::object;
    }
    void keepsTheKindItRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(JSONValue::Kind, kind);
        const JSONValue value = parse(json);
        QCOMPARE(value.kind(), kind);
        // Wrapped in a list for the same reason as in parse(), then written and read back to show
        // that nothing is lost.
        const QList<JSONValue> written{value};
        QCOMPARE(QuorvelJSON::decode<QList<JSONValue>>(QuorvelJSON::encode(written)), written);
    }

    void comparesByKindAndValue_data()
    {
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("right");
        QTest::addColumn<bool>("equal");
        QTest::newRow("1 and 1.0") << QByteArray("1") << QByteArray("1.0") << true;
        QTest::newRow("number and string") << QByteArray("1") << QByteArray(R"("1")") << false;
        QTest::newRow("1 and true") << QByteArray("1") << QByteArray("true") << false;
        QTest::newRow("objects in any order")
            << QByteArray(R"({"a":1,"b":[true]})") << QByteArray(R"({"b":[true],"a":1})") << true;
        QTest::newRow("arrays in order") << QByteArray("[1,2]") << QByteArray("[2,1]") << false;
        // A member holding null still counts as a member, so {"a":null} has one and {} has none.
        QTest::newRow("null and missing member") << QByteArray(R"({"a":null})") << QByteArray("{}") << false;
    }
    void comparesByKindAndValue()
    {
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, right);
        QFETCH(bool, equal);
        QCOMPARE(parse(left) == parse(right), equal);
    }

    void givesPayloadsOnlyForTheirKind()
    {
        const JSONValue object = parse(R"({"name":"Ada","tags":["x"],"n":2,"ok":false})");
        QCOMPARE(object[u"name"]->stringValue(), u"Ada"_s);
        QCOMPARE(object[u"missing"], std::nullopt);
        QCOMPARE(object[u"n"]->numberValue(), 2.0);
        QCOMPARE(object[u"n"]->stringValue(), std::nullopt);
        // The answer here is a present false, which differs from the empty optional a wrong kind
        // gives.
        QCOMPARE(object[u"ok"]->boolValue(), false);
        QCOMPARE(object[u"tags"]->arrayValue()->size(), 1);
        QCOMPARE(object.objectValue()->size(), 4);
        // Looking up a name in an array yields nothing instead of failing.
        QCOMPARE(parse("[1]")[u"name"], std::nullopt);
        QCOMPARE(parse("[1]").objectValue(), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstJSONValue> registeredJSONValue{"JSONValue"};
#include "tst_JSONValue.moc"
