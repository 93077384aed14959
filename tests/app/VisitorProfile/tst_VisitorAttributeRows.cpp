/*
 * Checks how custom attributes given as JSON are flattened into display rows. Each data row goes
 * through attributes() into VisitorAttributeRows::build, and described() turns the result into
 * plain lines, so that a failed comparison shows path, depth, key and value together. A separate
 * test sends attributes through the whole profile model and reads back the fields it lists.
 */
#include "EnglishTexts.h"
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "VisitorProfile/VisitorAttributeRows.h"
#include "VisitorProfile/VisitorProfileRows.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::VisitorAttributeRow;
using Quorvel::JSONValue;
namespace VisitorAttributeRows = Kestrio::VisitorAttributeRows;

namespace {

//! Each row as "path|depth|key|value", a heading's value as "-".
QStringList described(const QList<VisitorAttributeRow> &rows)
{
    QStringList lines;
    for (const VisitorAttributeRow &row : rows)
        lines.append(u"%1|%2|%3|%4"_s.arg(row.path).arg(row.depth).arg(row.key, row.value.value_or(u"-"_s)));
    return lines;
}

std::optional<JSONValue> attributes(const QByteArray &json)
{
    // No bytes stand for a visitor without attributes, which is distinct from an attribute value
    // of JSON null.
    if (json.isEmpty())
        return std::nullopt;
    // The brackets let a bare value such as a string be parsed, since QJsonDocument expects an
    // object or array at the top; at(0) then takes the value out again.
    return JSONValue(QJsonDocument::fromJson("[" + json + "]").array().at(0));
}

} // namespace

// How a visitor's free-form custom attributes become the profile's rows.
class TstVisitorAttributeRows : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void rows_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");

        // Keys are sorted within their level, so meta precedes name although it is written later.
        // The path counts array items from 0 and the key from 1, hence tags[0] with key 1. At
        // depth 2 sizes and empty are no longer opened but shown as compact JSON. The null note
        // and the blank tag give no row.
        QTest::newRow("the worked example")
            << QByteArray(R"({"plan": {"name": "Pro", "seats": 5, "meta": {"sizes": [1, 2], "empty": []}},
                "vip": true, "tags": ["x", " "], "note": null})")
            << QStringList{u"plan|0|plan|-"_s,
                           u"plan.meta|1|meta|-"_s,
                           u"plan.meta.empty|2|empty|[]"_s,
                           u"plan.meta.sizes|2|sizes|[1,2]"_s,
                           u"plan.name|1|name|Pro"_s,
                           u"plan.seats|1|seats|5"_s,
                           u"tags|0|tags|-"_s,
                           u"tags[0]|1|1|x"_s,
                           u"vip|0|vip|Yes"_s};
        QTest::newRow("a slash in nested JSON is escaped")
            // The slashes come escaped: the meta-object compiler reads two of them in a raw string
            // as a comment.
            << QByteArray(R"({"a": {"b": {"c": {"url": "https:\/\/x.test\/p"}}}})")
            << QStringList{u"a|0|a|-"_s, u"a.b|1|b|-"_s, uR"(a.b.c|2|c|{"url":"https:\/\/x.test\/p"})"_s};
        // Whole numbers lose their fraction and negative zero its sign; 999999999999999 is still
        // written out, while 1e15, one more, takes exponent form.
        QTest::newRow("numbers") << QByteArray(
            R"({"a": 42.0, "b": -0.0, "c": 999999999999999, "d": 1e15, "e": 1.5, "f": -7})")
                                 << QStringList{u"a|0|a|42"_s,    u"b|0|b|0"_s,   u"c|0|c|999999999999999"_s,
                                                u"d|0|d|1e+15"_s, u"e|0|e|1.5"_s, u"f|0|f|-7"_s};
        // item10 precedes item2 because characters are compared, 1 before 2, and not the numbers
        // they spell.
        QTest::newRow("keys by Unicode scalars")
            << QByteArray(R"({"b": 1, "B": 2, "a": 3, "item10": 4, "item2": 5})")
            << QStringList{u"B|0|B|2"_s, u"a|0|a|3"_s, u"b|0|b|1"_s, u"item10|0|item10|4"_s, u"item2|0|item2|5"_s};
        // Emptiness is passed upwards: d holds nothing and e just a null and a blank, so their
        // parent c goes too. A false is a value and stays.
        QTest::newRow("empty containers near the top give nothing")
            << QByteArray(R"({"a": {}, "b": [], "c": {"d": {}, "e": [null, " "]}, "f": false})")
            << QStringList{u"f|0|f|No"_s};
        // A value without a key of its own gets Value as both path and key, and its text is
        // trimmed.
        QTest::newRow("one string") << QByteArray(R"(" abc ")") << QStringList{u"Value|0|Value|abc"_s};
        QTest::newRow("one array") << QByteArray(R"(["a"])") << QStringList{u"Value|0|Value|-"_s, u"Value[0]|1|1|a"_s};
        QTest::newRow("none") << QByteArray() << QStringList();
    }

    void rows()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QCOMPARE(described(VisitorAttributeRows::build(attributes(json))), expected);
    }

    // A key with a full stop beside an object holding that path: two rows with one path, both shown.
    void rowsWithOnePathAreBothListed()
    {
        const auto response = Kestrio::Testing::decoded<Quorvel::VisitorProfileResponse>(
            R"({"visitor": {"id": "v1", "online": false, "customAttributes": {"a.b": 1, "a": {"b": 2}}},
                "history": []})");
        Kestrio::VisitorProfileRows model;
        // Attached before the rows are replaced, so that it checks the signals the model sends
        // during that change.
        QAbstractItemModelTester tester(&model);
        model.replaceRows(
            Kestrio::VisitorProfileRows::build(response, u"c1"_s, std::nullopt, Kestrio::Testing::utc(2026, 3, 1)));
        QStringList values;
        for (const auto &row : model.shownRows()) {
            if (row.kind == Kestrio::VisitorProfileRow::Kind::field && row.identifier.isEmpty())
                values.append(row.label + u'=' + row.value);
        }
        // The key a sorts before a.b, so the nested b under the heading a comes first.
        QCOMPARE(values, (QStringList{u"b=2"_s, u"a.b=1"_s}));
    }
};

static const Kestrio::Testing::Registration<TstVisitorAttributeRows> registeredVisitorAttributeRows{
    "VisitorAttributeRows"};
#include "tst_VisitorAttributeRows.moc"
