#pragma once

#include "QuickReplies/CannedResponseStore.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The quick-reply picker's own work: a load when it is shown, and the window's Refresh command
//! (Ctrl+R) while it is, which asks the server again even within the freshness period.
class QuickReplyPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::CannedResponseStore *store READ store WRITE setStore NOTIFY storeChanged)

public:
    explicit QuickReplyPicker(QObject *parent = nullptr);
    ~QuickReplyPicker() override;

    [[nodiscard]] CannedResponseStore *store() const { return m_store; }
    void setStore(CannedResponseStore *store);

    //! The sheet came on screen: the fresh list or a load, and Refresh comes here.
    Q_INVOKABLE void appear();
    //! The sheet went: Refresh goes back to the screen below.
    Q_INVOKABLE void disappear();
    //! Retry, a drag past the top and Refresh: asks the server, joining a fetch in flight.
    Q_INVOKABLE void refresh();

signals:
    void storeChanged();

private:
    //! A forced load of the store while it is there.
    [[nodiscard]] static QCoro::Task<> forcedLoad(QPointer<CannedResponseStore> store);

    QPointer<CannedResponseStore> m_store;
    QUuid m_commandsId = QUuid::createUuid();
};

} // namespace Kestrio
