#pragma once

#include "QuorvelKit/Networking/JSONValue.h"

#include <QList>
#include <QString>

#include <optional>

namespace Kestrio {

//! One row of a visitor's free-form custom attributes: a heading over the rows of an array or
//! object, or a value. Two rows may share a path (a key "a.b" beside an object "a" holding "b"),
//! so the list tells rows apart by their position, never by path.
struct VisitorAttributeRow {
    //! Where the value sits ("plan.seats", "tags[0]", "Value" for one top-level value).
    QString path;
    //! 0, 1 or 2: how far the row is indented.
    int depth = 0;
    QString key;
    //! None for a heading.
    std::optional<QString> value;

    bool operator==(const VisitorAttributeRow &) const = default;
};

//! Flattens custom attributes into rows, depth first: objects by key (Unicode scalar order),
//! arrays by position counted from 1; blanks, nulls and empty containers leave no row, and a
//! container at depth 2 is shown as its compact JSON text.
namespace VisitorAttributeRows {

[[nodiscard]] QList<VisitorAttributeRow> build(const std::optional<Quorvel::JSONValue> &attributes);
//! A whole number below 1e15 in magnitude as an integer, any other as the shortest text that reads back.
[[nodiscard]] QString numberText(double number);
//! The container as compact JSON, a slash written "\/"; "(nested)" when it cannot be written.
[[nodiscard]] QString nestedText(const Quorvel::JSONValue &container);

} // namespace VisitorAttributeRows

} // namespace Kestrio
