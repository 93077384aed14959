#include "Conversation/ConversationFlags.h"

#include "Controls/NonEmptyTrimmed.h"
#include "Conversation/ConversationViewModel.h"
#include "QuorvelKit/Async/Settle.h"
#include "SavedMessages/SavedNoteEditorModel.h"
#include "Session/AppSession.h"
#include "Session/ConversationContext.h"

#include <QPointer>

using Quorvel::SavedMessage;
using Quorvel::SavedMessagesAPI;

namespace Kestrio {

namespace {

//! The conversation's flags by message id, read page after page; none when a page failed.
QCoro::Task<std::optional<QHash<QString, SavedMessage>>> readFlags(SavedMessagesAPI api, QString conversationId)
{
    QHash<QString, SavedMessage> flags;
    const Quorvel::SavedMessageStatusFilter filter = Quorvel::SavedMessageStatusFilter::all;
    const std::optional<int> limit = ConversationFlags::flagPageSize;
    std::optional<QString> cursor;
    for (int page = 0; page < ConversationFlags::maxFlagPages; ++page) {
        const Quorvel::Settled<Quorvel::SavedMessagePage> answer
            = co_await Quorvel::settle(api.list(filter, limit, cursor));
        // Flags are background work: a failure keeps the flags of the last load.
        if (!answer.succeeded())
            co_return std::nullopt;
        // A later record of the same message wins.
        for (const SavedMessage &item : std::as_const(answer.value().items)) {
            if (item.conversationId == conversationId)
                flags.insert(item.messageId, item);
        }
        cursor = answer.value().nextCursor;
        if (!cursor || cursor->isEmpty())
            break;
    }
    co_return flags;
}

} // namespace

ConversationFlags::ConversationFlags(const ConversationContext &context, ConversationViewModel &model, QObject *parent)
    : QObject(parent), m_context(context), m_model(model)
{
}

void ConversationFlags::toggle(const QString &messageId)
{
    const std::optional<Quorvel::Message> message = m_model.shownMessage(messageId);
    if (!message)
        return;
    m_context.start(this, [this, message = *message](AppSession &session, const QString &conversationId) {
        return toggleFlag(message, conversationId, session.clients().saved, session);
    });
}

QStringList ConversationFlags::flaggedMessageIdList() const
{
    QStringList ids(m_flaggedIds.cbegin(), m_flaggedIds.cend());
    ids.sort();
    return ids;
}

QString ConversationFlags::flagNote(const QString &messageId) const
{
    const auto flag = m_flags.constFind(messageId);
    if (flag == m_flags.cend() || !flag->note)
        return {};
    return nonEmptyTrimmed(*flag->note).value_or(QString());
}

void ConversationFlags::requestNote(const QString &messageId)
{
    if (m_flags.contains(messageId))
        emit noteEditRequested(messageId);
}

bool ConversationFlags::prepareNoteEditor(const QString &messageId, SavedNoteEditorModel *editor)
{
    const auto flag = m_flags.constFind(messageId);
    if (flag == m_flags.cend() || !editor)
        return false;
    editor->begin(*flag, [self = QPointer(this), messageId](const std::optional<QString> &note) {
        if (!self || !self->m_flags.contains(messageId))
            return;
        QHash<QString, SavedMessage> flags = self->m_flags;
        flags[messageId].note = note;
        self->setFlags(std::move(flags), self->m_flaggedIds);
    });
    return true;
}

QCoro::Task<> ConversationFlags::loadFlags(QString conversationId, SavedMessagesAPI api)
{
    const QPointer<ConversationFlags> self(this);
    const quint64 load = ++m_loadsStarted;
    std::optional<QHash<QString, SavedMessage>> flags = co_await readFlags(api, conversationId);
    // A load started later read the server after this one: only the newest may apply, or a flag
    // just toggled would flip back to what an older read saw.
    if (!self || !flags || load != m_loadsStarted)
        co_return;
    const QList<QString> ids = flags->keys();
    setFlags(*std::move(flags), QSet<QString>(ids.cbegin(), ids.cend()));
}

QCoro::Task<> ConversationFlags::toggleFlag(Quorvel::Message message, QString conversationId, SavedMessagesAPI api,
                                            AppSession &session)
{
    const QString id = message.id;
    if (m_togglingMessageIds.contains(id))
        co_return;
    m_togglingMessageIds.insert(id);
    const QPointer<ConversationFlags> self(this);
    const bool wasFlagged = m_flaggedIds.contains(id);

    std::optional<Quorvel::Settled<Quorvel::SavedMessageToggleResult>> toggled
        = co_await Quorvel::settle(self, api.toggle(id));
    if (!toggled)
        co_return;
    if (!toggled->succeeded()) {
        m_model.alertFailure(toggled->failure(), session);
        m_togglingMessageIds.remove(id);
        co_return;
    }
    const Quorvel::SavedMessageToggleResult &result = toggled->value();

    QHash<QString, SavedMessage> flags = m_flags;
    QSet<QString> flaggedIds = m_flaggedIds;
    if (result.saved) {
        // Flagged at once; the record with its note comes with the reload below.
        flaggedIds.insert(id);
        //: Toast after flagging a message for follow-up
        //% "Flagged for follow-up. It's now in Flagged messages."
        m_model.raiseNotice(qtTrId("saved.notice.flagged"));
    } else {
        flaggedIds.remove(id);
        flags.remove(id);
        if (wasFlagged) {
            //: Toast after removing a flag
            //% "Flag removed."
            m_model.raiseNotice(qtTrId("saved.notice.unflagged"));
        } else {
            //: The server toggled off an existing flag set by someone else
            //% "Someone had already flagged this message, so your click removed that flag. "
            //% "Click Flag again to put it back."
            m_model.raiseNotice(qtTrId("saved.notice.unflaggedByToggle"));
        }
    }
    setFlags(std::move(flags), std::move(flaggedIds));
    co_await loadFlags(conversationId, api);
    if (self)
        m_togglingMessageIds.remove(id);
}

void ConversationFlags::setFlags(QHash<QString, SavedMessage> flags, QSet<QString> flaggedIds)
{
    if (flags == m_flags && flaggedIds == m_flaggedIds)
        return;
    m_flags = std::move(flags);
    m_flaggedIds = std::move(flaggedIds);
    emit flagsChanged();
}

} // namespace Kestrio
