/*
 * Holds the notification preferences a page shows and turns each edit into a partial update for
 * the server. A setter builds a patch, apply() puts it over the shown values and merges it into
 * the unsent changes, and sendUnsent() hands those to save(), which keeps to one request at a
 * time. The answer becomes the confirmed state, and the shown values are worked out again from it
 * plus whatever is still unsent. Time picker edits pass through a timer first; switches go out at
 * once. A session must be set before anything can be loaded or sent.
 */
#include "Settings/NotificationSettingsViewModel.h"

#include "Controls/DisplayTexts.h"
#include "Controls/LanguageChange.h"
#include "DesktopNotifications/DesktopNotifier.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"
#include "Settings/DndTimeText.h"

#include <QTimeZone>

#include <utility>

namespace Kestrio {

using Quorvel::NotificationPreferences;

namespace {

// The desktop's notifications follow what the server saved at once, also when the page has
// closed meanwhile (its last change goes out as it closes).
QCoro::Task<NotificationPreferences> updateTellingNotifier(Quorvel::NotificationPreferencesAPI api,
                                                           Quorvel::NotificationPreferencesPatch patch,
                                                           QPointer<AppSession> session, QString accountId)
{
    // A failed update throws here, so the notifier hears only of values the server returned. The
    // session is tested after the wait because it may have been destroyed meanwhile.
    NotificationPreferences saved = co_await api.update(patch);
    if (auto *notifier = session ? session->findService<DesktopNotifier>() : nullptr)
        notifier->preferencesSaved(accountId, saved);
    co_return saved;
}

} // namespace

NotificationSettingsViewModel::NotificationSettingsViewModel(QObject *parent)
    : NotificationSettingsViewModel([] { return QTimeZone::systemTimeZoneId(); }, parent)
{
}

NotificationSettingsViewModel::NotificationSettingsViewModel(ZoneSource systemZone, QObject *parent)
    : QObject(parent), m_systemZone(std::move(systemZone))
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &NotificationSettingsViewModel::sendUnsent);
    // A date written in the language in force.
    connect(this, &NotificationSettingsViewModel::preferencesChanged, this,
            &NotificationSettingsViewModel::muteUntilTextChanged);
    LanguageChange::notify(this, &NotificationSettingsViewModel::muteUntilTextChanged);
}

NotificationSettingsViewModel::~NotificationSettingsViewModel()
{
    // Nothing on screen hears of it any more.
    blockSignals(true);
    m_wait.stop();
    // A running request shares m_leftOver and looks into it when it ends, so the unsent changes
    // are moved there. Otherwise they are sent from here, which works because save() copies what
    // it needs before it first suspends.
    if (m_sending)
        *m_leftOver = std::exchange(m_unsent, Patch());
    else
        sendUnsent();
}

AppSession *NotificationSettingsViewModel::session() const
{
    return m_session;
}

void NotificationSettingsViewModel::setSession(AppSession *session)
{
    if (m_session == session)
        return;
    m_session = session;
    emit sessionChanged();
}

const NotificationPreferences &NotificationSettingsViewModel::shown() const
{
    // Until a load succeeds the getters read the defaults; hasPreferences() tells these apart from
    // the agent's own values.
    return m_preferences ? *m_preferences : NotificationPreferences::defaults();
}

int NotificationSettingsViewModel::dndStartMinutes() const
{
    return DndTimeText::minutesFromText(shown().dndStart);
}

int NotificationSettingsViewModel::dndEndMinutes() const
{
    return DndTimeText::minutesFromText(shown().dndEnd);
}

QString NotificationSettingsViewModel::muteUntilText() const
{
    const auto &until = shown().muteUntil;
    return until ? DisplayTexts::absoluteTimestampText(*until) : QString();
}

void NotificationSettingsViewModel::setPushEnabled(bool enabled)
{
    Patch patch;
    patch.pushEnabled = enabled;
    apply(patch, {});
}

void NotificationSettingsViewModel::setAssignedOnly(bool enabled)
{
    Patch patch;
    patch.assignedOnly = enabled;
    apply(patch, {});
}

void NotificationSettingsViewModel::setMuteAiHandled(bool enabled)
{
    Patch patch;
    patch.muteAiHandled = enabled;
    apply(patch, {});
}

void NotificationSettingsViewModel::setDndEnabled(bool enabled)
{
    Patch patch;
    patch.dndEnabled = enabled;
    // The window is read in the desktop's own zone; a desktop that names none keeps the stored one.
    if (const QString zone = QString::fromUtf8(m_systemZone()); enabled && !zone.isEmpty())
        patch.dndTimezone = zone;
    apply(patch, {});
}

void NotificationSettingsViewModel::setDndStartMinutes(int minutes)
{
    Patch patch;
    patch.dndStart = DndTimeText::text(minutes);
    apply(patch, pickerWait);
}

void NotificationSettingsViewModel::setDndEndMinutes(int minutes)
{
    Patch patch;
    patch.dndEnd = DndTimeText::text(minutes);
    apply(patch, pickerWait);
}

void NotificationSettingsViewModel::resumeNotifications()
{
    Patch patch;
    // A partial update carries only what changes, so ending the mute takes an explicit clear value
    // rather than an unset field.
    patch.muteUntil = Patch::MuteUntil::clear();
    apply(patch, {});
}

QCoro::Task<> NotificationSettingsViewModel::load(Quorvel::NotificationPreferencesAPI api, AppSession &session)
{
    const QPointer<NotificationSettingsViewModel> self(this);
    const QPointer<AppSession> guardedSession(&session);
    setLoading(!m_preferences);
    auto loaded = co_await Quorvel::settle(self, api.fetch());
    // An empty result means this object went away during the fetch, so no member may be touched.
    if (!loaded)
        co_return;
    if (loaded->succeeded()) {
        m_confirmed = loaded->value();
        // Changes not confirmed yet stay on screen over the fresh values.
        show(m_unsent.applied(loaded->value()));
        setLoadError(QString());
    } else if (guardedSession) {
        // A failure may yield no message, and then the error text stays as it was.
        if (const auto message = screenFailureMessage(*guardedSession, loaded->failure()))
            setLoadError(*message);
    }
    setLoading(false);
}

QCoro::Task<> NotificationSettingsViewModel::loadThroughSession()
{
    if (!m_session)
        co_return;
    co_await load(m_session->clients().notifications, *m_session);
}

void NotificationSettingsViewModel::reload()
{
    Quorvel::detach(this, [this] { return loadThroughSession(); });
}

void NotificationSettingsViewModel::apply(const Patch &patch, std::chrono::milliseconds wait)
{
    if (!m_preferences)
        return;
    show(patch.applied(*m_preferences));
    if (patch.isEmpty())
        return;
    m_unsent = m_unsent.merging(patch);
    if (wait > std::chrono::milliseconds::zero()) {
        // Starting a running timer begins the wait anew: picker moves at 0, 300 and 500 ms lead to
        // one timeout at 1100 ms, with the merged patch holding the last time.
        m_wait.start(wait);
        return;
    }
    // A picker change still waiting is already merged into m_unsent and leaves with this one, so
    // its timer has nothing left to send.
    m_wait.stop();
    sendUnsent();
}

void NotificationSettingsViewModel::flush()
{
    // An active timer marks a picker change still waiting. Changes gathered behind a running
    // request have no timer and are sent by save() when that request ends.
    if (!m_wait.isActive())
        return;
    m_wait.stop();
    sendUnsent();
}

void NotificationSettingsViewModel::sendUnsent()
{
    // Without a session the changes stay in m_unsent, as save() reads the client and account from
    // m_session straight away.
    if (m_sending || m_unsent.isEmpty() || !m_session)
        return;
    Patch patch = std::exchange(m_unsent, Patch());
    // Runs on its own: a request under way is never abandoned, even when the page goes.
    static_cast<void>(save(std::move(patch)));
}

QCoro::Task<> NotificationSettingsViewModel::save(Patch patch)
{
    // Whatever is needed after the page may have gone is copied into locals before the first wait.
    // The account is noted now, so the answer is reported for the one that was active when the
    // change was sent, even if the agent switches meanwhile.
    const QPointer<NotificationSettingsViewModel> self(this);
    const QPointer<AppSession> session(m_session);
    const Quorvel::NotificationPreferencesAPI api = m_session->clients().notifications;
    const std::shared_ptr<Patch> leftOver = m_leftOver;
    const QString accountId = m_session->activeAccountId();
    m_sending = true;
    setSaving(true);
    auto saved = co_await Quorvel::settle(self, updateTellingNotifier(api, patch, session, accountId));
    if (!saved) {
        // The page closed meanwhile; what it could not send waited for this request to end.
        if (leftOver->isEmpty())
            co_return;
        // The members no longer exist here, so only locals are used. Sending this after the first
        // request has ended keeps the changes in the order they were made.
        const Patch last = std::exchange(*leftOver, Patch());
        static_cast<void>(co_await Quorvel::settle(updateTellingNotifier(api, last, session, accountId)));
        co_return;
    }
    // Cleared before the end of this method, where sendUnsent() would otherwise return without
    // sending.
    m_sending = false;
    if (saved->succeeded()) {
        // An edit made during the request survives the answer: if assignedOnly was turned on while
        // a pushEnabled change was being saved, the unsent patch lays it over the returned values.
        m_confirmed = saved->value();
        show(m_unsent.applied(saved->value()));
        setSaveError(QString());
    } else if (!Quorvel::isCancellationError(saved->failure())) {
        // The failed patch is neither in m_confirmed nor in m_unsent, so building the view from
        // these two takes its change off the screen.
        if (m_confirmed)
            show(m_unsent.applied(*m_confirmed));
        if (session) {
            if (const auto message = screenFailureMessage(*session, saved->failure()))
                setSaveError(*message);
        }
    }
    // With the timer running, a picker is still being moved and the timeout will send. Otherwise
    // the gathered changes go now, and returning early keeps isSaving from dropping between the
    // two requests.
    if (!m_wait.isActive() && !m_unsent.isEmpty()) {
        sendUnsent();
        co_return;
    }
    setSaving(false);
}

void NotificationSettingsViewModel::show(std::optional<NotificationPreferences> preferences)
{
    // An answer equal to what is already on screen emits nothing, so the page's bindings are not
    // evaluated again.
    if (m_preferences == preferences)
        return;
    m_preferences = std::move(preferences);
    emit preferencesChanged();
}

void NotificationSettingsViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void NotificationSettingsViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    emit isSavingChanged();
}

void NotificationSettingsViewModel::setLoadError(const QString &message)
{
    if (m_loadError == message)
        return;
    m_loadError = message;
    emit loadErrorChanged();
}

void NotificationSettingsViewModel::setSaveError(const QString &message)
{
    if (m_saveError == message)
        return;
    m_saveError = message;
    emit saveErrorChanged();
}

} // namespace Kestrio
