/*
 * Holds a conversation's id and session and runs its parts' tasks with them, either on a later
 * turn through start or at once through startNow.
 */
#include "Session/ConversationContext.h"

#include "QuorvelKit/Async/Detach.h"
#include "Session/AppSession.h"

#include <utility>

namespace Kestrio {

namespace {

//! What a deferred start runs when the session went before it could start.
QCoro::Task<> nothing()
{
    co_return;
}

} // namespace

ConversationContext::ConversationContext(QObject *parent) : QObject(parent)
{
}

void ConversationContext::setSession(AppSession *session)
{
    if (m_session == session)
        return;
    m_session = session;
    emit sessionChanged();
}

bool ConversationContext::setConversationId(const QString &conversationId)
{
    if (!m_conversationId.isEmpty() || conversationId.isEmpty())
        return false;
    m_conversationId = conversationId;
    emit conversationIdChanged();
    return true;
}

void ConversationContext::start(QObject *part, SessionTask task) const
{
    // The context may go before the task starts, hence the QPointer; session and id are read only
    // then.
    Quorvel::detach(part, [context = QPointer(this), task = std::move(task)] {
        if (!context || !context->m_session)
            return nothing();
        return task(*context->m_session, context->m_conversationId);
    });
}

void ConversationContext::startNow(QObject *part, SessionTask task) const
{
    if (m_session == nullptr)
        return;
    // Plain `this` suffices because the lambda is called before startNow returns.
    Quorvel::detachNow(part, [this, task = std::move(task)] { return task(*m_session, m_conversationId); });
}

} // namespace Kestrio
