#pragma once

#include "AccountDeletion/AccountDeletionSession.h"
#include "AccountDeletion/DeleteAccountStage.h"
#include "QuorvelKit/Accounts/AccountDeletionError.h"
#include "QuorvelKit/Accounts/AccountDeletionPlan.h"
#include "Session/AppSession.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace Kestrio {

//! The account-deletion page: asks the server what deleting does, lets an owner choose who takes the
//! workspace over, asks for the password or the e-mailed code (with the resend countdown), sends the
//! deletion and hands over to the session. Every failure ends as a stage or a message here.
//!
//! The deletion stays with the account it began with: the active account at the first check is the
//! one every request acts for and the one handed over; when another account becomes active meanwhile
//! the page starts over and sends nothing more. A deletion that ends after the page is gone still
//! hands over to the session. Main thread only.
class DeleteAccountViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! The session to act on; QML sets it once.
    Q_PROPERTY(Kestrio::AppSession *session READ appSession WRITE setAppSession NOTIFY sessionChanged)
    //! "intro", "chooseSuccessor", "confirm" or "blocked".
    Q_PROPERTY(QString stage READ stageName NOTIFY stageChanged)
    //! The workspace of the owner texts; empty when the plan named none.
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY stageChanged)
    //! chooseSuccessor: one map per teammate, {id, name, email, showsEmail, roleLabel}.
    Q_PROPERTY(QVariantList candidates READ candidates NOTIFY stageChanged)
    //! confirm: "", "transfer" or "deleteWorkspace".
    Q_PROPERTY(QString owner READ ownerName NOTIFY stageChanged)
    //! confirm: true for the password field, false for the code field and its resend button.
    Q_PROPERTY(bool usesPassword READ usesPassword NOTIFY stageChanged)
    Q_PROPERTY(QString blockedReason READ blockedReason NOTIFY stageChanged)
    Q_PROPERTY(bool showsContact READ showsContact NOTIFY stageChanged)
    Q_PROPERTY(QString chooseExplanation READ chooseExplanation NOTIFY stageChanged)
    Q_PROPERTY(QString transferBullet READ transferBullet NOTIFY stageChanged)
    Q_PROPERTY(QString workspaceExplanation READ workspaceExplanation NOTIFY stageChanged)
    Q_PROPERTY(QString finalConfirmationTitle READ finalConfirmationTitle NOTIFY stageChanged)
    Q_PROPERTY(QString finalConfirmationMessage READ finalConfirmationMessage NOTIFY stageChanged)
    Q_PROPERTY(QString deleteButtonTitle READ deleteButtonTitle NOTIFY stageChanged)
    Q_PROPERTY(QString confirmationFooter READ confirmationFooter NOTIFY footerChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY busyChanged)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY busyChanged)
    //! The password or the code as typed.
    Q_PROPERTY(QString secret READ secret WRITE setSecret NOTIFY secretChanged)
    //! Not deleting, and the secret is not blank.
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    //! Empty while no teammate is chosen.
    Q_PROPERTY(QString selectedSuccessorId READ selectedSuccessorIdText WRITE selectSuccessor NOTIFY
                   selectedSuccessorIdChanged)
    //! Empty while there is nothing to show.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(int resendCountdown READ resendCountdown NOTIFY resendCountdownChanged)

public:
    //! The countdown a code cooldown starts when the server names no usable wait.
    static constexpr int defaultCooldownSeconds = 60;

    explicit DeleteAccountViewModel(QObject *parent = nullptr);
    ~DeleteAccountViewModel() override;

    [[nodiscard]] AppSession *appSession() const { return m_appSession; }
    void setAppSession(AppSession *session);
    //! Over a session of the caller's; the model keeps it for deletions that outlive the page.
    void setDeletionSession(std::shared_ptr<AccountDeletionSession> session);

    [[nodiscard]] const DeleteAccountStage &stageValue() const { return m_stage; }
    [[nodiscard]] QString stageName() const;
    [[nodiscard]] QString workspaceName() const;
    [[nodiscard]] QVariantList candidates() const;
    [[nodiscard]] QString ownerName() const;
    [[nodiscard]] bool usesPassword() const;
    [[nodiscard]] QString blockedReason() const { return m_stage.reason; }
    [[nodiscard]] bool showsContact() const { return m_stage.showsContact; }
    [[nodiscard]] QString chooseExplanation() const;
    [[nodiscard]] QString transferBullet() const;
    [[nodiscard]] QString workspaceExplanation() const;
    [[nodiscard]] QString finalConfirmationTitle() const;
    [[nodiscard]] QString finalConfirmationMessage() const;
    [[nodiscard]] QString deleteButtonTitle() const;
    [[nodiscard]] QString confirmationFooter() const;
    [[nodiscard]] bool isChecking() const { return m_isChecking; }
    [[nodiscard]] bool isDeleting() const { return m_isDeleting; }
    [[nodiscard]] const QString &secret() const { return m_secret; }
    void setSecret(const QString &secret);
    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] const std::optional<QString> &selectedSuccessorId() const { return m_selectedSuccessorId; }
    [[nodiscard]] QString selectedSuccessorIdText() const { return m_selectedSuccessorId.value_or(QString()); }
    void selectSuccessor(const QString &id);
    [[nodiscard]] const QString &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] int resendCountdown() const { return m_resendCountdown; }
    [[nodiscard]] bool reusedExistingCode() const { return m_reusedExistingCode; }

    //! Continue on the intro step: the plan, then the next step.
    Q_INVOKABLE void check();
    //! Continue on the choose-new-owner step with the chosen teammate.
    Q_INVOKABLE void confirmSuccessor();
    //! "Choose Someone Else": the typed secret goes, and the plan is asked again.
    Q_INVOKABLE void chooseSomeoneElse();
    Q_INVOKABLE void resendCode();
    //! The final confirmation's destructive button.
    Q_INVOKABLE void deleteAccount();

    //! The operations themselves, for callers that wait for their end. They never fail.
    [[nodiscard]] QCoro::Task<> runCheck();
    [[nodiscard]] QCoro::Task<> runConfirmSuccessor();
    [[nodiscard]] QCoro::Task<> runResendCode();
    [[nodiscard]] QCoro::Task<> runDeleteAccount();

    //! A step of the countdown (the timer's, each second).
    void tick();
    //! The countdown a code cooldown starts: the wait truncated to whole seconds; 60 when the
    //! server gave none, or one that is not finite or too large to count.
    [[nodiscard]] static int cooldownSeconds(std::optional<double> retryAfter);

signals:
    void sessionChanged();
    void stageChanged();
    void footerChanged();
    void busyChanged();
    void secretChanged();
    void canSubmitChanged();
    void selectedSuccessorIdChanged();
    void errorMessageChanged();
    void resendCountdownChanged();

private:
    //! Whether the flow may go on for its account; starts over (and says no) when another is active.
    [[nodiscard]] bool keepsItsAccount();
    //! Back to the intro, forgetting the account, the choices and the secret; answers still on their
    //! way are ignored.
    void startOver();
    [[nodiscard]] Quorvel::AccountAPI api() const;

    [[nodiscard]] QCoro::Task<> applyPlan(Quorvel::AccountDeletionPlan plan, quint64 flow);
    [[nodiscard]] QCoro::Task<> requestChallenge(std::optional<DeleteAccountOwnerChoice> owner, quint64 flow);
    void handleChallenge(const Quorvel::AccountDeletionChallenge &challenge,
                         const std::optional<DeleteAccountOwnerChoice> &owner);
    void startResendCountdown(qint64 seconds);
    void applyDeletionError(const Quorvel::AccountDeletionError &error,
                            const std::optional<DeleteAccountOwnerChoice> &owner);
    //! A failure of the plan or a challenge request.
    void applyRequestFailure(const std::exception_ptr &failure, const std::optional<DeleteAccountOwnerChoice> &owner);
    void deletionFailed(const std::exception_ptr &failure, const std::optional<DeleteAccountOwnerChoice> &owner);

    //! Sends the deletion and hands over; runs on when the page is gone, touching it only while it lives.
    [[nodiscard]] static QCoro::Task<>
    sendDeletion(QPointer<DeleteAccountViewModel> self, std::shared_ptr<AccountDeletionSession> session,
                 Quorvel::AccountAPI api, Quorvel::AccountDeletionConfirmation confirmation,
                 std::optional<DeleteAccountOwnerChoice> owner, QString accountId, quint64 flow);

    void setStage(DeleteAccountStage stage);
    void setChecking(bool checking);
    void setDeleting(bool deleting);
    void setErrorMessage(const QString &message);
    void setResendCountdown(int seconds);
    void setReusedExistingCode(bool reused);
    void setSelectedSuccessorId(const std::optional<QString> &id);

    AppSession *m_appSession = nullptr;
    std::shared_ptr<AccountDeletionSession> m_session;
    QMetaObject::Connection m_sessionConnection;
    //! The account the flow acts for, from its first check; none before it and after a start-over.
    std::optional<QString> m_accountId;
    //! Raised at each start-over, so that answers of the flow before it change nothing.
    quint64 m_flow = 0;
    DeleteAccountStage m_stage;
    bool m_isChecking = false;
    bool m_isDeleting = false;
    QString m_secret;
    std::optional<QString> m_selectedSuccessorId;
    QString m_errorMessage;
    int m_resendCountdown = 0;
    bool m_reusedExistingCode = false;
    //! One timer for the countdown: a new countdown restarts it, never adds another.
    QTimer m_countdown;
};

} // namespace Kestrio
