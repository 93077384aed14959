/*
 * Turns the session's signed-in accounts into the rows of the workspace list and hands their
 * fields to QML by role. Building is a static step over a snapshot of accounts and ids, so a later
 * switch or sign-out shows only once the rows are built again and given to the model.
 */
#include "Workspaces/WorkspaceRows.h"

#include "Session/AppSession.h"
#include "Session/ServerLibrary.h"
#include "SignIn/ServerPickerViewModel.h"

using Quorvel::AgentAccount;
using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

QList<WorkspaceRow> WorkspaceRows::build(const Source &source, const ServerLibrary &servers)
{
    // Decided once over the whole list: two accounts on one server leave both badges empty.
    const bool spans = AppSession::spansMultipleServers(source.accounts);
    QList<WorkspaceRow> rows;
    rows.reserve(source.accounts.size());
    for (const AgentAccount &account : source.accounts) {
        rows.append(WorkspaceRow{
            .id = account.id,
            .name = account.workspaceDisplayName(),
            .badge = spans ? servers.displayName(account.server) : QString(),
            .detail = detailLine(account, source.active),
            .identifier = rowIdentifier(account),
            .isCurrent = source.active && source.active->id == account.id,
            .isBusy = source.switchingId == account.id || source.signingOutId == account.id,
        });
    }
    return rows;
}

QString WorkspaceRows::detailLine(const AgentAccount &account, const std::optional<AgentAccount> &active)
{
    // The active account's own row ends here too, as its e-mail equals itself; with no active
    // account, a non-empty e-mail is shown.
    if (account.email.isEmpty() || (active && active->email.toLower() == account.email.toLower()))
        return account.workspaceSlug;
    return account.workspaceSlug + u" · "_s + account.email;
}

QString WorkspaceRows::rowIdentifier(const AgentAccount &account)
{
    if (account.server.isKestrio())
        return u"workspaceRow-"_s + account.workspaceSlug;
    // The same slug may be signed in on two servers; the server's token tells those rows apart.
    return u"workspaceRow-"_s + identifierToken(account.server) + u'-' + account.workspaceSlug;
}

QVariant WorkspaceRows::data(const QModelIndex &index, int role) const
{
    // Turns away a row past the end and a child index, so `at` gets a row that exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const WorkspaceRow &row = at(index.row());
    switch (role) {
    case AccountIdRole:
        return row.id;
    case NameRole:
        return row.name;
    case BadgeRole:
        return row.badge;
    case DetailRole:
        return row.detail;
    case IdentifierRole:
        return row.identifier;
    case IsCurrentRole:
        return row.isCurrent;
    case IsBusyRole:
        return row.isBusy;
    default:
        return {};
    }
}

QHash<int, QByteArray> WorkspaceRows::roleNames() const
{
    return {{AccountIdRole, "accountId"},   {NameRole, "name"},           {BadgeRole, "badge"},  {DetailRole, "detail"},
            {IdentifierRole, "identifier"}, {IsCurrentRole, "isCurrent"}, {IsBusyRole, "isBusy"}};
}

} // namespace Kestrio
