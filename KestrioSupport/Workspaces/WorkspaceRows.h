#pragma once

#include "Controls/KeyedRowListModel.h"
#include "QuorvelKit/Accounts/AgentAccount.h"
#include "Workspaces/WorkspaceRow.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

class ServerLibrary;

//! The signed-in workspaces in the session's order, with the current and the busy one marked.
//! Main thread only.
class WorkspaceRows : public KeyedRowListModel<WorkspaceRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the workspace list controller")

public:
    enum Role {
        AccountIdRole = Qt::UserRole + 1,
        NameRole,
        BadgeRole,
        DetailRole,
        IdentifierRole,
        IsCurrentRole,
        IsBusyRole,
    };

    //! What the rows are built from.
    struct Source {
        QList<Quorvel::AgentAccount> accounts;
        std::optional<Quorvel::AgentAccount> active;
        std::optional<QString> switchingId;
        std::optional<QString> signingOutId;
    };

    explicit WorkspaceRows(QObject *parent = nullptr) : KeyedRowListModel(parent) { }

    [[nodiscard]] static QList<WorkspaceRow> build(const Source &source, const ServerLibrary &servers);
    //! The slug, then " · " and the e-mail unless it is empty or the active account's (any case).
    [[nodiscard]] static QString detailLine(const Quorvel::AgentAccount &account,
                                            const std::optional<Quorvel::AgentAccount> &active);
    //! "workspaceRow-" and the slug, with the server's token between them off the product's server.
    [[nodiscard]] static QString rowIdentifier(const Quorvel::AgentAccount &account);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};

} // namespace Kestrio
