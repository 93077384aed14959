#include "SoakRun.h"

#include "LiveHeap.h"
#include "ProcessMemory.h"
#include "RefusedReplyCounter.h"
#include "ReplyMarker.h"
#include "SeededFaultSchedule.h"
#include "SoakInvariants.h"
#include "SoakReport.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "RequestLog.h"
#include "StandInSeed.h"
#include "WaitForTask.h"

#include "Composer/ComposerDrafts.h"
#include "Conversation/ConversationViewModel.h"
#include "Inbox/InboxConversationList.h"
#include "Inbox/InboxViewModel.h"
#include "QuorvelKit/Inbox/CoalescingRefreshScheduler.h"
#include "QuorvelKit/Realtime/RealtimeClient.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace Seed = Kestrio::Testing::StandInSeed;

namespace Kestrio::Soak {

namespace {

constexpr int conversationCount = 50;
constexpr double visitorEventsPerSecond = 20;
//! The run's clock for everything drawn at random: a tick counts as this long whatever it took
//! (a restart, a sleep, a slow turn of the loop), so that a seed draws the same on every machine.
constexpr auto tickLength = 50ms;
//! What a teardown may lose of the typing: the drafts store writes this long after a change.
constexpr auto draftGrace = 500ms;
// Counted in ticks, not by the wall clock: 60 s at 50 ms is tick 1200, which comes later than a
// real minute when ticks run long.
constexpr auto firstMinute = 60s;
//! Longer than the program's longest timer, the realtime silence watch of three ping intervals.
const auto quietWindow
    = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(
          Quorvel::RealtimeClient::silentPingIntervals * Quorvel::RealtimeClient::Options().pingInterval))
    + 15s;
constexpr auto catchUpPatience = 120s;
//! A page that failed gets this long to show its failure before it is asked for again.
constexpr auto pageRetryWait = 200ms;
//! The stand-in has answered nothing new for this long: the program has caught up.
constexpr auto settledAfter = 3s;

//! In ticks.
qint64 nextRestartWait(SoakRandom &random)
{
    // 90 to 210 s at 50 ms a tick gives 1800 to 4200 ticks.
    return std::chrono::seconds(random.between(90, 210)) / tickLength;
}

void print(const QString &text)
{
    std::fputs(qPrintable(text), stdout);
    std::fflush(stdout);
}

} // namespace

// Stream 4 of the seed belongs to this class alone within the run's dice: it picks the
// conversations and the restart waits. Changing the number or the order of draws changes what a
// known seed replays.
SoakRun::SoakRun(Options options) : m_options(std::move(options)), m_random(m_options.seed, 4)
{
}

SoakRun::~SoakRun() = default;

int SoakRun::run()
{
    print(QStringLiteral("soak: seed %1, %2 min; repeat with: bash scripts/soak %2 --seed %1\n")
              .arg(m_options.seed)
              .arg(m_options.minutes));
    if (!prepare() || !startProgram(true)) {
        print(QStringLiteral("soak: the stand-in or the program did not start\n"));
        return 2;
    }
    if (!load()) {
        print(QStringLiteral("soak: the program did not come back after restart %1\n").arg(m_restarts));
        return 1;
    }
    // Running out of patience does not end the run. The observations are taken all the same, and
    // the checks decide what the unsettled state is worth.
    if (!catchUp())
        print(QStringLiteral("soak: the program had not settled when the catch-up's patience ran out\n"));
    m_observations.inboxLoadedToEnd = loadInboxToEnd();
    const bool conversationLoaded = loadConversationToBeginning();
    observe();
    // observe() creates the open conversation's record, so the result of the paging done before it
    // can only be stored now.
    if (m_observations.openConversation)
        m_observations.openConversation->loadedToBeginning = conversationLoaded;
    measureQuietRequests();
    // Both readings are taken with the program alive and before its screen is reshaped, at the
    // same point as their counterparts after the first minute, so that the two pairs compare like
    // with like.
    m_observations.pssAtEndKb = ProcessMemory::proportionalSetKb();
    m_observations.heapAtEndKb = liveHeapKb();
    // Shaping closes the open conversation, so it has to come after observe(). The kill happens
    // whether or not shaping worked, but its figure is stored only if it did; otherwise the end
    // heap stays unmeasured.
    const bool shaped = shapeForHeap();
    m_agent->programTornDown();
    const qint64 programHeap = killProgram();
    if (shaped)
        m_observations.programHeapAtEndKb = programHeap;
    m_observations.warnings = m_warnings.warnings();

    const QList<SoakCheck> checks = SoakInvariants::all(m_observations);
    const SoakTally tally{
        .seed = m_options.seed,
        .minutes = m_options.minutes,
        .conversations = static_cast<int>(m_conversationIds.size()),
        .events = m_visitors->counts(),
        .faults = m_faults->counts(),
        .actions = m_agent->actions(),
        .restarts = m_restarts,
        .programWarnings = m_warnings.programWarnings(),
        .quietRule = QStringLiteral("%1 a minute: no HTTP request without a realtime change (the inbox's first "
                                    "page once per %2 ms window of changes, the open conversation once per 2 s of "
                                    "live events; the socket's ping every %3 s is a frame), and one renewal of the "
                                    "access token per %4 s of its life")
                         .arg(m_observations.allowedRequestsPerMinute)
                         .arg(Quorvel::CoalescingRefreshScheduler::defaultInterval.count())
                         .arg(Quorvel::RealtimeClient::Options().pingInterval)
                         .arg(StandIn::AgentSessions::defaultAccessTokenLifetime),
    };
    const QString summary = SoakReport::summary(tally, m_observations, checks);
    print(summary);
    const bool held = std::all_of(checks.cbegin(), checks.cend(), [](const SoakCheck &check) { return check.held(); });
    if (held)
        return 0;
    if (SoakReport::keep(m_options.folder, summary, m_options.seed, m_standIn.server().requests()))
        print(QStringLiteral("soak: the summary, the seed and the stand-in's request log are in %1\n")
                  .arg(m_options.folder.absolutePath()));
    else
        print(QStringLiteral("soak: could not write into %1\n").arg(m_options.folder.absolutePath()));
    return 1;
}

bool SoakRun::prepare()
{
    if (!m_texts.isInstalled() || !m_options.folder.mkpath(QStringLiteral("state")) || !m_standIn.start())
        return false;
    StandIn::ConversationStore &store = m_standIn.server().conversations();
    QStringList candidates;
    for (const StandIn::ConversationStore::Conversation *conversation : store.conversations(Seed::harbor))
        candidates.append(conversation->id);
    // The visitors' conversations are the agent's own, so that their events reach her socket.
    while (m_conversationIds.size() < conversationCount && !candidates.isEmpty()) {
        // Taking the drawn id out of the candidates means that no conversation is chosen twice.
        const QString id = candidates.takeAt(m_random.between(0, static_cast<int>(candidates.size()) - 1));
        m_conversationIds.append(id);
        store.assign(Seed::harbor, id, Seed::mira);
    }
    m_visitors = std::make_unique<VisitorSimulator>(m_standIn.server(), Seed::harbor, Seed::mira, m_conversationIds,
                                                    m_options.seed, visitorEventsPerSecond);
    m_schedule = std::make_unique<SeededFaultSchedule>(m_options.seed);
    m_faults = std::make_unique<FaultInjection>(
        m_standIn.server(), Seed::harbor,
        FaultInjection::Machine{.clock = m_clock, .network = m_network, .lifecycle = [this] {
                                    // Looked up at each call, because every restart replaces the
                                    // program. The answer is null while there is none, as here,
                                    // before the first start.
                                    return m_program ? &m_program->lifecycle() : nullptr;
                                }});
    m_faults->start(m_schedule->standingPlan());
    m_agent = std::make_unique<AgentDriver>(m_conversationIds, m_options.seed, m_timeline);
    return true;
}

// With signIn, restores the stored state, signs in, shows the inbox, attaches the agent and waits
// for a live socket and a first row. Without it, only restores: true then means that nothing was
// thrown, not that the program is signed in, and the caller must check the session, show the inbox
// and attach the agent. An exception from either task becomes false.
bool SoakRun::startProgram(bool signIn)
{
    m_program = std::make_unique<ProgramInstance>(
        QDir(m_options.folder.filePath(QStringLiteral("state"))),
        ProgramInstance::Machine{.clock = m_clock, .network = m_network, .refusedReplies = m_refusedReplies});
    try {
        Testing::waitForTask(m_program->restore());
        if (signIn) {
            Testing::waitForTask(m_program->signIn(QStringLiteral("mira@harbor.test"), Seed::password,
                                                   QStringLiteral("harbor"), m_standIn.baseUrl()));
        }
    } catch (const std::exception &error) {
        print(QStringLiteral("soak: the program could not start: %1\n").arg(QString::fromUtf8(error.what())));
        return false;
    }
    if (!signIn)
        return true;
    m_program->showInbox();
    m_agent->attach(*m_program);
    return QTest::qWaitFor(
        [this] {
            return m_program->realtime().connectionStateText() == u"connected"
                && m_program->inbox()->conversations()->rowCount() > 0;
        },
        Seed::patience);
}

qint64 SoakRun::killProgram()
{
    const qint64 before = liveHeapKb();
    m_program.reset();
    // What went with deleteLater is freed at the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return before - liveHeapKb();
}

// Kills the program and starts it anew on the same state folder. A program that comes back signed
// out is recorded as a failure and then signed in by hand so that the run can go on; false only
// when that fails too. The heap the kill freed goes to the pointer, if one is given.
bool SoakRun::restartProgram(std::optional<qint64> *programHeapKb)
{
    const Clock::time_point teardown = Clock::now();
    m_agent->programTornDown();
    // Has to be read before the timeline is cleared below. With "a" typed 2 s before the teardown,
    // "ab" 0.7 s and "abc" 0.2 s before it, "ab" and "abc" are acceptable: the last change may be
    // lost, the one before it may not.
    const QHash<QString, QStringList> acceptable = m_timeline.acceptableAt(teardown, draftGrace);
    const qint64 programHeap = killProgram();
    if (programHeapKb)
        *programHeapKb = programHeap;
    m_timeline.clear();
    ++m_restarts;

    if (!startProgram(false) || !m_program->session().isAuthenticated()) {
        m_observations.restartFailures.append(
            QStringLiteral("restart %1: not signed in after reading the keyring").arg(m_restarts));
        // The failed program must be gone before the next is built. Assigning over it would
        // construct the new one first, and two programs would share one state folder for a moment.
        m_program.reset();
        if (!startProgram(true))
            return false;
    }
    // What the drafts file gave back, read as the composer reads it, before any composer opens.
    QHash<QString, QString> restored;
    if (const std::optional<Quorvel::ComposerDraftScope> scope = draftScope(m_program->session())) {
        for (const QString &id : m_conversationIds) {
            if (const std::optional<Quorvel::ComposerDraft> draft = m_program->drafts().draft(*scope, id))
                restored.insert(id, draft->text);
        }
    }
    // A conversation whose draft did not come back is recorded with an empty text, so a lost draft
    // is compared as well and not skipped.
    for (auto entry = acceptable.cbegin(); entry != acceptable.cend(); ++entry)
        m_observations.drafts.append({entry.key(), entry.value(), restored.value(entry.key()), m_restarts});
    m_agent->takeRestoredDrafts(restored);
    m_program->showInbox();
    m_agent->attach(*m_program);
    return true;
}

// The load phase: each tick lets the event loop run, then moves the visitors, the faults and the
// agent on by one step. Ten minutes are 12000 ticks. False only when a restart could not bring the
// program back.
bool SoakRun::load()
{
    const qint64 ticks = std::chrono::minutes(m_options.minutes) / tickLength;
    bool firstMinuteTaken = false;
    qint64 nextRestart = nextRestartWait(m_random);
    for (qint64 tick = 1; tick <= ticks; ++tick) {
        QTest::qWait(static_cast<int>(tickLength.count()));
        m_visitors->tick(tickLength);
        for (const PlannedFault &fault : m_schedule->faultsFor(tickLength))
            m_faults->apply(fault);
        m_agent->tick();
        // A program started now could not sign in: the restart waits for the machine.
        if (m_faults->machineIsAway())
            continue;
        // After the first minute the program is killed once and its heap taken as it goes.
        if (!firstMinuteTaken && tick >= firstMinute / tickLength) {
            firstMinuteTaken = true;
            m_observations.pssAfterFirstMinuteKb = ProcessMemory::proportionalSetKb();
            m_observations.heapAfterFirstMinuteKb = liveHeapKb();
            // Must come before the restart, whose kill is what measures the heap. It also stops
            // the agent, which is why the agent is told to resume once the new program is up.
            const bool shaped = shapeForHeap();
            std::optional<qint64> programHeap;
            if (!restartProgram(&programHeap))
                return false;
            if (shaped)
                m_observations.programHeapAfterFirstMinuteKb = programHeap;
            m_agent->resumeActing();
            // Replaces the wait drawn before the loop, so the next restart is counted from this
            // one.
            nextRestart = tick + nextRestartWait(m_random);
        } else if (tick >= nextRestart) {
            if (!restartProgram())
                return false;
            nextRestart = tick + nextRestartWait(m_random);
        }
    }
    m_agent->stopActing();
    finishSending();
    return true;
}

// Gives a send still under way up to 120 s to end. The agent must go on ticking for that, while
// visitors and the fault schedule get no ticks here. A send that outlasts the wait is only
// printed, and the run carries on.
void SoakRun::finishSending()
{
    const bool sendEnded = QTest::qWaitFor(
        [this] {
            m_agent->tick();
            return !m_agent->isSending();
        },
        static_cast<int>(std::chrono::milliseconds(catchUpPatience).count()));
    if (!sendEnded)
        print(QStringLiteral("soak: a send was still running after %1 s\n")
                  .arg(std::chrono::seconds(catchUpPatience).count()));
}

// Asks for one page after another until done() holds. The condition is tested only once the
// program is quiet, so a page still loading is neither judged nor asked for twice. False when the
// program does not fall quiet or the 120 s, which cover all pages together, run out.
bool SoakRun::pageUntil(const std::function<bool()> &done, const std::function<void()> &next)
{
    const Clock::time_point deadline = Clock::now() + catchUpPatience;
    while (Clock::now() < deadline) {
        if (!m_program->waitUntilQuiet(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())))
            return false;
        if (done())
            return true;
        next();
        QTest::qWait(static_cast<int>(pageRetryWait.count()));
    }
    return false;
}

bool SoakRun::loadInboxToEnd()
{
    InboxScreenModel &screen = *m_program->inbox();
    return pageUntil([&screen] { return screen.inbox()->hasReachedEnd(); },
                     [&screen] {
                         const QList<Quorvel::InboxRow> rows = screen.conversations()->shownRows();
                         // Without a first page there is no next one: the first is asked for again.
                         if (rows.isEmpty() || !screen.inbox()->loadErrorText().isEmpty())
                             screen.refresh();
                         else
                             screen.loadMore(rows.constLast()->id);
                     });
}

bool SoakRun::loadConversationToBeginning()
{
    // Without an open conversation the result is false at once.
    ConversationViewModel *conversation = m_program->conversation() ? m_program->conversation()->model() : nullptr;
    return conversation
        && pageUntil([conversation] { return conversation->olderMessagesState() == u"beginning"; },
                     [conversation] {
                         const QString state = conversation->olderMessagesState();
                         // In other states nothing is asked for, and the loop just waits and looks
                         // again. The flag tells a retry after a failure from an ordinary next
                         // page.
                         if (state == u"more" || state == u"failed")
                             conversation->loadOlderMessages(state == u"failed");
                     });
}

// Brings the program into the state in which its heap is measured both times: no send running, no
// conversation open, the inbox loaded whole. False means that the inbox did not reach its end, and
// the caller then discards the heap figure.
bool SoakRun::shapeForHeap()
{
    m_agent->stopActing();
    finishSending();
    m_program->inbox()->selectConversation(QString());
    return loadInboxToEnd();
}

bool SoakRun::catchUp()
{
    // The faults must go first, or the catch-up that the signal sets off could run into them
    // again.
    m_faults->clear();
    // The network is back: the program catches up on its own.
    emit m_program->lifecycle().networkRegained();
    // waitForQuiet() demands a conversation on screen, and so does the paging after it; with none
    // open, the wait could only run out.
    if (!m_program->conversation())
        m_agent->open(m_conversationIds.constFirst());
    return waitForQuiet(settledAfter, catchUpPatience);
}

// True once the request log has not grown for the whole quiet period and the screens are at rest
// at its end. If either fails, the count starts afresh. Patience is looked at between rounds, so
// the last round may overrun it by one quiet period.
bool SoakRun::waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    const StandIn::RequestLog &requests = m_standIn.server().requests();
    while (Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (!m_program->waitUntilQuiet(left))
            return false;
        // Nothing out now; then nothing more for a while, with every screen showing its state.
        const qsizetype seen = requests.all().size();
        QTest::qWait(static_cast<int>(quiet.count()));
        const ConversationScreen *screen = m_program->conversation();
        if (requests.all().size() == seen && m_program->realtime().connectionStateText() == u"connected"
            && m_program->realtime().conversationsNeedingRefresh().isEmpty()
            && !m_program->inbox()->inbox()->isLoadingFirstPage() && screen && screen->model()->hasDetail()
            && !screen->composer()->isSending())
            return true;
    }
    return false;
}

// Copies the server's truth and the program's view into the observations. Nothing in here waits or
// turns the event loop, so both sides are read at one moment; a wait in between could let them
// drift apart and breach a check for no reason.
void SoakRun::observe()
{
    const StandIn::ConversationStore &store = m_standIn.server().conversations();
    const QStringList pinned = store.pinnedIds(Seed::harbor, Seed::mira);

    QList<InboxRow> expected;
    QHash<QString, QHash<QString, int>> copies; // marker → conversation → messages
    int unread = 0;
    for (const StandIn::ConversationStore::Conversation *conversation : store.conversations(Seed::harbor)) {
        expected.append(
            {conversation->id, conversation->status, conversation->unreadCount, pinned.contains(conversation->id)});
        // Counts conversations, not messages: unread counts of 3, 0 and 1 make a total of 2. The
        // total is capped below as the inbox caps its own.
        if (conversation->unreadCount > 0)
            ++unread;
        for (const QJsonObject &message : conversation->messages) {
            for (const QString &marker : ReplyMarker::in(message.value(u"content").toString()))
                ++copies[marker][conversation->id];
        }
    }
    // The partition must be stable to keep the server's order within both groups: a, b pinned, c,
    // d pinned becomes b, d, a, c.
    std::stable_partition(expected.begin(), expected.end(), [](const InboxRow &row) { return row.pinned; });
    m_observations.expectedInbox = expected;
    m_observations.expectedUnreadTotal = std::min(unread, InboxViewModel::unreadCap);

    InboxViewModel &inbox = *m_program->inbox()->inbox();
    const InboxConversationList &list = *inbox.conversations();
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row);
        m_observations.shownInbox.append({list.data(index, InboxConversationList::ConversationIdRole).toString(),
                                          list.data(index, InboxConversationList::StatusRole).toString(),
                                          list.data(index, InboxConversationList::UnreadCountRole).toLongLong(),
                                          list.data(index, InboxConversationList::IsPinnedRole).toBool()});
    }
    m_observations.shownUnreadTotal = inbox.unreadConversationCount();

    if (const ConversationScreen *screen = m_program->conversation()) {
        OpenConversation open{screen->conversationId(), {}, {}};
        for (const Quorvel::Message &message : screen->model()->messages())
            open.shownIds.append(message.id);
        if (const auto *conversation = store.conversation(Seed::harbor, open.conversationId)) {
            for (const QJsonObject &message : conversation->messages)
                open.serverIds.append(message.value(u"id").toString());
        }
        m_observations.openConversation = open;
    }

    // Counted where they arrive: a request the network stack sent again arrives twice.
    QHash<QString, int> arrived;
    for (const StandIn::RequestLog::Entry &request : m_standIn.server().requests().all()) {
        if (RefusedReplyCounter::isReply(request.method, request.path)) {
            for (const QString &marker : ReplyMarker::in(QString::fromUtf8(request.body)))
                ++arrived[marker];
        }
    }
    m_observations.replies = m_agent->replies();
    for (const SentReply &reply : std::as_const(m_observations.replies)) {
        ServerCopies &server = m_observations.server[reply.marker];
        const QHash<QString, int> &places = copies.value(reply.marker);
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            (place.key() == reply.conversationId ? server.inConversation : server.elsewhere) += place.value();
        // A reply that arrived twice, once turned away for an expired sign-in, counts as one send.
        server.sends = arrived.value(reply.marker) - m_refusedReplies->value(reply.marker);
    }
}

void SoakRun::measureQuietRequests()
{
    const qsizetype before = m_standIn.server().requests().all().size();
    QTest::qWait(static_cast<int>(std::chrono::milliseconds(quietWindow).count()));
    // The log is not emptied, so the window's requests are the difference in its length. Called
    // after catchUp() and the paging, as requests still running then would be counted here.
    m_observations.quietRequests = static_cast<int>(m_standIn.server().requests().all().size() - before);
    m_observations.quietSeconds = std::chrono::duration<double>(quietWindow).count();
    // One renewal of the access token may fall in any window shorter than its life.
    m_observations.allowedRequestsPerMinute
        = std::ceil(60.0 / static_cast<double>(StandIn::AgentSessions::defaultAccessTokenLifetime));
}

} // namespace Kestrio::Soak
