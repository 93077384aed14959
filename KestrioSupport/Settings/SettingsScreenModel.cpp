#include "Settings/SettingsScreenModel.h"

#include "Controls/LanguageChange.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppSession.h"

namespace Kestrio {

SettingsScreenModel::SettingsScreenModel(QObject *parent) : QObject(parent)
{
    // The message depends on how many workspaces are signed in.
    connect(this, &SettingsScreenModel::accountChanged, this, &SettingsScreenModel::signOutMessageChanged);
    LanguageChange::notify(this, &SettingsScreenModel::signOutMessageChanged);
}

AppSession *SettingsScreenModel::session() const
{
    return m_session;
}

void SettingsScreenModel::setSession(AppSession *session)
{
    if (m_session == session)
        return;
    QObject::disconnect(m_accountConnection);
    QObject::disconnect(m_accountsConnection);
    m_session = session;
    if (session) {
        m_accountConnection = connect(session, &AppSession::accountChanged, this, &SettingsScreenModel::accountChanged);
        m_accountsConnection
            = connect(session, &AppSession::accountsChanged, this, &SettingsScreenModel::accountChanged);
    }
    emit sessionChanged();
    emit accountChanged();
}

bool SettingsScreenModel::hasAccount() const
{
    return m_session && m_session->account().has_value();
}

QString SettingsScreenModel::name() const
{
    return hasAccount() ? m_session->account()->name : QString();
}

QString SettingsScreenModel::email() const
{
    return hasAccount() ? m_session->account()->email : QString();
}

QString SettingsScreenModel::signOutMessage() const
{
    if (m_session && m_session->accounts().size() >= 2) {
        //: Sign-out confirmation when several workspaces are signed in
        //% "You’ll be signed out of every workspace on this device, and it will stop receiving "
        //% "their notifications."
        return qtTrId("auth.workspaces.signOutAll.message");
    }
    //% "This device will stop receiving notifications for this account."
    return qtTrId("This device will stop receiving notifications for this account.");
}

QCoro::Task<> SettingsScreenModel::signOutAll()
{
    if (m_isSigningOut || !m_session)
        co_return;
    const QPointer<SettingsScreenModel> self(this);
    setSigningOut(true);
    // Signing out always ends signed out; the window may well have replaced this screen by then.
    if (!co_await Quorvel::settle(self, m_session->signOutAll()))
        co_return;
    setSigningOut(false);
    emit signedOut();
}

void SettingsScreenModel::signOut()
{
    Quorvel::detach(this, [this] { return signOutAll(); });
}

void SettingsScreenModel::setSigningOut(bool signingOut)
{
    if (m_isSigningOut == signingOut)
        return;
    m_isSigningOut = signingOut;
    emit isSigningOutChanged();
}

} // namespace Kestrio
