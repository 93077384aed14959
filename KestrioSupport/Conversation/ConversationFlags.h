#pragma once

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/SavedMessages/SavedMessage.h"
#include "QuorvelKit/SavedMessages/SavedMessagesAPI.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("SavedMessages/SavedNoteEditorModel.h")

namespace Kestrio {

class AppSession;
class SavedNoteEditorModel;
class ConversationContext;
class ConversationViewModel;

//! The open conversation's flagged (saved) messages: read with the conversation, toggled one
//! message at a time, with the outcome shown through the view model. The row's toggle runs with the
//! conversation's context; the coroutines beneath it are handed the clients they need. Main thread only.
class ConversationFlags : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its flags.")
    Q_PROPERTY(QStringList flaggedMessageIds READ flaggedMessageIdList NOTIFY flagsChanged)

public:
    //! Flags are read in pages of this many…
    static constexpr int flagPageSize = 100;
    //! …and at most this many pages, so a huge workspace cannot keep the screen reading.
    static constexpr int maxFlagPages = 20;

    //! Both outlive the flags: the screen owns them all.
    ConversationFlags(const ConversationContext &context, ConversationViewModel &model, QObject *parent = nullptr);

    [[nodiscard]] const QSet<QString> &flaggedMessageIds() const { return m_flaggedIds; }
    [[nodiscard]] QStringList flaggedMessageIdList() const;
    [[nodiscard]] const QHash<QString, Quorvel::SavedMessage> &flagsByMessageId() const { return m_flags; }
    //! The note of a flagged message, trimmed; empty when it has none.
    Q_INVOKABLE QString flagNote(const QString &messageId) const;

    //! The row's flag item: flags or unflags the message; a message no longer shown is left alone.
    Q_INVOKABLE void toggle(const QString &messageId);
    //! The row's note item: asks for the note editor of the message's flag. Only a flag read from
    //! the server can be edited, so any other message asks for nothing.
    Q_INVOKABLE void requestNote(const QString &messageId);
    //! Starts the editor on the flag of the message; a saved note shows on the message at once.
    //! False when the message has no flag read from the server.
    Q_INVOKABLE bool prepareNoteEditor(const QString &messageId, Kestrio::SavedNoteEditorModel *editor);

    //! The conversation's flags, read through every page of the workspace's flags (bounded).
    //! Silent on failure; applies only when no newer load started meanwhile. Never throws.
    [[nodiscard]] QCoro::Task<> loadFlags(QString conversationId, Quorvel::SavedMessagesAPI api);
    //! Flags or unflags a message; one toggle per message at a time. Never throws.
    [[nodiscard]] QCoro::Task<> toggleFlag(Quorvel::Message message, QString conversationId,
                                           Quorvel::SavedMessagesAPI api, AppSession &session);

signals:
    void flagsChanged();
    //! The note editor of a flagged message is to be shown.
    void noteEditRequested(const QString &messageId);

private:
    void setFlags(QHash<QString, Quorvel::SavedMessage> flags, QSet<QString> flaggedIds);

    const ConversationContext &m_context;
    ConversationViewModel &m_model;
    QSet<QString> m_flaggedIds;
    QHash<QString, Quorvel::SavedMessage> m_flags;
    QSet<QString> m_togglingMessageIds;
    //! Counts the loads started, so that a load knows whether a newer one began meanwhile.
    quint64 m_loadsStarted = 0;
};

} // namespace Kestrio
