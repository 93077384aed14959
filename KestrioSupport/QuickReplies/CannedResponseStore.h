#pragma once

#include "QuorvelKit/Composer/CannedResponse.h"
#include "QuorvelKit/Composer/CannedResponsesAPI.h"
#include "Session/AppSession.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace Kestrio {

//! The workspace's quick replies as the composer shows them, shared by the inline suggestions and
//! the picker: the list last received and where its loading stands. A list once shown is never
//! replaced by a loading indicator or an error. A server that asked to be left alone for a while
//! (429) is not asked again before the wait is over; the failure counts it down. Main thread only.
class CannedResponseStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the composer")
    Q_PROPERTY(Phase phase READ phaseKind NOTIFY phaseChanged)
    //! What a failed first load says; empty in every other phase.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY phaseChanged)
    //! False while the server's wait runs: asking before it is over is refused again.
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY phaseChanged)

public:
    enum class Phase {
        Idle, //!< nothing loaded yet, or the last load was cancelled before any list came
        Loading, //!< a load fills the empty list
        Loaded, //!< the list is current; it may be empty
        Failed, //!< the last load failed before any list came
    };
    Q_ENUM(Phase)

    //! The phase with the failure's text; equal when both are.
    struct LoadState {
        Phase phase = Phase::Idle;
        QString message;

        bool operator==(const LoadState &) const = default;
    };

    //! The session to load through, looked up at each load; none while there is none.
    using SessionSource = std::function<AppSession *()>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    //! Without a source only `load` loads (tests hand it the client).
    explicit CannedResponseStore(SessionSource session = {}, QObject *parent = nullptr);

    [[nodiscard]] const QList<Quorvel::CannedResponse> &items() const { return m_items; }
    [[nodiscard]] const LoadState &state() const { return m_state; }
    [[nodiscard]] Phase phaseKind() const { return m_state.phase; }
    [[nodiscard]] const QString &failureMessage() const { return m_state.message; }
    [[nodiscard]] bool canRetry() const { return !m_retryAt; }
    //! Reads the time from this clock instead of the steady one (tests).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    //! The response with that id, if the list holds it.
    [[nodiscard]] std::optional<Quorvel::CannedResponse> response(const QString &id) const;

    //! Reads the list: unless `force`, the cache's fresh list at once, or nothing while an empty
    //! list is already loading. Never fails: the outcome shows in the items and the phase.
    [[nodiscard]] QCoro::Task<> load(Quorvel::CannedResponsesAPI api, bool force);
    //! `load` through the session's client, on the next turn; nothing without a session.
    Q_INVOKABLE void reload(bool force);
    //! The same, for a caller that waits for the end (the window's Refresh command).
    [[nodiscard]] QCoro::Task<> reloadNow(bool force);

    //! A step of the countdown (the timer's, each second): the text says the wait left, and Retry
    //! comes back once it is over.
    void tick();

signals:
    void itemsChanged();
    void phaseChanged();

private:
    void setItems(QList<Quorvel::CannedResponse> items);
    void setState(LoadState state);
    //! The state after a failed first load; a rate limit starts the countdown.
    void fail(const std::exception_ptr &failure);
    //! The rate limit's text, ending with the sentence about the wait (none once it is over).
    [[nodiscard]] static QString rateLimitedText(const QString &wait);

    SessionSource m_session;
    Clock m_clock = [] { return std::chrono::steady_clock::now(); };
    QList<Quorvel::CannedResponse> m_items;
    LoadState m_state;
    //! While a rate limit of known length lasts: when it ends.
    std::optional<std::chrono::steady_clock::time_point> m_retryAt;
    QTimer m_countdown;
};

} // namespace Kestrio
