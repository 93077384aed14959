#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <memory>
#include <optional>
#include <stop_token>

namespace Kestrio {

class ServerLibrary;

//! The password reset sheet: the e-mail form, the confirmation after the server took the request,
//! and the Contact Support link, which points to the server's own contact page when that answers.
class ForgotPasswordViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! The server the request goes to (a profile from the sign-in form); the product's by default.
    Q_PROPERTY(QVariant server READ server NOTIFY serverChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY canSubmitChanged)
    //! True once the request was taken; the confirmation is shown.
    Q_PROPERTY(bool isSent READ isSent NOTIFY phaseChanged)
    Q_PROPERTY(QString confirmationText READ confirmationText NOTIFY phaseChanged)
    //! Empty while there is nothing to show.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    //! "Domain: " and the server's name, for a server other than the product's; else empty.
    Q_PROPERTY(QString serverCaption READ serverCaption NOTIFY serverChanged)
    Q_PROPERTY(QUrl contactURL READ contactURL NOTIFY contactURLChanged)

public:
    //! Over the sign-in network and the shared server library.
    explicit ForgotPasswordViewModel(QObject *parent = nullptr);
    //! Reset requests and contact probes go to the given transports; the library must outlive the model.
    ForgotPasswordViewModel(std::shared_ptr<Quorvel::HTTPTransport> resetTransport,
                            std::shared_ptr<Quorvel::HTTPTransport> probeTransport, ServerLibrary &library,
                            QObject *parent = nullptr);
    ~ForgotPasswordViewModel() override;

    [[nodiscard]] QVariant server() const;
    void setServerProfile(const Quorvel::ServerProfile &server);
    [[nodiscard]] const QString &email() const { return m_email; }
    void setEmail(const QString &email);
    //! Not busy, and the trimmed e-mail holds an "@" and at least three characters.
    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] bool isSubmitting() const { return m_isSubmitting; }
    [[nodiscard]] bool isSent() const { return m_sentEmail.has_value(); }
    [[nodiscard]] QString confirmationText() const;
    [[nodiscard]] const QString &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QString serverCaption() const;
    [[nodiscard]] const QUrl &contactURL() const { return m_contactURL; }

    //! A new presentation for the form's e-mail as typed and its server (a profile in a QVariant):
    //! the form, the message and the contact page start afresh; a request still running from an
    //! earlier presentation no longer changes what is shown.
    Q_INVOKABLE void start(const QString &email, const QVariant &server);
    //! Sends the reset request for the trimmed e-mail; the answer shows the confirmation or a message.
    Q_INVOKABLE void submit();
    //! Back to the form, keeping the typed e-mail.
    Q_INVOKABLE void useDifferentEmail();

    //! The conditional sentence that never says whether an account exists.
    [[nodiscard]] static QString confirmationText(const QString &email);
    [[nodiscard]] static QString rateLimitText(std::optional<double> retryAfter);
    [[nodiscard]] static QString errorMessage(const std::exception_ptr &error);
    //! The server's own contact page when it is https and answers HEAD with 200 within 8 s, else the
    //! product's contact page. Never fails.
    [[nodiscard]] static QCoro::Task<QUrl> resolveContactURL(Quorvel::ServerProfile server,
                                                             std::shared_ptr<Quorvel::HTTPTransport> transport,
                                                             std::stop_token stop = {});

signals:
    void serverChanged();
    void emailChanged();
    void canSubmitChanged();
    void phaseChanged();
    void errorMessageChanged();
    void contactURLChanged();

private:
    [[nodiscard]] QCoro::Task<> sendRequest(QString email, quint64 presentation);
    [[nodiscard]] QCoro::Task<> refreshContactURL(std::stop_token stop);
    void setSubmitting(bool submitting);
    void setErrorMessage(const QString &message);

    std::shared_ptr<Quorvel::HTTPTransport> m_resetTransport;
    std::shared_ptr<Quorvel::HTTPTransport> m_probeTransport;
    ServerLibrary &m_library;
    Quorvel::ServerProfile m_server = Quorvel::ServerProfile::product();
    QString m_email;
    std::optional<QString> m_sentEmail;
    QString m_errorMessage;
    bool m_isSubmitting = false;
    //! Counts the presentations, so that a late answer finds out whether it still belongs.
    quint64 m_presentation = 0;
    QUrl m_contactURL;
    //! Stops the contact probe of the previous server.
    std::stop_source m_contactProbe;
};

} // namespace Kestrio
