#pragma once

#include "QuorvelKit/Notifications/NotificationPreferencesAPI.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

Q_MOC_INCLUDE("Session/AppSession.h")

namespace Kestrio {

class AppSession;

//! The Notifications page: loads the agent's preferences, shows each change at once and saves it as
//! a partial update. Changes are never lost to newer ones: what has not gone out yet joins the next
//! update (the newer value of a key wins), a request under way is left to finish, and a change still
//! waiting goes out when the page closes (after the request under way, when there is one). A failed
//! save puts back the last values the server confirmed (keeping changes still to be sent). Main
//! thread only.
class NotificationSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(bool hasPreferences READ hasPreferences NOTIFY preferencesChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    //! Empty when the last load did not fail.
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)
    //! Empty until a save fails; cleared by the next successful one.
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    Q_PROPERTY(bool pushEnabled READ pushEnabled WRITE setPushEnabled NOTIFY preferencesChanged)
    Q_PROPERTY(bool assignedOnly READ assignedOnly WRITE setAssignedOnly NOTIFY preferencesChanged)
    Q_PROPERTY(bool muteAiHandled READ muteAiHandled WRITE setMuteAiHandled NOTIFY preferencesChanged)
    Q_PROPERTY(bool dndEnabled READ dndEnabled WRITE setDndEnabled NOTIFY preferencesChanged)
    //! The window's ends in minutes after midnight.
    Q_PROPERTY(int dndStartMinutes READ dndStartMinutes WRITE setDndStartMinutes NOTIFY preferencesChanged)
    Q_PROPERTY(int dndEndMinutes READ dndEndMinutes WRITE setDndEndMinutes NOTIFY preferencesChanged)
    Q_PROPERTY(QString dndTimezone READ dndTimezone NOTIFY preferencesChanged)
    Q_PROPERTY(bool isMuted READ isMuted NOTIFY preferencesChanged)
    //! The end of the mute in the app locale's date and time; empty when there is none.
    Q_PROPERTY(QString muteUntilText READ muteUntilText NOTIFY muteUntilTextChanged)

public:
    using Patch = Quorvel::NotificationPreferencesPatch;
    //! The desktop's current time-zone identifier.
    using ZoneSource = std::function<QByteArray()>;

    //! How long a time picker's change waits for the next movement before it is sent.
    static constexpr std::chrono::milliseconds pickerWait{600};

    explicit NotificationSettingsViewModel(QObject *parent = nullptr);
    NotificationSettingsViewModel(ZoneSource systemZone, QObject *parent);
    //! Sends a change still waiting, at once or after the request under way; its answer no longer
    //! reaches this page.
    ~NotificationSettingsViewModel() override;

    [[nodiscard]] AppSession *session() const;
    void setSession(AppSession *session);
    [[nodiscard]] const std::optional<Quorvel::NotificationPreferences> &preferences() const { return m_preferences; }
    [[nodiscard]] bool hasPreferences() const { return m_preferences.has_value(); }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isSaving() const { return m_isSaving; }
    [[nodiscard]] const QString &loadError() const { return m_loadError; }
    [[nodiscard]] const QString &saveError() const { return m_saveError; }
    [[nodiscard]] bool pushEnabled() const { return shown().pushEnabled; }
    [[nodiscard]] bool assignedOnly() const { return shown().assignedOnly; }
    [[nodiscard]] bool muteAiHandled() const { return shown().muteAiHandled; }
    [[nodiscard]] bool dndEnabled() const { return shown().dndEnabled; }
    [[nodiscard]] int dndStartMinutes() const;
    [[nodiscard]] int dndEndMinutes() const;
    [[nodiscard]] QString dndTimezone() const { return shown().dndTimezone; }
    [[nodiscard]] bool isMuted() const { return shown().muteUntil.has_value(); }
    [[nodiscard]] QString muteUntilText() const;

    void setPushEnabled(bool enabled);
    void setAssignedOnly(bool enabled);
    void setMuteAiHandled(bool enabled);
    //! Turning the window on also sends the desktop's time zone, when the desktop names one.
    void setDndEnabled(bool enabled);
    void setDndStartMinutes(int minutes);
    void setDndEndMinutes(int minutes);
    //! Ends a mute the server reports.
    Q_INVOKABLE void resumeNotifications();

    //! Reads the preferences; a reload of a filled page shows no progress, and a failure keeps what
    //! is shown. Never throws.
    [[nodiscard]] QCoro::Task<> load(Quorvel::NotificationPreferencesAPI api, AppSession &session);
    //! `load` through the session's client, from the next turn of the event loop.
    Q_INVOKABLE void reload();
    //! Shows the change at once and saves the patch after `wait` (at once for none); nothing before
    //! the preferences are loaded.
    void apply(const Patch &patch, std::chrono::milliseconds wait);
    //! Sends a change still waiting now: the page is closing.
    Q_INVOKABLE void flush();

signals:
    void sessionChanged();
    void preferencesChanged();
    void muteUntilTextChanged();
    void isLoadingChanged();
    void isSavingChanged();
    void loadErrorChanged();
    void saveErrorChanged();

private:
    [[nodiscard]] const Quorvel::NotificationPreferences &shown() const;
    [[nodiscard]] QCoro::Task<> loadThroughSession();
    //! Sends what waits, unless a request is under way (its end sends it) or nothing waits.
    void sendUnsent();
    //! Runs one update to its end, then sends what gathered meanwhile. Started and left to run.
    QCoro::Task<> save(Patch patch);
    void show(std::optional<Quorvel::NotificationPreferences> preferences);
    void setLoading(bool loading);
    void setSaving(bool saving);
    void setLoadError(const QString &message);
    void setSaveError(const QString &message);

    ZoneSource m_systemZone;
    QPointer<AppSession> m_session;
    //! What the page shows: the confirmed values with the changes not confirmed yet.
    std::optional<Quorvel::NotificationPreferences> m_preferences;
    //! The last values the server answered with.
    std::optional<Quorvel::NotificationPreferences> m_confirmed;
    //! Changes not sent yet, merged.
    Patch m_unsent;
    //! What the page leaves behind when it closes while a request runs: that request sends it once
    //! it has ended, since nothing else is left to.
    std::shared_ptr<Patch> m_leftOver = std::make_shared<Patch>();
    bool m_sending = false;
    QTimer m_wait;
    bool m_isLoading = false;
    bool m_isSaving = false;
    QString m_loadError;
    QString m_saveError;
};

} // namespace Kestrio
