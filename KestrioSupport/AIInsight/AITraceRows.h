#pragma once

#include "AIInsight/AITraceRow.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The lines of the AI trace sheet as the list draws them, each by its kind. Replaced whole when
//! the trace arrives or the language changes; the sheet never changes single lines.
class AITraceRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The trace sheet's model makes it")

public:
    enum Role { KindRole = Qt::UserRole + 1, LabelRole, ValueRole, ToneRole, StackedRole, MonospacedRole, OkRole };

    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<AITraceRow> rows);
    [[nodiscard]] const QList<AITraceRow> &rows() const { return m_rows; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<AITraceRow> m_rows;
};

} // namespace Kestrio
