#pragma once

#include "AccountDeletion/AccountDeletionSession.h"

#include <QPointer>

namespace Kestrio {

class AppSession;

//! The deletion page's view of the app's session. It may outlive the session: a deletion still
//! running when the window closes then hands over to nobody.
class AppSessionAccountDeletion final : public AccountDeletionSession {
    Q_OBJECT

public:
    explicit AppSessionAccountDeletion(AppSession &session);

    [[nodiscard]] QString activeAccountId() const override;
    [[nodiscard]] Quorvel::AccountAPI accountAPI(const QString &accountId) const override;
    [[nodiscard]] QCoro::Task<> handleAccountDeleted(QString accountId) override;

private:
    QPointer<AppSession> m_session;
};

} // namespace Kestrio
