/*
 * Forwards the deletion page's calls and the account-change signal to the app session through a
 * pointer that turns null once the session is destroyed.
 */
#include "AccountDeletion/AppSessionAccountDeletion.h"

#include "Session/AppSession.h"

namespace Kestrio {

namespace {

// Both parameters live by value in the coroutine frame, so a suspended hand-over doesn't need the
// adapter to stay alive.
QCoro::Task<> handOver(QPointer<AppSession> session, QString accountId)
{
    if (session)
        co_await session->handleAccountDeleted(std::move(accountId));
}

} // namespace

AppSessionAccountDeletion::AppSessionAccountDeletion(AppSession &session) : m_session(&session)
{
    connect(&session, &AppSession::activeAccountChanged, this, &AccountDeletionSession::activeAccountChanged);
}

QString AppSessionAccountDeletion::activeAccountId() const
{
    return m_session ? m_session->activeAccountId() : QString();
}

Quorvel::AccountAPI AppSessionAccountDeletion::accountAPI(const QString &accountId) const
{
    // Callers need a live session here, as no empty result stands in.
    Q_ASSERT(m_session);
    return m_session->accountAPI(accountId);
}

QCoro::Task<> AppSessionAccountDeletion::handleAccountDeleted(QString accountId)
{
    return handOver(m_session, std::move(accountId));
}

} // namespace Kestrio
