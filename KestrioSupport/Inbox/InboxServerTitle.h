#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("Session/AppSession.h")

namespace Kestrio {

class AppSession;

//! The line under the inbox's title that names the active account's domain and workspace, shown
//! while the signed-in accounts are on more than one server. Main thread only.
class InboxServerTitle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    //! "domain · workspace"; empty while the accounts are on one server or none is active.
    Q_PROPERTY(QString detail READ detail NOTIFY detailChanged)

public:
    explicit InboxServerTitle(QObject *parent = nullptr);

    [[nodiscard]] AppSession *session() const;
    void setSession(AppSession *session);
    [[nodiscard]] QString detail() const;

signals:
    void sessionChanged();
    void detailChanged();

private:
    QPointer<AppSession> m_session;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Kestrio
