#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Kestrio {

class AppSession;

//! Resolving every unresolved conversation of the workspace at once: the confirmation, the run
//! (the request, then the inbox's reload) and the result to report. Runs never overlap. Made by the
//! inbox screen for its lifetime. Main thread only.
class BulkResolveModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the inbox screen")
    //! The confirmation is shown; any written value is what the dialog shows.
    Q_PROPERTY(bool isConfirming READ isConfirming WRITE setConfirming NOTIFY isConfirmingChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    //! The result to report; empty when there is none. Any written value dismisses it.
    Q_PROPERTY(QString resultMessage READ resultMessageText WRITE dismissResult NOTIFY resultMessageChanged)

public:
    //! Reloads the inbox after a successful run, before the run ends.
    using Finished = std::function<QCoro::Task<>()>;

    //! Requests go through the session's client for the active account; failures to its error
    //! routing. The session must outlive the model.
    BulkResolveModel(AppSession &session, Finished onFinished, QObject *parent = nullptr);

    [[nodiscard]] bool isConfirming() const { return m_isConfirming; }
    void setConfirming(bool confirming);
    [[nodiscard]] bool isWorking() const { return m_isWorking; }
    [[nodiscard]] const std::optional<QString> &resultMessage() const { return m_resultMessage; }
    [[nodiscard]] QString resultMessageText() const { return m_resultMessage.value_or(QString()); }
    void dismissResult(const QString & = {});

    //! Resolves at the server, reports the count, then reloads the inbox; returns at once while a
    //! run is under way. Never throws.
    [[nodiscard]] QCoro::Task<> run();
    //! `run` for the confirmation's button.
    Q_INVOKABLE void confirm();

signals:
    void isConfirmingChanged();
    void isWorkingChanged();
    void resultMessageChanged();

private:
    void setWorking(bool working);
    void setResultMessage(const std::optional<QString> &message);

    AppSession &m_session;
    Finished m_onFinished;
    bool m_isConfirming = false;
    bool m_isWorking = false;
    std::optional<QString> m_resultMessage;
};

} // namespace Kestrio
