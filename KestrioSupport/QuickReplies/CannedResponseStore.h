#pragma once

#include "QuorvelKit/Composer/CannedResponse.h"
#include "QuorvelKit/Composer/CannedResponsesAPI.h"
#include "Session/AppSession.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Kestrio {

//! The workspace's quick replies as the composer shows them, shared by the inline suggestions and
//! the picker: the list last received and where its loading stands. A list once shown is never
//! replaced by a loading indicator or an error. Main thread only.
class CannedResponseStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the composer")
    Q_PROPERTY(Phase phase READ phaseKind NOTIFY phaseChanged)
    //! What a failed first load says; empty in every other phase.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY phaseChanged)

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

    //! Without a source only `load` loads (tests hand it the client).
    explicit CannedResponseStore(SessionSource session = {}, QObject *parent = nullptr);

    [[nodiscard]] const QList<Quorvel::CannedResponse> &items() const { return m_items; }
    [[nodiscard]] const LoadState &state() const { return m_state; }
    [[nodiscard]] Phase phaseKind() const { return m_state.phase; }
    [[nodiscard]] const QString &failureMessage() const { return m_state.message; }
    //! The response with that id, if the list holds it.
    [[nodiscard]] std::optional<Quorvel::CannedResponse> response(const QString &id) const;

    //! Reads the list: unless `force`, the cache's fresh list at once, or nothing while an empty
    //! list is already loading. Never fails: the outcome shows in the items and the phase.
    [[nodiscard]] QCoro::Task<> load(Quorvel::CannedResponsesAPI api, bool force);
    //! `load` through the session's client, on the next turn; nothing without a session.
    Q_INVOKABLE void reload(bool force);
    //! The same, for a caller that waits for the end (the window's Refresh command).
    [[nodiscard]] QCoro::Task<> reloadNow(bool force);

signals:
    void itemsChanged();
    void phaseChanged();

private:
    void setItems(QList<Quorvel::CannedResponse> items);
    void setState(LoadState state);

    SessionSource m_session;
    QList<Quorvel::CannedResponse> m_items;
    LoadState m_state;
};

} // namespace Kestrio
