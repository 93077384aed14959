#pragma once

#include "DesktopNotifications/NotificationServer.h"
#include "QuorvelKit/Accounts/AgentAccount.h"
#include "QuorvelKit/Notifications/NotificationPreferences.h"
#include "QuorvelKit/Realtime/RealtimeEvent.h"
#include "Session/SessionService.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace Kestrio {

class AppSession;
class PushCoordinator;

//! Stands in for the server's pushes on the desktop: a visitor's new message in the active
//! workspace becomes a desktop notification, unless the agent is looking at its conversation or the
//! agent's notification preferences hold it back, as the server would. Each conversation keeps one
//! notification, replaced by the next message. A click raises the window and hands the
//! notification's workspace and conversation to the push coordinator, which switches back to that
//! workspace when needed and has the inbox open the conversation. Main thread only.
class DesktopNotifier : public QObject, public SessionService {
    Q_OBJECT

public:
    struct Dependencies {
        //! Decides whether a message is about the conversation on screen, and routes a click.
        PushCoordinator *push = nullptr;
        //! Shows the notifications; the notifier owns it.
        std::unique_ptr<NotificationServer> server;
        //! The active account's preferences, from the server.
        std::function<QCoro::Task<Quorvel::NotificationPreferences>(std::stop_token)> fetchPreferences;
        //! Whether the agent works in the program's window now.
        std::function<bool()> windowIsActive;
        //! Brings the program's window to the front.
        std::function<void()> raiseWindow;
        std::function<QDateTime()> now;
    };

    //! The session's preferences client and push coordinator, the desktop's notification server
    //! on the session bus, and the application's focus.
    [[nodiscard]] static Dependencies dependenciesFor(AppSession &session, std::function<void()> raiseWindow);

    explicit DesktopNotifier(Dependencies dependencies, QObject *parent = nullptr);
    ~DesktopNotifier() override;

    //! A live event of the active account: a visitor's new message may notify; a conversation's
    //! change of AI handling is kept for the preference that mutes those.
    void handleEvent(const Quorvel::RealtimeEvent &event);
    //! The Notifications page saved the account's preferences and the server answered with them.
    void preferencesSaved(const QString &accountId, const Quorvel::NotificationPreferences &preferences);

    //! None until the active account's preferences were read; every message notifies meanwhile.
    [[nodiscard]] const std::optional<Quorvel::NotificationPreferences> &preferences() const { return m_preferences; }

    void activeAccountChanged(const std::optional<Quorvel::AgentAccount> &active) override;
    //! Reads the account's preferences.
    void activate(const std::optional<QString> &agentId) override;
    //! Forgets the account's preferences and what it knew of its conversations; the notifications
    //! on screen stay, and a click on one still leads to its workspace.
    [[nodiscard]] QCoro::Task<> deactivate() override;

private:
    //! One conversation's notification.
    struct Shown {
        //! The server's id of the notification on screen; 0 for none.
        uint id = 0;
        //! A notification of it is on its way to the server: the next one waits for its id.
        bool sending = false;
        std::optional<std::pair<NotificationServer::Request, QVariantMap>> waiting;
    };

    [[nodiscard]] QCoro::Task<> readPreferences(std::stop_token stop);
    void show(const QString &key, NotificationServer::Request request, QVariantMap payload);
    void shown(const QString &key, const QVariantMap &payload, std::optional<uint> id);
    void actionInvoked(uint id, const QString &action);
    void closed(uint id);

    PushCoordinator *m_push;
    std::unique_ptr<NotificationServer> m_server;
    std::function<QCoro::Task<Quorvel::NotificationPreferences>(std::stop_token)> m_fetchPreferences;
    std::function<bool()> m_windowIsActive;
    std::function<void()> m_raiseWindow;
    std::function<QDateTime()> m_now;

    std::optional<Quorvel::AgentAccount> m_account;
    std::optional<QString> m_agentId;
    bool m_isActive = false;
    std::optional<Quorvel::NotificationPreferences> m_preferences;
    std::stop_source m_reading;
    //! Conversation id to whether the AI handles it, as the live events last said.
    QHash<QString, bool> m_aiHandling;
    //! Account and conversation to its notification.
    QHash<QString, Shown> m_shown;
    //! Notification id to the account-and-conversation key it shows and the payload a click routes.
    QHash<uint, std::pair<QString, QVariantMap>> m_notifications;
};

} // namespace Kestrio
