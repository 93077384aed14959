/*
 * Serves the trace lines to a view through named roles. New lines come in as a whole inside a
 * model reset, which makes views drop their old indexes and read everything again.
 */
#include "AIInsight/AITraceRows.h"

namespace Kestrio {

void AITraceRows::setRows(QList<AITraceRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int AITraceRows::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a line, and lines have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant AITraceRows::data(const QModelIndex &index, int role) const
{
    // Guards the at() below, which needs a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AITraceRow &row = m_rows.at(index.row());
    switch (role) {
    case KindRole:
        return row.kind;
    case LabelRole:
        return row.label;
    case ValueRole:
        return row.value;
    case ToneRole:
        return row.tone;
    case StackedRole:
        return row.stacked;
    case MonospacedRole:
        return row.monospaced;
    case OkRole:
        return row.ok;
    default:
        return {};
    }
}

QHash<int, QByteArray> AITraceRows::roleNames() const
{
    return {{KindRole, "kind"},       {LabelRole, "label"},           {ValueRole, "value"}, {ToneRole, "tone"},
            {StackedRole, "stacked"}, {MonospacedRole, "monospaced"}, {OkRole, "ok"}};
}

} // namespace Kestrio
