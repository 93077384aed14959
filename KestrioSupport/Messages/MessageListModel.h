#pragma once

#include "Controls/KeyedRowListModel.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/ReadReceiptStore.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Kestrio {

//! The rows of a conversation's message list, oldest first. Each new list reaches the view as row
//! inserts, removes, moves and changes (a page of older messages is one insert at the top), and each
//! row offers its kind and what it draws as one `messageRowContent`. Main thread only.
class MessageListModel : public KeyedRowListModel<Quorvel::Message> {
    Q_OBJECT

public:
    enum Role {
        MessageIdRole = Qt::UserRole + 1,
        //! A MessageRowContent.
        MessageRole,
        //! The local calendar day of the message, "yyyy-MM-dd".
        DayRole,
        //! The MessageRowKind that picks the row's delegate, as a number.
        KindRole,
        //! The message is flagged for follow-up.
        IsFlaggedRole,
        //! The trimmed note of its flag; empty without a flag or a note.
        FlagNoteRole,
    };
    Q_ENUM(Role)

    explicit MessageListModel(QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    //! Shows these messages, oldest first.
    void apply(const QList<Quorvel::Message> &messages);
    //! Takes the read times the list's read marks show; only rows whose mark changes are told.
    void setReadReceipts(const Quorvel::ReadReceiptStore &receipts);
    //! Takes the flagged messages, by id, with their trimmed notes (empty for none); only rows whose
    //! flag or note changes are told.
    void setFlags(const QHash<QString, QString> &notesByFlaggedId);
    //! Whether the list shows the message: a streamed AI reply gives way to its row.
    Q_INVOKABLE [[nodiscard]] bool containsMessage(const QString &messageId) const { return indexOf(messageId) >= 0; }

private:
    Quorvel::ReadReceiptStore m_receipts;
    QHash<QString, QString> m_flagNotes;
};

} // namespace Kestrio
