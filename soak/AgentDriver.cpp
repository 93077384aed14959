/*
 * Plays the agent as a state machine driven by tick(), with m_nextAt spacing the steps out. A
 * reply goes from startReply(), which makes up the text, through typeNext(), a character a step,
 * to send(), which leaves its marker in m_pressed. sendingChanged() then turns the marker into an
 * entry of m_replies and settles its outcome when sending ends. While m_pressed or m_sending is
 * set, tick() starts nothing new. Ticks do nothing before attach(); after programTornDown(),
 * takeRestoredDrafts() settles the sends that were cut short.
 */
#include "AgentDriver.h"

#include "ProgramInstance.h"
#include "ReplyMarker.h"

#include "Composer/ComposerModel.h"
#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"
#include "Inbox/InboxConversationList.h"
#include "Inbox/InboxScreenModel.h"
#include "Inbox/InboxViewModel.h"

#include <chrono>

using namespace std::chrono_literals;

namespace Kestrio::Soak {

namespace {

const QStringList words{
    QStringLiteral("thanks"),  QStringLiteral("for"),     QStringLiteral("waiting"), QStringLiteral("your"),
    QStringLiteral("parcel"),  QStringLiteral("left"),    QStringLiteral("the"),     QStringLiteral("depot"),
    QStringLiteral("today"),   QStringLiteral("I"),       QStringLiteral("checked"), QStringLiteral("again"),
    QStringLiteral("courier"), QStringLiteral("address"), QStringLiteral("updated"), QStringLiteral("soon"),
};

const QList<QString> statuses{QStringLiteral("OPEN"), QStringLiteral("PENDING"), QStringLiteral("SNOOZED"),
                              QStringLiteral("RESOLVED")};

//! How long the agent waits for a conversation to load before choosing another.
constexpr auto loadPatience = 30s;
//! How long a pressed send may take to start.
constexpr auto startPatience = 5s;
//! The inbox is paged no further than this.
constexpr qsizetype inboxRowLimit = 90;

} // namespace

// The timeline is kept by reference, so it must outlive the driver.
AgentDriver::AgentDriver(QStringList conversationIds, std::uint64_t seed, DraftTimeline &timeline, QObject *parent)
    : QObject(parent), m_conversationIds(std::move(conversationIds)), m_random(seed, 2), m_timeline(timeline)
{
}

void AgentDriver::attach(ProgramInstance &program)
{
    m_program = &program;
    connect(&program, &ProgramInstance::conversationShown, this, &AgentDriver::screenShown);
    // The signal tells only of later changes, so a conversation that is already open is taken over
    // here.
    screenShown(program.conversation());
    m_nextAt = Clock::now() + 1s;
}

void AgentDriver::programTornDown()
{
    // This must come before m_sending is reset, as the index is the only link to the reply that
    // was under way.
    if (m_sending) {
        SentReply &reply = m_replies[*m_sending];
        if (reply.outcome == SentReply::Outcome::sending) {
            reply.outcome = SentReply::Outcome::interrupted;
            m_cutShort.append(*m_sending);
        }
    }
    m_sending.reset();
    m_pressed.reset();
    m_typing.reset();
    // Drops the composer's connections, so nothing it still emits while going away is recorded as
    // a draft.
    screenShown(nullptr);
    m_program = nullptr;
}

void AgentDriver::takeRestoredDrafts(const QHash<QString, QString> &restored)
{
    // The indexes still hold because m_replies only grows. A conversation without a restored draft
    // gives an empty text, so its reply counts as not kept. Clearing the list afterwards keeps the
    // next restart from judging these replies again.
    for (const qsizetype index : std::as_const(m_cutShort)) {
        SentReply &reply = m_replies[index];
        reply.keptAfterRestart = restored.value(reply.conversationId).contains(reply.marker);
    }
    m_cutShort.clear();
}

void AgentDriver::screenShown(ConversationScreen *screen)
{
    // Without this, the previous composer's signals would reach sendingChanged(), which reads the
    // composer of the current screen.
    for (const QMetaObject::Connection &connection : std::as_const(m_screenConnections))
        disconnect(connection);
    m_screenConnections.clear();
    m_screen = screen;
    m_typing.reset();
    m_checkedLeftover = false;
    m_shownAt = Clock::now();
    if (!screen)
        return;
    ComposerModel *composer = screen->composer();
    const QString conversationId = screen->conversationId();
    // The text present at opening raises no draftChanged, so it is recorded by hand as the
    // conversation's starting point.
    m_timeline.record(conversationId, m_shownAt, composer->draft());
    m_screenConnections = {
        connect(
            composer, &ComposerModel::draftChanged, this,
            [this, composer, conversationId] { m_timeline.record(conversationId, Clock::now(), composer->draft()); }),
        connect(composer, &ComposerModel::isSendingChanged, this, &AgentDriver::sendingChanged),
        connect(composer, &ComposerModel::replySent, this, [this] { m_sentOut = true; }),
    };
}

void AgentDriver::sendingChanged()
{
    ComposerModel *composer = m_screen ? m_screen->composer() : nullptr;
    if (!composer)
        return;
    // The same signal announces start and end. A start counts only with a marker waiting, and
    // m_sentOut is cleared so that an earlier replySent cannot make this send look delivered.
    if (composer->isSending() && m_pressed) {
        m_replies.append({m_screen->conversationId(), *m_pressed, SentReply::Outcome::sending, false});
        m_sending = m_replies.size() - 1;
        m_sentOut = false;
        m_pressed.reset();
        return;
    }
    if (composer->isSending() || !m_sending)
        return;
    SentReply &reply = m_replies[*m_sending];
    m_sending.reset();
    // Delivery is known only from replySent, which has to arrive before isSending turns false.
    if (m_sentOut) {
        reply.outcome = SentReply::Outcome::delivered;
        return;
    }
    // A failure counts as shown only if the text is still in the composer and an alert is up;
    // losing either one makes it unseen.
    const bool kept = composer->draft().contains(reply.marker);
    if (!kept || !m_screen->model()->hasAlert())
        reply.outcome = SentReply::Outcome::failedUnseen;
    else if (m_screen->actions()->awaitsConfirmation())
        reply.outcome = SentReply::Outcome::uncertainShown;
    else
        reply.outcome = SentReply::Outcome::failedShown;
    // The agent reads the failure, then gives the text up.
    m_nextAt = Clock::now() + std::chrono::milliseconds(m_random.between(800, 2'000));
    count(QStringLiteral("failed send given up"));
}

bool AgentDriver::screenIsReady() const
{
    return m_screen && m_screen->model()->hasDetail();
}

void AgentDriver::tick()
{
    if (!m_program || !m_program->inbox())
        return;
    const Clock::time_point now = Clock::now();
    if (m_pressed && now - m_pressedAt > startPatience) {
        // The send never started (the composer could not send): nothing went out.
        m_pressed.reset();
        count(QStringLiteral("send not started"));
    }
    if (m_sending || m_pressed || now < m_nextAt)
        return;
    // Comes after the check on m_pressed, so a send that never started is still given up once
    // acting has stopped.
    if (!m_acting)
        return;
    // Looks again every 2 s: an error on the screen leads to a refresh, and after 30 s without
    // detail another conversation is chosen.
    if (m_screen && !screenIsReady()) {
        if (now - m_shownAt > loadPatience)
            openAnother();
        else if (!m_screen->model()->errorMessageText().isEmpty())
            m_screen->model()->refresh();
        m_nextAt = now + 2s;
        return;
    }
    if (m_typing && m_screen) {
        typeNext(now);
        return;
    }
    act(now);
}

void AgentDriver::act(Clock::time_point now)
{
    m_nextAt = now + std::chrono::milliseconds(m_random.between(200, 1'000));
    if (!m_screen) {
        openAnother();
        return;
    }
    ComposerModel *composer = m_screen->composer();
    // The first step on a new screen goes to this check even when the draft is empty, so
    // startReply() begins with an empty composer.
    if (!m_checkedLeftover || !composer->draft().isEmpty()) {
        // What a restart or a failed send left in the composer is not sent again.
        m_checkedLeftover = true;
        if (!composer->draft().isEmpty()) {
            composer->setDraft(QString());
            count(QStringLiteral("leftover cleared"));
        }
        return;
    }
    // The limits are cumulative: 0.75 lies between 0.72 and 0.80 and pages back, an 8% share,
    // while replies take 60%.
    const double roll = m_random.unit();
    if (roll < 0.60)
        startReply();
    else if (roll < 0.72)
        openAnother();
    else if (roll < 0.80) {
        m_screen->model()->loadOlderMessages(false);
        count(QStringLiteral("paged back"));
    } else if (roll < 0.88)
        togglePin();
    else if (roll < 0.96)
        changeStatus();
    else
        pageInbox();
}

void AgentDriver::startReply()
{
    QString text = ReplyMarker::numbered(++m_lastMarker);
    for (int word = m_random.between(2, 6); word > 0; --word)
        text += QLatin1Char(' ') + m_random.pick(words);
    // An alert left from before would make a silent failure of this send look shown.
    m_screen->model()->dismissAlert();
    m_screen->composer()->setInternalNote(m_random.happens(0.3));
    m_typing = Typing{text, 0};
}

void AgentDriver::typeNext(Clock::time_point now)
{
    ComposerModel *composer = m_screen->composer();
    // Sending takes a step of its own: a text of 20 characters is typed in 20 steps and sent in
    // the 21st.
    if (m_typing->typed == m_typing->text.size()) {
        send();
        return;
    }
    composer->setDraft(composer->draft() + m_typing->text.at(m_typing->typed++));
    // Now and then the agent stops to think, long enough for the draft to be written.
    const int pause = m_random.happens(0.08) ? m_random.between(600, 1'500) : m_random.between(40, 160);
    m_nextAt = now + std::chrono::milliseconds(pause);
}

void AgentDriver::send()
{
    ComposerModel *composer = m_screen->composer();
    // The marker is the text up to the first space, as startReply() put it together.
    const QString marker = m_typing->text.section(QLatin1Char(' '), 0, 0);
    m_typing.reset();
    // The typed text stays in the composer, and act() clears it later as a leftover.
    if (!composer->canSend())
        return;
    // Set before sendTapped(), since sending may start within that call and sendingChanged()
    // passes over a start without a marker.
    m_pressed = marker;
    m_pressedAt = Clock::now();
    count(composer->isInternalNote() ? QStringLiteral("note") : QStringLiteral("reply"));
    composer->sendTapped();
}

void AgentDriver::open(const QString &conversationId)
{
    if (m_program && m_program->inbox())
        m_program->inbox()->selectConversation(conversationId);
}

void AgentDriver::openAnother()
{
    // The pick may be the conversation already open; it is counted all the same.
    open(m_random.pick(m_conversationIds));
    count(QStringLiteral("opened"));
}

void AgentDriver::togglePin()
{
    const QList<Quorvel::InboxRow> rows = m_program->inbox()->conversations()->shownRows();
    if (rows.isEmpty())
        return;
    // Keeps to the first ten rows: 25 rows give a last index of 9, 3 rows give 2.
    const qsizetype last = std::min<qsizetype>(rows.size(), 10) - 1;
    m_program->inbox()->togglePin(rows.at(m_random.between(0, static_cast<int>(last)))->id);
    count(QStringLiteral("pin toggled"));
}

void AgentDriver::changeStatus()
{
    const QString current = m_screen->model()->statusText();
    const QString &status = m_random.pick(statuses);
    // Picking the current status lets the step pass with no change asked for and none counted.
    if (status == current)
        return;
    m_screen->actions()->updateStatus(status);
    count(QStringLiteral("status changed"));
}

void AgentDriver::pageInbox()
{
    const QList<Quorvel::InboxRow> rows = m_program->inbox()->conversations()->shownRows();
    // The limit is checked before loading, so the last page may take the list beyond it.
    if (rows.isEmpty() || rows.size() >= inboxRowLimit)
        return;
    m_program->inbox()->loadMore(rows.constLast()->id);
    count(QStringLiteral("inbox paged"));
}

} // namespace Kestrio::Soak
