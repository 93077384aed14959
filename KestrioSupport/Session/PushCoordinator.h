#pragma once

#include "QuorvelKit/Accounts/PushAPI.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! Reports this device's push token to the server once per signed-in account and withdraws it when
//! an account leaves; turns a tapped notification into a switch to its workspace and the
//! conversation the inbox opens next. Knows no accounts itself: the session configures it with
//! callbacks. The desktop has no remote-push service, so a token reaches it only through
//! `setDeviceToken` from whatever delivers one. Main thread only.
class PushCoordinator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString pendingConversationId READ pendingConversationIdText NOTIFY pendingConversationIdChanged)

public:
    using InstallId = std::function<QCoro::Task<QString>()>;
    using SignedInAccountIds = std::function<QStringList()>;
    using PushAPIForAccount = std::function<Quorvel::PushAPI(const QString &accountId)>;
    //! Makes the account of the workspace (and server host) active; false when none is signed in.
    using WorkspaceRouter = std::function<QCoro::Task<bool>(QString tenantId, std::optional<QString> serverHost)>;

    //! The process's coordinator, made on first use.
    [[nodiscard]] static PushCoordinator &shared();
    [[nodiscard]] static PushCoordinator *create(QQmlEngine *, QJSEngine *);

    explicit PushCoordinator(QObject *parent = nullptr);

    //! Replaces the earlier callbacks.
    void configure(InstallId installId, SignedInAccountIds signedInAccountIds, PushAPIForAccount pushAPIForAccount);
    void setWorkspaceRouter(WorkspaceRouter router) { m_workspaceRouter = std::move(router); }

    //! Takes a token the system handed out and reports it for every signed-in account.
    void setDeviceToken(const QByteArray &token);
    [[nodiscard]] const std::optional<QString> &deviceToken() const { return m_deviceToken; }

    //! Registers the device token for each signed-in account that has not had it yet, one after
    //! another; a failure is logged and retried by the next run.
    [[nodiscard]] QCoro::Task<> reportToken();
    //! Withdraws the token of the account; a failure is only logged, so a sign-out always goes on.
    [[nodiscard]] QCoro::Task<> unregister(QString accountId);

    [[nodiscard]] const QHash<QString, QString> &reportedTokenByAccount() const { return m_reportedTokenByAccount; }
    void forgetReportedToken(const QString &accountId) { m_reportedTokenByAccount.remove(accountId); }
    void forgetReportedTokens() { m_reportedTokenByAccount.clear(); }

    //! Whether a notification that arrives while the program is in front is shown: not when it is
    //! about the conversation on screen.
    [[nodiscard]] bool shouldPresent(const QVariantMap &userInfo) const;
    //! What a notification about the conversation carries, in the keys a server's push uses, for
    //! `shouldPresent` and `routeNotificationTap`.
    [[nodiscard]] static QVariantMap notificationPayload(const QString &conversationId,
                                                         const std::optional<QString> &tenantId,
                                                         const QString &serverHost);
    //! Switches to the notification's workspace when needed, then asks the inbox to open its
    //! conversation.
    [[nodiscard]] QCoro::Task<> routeNotificationTap(QVariantMap userInfo);

    [[nodiscard]] const std::optional<QString> &pendingConversationId() const { return m_pendingConversationId; }
    [[nodiscard]] QString pendingConversationIdText() const { return m_pendingConversationId.value_or(QString()); }
    //! The conversation to open, once; the inbox calls it when it opens one.
    Q_INVOKABLE QString takePendingConversationId();

    [[nodiscard]] const std::optional<QString> &visibleConversationId() const { return m_visibleConversationId; }
    void setVisibleConversationId(const std::optional<QString> &id) { m_visibleConversationId = id; }

    //! A payload value as trimmed text; none when it is missing, not text or blank.
    [[nodiscard]] static std::optional<QString> userInfoString(const QVariantMap &userInfo, const QString &key);
    //! The payload's server as a lower-case host, with ":port" when the address names one other than 443.
    [[nodiscard]] static std::optional<QString> normalizedServerHost(const QVariantMap &userInfo);

signals:
    void pendingConversationIdChanged();

private:
    void setPendingConversationId(const QString &id);

    std::optional<QString> m_pendingConversationId;
    std::optional<QString> m_visibleConversationId;
    InstallId m_installId;
    PushAPIForAccount m_pushAPIForAccount;
    SignedInAccountIds m_signedInAccountIds;
    std::optional<QString> m_deviceToken;
    QHash<QString, QString> m_reportedTokenByAccount;
    QSet<QString> m_reportingAccountIds;
    WorkspaceRouter m_workspaceRouter;
};

} // namespace Kestrio
