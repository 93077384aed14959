#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("Session/AppSession.h")

namespace Kestrio {

class AppSession;

//! The Settings screen's own state: who is signed in, and signing out of every workspace. The pages
//! it leads to keep their own. Made for each showing of Settings; main thread only.
class SettingsScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    //! Whether the signed-in agent's name and e-mail are known.
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY accountChanged)
    Q_PROPERTY(QString name READ name NOTIFY accountChanged)
    Q_PROPERTY(QString email READ email NOTIFY accountChanged)
    //! What the sign-out confirmation says, by how many workspaces it leaves.
    Q_PROPERTY(QString signOutMessage READ signOutMessage NOTIFY signOutMessageChanged)
    Q_PROPERTY(bool isSigningOut READ isSigningOut NOTIFY isSigningOutChanged)

public:
    explicit SettingsScreenModel(QObject *parent = nullptr);

    [[nodiscard]] AppSession *session() const;
    void setSession(AppSession *session);
    [[nodiscard]] bool hasAccount() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] QString signOutMessage() const;
    [[nodiscard]] bool isSigningOut() const { return m_isSigningOut; }

    //! Signs out of every workspace, then asks for the screen to close. One at a time.
    [[nodiscard]] QCoro::Task<> signOutAll();
    Q_INVOKABLE void signOut();

signals:
    void sessionChanged();
    void accountChanged();
    void signOutMessageChanged();
    void isSigningOutChanged();
    //! Signing out ended: the screen closes.
    void signedOut();

private:
    void setSigningOut(bool signingOut);

    QPointer<AppSession> m_session;
    QMetaObject::Connection m_accountConnection;
    QMetaObject::Connection m_accountsConnection;
    bool m_isSigningOut = false;
};

} // namespace Kestrio
