/*
 * Loads one visitor's profile and turns it into a row list, a title and a presence line. start()
 * runs the presence timer and a detached load through the session's API client, so the session and
 * conversation id have to be set before it; setting them loads nothing by itself. A successful
 * load() replaces the rows and the stored profile together, while a failed one leaves both alone
 * and touches just the error message and the loading flag. The rows are a snapshot of profile,
 * conversation id, rating and clock, which rebuildRows() takes again after a change of rating or
 * language.
 */
#include "VisitorProfile/VisitorProfileViewModel.h"

#include "Controls/DisplayTexts.h"
#include "Controls/LanguageChange.h"
#include "Controls/NonEmptyTrimmed.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Kestrio {

VisitorProfileViewModel::VisitorProfileViewModel(QObject *parent)
    : VisitorProfileViewModel([] { return QDateTime::currentDateTimeUtc(); }, parent)
{
}

VisitorProfileViewModel::VisitorProfileViewModel(Clock now, QObject *parent)
    : QObject(parent), m_now(std::move(now)), m_rows(this)
{
    m_presenceTimer.setInterval(presenceRefresh);
    // The presence line depends on the clock as well as on the profile, so a tick only sends the
    // signal and the getters work the state out again with m_now().
    connect(&m_presenceTimer, &QTimer::timeout, this, &VisitorProfileViewModel::presenceChanged);
    // The rows keep the texts they were built with: they are built again.
    LanguageChange::call(this, [this] {
        rebuildRows();
        // The title may be the translated fallback for a nameless visitor, so it has to be read
        // again too.
        emit visitorChanged();
        emit presenceChanged();
    });
}

void VisitorProfileViewModel::rebuildRows()
{
    // Until the first load succeeds there is nothing to build from; load() then builds the rows
    // itself with the rating held by that time.
    if (m_profile)
        m_rows.replaceRows(VisitorProfileRows::build(*m_profile, m_conversationId, m_rating, m_now()));
}

ConversationRatingViewModel *VisitorProfileViewModel::rating() const
{
    return m_ratingSource;
}

void VisitorProfileViewModel::setRating(ConversationRatingViewModel *rating)
{
    if (m_ratingSource == rating)
        return;
    // Nothing connects to the source's own changes: m_rating is a copy taken here and stays until
    // another source is set.
    m_ratingSource = rating;
    // The rating as the conversation holds it when the profile is shown.
    m_rating = rating ? rating->rating() : std::nullopt;
    rebuildRows();
    emit ratingChanged();
}

AppSession *VisitorProfileViewModel::session() const
{
    return m_session;
}

void VisitorProfileViewModel::setSession(AppSession *session)
{
    if (m_session == session)
        return;
    m_session = session;
    emit sessionChanged();
}

void VisitorProfileViewModel::setConversationId(const QString &conversationId)
{
    if (m_conversationId == conversationId)
        return;
    // Rows already built keep their current mark; the new id counts from the next build.
    m_conversationId = conversationId;
    emit conversationIdChanged();
}

QString VisitorProfileViewModel::title() const
{
    return m_profile ? title(m_profile->visitor) : QString();
}

QString VisitorProfileViewModel::title(const Quorvel::Visitor &visitor)
{
    // A missing name is treated as an empty one, so both a missing and a blank name fall through
    // to the e-mail address.
    if (auto name = nonEmptyTrimmed(visitor.name.value_or(QString())))
        return *name;
    if (auto email = nonEmptyTrimmed(visitor.email.value_or(QString())))
        return *email;
    //: Visitor profile name when the visitor has no name or email
    //% "Anonymous visitor"
    return qtTrId("visitor.anonymous");
}

QString VisitorProfileViewModel::presenceState() const
{
    // Before a profile is loaded the state is "offline" while presenceText() is empty.
    if (!m_profile)
        return QStringLiteral("offline");
    const Quorvel::VisitorPresence presence(m_profile->visitor.online, m_profile->visitor.lastSeenAt);
    return Quorvel::rawValue(presence.state(m_now()));
}

QString VisitorProfileViewModel::presenceText() const
{
    return m_profile ? presenceText(m_profile->visitor, m_now()) : QString();
}

QString VisitorProfileViewModel::presenceText(const Quorvel::Visitor &visitor, const QDateTime &now,
                                              const QTimeZone &timeZone)
{
    // The floor drops a last-seen date too old to be true.
    const Quorvel::VisitorPresence presence(visitor.online, visitor.lastSeenAt);
    const Quorvel::VisitorPresenceState state = presence.state(now);
    if (state == Quorvel::VisitorPresenceState::online) {
        //: Visitor presence in the profile header
        //% "Online"
        return qtTrId("visitor.online");
    }
    // The date is read from the presence, not from the visitor, so a date that was dropped as too
    // old ends in the plain "Offline" below.
    if (presence.lastSeenAt()) {
        const QString seen = DisplayTexts::absoluteTimestampText(*presence.lastSeenAt(), timeZone);
        if (state == Quorvel::VisitorPresenceState::away) {
            //: Visitor presence: disconnected within the last 15 minutes. %1 = date and time
            //% "Away (last seen %1)"
            return qtTrId("visitor.presence.away").arg(seen);
        }
        //: Visitor presence: offline for a while. %1 = date and time
        //% "Offline (last seen %1)"
        return qtTrId("visitor.presence.offlineLast").arg(seen);
    }
    //: Visitor presence in the profile header
    //% "Offline"
    return qtTrId("visitor.offline");
}

QCoro::Task<> VisitorProfileViewModel::load(QString conversationId, Quorvel::InboxAPI api, AppSession &session)
{
    // The model and the session can both go away while the request runs, so neither is used after
    // the await without a guard; an empty result ends the coroutine before a member is touched.
    const QPointer<VisitorProfileViewModel> self(this);
    const QPointer<AppSession> guardedSession(&session);
    setLoading(!m_profile);
    auto loaded = co_await Quorvel::settle(self, api.visitorProfile(conversationId));
    if (!loaded)
        co_return;
    if (!loaded->succeeded()) {
        if (guardedSession) {
            // A failure may have no message for the screen, and then the earlier message stays.
            if (const auto message = screenFailureMessage(*guardedSession, loaded->failure()))
                setErrorMessage(*message);
        }
        setLoading(false);
        co_return;
    }
    // The rows are built before the next line moves the response into m_profile; the other way
    // round they would be built from a moved-from value.
    m_rows.replaceRows(VisitorProfileRows::build(loaded->value(), m_conversationId, m_rating, m_now()));
    m_profile = std::move(loaded->value());
    emit visitorChanged();
    emit presenceChanged();
    // The old error is cleared only now, so it stays up while a new attempt runs.
    setErrorMessage(QString());
    setLoading(false);
}

void VisitorProfileViewModel::start()
{
    m_presenceTimer.start();
    Quorvel::detach(this, [this] { return loadThroughSession(); });
}

QCoro::Task<> VisitorProfileViewModel::loadThroughSession()
{
    // Without a session the load ends quietly, with no progress and no error message.
    if (!m_session)
        co_return;
    co_await load(m_conversationId, m_session->clients().api, *m_session);
}

void VisitorProfileViewModel::copy(int row) const
{
    // The row number comes from the view and is checked before at() is called.
    if (row < 0 || row >= m_rows.rowCount())
        return;
    const auto &text = m_rows.at(row).copyText;
    // A row without copy text leaves the clipboard as it was.
    if (auto *clipboard = QGuiApplication::clipboard(); clipboard && text)
        clipboard->setText(*text);
}

void VisitorProfileViewModel::openConversation(int row)
{
    if (row < 0 || row >= m_rows.rowCount())
        return;
    const VisitorProfileRow &chosen = m_rows.at(row);
    // Rows of other kinds, and the conversation the profile was opened from, ask for nothing.
    if (chosen.kind == VisitorProfileRow::Kind::history && !chosen.isCurrent)
        emit openConversationRequested(chosen.conversationId);
}

void VisitorProfileViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void VisitorProfileViewModel::setErrorMessage(const QString &message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

} // namespace Kestrio
