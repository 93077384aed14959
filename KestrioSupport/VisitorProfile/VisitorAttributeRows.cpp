/*
 * Turns a visitor's custom attributes, a JSON value of unknown shape, into a flat list of labelled
 * rows that carry their own depth. build() starts the walk, and appendRows() and
 * appendContainerRows() then call each other once per level, with childrenOf() supplying a
 * container's entries in display order. Scalars become text on the spot, while a container at the
 * last depth goes to nestedText() as one piece of JSON. No state is kept between calls: rows
 * gather in the list passed down by reference.
 */
#include "VisitorProfile/VisitorAttributeRows.h"

#include "QuorvelKit/Models/UnicodeScalars.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace Kestrio::VisitorAttributeRows {

namespace {

using Quorvel::JSONValue;
using Kind = JSONValue::Kind;

//! Rows stand at depths 0, 1 and 2; a container at the last depth is not expanded.
constexpr int maxDepth = 2;

struct Child {
    JSONValue value;
    QString label;
    QString path;
};

// Looks through nested arrays and objects, since one infinite or NaN number at any level has no
// JSON form. Strings, booleans and nulls count as finite.
bool isFinite(const QJsonValue &value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue &element) { return isFinite(element); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(), [](const QJsonValue &member) { return isFinite(member); });
    }
    return true;
}

//! Case-sensitive and locale-free: by the Unicode scalars of the keys' composed forms.
bool scalarOrder(const QString &left, const QString &right)
{
    // Composing first makes an accented letter sort alike whether stored as one code point or as
    // letter plus mark. Comparing scalars rather than UTF-16 units puts U+1F600 after U+FF5E,
    // although its surrogates are the smaller units.
    const QString a = left.normalized(QString::NormalizationForm_C);
    const QString b = right.normalized(QString::NormalizationForm_C);
    const Quorvel::UnicodeScalars first(a);
    const Quorvel::UnicodeScalars second(b);
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end());
}

QList<Child> childrenOf(const JSONValue &container, const QString &path)
{
    QList<Child> children;
    if (const auto array = container.arrayValue()) {
        for (qsizetype index = 0; index < array->size(); ++index) {
            // The label counts from 1 for the reader, the path from 0: the first element of "tags"
            // is labelled "1" with path "tags[0]".
            children.append(
                {array->at(index), QString::number(index + 1), path + u'[' + QString::number(index) + u']'});
        }
    } else if (const auto object = container.objectValue()) {
        QStringList keys = object->keys();
        std::sort(keys.begin(), keys.end(), scalarOrder);
        for (const QString &key : std::as_const(keys))
            children.append({object->value(key), key, path + u'.' + key});
    }
    return children;
}

QString yesNo(bool value)
{
    if (value) {
        //: Boolean custom attribute value
        //% "Yes"
        return qtTrId("visitor.attribute.yes");
    }
    //: Boolean custom attribute value
    //% "No"
    return qtTrId("visitor.attribute.no");
}

void appendRows(const JSONValue &value, const QString &label, const QString &path, int depth,
                QList<VisitorAttributeRow> &rows);

//! A container's heading and its children's rows, or nothing when no child gives a row.
void appendContainerRows(const JSONValue &container, const QString &label, const QString &path, int depth,
                         QList<VisitorAttributeRow> &rows)
{
    if (depth + 1 > maxDepth) {
        rows.append({path, depth, label, nestedText(container)});
        return;
    }
    // The children go into a list of their own because the heading must precede them, yet is
    // wanted only if one of them gives a row: {"a": {"b": null}} leaves nothing.
    QList<VisitorAttributeRow> inner;
    for (const Child &child : childrenOf(container, path))
        appendRows(child.value, child.label, child.path, depth + 1, inner);
    if (inner.isEmpty())
        return;
    rows.append({path, depth, label, std::nullopt});
    rows.append(inner);
}

void appendRows(const JSONValue &value, const QString &label, const QString &path, int depth,
                QList<VisitorAttributeRow> &rows)
{
    switch (value.kind()) {
    case Kind::boolean:
        rows.append({path, depth, label, yesNo(*value.boolValue())});
        return;
    case Kind::number:
        rows.append({path, depth, label, numberText(*value.numberValue())});
        return;
    case Kind::string:
        if (const QString trimmed = value.stringValue()->trimmed(); !trimmed.isEmpty())
            rows.append({path, depth, label, trimmed});
        return;
    case Kind::null:
        return;
    case Kind::array:
    case Kind::object:
        appendContainerRows(value, label, path, depth, rows);
        return;
    }
}

} // namespace

QList<VisitorAttributeRow> build(const std::optional<JSONValue> &attributes)
{
    QList<VisitorAttributeRow> rows;
    if (!attributes)
        return rows;
    // A top-level object gets no heading, so its entries start at depth 0. Their label serves as
    // path, because childrenOf() would put a dot before the key: {"plan": {"seats": 3}} gives
    // "plan" at depth 0, then "plan.seats" at depth 1.
    if (attributes->kind() == Kind::object) {
        for (const Child &entry : childrenOf(*attributes, QString()))
            appendRows(entry.value, entry.label, entry.label, 0, rows);
        return rows;
    }
    //: Label for custom attributes that are a single value instead of an object
    //% "Value"
    appendRows(*attributes, qtTrId("visitor.attribute.value"), QStringLiteral("Value"), 0, rows);
    return rows;
}

QString numberText(double number)
{
    // The bound also keeps the cast within qint64, where a larger double would be undefined
    // behaviour. So 3.0 reads "3", while 2.5 and 1e15 take the general form below.
    if (std::isfinite(number) && std::trunc(number) == number && std::abs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

QString nestedText(const JSONValue &container)
{
    const QJsonValue &json = container.toJson();
    if (!isFinite(json) || !(json.isArray() || json.isObject())) {
        //: Custom attribute too deeply nested to show
        //% "(nested)"
        return qtTrId("visitor.attribute.nested");
    }
    const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject());
    // Written as the server's own encoder writes it, which escapes every slash.
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact)).replace(u'/', QStringLiteral("\\/"));
}

} // namespace Kestrio::VisitorAttributeRows
