#pragma once

#include "QuorvelKit/Accounts/ServerAddressInput.h"
#include "QuorvelKit/Networking/HTTPTransport.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <stop_token>

namespace Kestrio {

class ServerLibrary;

//! The connect-domain sheet: the typed domain (or a pasted add-server link) and an optional name
//! are checked here, the server is probed, and the domain is stored in the server library. It never
//! signs in and never switches the domain in use.
class ConnectDomainViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! The host of the add-server link the sheet was opened with; empty without a link.
    Q_PROPERTY(QString linkHost READ linkHost NOTIFY linkChanged)
    //! The link's name; empty when it has none.
    Q_PROPERTY(QString linkName READ linkName NOTIFY linkChanged)
    //! The confirmation question of the link; empty without a link.
    Q_PROPERTY(QString linkQuestion READ linkQuestion NOTIFY linkQuestionChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    //! Empty while there is nothing to show.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    //! Probes over the sign-in network and stores in the shared server library.
    explicit ConnectDomainViewModel(QObject *parent = nullptr);
    //! The library must outlive the model.
    ConnectDomainViewModel(std::shared_ptr<Quorvel::HTTPTransport> probeTransport, ServerLibrary &library,
                           QObject *parent = nullptr);

    [[nodiscard]] const QString &linkHost() const { return m_linkHost; }
    [[nodiscard]] const QString &linkName() const { return m_linkName; }
    [[nodiscard]] QString linkQuestion() const;
    [[nodiscard]] const QString &address() const { return m_address; }
    //! A pasted add-server link becomes its host (and its name, when none is typed).
    void setAddress(const QString &address);
    [[nodiscard]] const QString &name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] const QString &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] bool isChecking() const { return m_isChecking; }
    //! Not checking, and a domain with more than white space.
    [[nodiscard]] bool canSubmit() const;

    //! A new presentation, for an add-server link's host and name (both empty without a link): the
    //! fields, the message and the prefill start afresh, and a check still running is abandoned.
    Q_INVOKABLE void start(const QString &linkHost, const QString &linkName);
    //! Fills the fields from the link the first time only; true when the address field should
    //! take the focus (no link).
    Q_INVOKABLE bool applyPrefill();
    //! Checks the fields and starts the probe; a refused field shows its message instead.
    Q_INVOKABLE void submit();
    //! Return in the name field: submits when the sheet can.
    Q_INVOKABLE void submitIfReady();

signals:
    void linkChanged();
    void linkQuestionChanged();
    void addressChanged();
    void nameChanged();
    void errorMessageChanged();
    void isCheckingChanged();
    void canSubmitChanged();
    //! The domain was stored; `serverId` is its profile's id in the library.
    void connected(const QString &serverId);
    //! The sheet closes: after a connection, or on Cancel.
    void closeRequested();
    //! The name was refused: the name field takes the focus.
    void nameFocusRequested();

private:
    [[nodiscard]] QCoro::Task<> probeAndConnect(Quorvel::ServerAddressInput input, quint64 generation,
                                                std::stop_source stop);
    void setErrorMessage(const QString &message);
    void setChecking(bool checking);

    std::shared_ptr<Quorvel::HTTPTransport> m_probeTransport;
    ServerLibrary &m_library;
    QString m_linkHost;
    QString m_linkName;
    QString m_address;
    QString m_name;
    QString m_errorMessage;
    bool m_isChecking = false;
    bool m_didPrefill = false;
    //! Stops the running probe; a probe whose generation is no longer current changes nothing.
    std::stop_source m_probeStop;
    //! Ends the running probe once it has taken too long.
    QTimer m_probeDeadline;
    quint64 m_probeGeneration = 0;
};

} // namespace Kestrio
