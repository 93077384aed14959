#pragma once

#include "QuorvelKit/Accounts/AccountAPI.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace Kestrio {

//! What the account-deletion page needs of the session: which account is active, the deletion API
//! of an account, and the hand-over once an account is gone. The app's session implements it
//! (AppSessionAccountDeletion); tests script it. Main thread only.
class AccountDeletionSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    //! Empty when no account is active.
    [[nodiscard]] virtual QString activeAccountId() const = 0;
    [[nodiscard]] virtual Quorvel::AccountAPI accountAPI(const QString &accountId) const = 0;
    //! Drops the deleted account and moves to another one or to the sign-in screen. Never fails.
    [[nodiscard]] virtual QCoro::Task<> handleAccountDeleted(QString accountId) = 0;

signals:
    void activeAccountChanged();
};

} // namespace Kestrio
