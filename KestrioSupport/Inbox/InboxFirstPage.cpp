/*
 * Holds at most one page request, started when the session activates an account during a restore
 * and handed over to the first caller that asks for the same account and filter. Deactivation
 * drops a request still held.
 */
#include "Inbox/InboxFirstPage.h"

#include "Inbox/InboxViewModel.h"
#include "Session/AppSession.h"

namespace Kestrio {

InboxFirstPage::InboxFirstPage(AppSession &session) : m_session(session)
{
    m_session.addService(this);
}

InboxFirstPage::~InboxFirstPage()
{
    m_session.removeService(this);
}

std::optional<Quorvel::SharedTask<Quorvel::ConversationListPage>> InboxFirstPage::take(const QString &accountId,
                                                                                       const InboxFilter &filter)
{
    // A request that does not match stays held for a later call.
    if (!m_asked || m_asked->accountId != accountId || m_asked->filter != filter)
        return std::nullopt;
    // The slot is emptied as the page is handed out, so a second call gets nothing.
    return std::exchange(m_asked, std::nullopt)->page;
}

void InboxFirstPage::activate(const std::optional<QString> &)
{
    const std::optional<Quorvel::AgentAccount> &account = m_session.activeAccount();
    if (!m_session.isRestoring() || !account)
        return;
    // The request uses the default filter, so only a caller with that filter can take it.
    const InboxFilter filter;
    m_asked = Asked{.accountId = account->id,
                    .filter = filter,
                    .page = Quorvel::SharedTask(InboxViewModel::requestPage(
                        m_session.clients().api, InboxViewModel::listQuery(filter, std::nullopt)))};
}

QCoro::Task<> InboxFirstPage::deactivate()
{
    // A page nobody took belongs to the account that is going.
    m_asked.reset();
    co_return;
}

} // namespace Kestrio
