/*
 * Turns live events into desktop notifications and leads clicks back into the program. handleEvent
 * filters a message by sender, screen and preferences, then show sends it and shown takes in the
 * id the server answers with. m_shown holds the state for each conversation and m_notifications
 * leads back from a server id to it; shown and closed keep the two in step. Preferences arrive
 * separately, through readPreferences after activate or through preferencesSaved, and the stop
 * source m_reading decides whether a read still counts.
 */
#include "DesktopNotifications/DesktopNotifier.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"
#include "DesktopNotifications/NotificationQuietRules.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppLog.h"
#include "Session/AppSession.h"
#include "Session/PushCoordinator.h"

#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace Kestrio {

using Quorvel::RealtimeEvent;

namespace {

// Some servers read the body as markup; a visitor's text must show as written.
QString escapedBody(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the original characters, so the ampersands added here are not escaped again:
    // "a<b" becomes "a&lt;b", not "a&amp;lt;b".
    for (const QChar character : text) {
        if (character == u'&')
            escaped += QStringLiteral("&amp;");
        else if (character == u'<')
            escaped += QStringLiteral("&lt;");
        else if (character == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += character;
    }
    return escaped;
}

} // namespace

DesktopNotifier::Dependencies DesktopNotifier::dependenciesFor(AppSession &session, std::function<void()> raiseWindow)
{
    Dependencies dependencies;
    dependencies.push = &session.push();
    dependencies.server = std::make_unique<NotificationServer>();
    // The client acts for whichever account is active when it sends.
    dependencies.fetchPreferences
        = [api = session.clients().notifications](std::stop_token stop) { return api.fetch(std::move(stop)); };
    dependencies.windowIsActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
    dependencies.raiseWindow = std::move(raiseWindow);
    dependencies.now = [] { return QDateTime::currentDateTimeUtc(); };
    return dependencies;
}

DesktopNotifier::DesktopNotifier(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_push(dependencies.push), m_server(std::move(dependencies.server)),
      m_fetchPreferences(std::move(dependencies.fetchPreferences)),
      m_windowIsActive(std::move(dependencies.windowIsActive)), m_raiseWindow(std::move(dependencies.raiseWindow)),
      m_now(std::move(dependencies.now))
{
    connect(m_server.get(), &NotificationServer::actionInvoked, this, &DesktopNotifier::actionInvoked);
    connect(m_server.get(), &NotificationServer::closed, this, &DesktopNotifier::closed);
}

DesktopNotifier::~DesktopNotifier()
{
    m_reading.request_stop();
}

void DesktopNotifier::activeAccountChanged(const std::optional<Quorvel::AgentAccount> &active)
{
    m_account = active;
}

void DesktopNotifier::activate(const std::optional<QString> &agentId)
{
    m_agentId = agentId;
    m_isActive = true;
    // A stop source cannot be reset once stopped, so the new read needs a fresh one; the old token
    // stays stopped and the earlier read drops its result.
    m_reading.request_stop();
    m_reading = std::stop_source();
    Quorvel::detach(this, [this, stop = m_reading.get_token()] { return readPreferences(stop); });
}

QCoro::Task<> DesktopNotifier::deactivate()
{
    // m_shown and m_notifications are left alone here: they hold the keys and payloads that later
    // clicks and closings look up.
    m_isActive = false;
    m_reading.request_stop();
    m_preferences.reset();
    m_aiHandling.clear();
    m_agentId.reset();
    co_return;
}

QCoro::Task<> DesktopNotifier::readPreferences(std::stop_token stop)
{
    if (!m_fetchPreferences)
        co_return;
    const QPointer<DesktopNotifier> self(this);
    auto read = co_await Quorvel::settle(self, m_fetchPreferences(stop));
    // Checked before any member is touched. The token is the coroutine's own copy, and a stopped
    // one means that the account was left, a newer read began or saved preferences came in
    // meanwhile.
    if (!read || stop.stop_requested())
        co_return;
    // Without them every message notifies, as the server's defaults do; the next activation reads again.
    if (read->succeeded())
        m_preferences = read->value();
    else
        AppLog::push.info(QStringLiteral("讀取通知偏好失敗，桌面通知照常顯示。"));
}

void DesktopNotifier::preferencesSaved(const QString &accountId, const Quorvel::NotificationPreferences &preferences)
{
    if (!m_isActive || !m_account || m_account->id != accountId)
        return;
    // A read still under way may carry older values; stopping it keeps its answer from overwriting
    // the saved ones.
    m_reading.request_stop();
    m_preferences = preferences;
}

void DesktopNotifier::handleEvent(const RealtimeEvent &event)
{
    // Handled ahead of the m_isActive and m_account checks, so AI handling is recorded even when a
    // message would not notify. An update that leaves the field out keeps the last known value.
    if (const auto *updated = event.as<RealtimeEvent::ConversationUpdated>()) {
        if (updated->data.aiHandling)
            m_aiHandling.insert(updated->data.id, *updated->data.aiHandling);
        return;
    }
    const auto *created = event.as<RealtimeEvent::MessageNew>();
    if (!created || !m_isActive || !m_account)
        return;
    const Quorvel::RealtimeMessage &message = created->message;
    if (message.senderType != Quorvel::MessageSenderType::contact || message.isInternal
        || message.contentType == Quorvel::MessageContentType::systemEvent)
        return;

    QVariantMap payload = PushCoordinator::notificationPayload(message.conversationId, m_account->tenantId,
                                                               m_account->server.hostLabel());
    // The push coordinator is asked only while the window is active. With the window in the
    // background, a message for the conversation left open still goes on to the preferences.
    if (m_windowIsActive() && !m_push->shouldPresent(payload))
        return;
    const NotificationQuietRules::Conversation conversation{
        .assignedAgentId = message.assignedAgentId,
        .aiHandling = m_aiHandling.value(message.conversationId, false),
    };
    if (m_preferences && !NotificationQuietRules::allows(*m_preferences, conversation, m_agentId, m_now()))
        return;

    //: Inbox row preview when the last message has no text
    //% "(No message content)"
    const QString noContent = qtTrId("inbox.noMessageContent");
    NotificationServer::Request request{
        .replacesId = 0,
        .summary
        = nonEmptyTrimmed(message.contactName.value_or(QString())).value_or(DisplayTexts::anonymousVisitorText()),
        .body = escapedBody(nonEmptyTrimmed(message.content.value_or(QString())).value_or(noContent)),
    };
    // The account id is part of the key because entries outlive a switch of account; it keeps
    // conversations of different accounts apart.
    show(m_account->id + QLatin1Char('\n') + message.conversationId, std::move(request), std::move(payload));
}

void DesktopNotifier::show(const QString &key, NotificationServer::Request request, QVariantMap payload)
{
    Shown &entry = m_shown[key];
    // One notification per conversation: until the server names the one on its way, a newer one
    // waits, and only the newest.
    if (entry.sending) {
        // Overwrites a request already waiting. If A is on its way while B and then C arrive, B is
        // dropped; when the server answers A with id 7, C goes out with replacesId 7.
        entry.waiting = std::pair(std::move(request), std::move(payload));
        return;
    }
    entry.sending = true;
    request.replacesId = entry.id;
    // The callback carries the key instead of a reference to the entry, which could dangle once
    // m_shown changes before the answer comes.
    m_server->notify(request, [self = QPointer<DesktopNotifier>(this), key, payload](std::optional<uint> id) {
        if (self)
            self->shown(key, payload, id);
    });
}

void DesktopNotifier::shown(const QString &key, const QVariantMap &payload, std::optional<uint> id)
{
    Shown &entry = m_shown[key];
    entry.sending = false;
    if (id) {
        // The server may answer with another id than the one to be replaced. With 7 on record and
        // 9 returned, 7 is forgotten, so a late closing of 7 finds nothing and leaves the entry
        // alone.
        if (entry.id != 0 && entry.id != *id)
            m_notifications.remove(entry.id);
        entry.id = *id;
        m_notifications.insert(*id, std::pair(key, payload));
    }
    // The waiting request is taken out before show runs, and sending is already false, so show
    // sends it instead of parking it again. This also happens after a failed call. With nothing
    // waiting and no id, the entry has no use left and goes.
    if (auto waiting = std::exchange(entry.waiting, std::nullopt))
        show(key, std::move(waiting->first), std::move(waiting->second));
    else if (entry.id == 0)
        m_shown.remove(key);
}

void DesktopNotifier::actionInvoked(uint id, const QString &action)
{
    const auto found = m_notifications.constFind(id);
    if (found == m_notifications.cend() || action != QLatin1String(NotificationServer::defaultAction))
        return;
    // Copied before the window is raised: that callback is outside code, and a change to
    // m_notifications would invalidate the iterator.
    const QVariantMap payload = found->second;
    if (m_raiseWindow)
        m_raiseWindow();
    Quorvel::detach(this, [this, payload] { return m_push->routeNotificationTap(payload); });
}

void DesktopNotifier::closed(uint id)
{
    const auto found = m_notifications.constFind(id);
    if (found == m_notifications.cend())
        return;
    // The key lives inside the element erased next, so it is copied first.
    const QString key = found->first;
    m_notifications.erase(found);
    const auto entry = m_shown.find(key);
    if (entry == m_shown.end() || entry->id != id)
        return;
    // The next message of the conversation shows anew.
    entry->id = 0;
    // While a request is on its way the entry must stay: it holds the sending flag and perhaps a
    // waiting message. Without it, the next message would start a second notification beside the
    // first.
    if (!entry->sending)
        m_shown.erase(entry);
}

} // namespace Kestrio
