/*
 * Serves a conversation's messages to the view and reports changes row by row. The messages
 * themselves live in the keyed base class and arrive through apply, while read receipts and flag
 * notes are kept beside them and joined in data when a role is read. setReadReceipts and setFlags
 * therefore never touch a message: they swap their store, then compare old and new for the shown
 * rows.
 */
#include "Messages/MessageListModel.h"

#include "Controls/LanguageChange.h"
#include "Messages/MessageRowContent.h"

#include <utility>

using Quorvel::Message;

namespace Kestrio {

MessageListModel::MessageListModel(QObject *parent) : KeyedRowListModel(parent)
{
    // The rows' texts are made when they are read, in the language in force.
    LanguageChange::call(this, [this] { allRowsChanged({MessageRole}); });
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Message &message = at(index.row());
    switch (role) {
    case MessageIdRole:
        return message.id;
    case MessageRole:
        return QVariant::fromValue(MessageRowContent::of(message, m_receipts.receiptState(message)));
    case DayRole:
        return message.createdAt.toLocalTime().date().toString(Qt::ISODate);
    case KindRole:
        return int(MessageRowContent::kindOf(message));
    case IsFlaggedRole:
        return m_flagNotes.contains(message.id);
    case FlagNoteRole:
        return m_flagNotes.value(message.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageListModel::roleNames() const
{
    return {
        {MessageIdRole, "messageId"}, {MessageRole, "message"},     {DayRole, "day"},
        {KindRole, "kind"},           {IsFlaggedRole, "isFlagged"}, {FlagNoteRole, "flagNote"},
    };
}

void MessageListModel::apply(const QList<Message> &messages)
{
    replaceRows(messages);
}

void MessageListModel::setReadReceipts(const Quorvel::ReadReceiptStore &receipts)
{
    // data reads m_receipts, so the new store is in place before a row is reported; the old one is
    // held for the comparison.
    const Quorvel::ReadReceiptStore previous = std::exchange(m_receipts, receipts);
    for (const Message &message : shownRows()) {
        if (previous.receiptState(message) != m_receipts.receiptState(message))
            rowChanged(message.id, {MessageRole});
    }
}

void MessageListModel::setFlags(const QHash<QString, QString> &notesByFlaggedId)
{
    const QHash<QString, QString> previous = std::exchange(m_flagNotes, notesByFlaggedId);
    for (const Message &message : shownRows()) {
        const auto before = previous.constFind(message.id);
        const auto now = m_flagNotes.constFind(message.id);
        const bool wasFlagged = before != previous.cend();
        // Reports a flag that came or went, or one that stayed with a different note. Both
        // iterators are dereferenced only when the message was flagged before and still is, so
        // neither points past the end.
        if (wasFlagged != (now != m_flagNotes.cend()) || (wasFlagged && *before != *now))
            rowChanged(message.id, {IsFlaggedRole, FlagNoteRole});
    }
}

} // namespace Kestrio
