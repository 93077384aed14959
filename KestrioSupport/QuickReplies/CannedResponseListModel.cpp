/*
 * Exposes each quick reply to QML through named roles. data answers for one row and role,
 * roleNames gives the names delegates bind to, and both must cover the same Role values.
 */
#include "QuickReplies/CannedResponseListModel.h"

#include "Controls/ComposerStrings.h"
#include "Controls/LanguageChange.h"

namespace Kestrio {

CannedResponseListModel::CannedResponseListModel(QObject *parent) : KeyedRowListModel(parent)
{
    // The spoken name is made when it is read.
    LanguageChange::call(this, [this] { allRowsChanged({AccessibleNameRole}); });
}

QVariant CannedResponseListModel::data(const QModelIndex &index, int role) const
{
    // at needs a row in range, and the list is flat, so an index that is invalid or has a parent
    // gets an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Quorvel::CannedResponse &row = at(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case ShortcutRole:
        return row.shortcut;
    case TitleRole:
        return row.title;
    case ContentRole:
        return row.content;
    case AccessibleNameRole:
        // Composed from title and shortcut at each read, never stored in the row.
        return ComposerStrings::quickReplyInsertA11y(row.title, row.shortcut);
    default:
        return {};
    }
}

QHash<int, QByteArray> CannedResponseListModel::roleNames() const
{
    return {
        {IdRole, "responseId"},
        {ShortcutRole, "shortcut"},
        {TitleRole, "title"},
        {ContentRole, "content"},
        {AccessibleNameRole, "accessibleName"},
    };
}

} // namespace Kestrio
