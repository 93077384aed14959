/*
 * Tracks which device token was registered for which account, and which conversation is on screen
 * or waits to be opened. Reporting needs both the callbacks from configure() and a token from
 * setDeviceToken(), which starts a report in the background. A tapped notification goes through
 * routeNotificationTap(), which may first switch the workspace, and ends as a pending id that
 * takePendingConversationId() hands out and clears. Coroutines that use members after a wait check
 * a QPointer first, as the object may be gone by then.
 */
#include "Session/PushCoordinator.h"

#include "Controls/SharedForQml.h"

#include "Controls/NonEmptyTrimmed.h"
#include "QuorvelKit/Accounts/PushEnvironment.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/URLComponents.h"
#include "Session/AppLog.h"
#include "Session/UserFacingMessage.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"

#include <QPointer>
#include <QQmlEngine>

#include <utility>

namespace Kestrio {

using Quorvel::QuorvelError;

namespace {

const QString conversationIdKey = QStringLiteral("conversationId");
const QString tenantIdKey = QStringLiteral("tenantId");
const QString serverHostKey = QStringLiteral("serverHost");
// The device kind the push service of the server knows tokens of.
const QString pushPlatform = QStringLiteral("ios");

} // namespace

QVariantMap PushCoordinator::notificationPayload(const QString &conversationId, const std::optional<QString> &tenantId,
                                                 const QString &serverHost)
{
    QVariantMap payload{{conversationIdKey, conversationId}, {serverHostKey, serverHost}};
    // Without a tenant the key is left out altogether, and routeNotificationTap() then skips the
    // workspace switch.
    if (tenantId)
        payload.insert(tenantIdKey, *tenantId);
    return payload;
}

PushCoordinator &PushCoordinator::shared()
{
    // Never deleted, so it is not torn down among other statics at exit.
    static auto *coordinator = new PushCoordinator(); // lives as long as the process
    return *coordinator;
}

PushCoordinator *PushCoordinator::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

PushCoordinator::PushCoordinator(QObject *parent) : QObject(parent)
{
}

void PushCoordinator::configure(InstallId installId, SignedInAccountIds signedInAccountIds,
                                PushAPIForAccount pushAPIForAccount)
{
    m_installId = std::move(installId);
    m_signedInAccountIds = std::move(signedInAccountIds);
    m_pushAPIForAccount = std::move(pushAPIForAccount);
}

void PushCoordinator::setDeviceToken(const QByteArray &token)
{
    m_deviceToken = Quorvel::PushAPI::hexString(token);
    Quorvel::detach(this, [this] { return reportToken(); });
}

QCoro::Task<> PushCoordinator::reportToken()
{
    // Does nothing until callbacks and token are all there. configure() starts no report itself,
    // so a token that arrives before it waits for the next call of reportToken().
    if (!m_installId || !m_deviceToken || !m_signedInAccountIds || !m_pushAPIForAccount)
        co_return;
    const QStringList accountIds = m_signedInAccountIds();
    if (accountIds.isEmpty())
        co_return;
    const QPointer<PushCoordinator> self(this);
    const QString installId = co_await m_installId();
    for (const QString &accountId : accountIds) {
        // Checked anew for each account, because the object may have been destroyed during the
        // previous wait.
        if (!self || !m_deviceToken)
            co_return;
        // Read again in each round: a token that changed during a wait is the one sent for the
        // remaining accounts.
        const QString token = *m_deviceToken;
        // Skips an account that already has this token or is being registered by an overlapping
        // run. With "ab12" recorded for an account, a second report of "ab12" sends nothing, while
        // "cd34" registers again.
        if (m_reportedTokenByAccount.value(accountId) == token || m_reportingAccountIds.contains(accountId))
            continue;
        // Must be set before the wait below, since another run can start while this one is
        // suspended.
        m_reportingAccountIds.insert(accountId);
        const Quorvel::PushAPI api = m_pushAPIForAccount(accountId);
        const auto registered = co_await Quorvel::settle(
            self, api.registerToken(installId, token, Quorvel::PushEnvironment::production, pushPlatform));
        if (!registered)
            co_return;
        try {
            // take() throws when the registration failed, so the token is recorded only after a
            // success and a failed account is tried again by the next run.
            registered->take();
            m_reportedTokenByAccount.insert(accountId, token);
            AppLog::push.info(QStringLiteral("token 已上報（environment=production）"));
        } catch (const QuorvelError &error) {
            if (error.is<QuorvelError::NotFound>())
                AppLog::push.info(QStringLiteral("服務端查無此設備（404）：installId 與登入時不一致，需重新登入。"));
            else
                AppLog::push.info(QStringLiteral("token 上報失敗：") + userFacingMessage(error));
        } catch (const std::exception &error) {
            AppLog::push.info(QStringLiteral("token 上報失敗：") + QString::fromUtf8(error.what()));
        }
        // Reached after success and after a caught failure alike; an id left in the set would be
        // skipped by later runs.
        m_reportingAccountIds.remove(accountId);
    }
}

QCoro::Task<> PushCoordinator::unregister(QString accountId)
{
    const QPointer<PushCoordinator> self(this);
    if (m_pushAPIForAccount && m_installId) {
        // Made before the first wait, while the members are certain to exist.
        const Quorvel::PushAPI api = m_pushAPIForAccount(accountId);
        try {
            const QString installId = co_await m_installId();
            co_await api.unregister(installId);
        } catch (const std::exception &error) {
            AppLog::push.info(QStringLiteral("注銷 token 失敗（不影響登出）：") + QString::fromUtf8(error.what()));
        }
    }
    // Forgotten even when the withdrawal failed, so that signing in to this account again
    // registers the token anew.
    if (self)
        m_reportedTokenByAccount.remove(accountId);
}

bool PushCoordinator::shouldPresent(const QVariantMap &userInfo) const
{
    const auto conversationId = userInfoString(userInfo, conversationIdKey);
    // Hidden only when both ids exist and match exactly. With "c1" on screen, a payload of " c1 "
    // is trimmed and hidden; "c2", a missing id or no visible conversation lets it show.
    return !(conversationId && m_visibleConversationId && *conversationId == *m_visibleConversationId);
}

QCoro::Task<> PushCoordinator::routeNotificationTap(QVariantMap userInfo)
{
    const auto conversationId = userInfoString(userInfo, conversationIdKey);
    if (!conversationId) {
        AppLog::push.info(QStringLiteral("通知裡沒有 conversationId，不做跳轉。"));
        co_return;
    }
    const auto tenantId = userInfoString(userInfo, tenantIdKey);
    // Without a tenant or a router the conversation is opened in whatever workspace is active.
    if (tenantId && m_workspaceRouter) {
        const QPointer<PushCoordinator> self(this);
        const bool routed = co_await m_workspaceRouter(*tenantId, normalizedServerHost(userInfo));
        if (!self)
            co_return;
        if (!routed) {
            AppLog::push.info(QStringLiteral("通知屬於本機未登入的工作區，不做跳轉。"));
            co_return;
        }
    }
    AppLog::push.info(QStringLiteral("點擊通知，準備跳轉 conversationId=") + *conversationId);
    // Set only after the switch has succeeded; set earlier, the inbox could look for the
    // conversation in the workspace being left.
    setPendingConversationId(*conversationId);
}

QString PushCoordinator::takePendingConversationId()
{
    // Copied before the reset, which would otherwise leave nothing to return. A second call
    // returns an empty string and emits nothing.
    QString id = pendingConversationIdText();
    if (m_pendingConversationId) {
        // Cleared before the signal, so a handler that reads the property already sees it empty.
        m_pendingConversationId.reset();
        emit pendingConversationIdChanged();
    }
    return id;
}

void PushCoordinator::setPendingConversationId(const QString &id)
{
    m_pendingConversationId = id;
    // Emitted even when the id is unchanged, so tapping a second notification about the same
    // conversation is still announced.
    emit pendingConversationIdChanged();
}

std::optional<QString> PushCoordinator::userInfoString(const QVariantMap &userInfo, const QString &key)
{
    const QVariant value = userInfo.value(key);
    // The type must be a string already; a number such as 42 is not converted but counts as
    // missing.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return nonEmptyTrimmed(value.toString());
}

std::optional<QString> PushCoordinator::normalizedServerHost(const QVariantMap &userInfo)
{
    const auto text = userInfoString(userInfo, serverHostKey);
    if (!text)
        return std::nullopt;
    // Text without "://" is taken as a host already, port included: "Chat.Example:8443" becomes
    // "chat.example:8443".
    if (!text->contains(QStringLiteral("://")))
        return text->toLower();
    const auto components = Quorvel::URLComponents::parse(*text);
    if (!components || !components->host)
        return std::nullopt;
    QString host = components->host->toLower();
    if (host.isEmpty())
        return std::nullopt;
    if (components->port && *components->port != 443)
        host += QLatin1Char(':') + QString::number(*components->port);
    return host;
}

} // namespace Kestrio
