#pragma once

#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/WorkspaceChoice.h"
#include "SignIn/SignInSession.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <exception>
#include <memory>
#include <optional>

namespace Kestrio {

class WorkspaceMemory;

//! The logic behind every sign-in form: the server of the next attempt, one attempt through the
//! session, and what a failure leads to (the workspace picker, a workspace ID field, the offer to
//! set a password, or a message). Remembers the workspace used on each server after a success.
//! Main thread only.
class LoginWorkspaceFlow : public QObject {
    Q_OBJECT

public:
    //! The credentials of an attempt that waits for a workspace choice.
    struct Credentials {
        QString email;
        QString password;
        Quorvel::ServerProfile server;
    };

    //! A request to show the workspace picker; each request is a new sheet.
    struct PickerRequest {
        QUuid id;
        QList<Quorvel::WorkspaceChoice> choices;
        //! The workspace remembered for the attempt's server, as stored.
        std::optional<QString> lastUsedSlug;
    };

    //! How an attempt ended, so that no caller mistakes a dropped attempt for a success.
    struct Outcome {
        enum class Kind {
            signedIn,
            //! The picker request is published; the agent chooses next.
            needsChoice,
            //! `message` is to be shown.
            message,
            //! Nothing to show: cancelled, or the server changed while the attempt ran.
            ignored,
        };
        Kind kind = Kind::ignored;
        QString message;

        bool operator==(const Outcome &) const = default;
    };

    //! Over the shared workspace memory unless another is given; both must outlive the flow.
    LoginWorkspaceFlow(Quorvel::ServerProfile server, std::shared_ptr<SignInSession> session,
                       WorkspaceMemory *memory = nullptr, QObject *parent = nullptr);

    [[nodiscard]] const Quorvel::ServerProfile &server() const { return m_server; }
    //! Stores the profile; a profile of another server also resets the flow.
    void setServer(const Quorvel::ServerProfile &server);
    //! Forgets the pending credentials, the picker, the workspace ID (field and text) and the offer.
    void reset();

    [[nodiscard]] const std::optional<PickerRequest> &picker() const { return m_picker; }
    [[nodiscard]] bool needsWorkspaceSlug() const { return m_needsWorkspaceSlug; }
    [[nodiscard]] const QString &workspaceSlug() const { return m_workspaceSlug; }
    void setWorkspaceSlug(const QString &slug);
    [[nodiscard]] bool offersPasswordSetup() const { return m_offersPasswordSetup; }

    //! One attempt with the e-mail as typed; never throws.
    [[nodiscard]] QCoro::Task<Outcome> signIn(QString email, QString password);
    //! Closes the picker and hands back the pending credentials, once.
    [[nodiscard]] std::optional<Credentials> takePendingCredentials();
    //! The picker went away without a choice: the pending credentials are dropped.
    void dropPickerRequest();
    //! Signs in to the chosen workspace with the credentials the picker was shown for; never throws
    //! and never opens the picker or asks for a workspace ID again.
    [[nodiscard]] QCoro::Task<Outcome> chooseWorkspace(Quorvel::WorkspaceChoice choice, Credentials credentials);

    [[nodiscard]] static bool isPasswordLoginUnavailable(const std::exception_ptr &error);
    //! The message for a failure; none for a cancellation.
    [[nodiscard]] static std::optional<QString> failureMessage(const std::exception_ptr &error, bool slugWasSent);

signals:
    void serverChanged();
    void pickerChanged();
    void needsWorkspaceSlugChanged();
    void workspaceSlugChanged();
    void offersPasswordSetupChanged();

private:
    void didSignIn(const std::optional<Quorvel::WorkspaceChoice> &chosen);
    void setPicker(std::optional<PickerRequest> picker);
    void setNeedsWorkspaceSlug(bool needs);
    void setOffersPasswordSetup(bool offers);
    [[nodiscard]] static Outcome outcomeOf(std::optional<QString> message);

    Quorvel::ServerProfile m_server;
    std::optional<PickerRequest> m_picker;
    bool m_needsWorkspaceSlug = false;
    QString m_workspaceSlug;
    bool m_offersPasswordSetup = false;
    std::optional<Credentials> m_pendingCredentials;
    std::shared_ptr<SignInSession> m_session;
    WorkspaceMemory &m_memory;
};

} // namespace Kestrio
