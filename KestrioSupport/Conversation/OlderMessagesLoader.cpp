// Older pages of the open conversation, loaded while the agent scrolls up.

#include "Conversation/ConversationViewModel.h"

#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"
#include "Session/UserFacingMessage.h"

#include <QPointer>

using Quorvel::ConversationMessagesWindow;
using Quorvel::InboxAPI;
using Quorvel::Message;
using Quorvel::MessagePaginationState;

// Coroutine arguments are named locals, never temporaries of the co_await expression: g++ 12
// destroys some of those twice.

namespace Kestrio {

QCoro::Task<> ConversationViewModel::loadOlderMessages(QString conversationId, InboxAPI api, AppSession &session,
                                                       bool retry)
{
    const std::optional<QString> cursor
        = m_messages.isEmpty() ? std::nullopt : std::optional(m_messages.constFirst().id);
    MessagePaginationState pagination = m_pagination;
    const std::optional<MessagePaginationState::Ticket> ticket = pagination.beginOlderPage(cursor, retry);
    if (!ticket)
        co_return;
    setPagination(pagination);

    const QPointer<ConversationViewModel> self(this);
    std::optional<ConversationMessagesWindow> page;
    std::exception_ptr failure;
    try {
        const std::optional<QString> before = ticket->before;
        page = co_await api.messagesWindow(conversationId, windowSize, before);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;

    pagination = m_pagination;
    if (page) {
        QSet<QString> shownIds;
        for (const Message &message : std::as_const(m_messages))
            shownIds.insert(message.id);
        const qsizetype added
            = pagination.applyOlderPage(*ticket, page->conversation.messages, page->messagesPage, shownIds);
        setPagination(pagination);
        if (added > 0) {
            const qsizetype shownBefore = m_messages.size();
            applyMessages();
            // Nothing was put above the list, so there is no place to hold.
            if (m_messages.size() <= shownBefore)
                takePendingScrollAnchor();
        }
        co_return;
    }
    if (MessagePaginationState::isStaleCursorError(failure)) {
        // The server no longer knows the cursor: once per cursor, start over from a fresh window.
        const MessagePaginationState::StaleCursorRecovery recovery
            = pagination.recoverFromStaleCursor(*ticket, userFacingMessage(failure));
        setPagination(pagination);
        if (recovery == MessagePaginationState::StaleCursorRecovery::reloadLatest)
            co_await refresh(conversationId, api, session);
        co_return;
    }
    if (const std::optional<QString> text = screenFailureMessage(session, failure))
        pagination.failOlderPage(*ticket, *text);
    else
        pagination.cancelOlderPage(*ticket);
    setPagination(pagination);
}

} // namespace Kestrio
