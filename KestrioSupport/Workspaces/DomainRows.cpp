/*
 * Copies saved servers into plain rows and serves their fields to QML by role.
 */
#include "Workspaces/DomainRows.h"

namespace Kestrio {

QList<DomainRow> DomainRows::build(const QList<Quorvel::SavedServer> &servers)
{
    QList<DomainRow> rows;
    rows.reserve(servers.size());
    // One row per server, in the order given; an empty list gives no rows.
    for (const Quorvel::SavedServer &server : servers)
        rows.append(DomainRow{.id = server.id(), .name = server.name, .hostLabel = server.hostLabel()});
    return rows;
}

QVariant DomainRows::data(const QModelIndex &index, int role) const
{
    // An invalid index, or one with a parent, gets an empty value before at() is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DomainRow &row = at(index.row());
    switch (role) {
    case ServerIdRole:
        return row.id;
    case NameRole:
        return row.name;
    case HostLabelRole:
        return row.hostLabel;
    default:
        return {};
    }
}

QHash<int, QByteArray> DomainRows::roleNames() const
{
    return {{ServerIdRole, "serverId"}, {NameRole, "name"}, {HostLabelRole, "hostLabel"}};
}

} // namespace Kestrio
