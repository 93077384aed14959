/*
 * Builds the title's detail line anew at each read, and signals detailChanged whenever the
 * session, its accounts or its server library change.
 */
#include "Inbox/InboxServerTitle.h"

#include "Session/AppSession.h"
#include "Session/ServerLibrary.h"

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

InboxServerTitle::InboxServerTitle(QObject *parent) : QObject(parent)
{
}

AppSession *InboxServerTitle::session() const
{
    return m_session;
}

void InboxServerTitle::setSession(AppSession *session)
{
    if (session == m_session)
        return;
    // One of the senders is the server library rather than the session, so each connection is kept
    // and cut by itself; otherwise the former session would go on raising detailChanged.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
    m_session = session;
    if (session) {
        m_connections = {
            connect(session, &AppSession::accountsChanged, this, &InboxServerTitle::detailChanged),
            connect(session, &AppSession::activeAccountChanged, this, &InboxServerTitle::detailChanged),
            connect(&session->servers(), &ServerLibrary::serversChanged, this, &InboxServerTitle::detailChanged),
        };
    }
    emit sessionChanged();
    emit detailChanged();
}

QString InboxServerTitle::detail() const
{
    // m_session also turns null by itself when the session is destroyed, and the line is then
    // empty.
    if (!m_session || !m_session->spansMultipleServers() || !m_session->activeAccount())
        return {};
    const Quorvel::AgentAccount &account = *m_session->activeAccount();
    return m_session->servers().displayName(account.server) + u" · "_s + account.workspaceDisplayName();
}

} // namespace Kestrio
