// The flagged (saved) messages of the open conversation.

#include "Conversation/ConversationViewModel.h"

#include "Session/AppSession.h"

#include <QPointer>

using Quorvel::SavedMessage;
using Quorvel::SavedMessagesAPI;

// Coroutine arguments are named locals, never temporaries of the co_await expression: g++ 12
// destroys some of those twice.

namespace Kestrio {

namespace {

//! The conversation's flags by message id, read page after page; none when a page failed.
QCoro::Task<std::optional<QHash<QString, SavedMessage>>> readFlags(SavedMessagesAPI api, QString conversationId)
{
    QHash<QString, SavedMessage> flags;
    const Quorvel::SavedMessageStatusFilter filter = Quorvel::SavedMessageStatusFilter::all;
    const std::optional<int> limit = ConversationViewModel::flagPageSize;
    std::optional<QString> cursor;
    for (int page = 0; page < ConversationViewModel::maxFlagPages; ++page) {
        std::optional<Quorvel::SavedMessagePage> answer;
        try {
            answer = co_await api.list(filter, limit, cursor);
        } catch (...) {
            // Flags are background work: a failure keeps the flags of the last load.
        }
        if (!answer)
            co_return std::nullopt;
        // A later record of the same message wins.
        for (const SavedMessage &item : std::as_const(answer->items)) {
            if (item.conversationId == conversationId)
                flags.insert(item.messageId, item);
        }
        cursor = answer->nextCursor;
        if (!cursor || cursor->isEmpty())
            break;
    }
    co_return flags;
}

} // namespace

QCoro::Task<> ConversationViewModel::loadFlags(QString conversationId, SavedMessagesAPI api)
{
    const QPointer<ConversationViewModel> self(this);
    std::optional<QHash<QString, SavedMessage>> flags = co_await readFlags(api, conversationId);
    if (!self || !flags)
        co_return;
    const QList<QString> ids = flags->keys();
    setFlags(*std::move(flags), QSet<QString>(ids.cbegin(), ids.cend()));
}

QCoro::Task<> ConversationViewModel::toggleFlag(Quorvel::Message message, QString conversationId, SavedMessagesAPI api,
                                                AppSession &session)
{
    const QString id = message.id;
    if (m_togglingMessageIds.contains(id))
        co_return;
    m_togglingMessageIds.insert(id);
    const QPointer<ConversationViewModel> self(this);
    const bool wasFlagged = m_flaggedIds.contains(id);

    std::optional<Quorvel::SavedMessageToggleResult> result;
    std::exception_ptr failure;
    try {
        result = co_await api.toggle(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!result) {
        alertFailure(failure, session);
        m_togglingMessageIds.remove(id);
        co_return;
    }

    QHash<QString, SavedMessage> flags = m_flags;
    QSet<QString> flaggedIds = m_flaggedIds;
    if (result->saved) {
        // Flagged at once; the record with its note comes with the reload below.
        flaggedIds.insert(id);
        //: Toast after flagging a message for follow-up
        //% "Flagged for follow-up. It's now in Flagged messages."
        setNotice(qtTrId("saved.notice.flagged"));
    } else {
        flaggedIds.remove(id);
        flags.remove(id);
        if (wasFlagged) {
            //: Toast after removing a flag
            //% "Flag removed."
            setNotice(qtTrId("saved.notice.unflagged"));
        } else {
            //: The server toggled off an existing flag set by someone else
            //% "Someone had already flagged this message, so your tap removed that flag. "
            //% "Tap Flag again to put it back."
            setNotice(qtTrId("saved.notice.unflaggedByToggle"));
        }
    }
    setFlags(std::move(flags), std::move(flaggedIds));
    co_await loadFlags(conversationId, api);
    if (self)
        m_togglingMessageIds.remove(id);
}

} // namespace Kestrio
