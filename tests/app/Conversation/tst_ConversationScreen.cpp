#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FaultInjector.h"
#include "RealtimeHub.h"
#include "RequestLog.h"

#include "Conversation/ConversationHeader.h"
#include "Conversation/ConversationReadRelay.h"
#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"
#include "Session/PushCoordinator.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using AppTest::SessionFixture;
using Kestrio::ConversationContainerMetrics;
using Kestrio::ConversationScreen;
using Kestrio::ConversationTitleStore;
using Kestrio::RealtimeStore;
using Kestrio::SystemLifecycle;
using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::waitForTask;

namespace {

// A second conversation, used to show that the screen open on showcase ignores what happens
// elsewhere and that two screens can compete for the visible conversation.
const auto other = u"c-harbor-0002"_s;

// Builds the frame for a newly arrived message. Only the conversation, the message id and the
// sender type vary, since those decide whether the open screen adds the message and marks it read.
// Two messages sent in one test need different ids to count as two.
QJsonObject liveMessage(const QString &conversationId, const QString &id, const QString &senderType)
{
    // The payload sits under "data" beside the event's "type". The creation time is the current
    // one, so the message is newer than the ones already loaded.
    return {{u"type"_s, u"message:new"_s},
            {u"data"_s,
             QJsonObject{{u"id"_s, id},
                         {u"conversationId"_s, conversationId},
                         {u"senderType"_s, senderType},
                         {u"content"_s, u"Is anyone there?"_s},
                         {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                         {u"assignedAgentId"_s, mira}}}};
}

} // namespace

//! The conversation screen's own work against the stand-in: what it asks the server for on
//! appearing and in what order, what live messages and catch-ups mark read, the status it reports,
//! the visible conversation it claims, and how a failed load shows and reloads. Also the title and
//! container-size rules it applies.
class TstConversationScreen : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so its stored conversations and its request log carry over
    // from one test to the next. That is why tests compare with counts taken beforehand instead of
    // expecting absolute numbers.
    StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    // Each fixture's transport is built on this one manager, so it has to outlive them. It is
    // declared before m_fixture because members are destroyed in reverse order.
    QNetworkAccessManager m_network;
    // Rebuilt by init() for each test together with the two objects below, so no session or
    // realtime state leaks from one test into the next.
    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<SystemLifecycle> m_lifecycle;
    std::unique_ptr<RealtimeStore> m_realtime;
    //! Where the stand-in's log stood when the requests of interest began.
    qsizetype m_logMark = 0;

    Kestrio::AppSession &session() { return *m_fixture->session; }
    StandIn::StandInServer &server() { return m_standIn.server(); }

    // Wires a screen up completely but does not let it appear, so a test can attach its spies
    // before the first request goes out. The screen gets a plain pointer to m_realtime. Tests hold
    // it in a local variable, so it is gone before cleanup() destroys the store.
    std::unique_ptr<ConversationScreen> makeScreen(const QString &conversationId)
    {
        auto screen = std::make_unique<ConversationScreen>();
        screen->setSession(&session());
        screen->setRealtime(m_realtime.get());
        screen->setConversationId(conversationId);
        return screen;
    }

    // Remembers a position instead of emptying the log. screenRequests() looks only past this
    // position, while readRequests() still counts over the whole log.
    void markLog() { m_logMark = server().requests().all().size(); }

    //! The requests of the conversation screen that reached the stand-in since the mark, in arrival order, named
    //! "detail", "flags", "read" and "team"; the session's and the realtime store's are left out.
    QStringList screenRequests(const QString &conversationId)
    {
        // Paths are compared for equality, so the detail request and its "/read" sibling are told
        // apart, and requests for other conversations match neither.
        const QString conversation = u"/api/v1/inbox/conversations/"_s + conversationId;
        QStringList names;
        // Entries before the mark are cut off by position. With a mark of 12 and 16 entries in the
        // log, only the last four are looked at.
        for (const StandIn::RequestLog::Entry &entry : server().requests().all().mid(m_logMark)) {
            if (entry.path == conversation)
                names.append(u"detail"_s);
            else if (entry.path == u"/api/v1/inbox/saved-messages")
                names.append(u"flags"_s);
            else if (entry.path == conversation + u"/read"_s)
                names.append(u"read"_s);
            else if (entry.path == u"/api/v1/inbox/team-members")
                names.append(u"team"_s);
        }
        return names;
    }

    // Counts from the start of the log, not from the mark, so the reads of the first load and of
    // earlier tests are included. Callers take the number before the action and compare the
    // difference.
    qsizetype readRequests(const QString &conversationId)
    {
        return server().requests().count(u"/api/v1/inbox/conversations/"_s + conversationId + u"/read"_s);
    }

    //! Appears and waits until the load has reported the conversation read.
    [[nodiscard]] bool appearAndLoad(ConversationScreen &screen)
    {
        // The spy has to exist before appear() starts the load. QSignalSpy::wait() only notices
        // emissions made after it is called, which fits here because the report follows network
        // replies that need the event loop. Settling afterwards lets requests that come after the
        // read, such as the team's, finish before the caller looks at the log.
        QSignalSpy read(&screen, &ConversationScreen::read);
        screen.appear();
        return read.wait(patience) && m_fixture->settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
    }

    // Brings the agent to a connected, settled state before each test, and sets the log mark last
    // so that sign-in traffic stays out of the test's view. A failed check here makes Qt Test skip
    // the test function itself.
    void init()
    {
        // The realtime store takes its dependencies from the session and the lifecycle object, so
        // both must exist before it. The store in turn exists before the sign-in, so it can
        // connect as soon as the session is signed in.
        m_fixture = std::make_unique<SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        m_lifecycle = std::make_unique<SystemLifecycle>();
        m_realtime = std::make_unique<RealtimeStore>(RealtimeStore::dependenciesFor(session(), *m_lifecycle));
        waitForTask(session().restore());
        // Created before signing in, as the subscription may arrive while the sign-in is still
        // being processed.
        QSignalSpy subscribed(&server().realtime(), &StandIn::RealtimeHub::subscribed);
        m_fixture->signInToHarbor(m_standIn.baseUrl());
        // Both ends are checked: the hub has seen the subscription and the client calls itself
        // connected. With only one of them, a frame sent next could still be missed.
        QVERIFY(QTest::qWaitFor(
            [&] { return !subscribed.isEmpty() && m_realtime->connectionStateText() == u"connected"; }, patience));
        // The agent's own conversations reach her socket. The assignment's own frame must have
        // arrived before a test starts, or it would land in the middle of the first load.
        QSignalSpy events(m_realtime.get(), &RealtimeStore::events);
        // The spy above is already listening, so the frame this assignment causes is caught even
        // if it comes at once.
        QVERIFY(server().conversations().assign(harbor, showcase, mira));
        QVERIFY(QTest::qWaitFor([&] { return !events.isEmpty(); }, patience));
        QVERIFY(m_fixture->settle());
        markLog();
    }

    // Faults are cleared first, so one a test did not use up can neither disturb the sign-out
    // below nor hit the next test.
    void cleanup()
    {
        server().faults().clear();
        if (session().isAuthenticated())
            waitForTask(session().signOutAll());
        // The store goes before the session and the lifecycle object it was built from, so it
        // never outlives what it depends on.
        m_realtime.reset();
        m_fixture.reset();
        m_lifecycle.reset();
    }

    void loadsThenMarksReadThenLoadsTheTeamOnce()
    {
        const auto screen = makeScreen(showcase);
        // Starts at -1 so that the comparison with 0 further down also proves the read signal was
        // seen. Had it never fired, the value would still be -1.
        qsizetype teamRequestsWhenRead = -1;
        // Samples the log at the moment the read is reported. A check after the load could not
        // tell whether the team was requested before or after that report.
        connect(screen.get(), &ConversationScreen::read, this,
                [&] { teamRequestsWhenRead = screenRequests(showcase).count(u"team"_s); });

        QVERIFY(appearAndLoad(*screen));
        QCOMPARE(session().push().visibleConversationId(), std::optional(showcase));
        QVERIFY(screen->model()->hasDetail());
        QStringList requests = screenRequests(showcase);
        // Detail and flags go out together, so either may arrive first; mark read waits for both.
        const qsizetype read = requests.indexOf(u"read"_s);
        // An index of at least 2 means two or more requests came before the read, and a missing
        // read gives -1 and fails as well. For "flags detail read team" the index is 2.
        QVERIFY2(read >= 2, qPrintable(requests.join(u' ')));
        // Sorting removes the arrival order of the two parallel loads, and dropping duplicates
        // tolerates a repeated one. "flags detail" becomes "detail flags", which matches the
        // expected list.
        QStringList loads = requests.mid(0, read);
        loads.removeDuplicates();
        loads.sort();
        QCOMPARE(loads, (QStringList{u"detail"_s, u"flags"_s}));
        // From the read onwards the order is strict: exactly one read, then exactly one team
        // request, and nothing else from the screen.
        QCOMPARE(requests.mid(read), (QStringList{u"read"_s, u"team"_s}));
        QCOMPARE(teamRequestsWhenRead, 0);

        // Leaving releases the visible conversation; coming back loads and marks read again, but
        // the team stays loaded.
        screen->disappear();
        QCOMPARE(session().push().visibleConversationId(), std::nullopt);
        // A new mark hides the first visit, so the checks below see only the requests of the
        // second one.
        markLog();
        QVERIFY(appearAndLoad(*screen));
        requests = screenRequests(showcase);
        QVERIFY2(!requests.contains(u"team"_s), qPrintable(requests.join(u' ')));
        QCOMPARE(requests.count(u"read"_s), 1);
        QVERIFY(requests.contains(u"detail"_s));
        QVERIFY(requests.contains(u"flags"_s));
        // The read is still last on the second visit, so it keeps waiting for the loads even when
        // a detail is already there from before.
        QCOMPARE(requests.constLast(), u"read"_s);
    }

    // The header redraws for news of its own visitor and conversation only: a burst of reports
    // about others leaves it as it is.
    void theHeaderRedrawsForItsOwnVisitorOnly()
    {
        const auto screen = makeScreen(showcase);
        QVERIFY(appearAndLoad(*screen));
        // Taken from the loaded detail, since the frame for the visitor's own presence has to
        // carry exactly this id.
        const QString visitor = screen->model()->detail()->contact.id;
        QSignalSpy redraws(screen->header(), &Kestrio::ConversationHeader::changed);
        QSignalSpy presence(m_realtime.get(), &RealtimeStore::contactPresenceChanged);
        QSignalSpy typing(m_realtime.get(), &RealtimeStore::typingChanged);
        const auto presenceFrame = [](const QString &contactId, bool online) {
            return QJsonObject{{u"type"_s, u"presence:changed"_s},
                               {u"data"_s, QJsonObject{{u"contactId"_s, contactId}, {u"online"_s, online}}}};
        };
        const auto typingFrame = [](const QString &conversationId) {
            return QJsonObject{{u"type"_s, u"typing"_s},
                               {u"data"_s,
                                QJsonObject{{u"conversationId"_s, conversationId},
                                            {u"contactId"_s, u"v-other"_s},
                                            {u"assignedAgentId"_s, mira}}}};
        };

        // Twenty different visitors, v-other-0 to v-other-19, alternately online and offline, so
        // that each report is news to the store and not a repeat.
        for (int report = 0; report < 20; ++report)
            server().realtime().send(harbor, presenceFrame(u"v-other-%1"_s.arg(report), report % 2 == 0));
        server().realtime().send(harbor, typingFrame(u"c-other"_s));
        // Waiting for the store's own signals proves that the frames were processed. Without that,
        // zero redraws could simply mean that nothing had arrived yet.
        QVERIFY(QTest::qWaitFor([&] { return presence.size() == 20 && !typing.isEmpty(); }, patience));
        QCOMPARE(redraws.size(), 0);

        // Sends the opposite of the loaded presence. Repeating the current value would be no
        // change, and a redraw could not be expected from it.
        server().realtime().send(harbor, presenceFrame(visitor, !screen->model()->detail()->contact.online));
        QVERIFY(QTest::qWaitFor([&] { return redraws.size() == 1; }, patience));
        server().realtime().send(harbor, typingFrame(showcase));
        QVERIFY(QTest::qWaitFor([&] { return redraws.size() == 2; }, patience));
    }

    // The visible conversation belongs to whichever screen appeared last. When the older screen
    // leaves, it may give up only its own claim, otherwise push handling would lose track of the
    // conversation still in front of the agent.
    void aNewerScreenKeepsTheVisibleConversation()
    {
        const auto older = makeScreen(showcase);
        const auto newer = makeScreen(other);
        older->appear();
        newer->appear();
        QCOMPARE(session().push().visibleConversationId(), std::optional(other));
        older->disappear();
        QCOMPARE(session().push().visibleConversationId(), std::optional(other));
        newer->disappear();
        QCOMPARE(session().push().visibleConversationId(), std::nullopt);
        // Neither load was waited for, so they are allowed to end here and not in the middle of
        // the teardown.
        QVERIFY(m_fixture->settle());
    }

    // Only a visitor's message, sender type CONTACT, in the open conversation may cause a read.
    // The last row uses a visitor too, but in another conversation, so sender type alone is not
    // enough.
    void liveMessagesMarkReadOnlyWhenTheVisitorWrote_data()
    {
        QTest::addColumn<QString>("conversationId");
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("marksRead");
        QTest::newRow("visitor") << showcase << u"CONTACT"_s << true;
        QTest::newRow("agent") << showcase << u"AGENT"_s << false;
        QTest::newRow("AI") << showcase << u"AI"_s << false;
        QTest::newRow("system") << showcase << u"SYSTEM"_s << false;
        QTest::newRow("visitor of another conversation") << other << u"CONTACT"_s << false;
    }

    void liveMessagesMarkReadOnlyWhenTheVisitorWrote()
    {
        QFETCH(QString, conversationId);
        QFETCH(QString, senderType);
        QFETCH(bool, marksRead);
        // Assigned to the agent so that frames about this conversation reach her socket. Otherwise
        // the row for another conversation would pass merely because nothing was delivered.
        QVERIFY(server().conversations().assign(harbor, other, mira));
        const auto screen = makeScreen(showcase);
        QVERIFY(appearAndLoad(*screen));
        const qsizetype readsBefore = readRequests(showcase);
        const int messagesBefore = screen->model()->messageCount();
        QSignalSpy read(screen.get(), &ConversationScreen::read);
        // Only the message counts: the frames of the assignment above may still be on their way.
        QList<Quorvel::RealtimeEvent> delivered;
        // The context object of the connection below. It is declared after the list, so it is
        // destroyed first and the lambda can no longer run once the list is gone.
        const QObject listening;
        connect(m_realtime.get(), &RealtimeStore::events, &listening, [&](const Quorvel::RealtimeEvent &event) {
            if (event.as<Quorvel::RealtimeEvent::MessageNew>())
                delivered.append(event);
        });

        server().realtime().send(harbor, liveMessage(conversationId, u"m-live-1"_s, senderType));
        QVERIFY(QTest::qWaitFor([&] { return !delivered.isEmpty(); }, patience));
        // Gives a mark-read request time to go out and end, which the rows expecting none need in
        // order to mean anything.
        QVERIFY(m_fixture->settle());

        // The message joins the model for any sender type as long as it belongs to the open
        // conversation. For an agent's message the count grows by 1 while the reads grow by 0.
        QCOMPARE(screen->model()->messageCount(), messagesBefore + (conversationId == showcase ? 1 : 0));
        QCOMPARE(readRequests(showcase) - readsBefore, marksRead ? 1 : 0);
        QCOMPARE(read.size(), marksRead ? 1 : 0);
    }

    // The two messages are sent back to back, so the second may arrive while the first read is
    // still under way. It must get a read of its own and not be folded into the first.
    void twoVisitorMessagesMarkReadTwice()
    {
        const auto screen = makeScreen(showcase);
        QVERIFY(appearAndLoad(*screen));
        const qsizetype readsBefore = readRequests(showcase);
        QSignalSpy read(screen.get(), &ConversationScreen::read);
        server().realtime().send(harbor, liveMessage(showcase, u"m-live-1"_s, u"CONTACT"_s));
        server().realtime().send(harbor, liveMessage(showcase, u"m-live-2"_s, u"CONTACT"_s));
        QVERIFY(QTest::qWaitFor([&] { return read.size() == 2; }, patience));
        QVERIFY(m_fixture->settle());
        QCOMPARE(readRequests(showcase) - readsBefore, 2);
    }

    void aReadThatEndsAfterTheScreenWentStillReachesTheHost()
    {
        // Declared before the screen, so the relay is still there when the screen is destroyed and
        // the late result comes in.
        Kestrio::ConversationReadRelay reads;
        QSignalSpy reported(&reads, &Kestrio::ConversationReadRelay::read);
        auto screen = makeScreen(showcase);
        screen->setReads(&reads);
        QVERIFY(appearAndLoad(*screen));
        QCOMPARE(reported.size(), 1);
        const int messagesBefore = screen->model()->messageCount();

        // The server is slow to record the read a visitor's message asks for; the agent moves on.
        server().faults().add({.method = {},
                               .path = u"/api/v1/inbox/conversations/"_s + showcase + u"/read"_s,
                               .times = 1,
                               .status = 503,
                               .body = {},
                               .delayMilliseconds = 300});
        server().realtime().send(harbor, liveMessage(showcase, u"m-live-1"_s, u"CONTACT"_s));
        // The message in the model shows that the screen has handled the frame. Destroying the
        // screen earlier would test a message that never reached it.
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->messageCount() == messagesBefore + 1; }, patience));
        screen->disappear();
        screen.reset();

        // The first load already produced one report, so this waits for a new one. The 300 ms
        // delay keeps that report from arriving before the wait begins.
        QVERIFY(reported.wait(patience));
        QCOMPARE(reported.constLast().constFirst().toString(), showcase);
        QVERIFY(m_fixture->settle());
    }

    void aCatchUpMarksReadWhenItBroughtAVisitorMessage_data()
    {
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("marksRead");
        QTest::newRow("visitor") << u"CONTACT"_s << true;
        QTest::newRow("agent") << u"AGENT"_s << false;
    }

    void aCatchUpMarksReadWhenItBroughtAVisitorMessage()
    {
        QFETCH(QString, senderType);
        QFETCH(bool, marksRead);
        // The load comes first, so that the message written later can reach the model only by way
        // of the catch-up.
        const auto screen = makeScreen(showcase);
        QVERIFY(appearAndLoad(*screen));
        const int messagesBefore = screen->model()->messageCount();
        const qsizetype readsBefore = readRequests(showcase);
        QSignalSpy read(screen.get(), &ConversationScreen::read);

        // A message the socket missed while it was down reaches the screen through the catch-up.
        QSignalSpy subscribed(&server().realtime(), &StandIn::RealtimeHub::subscribed);
        // The connection is cut before the message is stored, so no live frame can carry it. The
        // spy above is set up even earlier, so the new subscription cannot be missed.
        server().realtime().dropAll();
        QVERIFY(server().conversations().addMessage(
            harbor, showcase,
            {{u"id"_s, server().conversations().nextMessageId()},
             {u"senderType"_s, senderType},
             {u"contentType"_s, u"TEXT"_s},
             {u"content"_s, u"Written while the connection was down"_s},
             {u"attachments"_s, QJsonArray()},
             {u"isInternal"_s, false},
             {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}}));
        QVERIFY(subscribed.wait(patience));
        // A new subscription alone does not mean that the missed message has been fetched, hence
        // the separate wait on the model.
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->messageCount() == messagesBefore + 1; }, patience));
        QVERIFY(m_fixture->settle());

        QCOMPARE(readRequests(showcase) - readsBefore, marksRead ? 1 : 0);
        QCOMPARE(read.size(), marksRead ? 1 : 0);
    }

    // A truncated catch-up forgets every read mark; the next detail the screen loads brings its
    // own back.
    void aReloadedDetailRefillsTheReadMarksATruncatedCatchUpForgot()
    {
        const auto screen = makeScreen(showcase);
        QVERIFY(appearAndLoad(*screen));
        // Keeps the read times the first detail brought, by message id, for comparison once they
        // have been forgotten and loaded again.
        QHash<QString, QDateTime> marks;
        for (const Quorvel::Message &message : screen->model()->messages()) {
            if (const std::optional<QDateTime> read = m_realtime->receipts().readTime(message.id))
                marks.insert(message.id, *read);
        }
        // Without at least one mark, the final loop would compare nothing and the test would pass
        // without proving anything.
        QVERIFY(!marks.isEmpty());

        // The catch-up after a reconnect: the server cannot tell what changed since the cursor, and
        // the screen's own gap fill fails, so nothing has put the marks back.
        server().faults().add(
            {.method = u"GET"_s,
             .path = u"/api/v1/inbox/sync"_s,
             .times = 1,
             .status = 200,
             .body = R"({"cursor":"0","truncated":true,"hasMore":false,"conversations":[],"messages":[]})"});
        // Fails one detail request, the one the screen makes to fill its gap. If that succeeded,
        // it would bring the marks back before the test could see them gone. The later refresh
        // gets a normal answer because the fault applies once.
        server().faults().add({.method = u"GET"_s,
                               .path = u"/api/v1/inbox/conversations/"_s + showcase,
                               .times = 1,
                               .status = 503,
                               .body = {}});
        const qsizetype syncs = server().requests().count(u"/api/v1/inbox/sync"_s);
        QSignalSpy subscribed(&server().realtime(), &StandIn::RealtimeHub::subscribed);
        server().realtime().dropAll();
        QVERIFY(subscribed.wait(patience));
        // Compared with the count taken before the drop, since the log may hold sync requests from
        // earlier connections.
        QVERIFY(QTest::qWaitFor([&] { return server().requests().count(u"/api/v1/inbox/sync"_s) > syncs; }, patience));
        QVERIFY(m_fixture->settle());
        QVERIFY(m_realtime->receipts().readAt().isEmpty());

        const QString detail = u"/api/v1/inbox/conversations/"_s + showcase;
        // Counted after the failed gap fill, so the wait below ends only on the request that
        // refresh() makes.
        const qsizetype loads = server().requests().count(detail);
        screen->model()->refresh();
        QVERIFY(QTest::qWaitFor([&] { return server().requests().count(detail) > loads; }, patience));
        QVERIFY(m_fixture->settle());
        for (auto mark = marks.cbegin(); mark != marks.cend(); ++mark)
            QCOMPARE(m_realtime->receipts().readTime(mark.key()), std::optional(mark.value()));
    }

    void reportsEachNewStatus()
    {
        const auto screen = makeScreen(showcase);
        QSignalSpy status(screen.get(), &ConversationScreen::statusChanged);
        QVERIFY(appearAndLoad(*screen));
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.at(0), (QVariantList{showcase, u"OPEN"_s}));

        waitForTask(screen->actions()->updateStatus(Quorvel::ConversationStatus(Quorvel::ConversationStatus::resolved),
                                                    showcase, session().clients().api, session()));
        QVERIFY(m_fixture->settle());
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.at(1), (QVariantList{showcase, u"RESOLVED"_s}));
    }

    // A failed detail leaves the screen without content, whereas a failed mark-read leaves the
    // loaded conversation untouched. That is why only the "mark read" row counts as loaded.
    void aFailedLoadShowsItsFailureAndReloads_data()
    {
        QTest::addColumn<QStringList>("failingPaths");
        QTest::addColumn<bool>("loaded");
        const QString conversation = u"/api/v1/inbox/conversations/"_s + showcase;
        QTest::newRow("detail") << QStringList{conversation} << false;
        QTest::newRow("mark read") << QStringList{conversation + u"/read"_s} << true;
        QTest::newRow("both") << QStringList{conversation, conversation + u"/read"_s} << false;
    }

    void aFailedLoadShowsItsFailureAndReloads()
    {
        QFETCH(QStringList, failingPaths);
        QFETCH(bool, loaded);
        // Each fault applies once, so the first load fails and the refresh at the end of the test
        // succeeds without clearing anything.
        for (const QString &path : std::as_const(failingPaths))
            server().faults().add({.method = {}, .path = path, .times = 1, .status = 503, .body = {}});
        const auto screen = makeScreen(showcase);
        // Before any load there is no error message, so the general text is shown. It gives way to
        // the model's message after a failure and returns after a successful reload.
        QCOMPARE(screen->loadFailureText(), u"Couldn’t load this conversation"_s);
        QSignalSpy read(screen.get(), &ConversationScreen::read);

        // The inbox hears of the read whether or not the server could record it.
        QVERIFY(appearAndLoad(*screen));
        QCOMPARE(read.size(), 1);
        QCOMPARE(screen->model()->hasDetail(), loaded);
        QVERIFY(!screen->model()->isLoading());
        QVERIFY(!screen->model()->hasAlert());
        // The rest concerns the missing detail only. When just the mark-read failed there is no
        // failure text to show and nothing to reload.
        if (loaded)
            return;
        QVERIFY(screen->model()->errorMessage().has_value());
        QCOMPARE(screen->loadFailureText(), *screen->model()->errorMessage());

        screen->model()->refresh();
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->hasDetail(); }, patience));
        QVERIFY(m_fixture->settle());
        QCOMPARE(screen->model()->errorMessage(), std::nullopt);
        QCOMPARE(screen->loadFailureText(), u"Couldn’t load this conversation"_s);
    }

    // The rows spell out the order of precedence: local title, loaded title, name, e-mail, then
    // "Anonymous Visitor", each trimmed and passed over when blank. A local entry also hides the
    // loaded title when it is blank or cleared, so "  " over "Tent pole" gives "Hannah".
    void displayTitle_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("entryText");
        QTest::addColumn<bool>("entryForAnotherServer");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("loadedTitle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("expected");
        // entry: "none" (no local entry), "cleared" (an entry without text) or "text".
        QTest::newRow("nothing loaded") << u"none"_s << QString() << false << false << QString() << QString()
                                        << QString() << u"Anonymous Visitor"_s;
        QTest::newRow("nothing loaded, local title")
            << u"text"_s << u"  Billing  "_s << false << false << QString() << QString() << QString() << u"Billing"_s;
        QTest::newRow("loaded title") << u"none"_s << QString() << false << true << u" Tent pole "_s << u"Hannah"_s
                                      << QString() << u"Tent pole"_s;
        QTest::newRow("local title over loaded")
            << u"text"_s << u"Refund"_s << false << true << u"Tent pole"_s << u"Hannah"_s << QString() << u"Refund"_s;
        QTest::newRow("blank local title hides loaded")
            << u"text"_s << u"  "_s << false << true << u"Tent pole"_s << u"Hannah"_s << QString() << u"Hannah"_s;
        QTest::newRow("cleared local title hides loaded")
            << u"cleared"_s << QString() << false << true << u"Tent pole"_s << QString() << u"h@example.de"_s
            << u"h@example.de"_s;
        QTest::newRow("blank loaded title")
            << u"none"_s << QString() << false << true << u"\n "_s << u"Hannah"_s << QString() << u"Hannah"_s;
        QTest::newRow("name of spaces, e-mail") << u"none"_s << QString() << false << true << QString() << u"   "_s
                                                << u" h@example.de "_s << u"h@example.de"_s;
        QTest::newRow("no name, no e-mail")
            << u"none"_s << QString() << false << true << QString() << QString() << QString() << u"Anonymous Visitor"_s;
        QTest::newRow("entry of another server")
            << u"text"_s << u"Refund"_s << true << true << u"Tent pole"_s << u"Hannah"_s << QString() << u"Tent pole"_s;
    }

    void displayTitle()
    {
        QFETCH(QString, entry);
        QFETCH(QString, entryText);
        QFETCH(bool, entryForAnotherServer);
        QFETCH(bool, loaded);
        QFETCH(QString, loadedTitle);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, expected);

        ConversationTitleStore titles;
        const Quorvel::ServerProfile own = Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://own.example"_s));
        // The entry is recorded under whichever server is current, and the store then switches to
        // its own server. For the last row the entry therefore belongs elsewhere and must not be
        // found, which lets "Tent pole" through.
        titles.setServer(
            entryForAnotherServer ? Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://elsewhere.example"_s)) : own);
        if (entry == u"text")
            titles.recordTitle(showcase, entryText);
        else if (entry == u"cleared")
            titles.recordTitle(showcase, std::nullopt);
        titles.setServer(own);

        std::optional<Quorvel::ConversationDetail> detail;
        if (loaded) {
            detail.emplace();
            detail->id = showcase;
            // A null string leaves the optional field unset, while a blank one such as "   " is
            // stored. This keeps a missing value apart from an empty-looking one.
            if (!loadedTitle.isNull())
                detail->title = loadedTitle;
            if (!name.isNull())
                detail->contact.name = name;
            if (!email.isNull())
                detail->contact.email = email;
        }
        QCOMPARE(ConversationScreen::displayTitle(titles, showcase, detail), expected);
    }

    // Measurements closer than 0.5 to the stored value are ignored, so 20 to 20.4 changes nothing
    // and 20 to 20.5 is taken over. Negative heights count as 0 before that comparison: -30
    // against a stored 0.5 differs by 0.5 and is accepted, against 0.4 it is not.
    void containerMetrics_data()
    {
        QTest::addColumn<double>("storedInset");
        QTest::addColumn<double>("storedHeight");
        QTest::addColumn<double>("measuredInset");
        QTest::addColumn<double>("measuredHeight");
        QTest::addColumn<double>("expectedInset");
        QTest::addColumn<double>("expectedHeight");
        QTest::addColumn<bool>("changed");
        const double infinity = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("first measurement") << 0.0 << 0.0 << 20.0 << 600.0 << 20.0 << 600.0 << true;
        QTest::newRow("jitter of 0.4") << 20.0 << 600.0 << 20.4 << 599.6 << 20.0 << 600.0 << false;
        QTest::newRow("change of 0.5") << 20.0 << 600.0 << 20.5 << 600.5 << 20.5 << 600.5 << true;
        QTest::newRow("height only") << 20.0 << 600.0 << 20.0 << 420.0 << 20.0 << 420.0 << true;
        QTest::newRow("negative height from 0.5") << 0.0 << 0.5 << 0.0 << -30.0 << 0.0 << 0.0 << true;
        QTest::newRow("negative height from 0.4") << 0.0 << 0.4 << 0.0 << -30.0 << 0.0 << 0.4 << false;
        // Positive infinity and NaN leave the stored sizes alone, whereas a height of minus
        // infinity is treated like any other negative one and becomes 0.
        QTest::newRow("infinite") << 20.0 << 600.0 << infinity << infinity << 20.0 << 600.0 << false;
        QTest::newRow("not a number") << 20.0 << 600.0 << nan << nan << 20.0 << 600.0 << false;
        QTest::newRow("minus infinity height counts as zero")
            << 20.0 << 600.0 << 20.0 << -infinity << 20.0 << 0.0 << true;
    }

    void containerMetrics()
    {
        QFETCH(double, storedInset);
        QFETCH(double, storedHeight);
        QFETCH(double, measuredInset);
        QFETCH(double, measuredHeight);
        QFETCH(double, expectedInset);
        QFETCH(double, expectedHeight);
        QFETCH(bool, changed);
        ConversationContainerMetrics metrics{.bottomInset = storedInset, .availableHeight = storedHeight};
        // The return value tells whether anything was taken over, so it is checked together with
        // both stored sizes. An ignored measurement must return false and leave the old numbers in
        // place.
        QCOMPARE(metrics.update(measuredInset, measuredHeight), changed);
        QCOMPARE(metrics.bottomInset, expectedInset);
        QCOMPARE(metrics.availableHeight, expectedHeight);
    }
};

// Constructing this object enters the class under the given name. The moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
static const Kestrio::Testing::Registration<TstConversationScreen> registeredConversationScreen{"ConversationScreen"};
#include "tst_ConversationScreen.moc"
