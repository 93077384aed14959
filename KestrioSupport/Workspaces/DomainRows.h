/*
 * Declares the flat list model of domains, whose rows come from build() and are put in place by
 * the controller.
 */
#pragma once

#include "Controls/KeyedRowListModel.h"
#include "QuorvelKit/Accounts/SavedServer.h"
#include "Workspaces/DomainRow.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The connected domains in the library's order. Main thread only.
class DomainRows : public KeyedRowListModel<DomainRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the workspace list controller")

public:
    enum Role {
        // Starting one past Qt::UserRole (256) gives 257, 258 and 259, clear of Qt's built-in
        // roles; a new role also needs an entry in data() and roleNames().
        ServerIdRole = Qt::UserRole + 1,
        NameRole,
        HostLabelRole,
    };

    explicit DomainRows(QObject *parent = nullptr) : KeyedRowListModel(parent) { }

    [[nodiscard]] static QList<DomainRow> build(const QList<Quorvel::SavedServer> &servers);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};

} // namespace Kestrio
