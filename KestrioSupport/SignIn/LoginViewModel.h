#pragma once

#include "SignIn/LoginWorkspaceFlow.h"
#include "SignIn/ServerPickerViewModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("Session/AppSession.h")

#include <memory>

namespace Kestrio {

class AppSession;
class AppSessionSignIn;
class ServerLibrary;
class WorkspaceMemory;

//! The state of the sign-in screen: the typed e-mail and password, the enabling rule of Sign In,
//! the banner, the busy flag and the workspace picker, over one LoginWorkspaceFlow that starts on
//! the last server remembered while it is still connected.
class LoginViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! The session that signs in; the screen sets it once.
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY isSubmittingChanged)
    //! Empty while there is nothing to show.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool needsWorkspaceSlug READ needsWorkspaceSlug NOTIFY needsWorkspaceSlugChanged)
    Q_PROPERTY(QString workspaceSlug READ workspaceSlug WRITE setWorkspaceSlug NOTIFY workspaceSlugChanged)
    Q_PROPERTY(bool offersPasswordSetup READ offersPasswordSetup NOTIFY offersPasswordSetupChanged)
    //! The id of the picker request on display; empty while no picker is asked for.
    Q_PROPERTY(QString pickerId READ pickerId NOTIFY pickerChanged)
    //! {slug, name, showsSlug, isLastUsed} per choice of the picker request.
    Q_PROPERTY(QVariantList pickerRows READ pickerRows NOTIFY pickerChanged)
    //! The form's server, for the password reset sheet.
    Q_PROPERTY(QVariant server READ server NOTIFY serverChanged)
    Q_PROPERTY(Kestrio::ServerPickerViewModel *serverPicker READ serverPicker CONSTANT)

public:
    //! Over the shared server library and workspace memory; signs in through `session` once set.
    explicit LoginViewModel(QObject *parent = nullptr);
    //! Over the given sign-in, library and memory, which must outlive the model.
    LoginViewModel(std::shared_ptr<SignInSession> signIn, ServerLibrary &library, WorkspaceMemory &memory,
                   QObject *parent = nullptr);
    ~LoginViewModel() override;

    [[nodiscard]] AppSession *session() const;
    void setSession(AppSession *session);

    [[nodiscard]] const QString &email() const { return m_email; }
    void setEmail(const QString &email);
    [[nodiscard]] const QString &password() const { return m_password; }
    void setPassword(const QString &password);
    //! Not busy, an e-mail with more than spaces and tabs, and a password of any characters.
    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] bool isSubmitting() const { return m_isSubmitting; }
    [[nodiscard]] const QString &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] bool needsWorkspaceSlug() const { return m_flow->needsWorkspaceSlug(); }
    [[nodiscard]] QString workspaceSlug() const { return m_flow->workspaceSlug(); }
    void setWorkspaceSlug(const QString &slug) { m_flow->setWorkspaceSlug(slug); }
    [[nodiscard]] bool offersPasswordSetup() const { return m_flow->offersPasswordSetup(); }
    [[nodiscard]] QString pickerId() const;
    [[nodiscard]] QVariantList pickerRows() const;
    [[nodiscard]] QVariant server() const;
    [[nodiscard]] ServerPickerViewModel *serverPicker() const { return m_serverPicker; }
    [[nodiscard]] LoginWorkspaceFlow &flow() const { return *m_flow; }

    //! Starts one sign-in with the fields as typed; the busy flag keeps a second from starting.
    Q_INVOKABLE void submit();
    //! The picker's choice: signs in to it with the credentials the picker was shown for.
    Q_INVOKABLE void selectWorkspace(const QString &slug);
    //! The picker of this request went away; a choice not yet taken is dropped.
    Q_INVOKABLE void pickerClosed(const QString &pickerId);
    //! Fills an empty e-mail field with the address a sign-out left; true when it did.
    Q_INVOKABLE bool takeEmailPrefill();
    //! A form opened for one more workspace: an empty e-mail field gets `email`, and the attempt
    //! goes to `server` (a ServerProfile).
    Q_INVOKABLE void prepare(const QString &email, const QVariant &server);

    //! The picker's rows for a request: the slug line only when it differs from the name, the
    //! last-used tag on every slug equal to the remembered one in any letter case.
    [[nodiscard]] static QVariantList pickerRows(const LoginWorkspaceFlow::PickerRequest &request);

signals:
    void sessionChanged();
    void emailChanged();
    void passwordChanged();
    void canSubmitChanged();
    void isSubmittingChanged();
    void errorMessageChanged();
    void needsWorkspaceSlugChanged();
    void workspaceSlugChanged();
    void offersPasswordSetupChanged();
    void pickerChanged();
    void serverChanged();
    //! An attempt signed in; the password field is empty again.
    void signedIn();

private:
    [[nodiscard]] QCoro::Task<> runSignIn();
    [[nodiscard]] QCoro::Task<> runChoice(Quorvel::WorkspaceChoice choice, LoginWorkspaceFlow::Credentials credentials);
    void finish(const LoginWorkspaceFlow::Outcome &outcome);
    void setSubmitting(bool submitting);
    void setErrorMessage(const QString &message);
    void fallBackWhenDomainRemoved();

    std::shared_ptr<AppSessionSignIn> m_sessionAdapter;
    QPointer<AppSession> m_appSession;
    ServerLibrary &m_library;
    WorkspaceMemory &m_memory;
    LoginWorkspaceFlow *m_flow;
    ServerPickerViewModel *m_serverPicker;
    QString m_email;
    QString m_password;
    QString m_errorMessage;
    bool m_isSubmitting = false;
};

} // namespace Kestrio
