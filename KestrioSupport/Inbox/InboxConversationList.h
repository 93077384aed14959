#pragma once

#include "Controls/KeyedRowListModel.h"
#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Models/ConversationSummary.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace Kestrio {

class ConversationPinStore;
class ConversationTitleStore;

//! The inbox rows as the list shows them: the loaded conversations with what the app knows ahead of
//! the server laid over them (read here, status set here, pinned, renamed here). Rows keep their
//! identity by conversation id, so every change reaches the view as inserts, moves and removes.
//! Main thread only.
class InboxConversationList : public KeyedRowListModel<Quorvel::InboxRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the inbox view model")

public:
    enum Role {
        ConversationIdRole = Qt::UserRole + 1,
        //! The custom title, the local one first; null when there is none.
        TitleRole,
        //! The contact's name, else its e-mail address, else the anonymous-visitor text.
        VisitorNameRole,
        PreviewRole,
        LastMessageAtRole,
        //! The raw status, the one set here first.
        StatusRole,
        //! The label of that status.
        StatusLabelRole,
        //! 0 once the conversation was read here.
        UnreadCountRole,
        IsPinnedRole,
        ContactIdRole,
        //! The contact's presence: the live one where known, else the contact's own.
        OnlineRole,
        LastSeenAtRole,
        //! The origin tags: the platform's label and the country; null when absent.
        PlatformRole,
        CountryRole,
        AIHandlingRole,
        //! The rating's score; null without a scored rating.
        RatingScoreRole,
        //! Whether the row offers Resolve: its status, the one set here first, is not resolved.
        CanResolveRole,
        //! The StatusTone of that status.
        StatusToneRole,
    };
    Q_ENUM(Role)

    //! How a status is tinted, so that the view never compares raw statuses.
    enum StatusTone { NeutralTone, OpenTone, PendingTone, ResolvedTone };
    Q_ENUM(StatusTone)

    //! The stores must outlive the list.
    InboxConversationList(ConversationPinStore &pins, ConversationTitleStore &titles, QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QSet<QString> &locallyRead() const { return m_locallyRead; }
    [[nodiscard]] const QHash<QString, Quorvel::ConversationStatus> &statusOverrides() const
    {
        return m_statusOverrides;
    }
    void markRead(const QString &conversationId);
    void setStatusOverride(const QString &conversationId, const Quorvel::ConversationStatus &status);
    //! Forgets the local marks of these conversations, whose server rows have caught up.
    void forgetLocalState(const QList<Quorvel::InboxRow> &serverRows);
    //! Forgets every local mark.
    void clearLocalState();

    //! The live presence by contact id that the rows show over their contacts' own; it must outlive
    //! the list, or be replaced before it goes. Nothing for none.
    void setLivePresence(const QHash<QString, Quorvel::VisitorPresence> *presence);
    //! The live presence of the contact changed: its rows, and only they, change.
    void livePresenceChanged(const QString &contactId);

private:
    //! The row's status, the one set here first.
    [[nodiscard]] Quorvel::ConversationStatus statusOf(const Quorvel::ConversationSummary &row) const;

    //! Every row, ordered by its contact's id (the rows of one contact in list order), so that a
    //! contact's rows are found by a binary search; made when first asked after the rows changed.
    //! One integer a row, where a table of lists held a node and a list for each contact.
    const std::vector<int> &rowsByContact();

    ConversationPinStore &m_pins;
    ConversationTitleStore &m_titles;
    QSet<QString> m_locallyRead;
    QHash<QString, Quorvel::ConversationStatus> m_statusOverrides;
    const QHash<QString, Quorvel::VisitorPresence> *m_livePresence = nullptr;
    std::optional<std::vector<int>> m_rowsByContact;
};

} // namespace Kestrio
