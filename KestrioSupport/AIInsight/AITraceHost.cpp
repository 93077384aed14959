/*
 * Joins the trace sheets of a conversation to its one lookup. Opening only passes the target on as
 * a signal; fetching gives the lookup a function that requests one page for a cursor.
 */
#include "AIInsight/AITraceHost.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "Session/AppSession.h"

namespace Kestrio {

namespace {

QCoro::Task<Quorvel::AIReplyTraceLookup::Outcome> cancelled()
{
    throw Quorvel::CancellationError();
    // Makes this a coroutine, so the cancellation reaches whoever awaits the task instead of
    // leaving fetch() directly.
    co_return {};
}

} // namespace

AITraceHost::AITraceHost(QObject *parent) : QObject(parent)
{
}

void AITraceHost::setSession(AppSession *session)
{
    m_session = session;
}

void AITraceHost::open(const AITraceTarget &target)
{
    emit openRequested(target);
}

QCoro::Task<Quorvel::AIReplyTraceLookup::Outcome> AITraceHost::fetch(const AITraceTarget &target,
                                                                     const std::stop_token &stop) const
{
    if (!m_session)
        return cancelled();
    Quorvel::AIReplyTraceLookup::FetchPage page
        = [api = m_session->clients().api, id = m_conversationId, stop](const std::optional<QString> &cursor) {
              return api.messagesWindow(id, pageSize, cursor, stop);
          };
    return m_lookup.lookup(target.messageId, target.createdAt, std::move(page));
}

} // namespace Kestrio
