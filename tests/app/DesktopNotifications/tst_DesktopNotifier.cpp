/*
 * Feeds real-time events to a DesktopNotifier and checks which Notify calls arrive at a
 * FakeNotificationService on the session bus. Each test gets a fresh fake, push coordinator and
 * notifier from init(), makes an account active with activate(), passes messages to handleEvent()
 * and waits in waitForCalls() for them to cross the bus. Preferences, window state and clock are
 * injected as callbacks that read the fixture, so a test steers the notifier by changing members.
 * Clicks and closings travel the other way, as signals from the fake.
 */
#include "EnglishTexts.h"
#include "FakeNotificationService.h"
#include "TestRegistry.h"

#include "DesktopNotifications/DesktopNotifier.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/PushCoordinator.h"

#include <QDBusConnection>
#include <QTest>
#include <QTimeZone>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;
using Kestrio::DesktopNotifier;
using Kestrio::PushCoordinator;
using Kestrio::Testing::FakeNotificationService;
using Quorvel::NotificationPreferences;
using Quorvel::RealtimeEvent;

namespace {

// 14:00 UTC on a Friday.
const QDateTime notifierNow(QDate(2026, 12, 18), QTime(14, 0), QTimeZone::utc());
// The signed-in agent. The "assignedMe" row puts the same id on the message, so the two have to
// match.
const QString agentId = u"agent-me"_s;

Quorvel::AgentAccount workspaceAccount(const QString &id, const QString &tenantId, const QString &server)
{
    Quorvel::AgentAccount account;
    account.id = id;
    account.tenantId = tenantId;
    account.email = u"agent@example.com"_s;
    account.name = u"Agent"_s;
    account.workspaceSlug = id;
    account.server = Quorvel::ServerProfile::fallbackCustom(QUrl(server));
    return account;
}

// A message from a visitor, with a fresh id on each call so that a burst never looks like one
// message repeated. An empty contactName means that the visitor gave no name, which is a different
// case from a blank one.
Quorvel::RealtimeMessage visitorMessage(const QString &conversationId, const QString &content,
                                        std::optional<QString> contactName = u"Ana"_s)
{
    Quorvel::RealtimeMessage message;
    message.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    message.conversationId = conversationId;
    message.senderType = Quorvel::MessageSenderType(Quorvel::MessageSenderType::contact);
    message.content = content;
    message.createdAt = notifierNow;
    message.contactName = std::move(contactName);
    return message;
}

RealtimeEvent created(Quorvel::RealtimeMessage message)
{
    return {RealtimeEvent::MessageNew{std::move(message)}};
}

// Plays the preferences request. An empty optional makes it fail: the exception is kept in the
// task and reaches the notifier when it awaits the result, as a failed request would. The
// parameter is taken by value so that it lives in the coroutine's own frame.
QCoro::Task<NotificationPreferences> answerWith(std::optional<NotificationPreferences> preferences)
{
    if (!preferences)
        throw Quorvel::QuorvelError(Quorvel::QuorvelError::SessionExpired{});
    co_return *preferences;
}

// Notes each routing request as "tenant@host", with "-" when no host was given, and answers with
// `routed`. The strings are taken by value for the coroutine's frame, but `routes` is a plain
// pointer, so the list must outlive the call.
QCoro::Task<bool> routeRecording(QStringList *routes, bool routed, QString tenantId, std::optional<QString> host)
{
    routes->append(tenantId + u'@' + host.value_or(u"-"_s));
    co_return routed;
}

// Global because a Qt message handler is a plain function and can't capture the fixture.
int failureLines = 0;

// Counts by the wording of the log line, so changing that text in the notifier means changing it
// here too. While installed it swallows every other message, as it passes nothing on to the
// previous handler.
void countFailureLines(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(u"無法顯示桌面通知"_s))
        ++failureLines;
}

} // namespace

// Visitors' messages of the active workspace shown through the desktop's notification server, as
// the server's pushes would be, and a click that leads back to their workspace and conversation.
class TstDesktopNotifier : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    std::unique_ptr<FakeNotificationService> m_service;
    // The notifier gets a raw pointer to this coordinator, so it has to outlive m_notifier.
    std::unique_ptr<PushCoordinator> m_push;
    std::unique_ptr<DesktopNotifier> m_notifier;
    // What the next preferences request answers; empty makes the request fail.
    std::optional<NotificationPreferences> m_preferences;
    bool m_windowActive = false;
    int m_raised = 0;

    // The callbacks read the members when they are called, not now, so a test may change
    // m_preferences or m_windowActive after the notifier is built. They capture the fixture, which
    // outlives the notifier.
    void makeNotifier()
    {
        DesktopNotifier::Dependencies dependencies;
        dependencies.push = m_push.get();
        dependencies.server = std::make_unique<Kestrio::NotificationServer>();
        dependencies.fetchPreferences = [this](const std::stop_token &) { return answerWith(m_preferences); };
        dependencies.windowIsActive = [this] { return m_windowActive; };
        dependencies.raiseWindow = [this] { ++m_raised; };
        dependencies.now = [] { return notifierNow; };
        m_notifier = std::make_unique<DesktopNotifier>(std::move(dependencies));
    }

    //! The account becomes active, as the session tells its services, and its preferences are read.
    void activate(const Quorvel::AgentAccount &account)
    {
        m_notifier->activeAccountChanged(account);
        m_notifier->activate(agentId);
        // Events sent before the preferences are in could be judged without them, so wait until
        // they have arrived. A failing request leaves nothing to compare with, hence the fixed
        // pause in the other branch.
        if (m_preferences)
            QTRY_COMPARE(m_notifier->preferences(), m_preferences);
        else
            QTest::qWait(50);
    }

    //! Waits for the server to have taken `count` notifications in all.
    bool waitForCalls(qsizetype count)
    {
        // The second check makes the count exact: waiting ends at `count` or more, and a surplus
        // notification that is already in fails the test.
        return QTest::qWaitFor([&] { return m_service->calls().size() >= count; }, 5000)
            && m_service->calls().size() == count;
    }

private slots:
    void init()
    {
        // Without a session bus the fake can't be reached at all, so the tests are skipped rather
        // than failed.
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        // A new fake for each test starts with no calls and hands out ids from 1 again.
        m_service = std::make_unique<FakeNotificationService>();
        QVERIFY(m_service->publish());
        m_push = std::make_unique<PushCoordinator>();
        m_preferences = NotificationPreferences::defaults();
        m_windowActive = false;
        m_raised = 0;
        makeNotifier();
    }

    void cleanup()
    {
        // The notifier goes first because it points into m_push; the fake goes last so that the
        // bus name is still served while the notifier is torn down.
        m_notifier.reset();
        m_push.reset();
        m_service.reset();
    }

    // An empty `onScreen` means that no conversation is open. `preferences` is a keyword that the
    // test turns into settings, and `shown` says whether the message from c-1 should reach the
    // server.
    void showsWhatTheServerWouldPush_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<bool>("windowActive");
        QTest::addColumn<QString>("onScreen");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<bool>("shown");

        const QString any = u"default"_s;
        QTest::newRow("visitor, window in the background") << u"CONTACT"_s << false << false << u""_s << any << true;
        // This row and the next differ only in windowActive: an open conversation silences its
        // messages only while the window is active too.
        QTest::newRow("visitor, its conversation on screen behind other windows")
            << u"CONTACT"_s << false << false << u"c-1"_s << any << true;
        QTest::newRow("visitor, its conversation on screen")
            << u"CONTACT"_s << false << true << u"c-1"_s << any << false;
        QTest::newRow("visitor, another conversation on screen")
            << u"CONTACT"_s << false << true << u"c-2"_s << any << true;
        QTest::newRow("visitor, the inbox on screen") << u"CONTACT"_s << false << true << u""_s << any << true;
        QTest::newRow("own message") << u"AGENT"_s << false << false << u""_s << any << false;
        QTest::newRow("AI reply") << u"AI"_s << false << false << u""_s << any << false;
        QTest::newRow("internal note") << u"CONTACT"_s << true << false << u""_s << any << false;
        QTest::newRow("system event") << u"SYSTEM"_s << false << false << u""_s << any << false;
        QTest::newRow("system event content") << u"CONTACT-SYSTEM_EVENT"_s << false << false << u""_s << any << false;
        // When the preferences can't be read, the message is shown rather than dropped.
        QTest::newRow("preferences unread") << u"CONTACT"_s << false << false << u""_s << u"unread"_s << true;
        QTest::newRow("push off") << u"CONTACT"_s << false << false << u""_s << u"pushOff"_s << false;
        QTest::newRow("muted for an hour") << u"CONTACT"_s << false << false << u""_s << u"muted"_s << false;
        QTest::newRow("mute that ended") << u"CONTACT"_s << false << false << u""_s << u"muteEnded"_s << true;
        QTest::newRow("AI-handled muted, AI handles it")
            << u"CONTACT"_s << false << false << u""_s << u"muteAI"_s << false;
        QTest::newRow("AI-handled muted, AI handed it back")
            << u"CONTACT"_s << false << false << u""_s << u"muteAIHandedBack"_s << true;
        QTest::newRow("assigned only, someone else's")
            << u"CONTACT"_s << false << false << u""_s << u"assignedOther"_s << false;
        QTest::newRow("assigned only, mine") << u"CONTACT"_s << false << false << u""_s << u"assignedMe"_s << true;
        // "Assigned only" hides conversations that belong to somebody else; one that belongs to
        // nobody still notifies.
        QTest::newRow("assigned only, unassigned")
            << u"CONTACT"_s << false << false << u""_s << u"assignedNobody"_s << true;
        QTest::newRow("do not disturb now") << u"CONTACT"_s << false << false << u""_s << u"dndNow"_s << false;
        QTest::newRow("do not disturb across midnight, in Tokyo's night")
            << u"CONTACT"_s << false << false << u""_s << u"dndTokyoNight"_s << false;
        QTest::newRow("do not disturb later") << u"CONTACT"_s << false << false << u""_s << u"dndLater"_s << true;
    }

    void showsWhatTheServerWouldPush()
    {
        QFETCH(QString, sender);
        QFETCH(bool, internal);
        QFETCH(bool, windowActive);
        QFETCH(QString, onScreen);
        QFETCH(QString, preferences);
        QFETCH(bool, shown);

        NotificationPreferences chosen = NotificationPreferences::defaults();
        Quorvel::RealtimeMessage message = visitorMessage(u"c-1"_s, u"Hello"_s);
        bool handedBack = false;
        // Clearing m_preferences makes the request fail, so `chosen` stays unused in this row.
        if (preferences == u"unread")
            m_preferences.reset();
        else if (preferences == u"pushOff")
            chosen.pushEnabled = false;
        else if (preferences == u"muted")
            chosen.muteUntil = notifierNow.addSecs(3600);
        else if (preferences == u"muteEnded")
            chosen.muteUntil = notifierNow.addSecs(-60);
        else if (preferences.startsWith(u"muteAI")) {
            chosen.muteAiHandled = true;
            // Both muteAI rows carry the same setting and differ only in whether a second update
            // ends the AI's handling.
            handedBack = preferences == u"muteAIHandedBack";
        } else if (preferences.startsWith(u"assigned")) {
            chosen.assignedOnly = true;
            if (preferences == u"assignedOther")
                message.assignedAgentId = u"agent-other"_s;
            else if (preferences == u"assignedMe")
                message.assignedAgentId = agentId;
        } else if (preferences.startsWith(u"dnd")) {
            chosen.dndEnabled = true;
            // Now is 14:00, so 13:30 to 14:30 covers it, while 22:00 to 08:00 runs across midnight
            // and leaves it out.
            chosen.dndStart = preferences == u"dndLater" ? u"22:00"_s : u"13:30"_s;
            chosen.dndEnd = preferences == u"dndLater" ? u"08:00"_s : u"14:30"_s;
            if (preferences == u"dndTokyoNight") {
                // 23:00 in Tokyo.
                chosen.dndStart = u"22:00"_s;
                // 14:00 UTC is 23:00 in Tokyo, inside 22:00 to 07:00. Read as UTC the same window
                // would not cover 14:00, so the row passes only if the zone is applied.
                chosen.dndEnd = u"07:00"_s;
                chosen.dndTimezone = u"Asia/Tokyo"_s;
            }
        }
        if (preferences != u"unread")
            m_preferences = chosen;
        if (sender == u"CONTACT-SYSTEM_EVENT") {
            // The sender stays a contact here, so only the content type can be the reason to hide
            // the message.
            message.contentType = Quorvel::MessageContentType(Quorvel::MessageContentType::systemEvent);
        } else {
            message.senderType = Quorvel::MessageSenderType(sender);
        }
        message.isInternal = internal;
        m_windowActive = windowActive;
        m_push->setVisibleConversationId(onScreen.isEmpty() ? std::nullopt : std::optional(onScreen));
        // Comes after the settings above because activating fetches m_preferences.
        activate(workspaceAccount(u"acc-a"_s, u"t-a"_s, u"https://a.example"_s));

        // The AI took the conversation before the message came; it may have handed it back since.
        m_notifier->handleEvent({RealtimeEvent::ConversationUpdated{
            {.id = u"c-1"_s, .status = std::nullopt, .assignedAgentId = std::nullopt, .aiHandling = true}}});
        // The first update goes out in every row, so the rows with default preferences also check
        // that AI handling alone hides nothing.
        if (handedBack)
            m_notifier->handleEvent({RealtimeEvent::ConversationUpdated{
                {.id = u"c-1"_s, .status = std::nullopt, .assignedAgentId = std::nullopt, .aiHandling = false}}});
        m_notifier->handleEvent(created(message));
        // A message that always shows follows: once it is in, anything before it would be too.
        m_windowActive = false;
        // Undoes the row's settings so that the marker can't be silenced by them. The fetch answer
        // is changed as well, so a later request would agree with what was just saved.
        m_preferences = NotificationPreferences::defaults();
        m_notifier->preferencesSaved(u"acc-a"_s, NotificationPreferences::defaults());
        // The marker uses a conversation of its own, so it neither replaces the notification for
        // c-1 nor waits behind it.
        m_notifier->handleEvent(created(visitorMessage(u"c-marker"_s, u"marker"_s)));
        // Two calls mean the message and the marker, one means the marker alone. Waiting for the
        // marker spares the hidden rows a fixed delay.
        QVERIFY(waitForCalls(shown ? 2 : 1));
        if (shown)
            QCOMPARE(m_service->calls().first().body, u"Hello"_s);
    }

    void showsTheVisitorsWordsAsWritten_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");

        // The name is trimmed and otherwise left as it is, since a summary is plain text. The body
        // may be read as markup by the server, so `<`, `>` and `&` have to arrive escaped.
        QTest::newRow("markup in the text") << std::optional(u"  Tom <b>"_s) << u"<b>Tom & Jerry</b> <a href=x>"_s
                                            << u"Tom <b>"_s << u"&lt;b&gt;Tom &amp; Jerry&lt;/b&gt; &lt;a href=x&gt;"_s;
        // Text made only of whitespace counts as no text, and a blank name as no name; both get
        // the English fallback.
        QTest::newRow("no name, no text")
            << std::optional<QString>() << u" \n "_s << u"Anonymous Visitor"_s << u"(No message content)"_s;
        QTest::newRow("blank name") << std::optional(u"  "_s) << u"Hi"_s << u"Anonymous Visitor"_s << u"Hi"_s;
    }

    void showsTheVisitorsWordsAsWritten()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, content);
        QFETCH(QString, summary);
        QFETCH(QString, body);

        activate(workspaceAccount(u"acc-a"_s, u"t-a"_s, u"https://a.example"_s));
        m_notifier->handleEvent(created(visitorMessage(u"c-1"_s, content, name)));
        QVERIFY(waitForCalls(1));
        const FakeNotificationService::Call &call = m_service->calls().first();
        QCOMPARE(call.summary, summary);
        QCOMPARE(call.body, body);
        QCOMPARE(call.replacesId, 0U);
        // "default" is the action key that the fake sends back in click(); without it a click on
        // the notification itself would have no action to invoke.
        QVERIFY(call.actions.contains(u"default"_s));
        QCOMPARE(call.hints.value(u"desktop-entry"_s).toString(), u"kestrio-support"_s);
    }

    // Follows the ids through replacing and closing. The fake gives 1 to c-1 and 2 to c-2, reuses
    // them for the replacements, and gives 3 to the message that comes after c-2 was closed.
    void keepsOneNotificationPerConversation()
    {
        activate(workspaceAccount(u"acc-a"_s, u"t-a"_s, u"https://a.example"_s));
        // A burst: the server answers the first while the others have come in.
        for (int index = 1; index <= 5; ++index)
            m_notifier->handleEvent(created(visitorMessage(u"c-1"_s, u"first "_s + QString::number(index))));
        m_notifier->handleEvent(created(visitorMessage(u"c-2"_s, u"second"_s)));
        // Six messages make three calls: "first 2" to "first 4" are dropped while the answer to
        // "first 1" is awaited, and c-2 doesn't wait for c-1.
        QVERIFY(waitForCalls(3));
        QCOMPARE(m_service->calls().at(0).body, u"first 1"_s);
        QCOMPARE(m_service->calls().at(1).body, u"second"_s);
        // Only the newest of those that waited goes, in place of the first.
        QCOMPARE(m_service->calls().at(2).body, u"first 5"_s);
        // The replacement needs the id from the first answer, which is why the later messages wait
        // for that answer.
        QCOMPARE(m_service->calls().at(2).replacesId, m_service->calls().at(0).id);
        QCOMPARE(m_service->onScreen().size(), 2);

        m_notifier->handleEvent(created(visitorMessage(u"c-2"_s, u"second again"_s)));
        QVERIFY(waitForCalls(4));
        QCOMPARE(m_service->calls().at(3).replacesId, m_service->calls().at(1).id);

        // One the agent closed is not replaced: the next message shows anew.
        m_service->close(m_service->calls().at(3).id);
        // Gives the NotificationClosed signal time to cross the bus; the notifier offers nothing
        // here to wait on.
        QTest::qWait(100);
        m_notifier->handleEvent(created(visitorMessage(u"c-2"_s, u"after closing"_s)));
        QVERIFY(waitForCalls(5));
        QCOMPARE(m_service->calls().at(4).replacesId, 0U);
        // Ids 1 and 3 are left on screen.
        QCOMPARE(m_service->onScreen().size(), 2);
    }

    // `signedIn` is what the router answers, and `pending` the conversation that should then be
    // waiting to be opened.
    void clickLeadsToTheWorkspaceAndConversation_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("pending");

        QTest::newRow("workspace signed in") << true << u"c-1"_s;
        QTest::newRow("workspace signed out") << false << QString();
    }

    void clickLeadsToTheWorkspaceAndConversation()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, pending);

        QStringList routes;
        // The lambda only forwards to routeRecording, which copies what it needs into its own
        // frame. If the lambda were itself a coroutine, it would reach its captures through the
        // lambda object, which might be gone by then.
        m_push->setWorkspaceRouter([&routes, signedIn](QString tenantId, std::optional<QString> host) {
            return routeRecording(&routes, signedIn, std::move(tenantId), std::move(host));
        });
        activate(workspaceAccount(u"acc-a"_s, u"t-a"_s, u"https://a.example:8443"_s));
        m_notifier->handleEvent(created(visitorMessage(u"c-1"_s, u"Hello"_s)));
        QVERIFY(waitForCalls(1));
        // The agent has gone on to another workspace meanwhile.
        [[maybe_unused]] const QCoro::Task<> stopping = m_notifier->deactivate();
        activate(workspaceAccount(u"acc-b"_s, u"t-b"_s, u"https://b.example"_s));

        // An id that the notifier never received must be ignored. Signals from one sender arrive
        // in order, so this click has been dealt with by the time the second one is routed, and
        // m_raised would show 2 if it had counted.
        m_service->click(m_service->calls().first().id + 100);
        m_service->click(m_service->calls().first().id);
        QTRY_COMPARE(routes, QStringList{u"t-a@a.example:8443"_s});
        QCOMPARE(m_raised, 1);
        // The window is raised in both rows, but the conversation is left pending only if the
        // router reached the workspace.
        QCOMPARE(m_push->pendingConversationIdText(), pending);
    }

    void missingServerIsLoggedOnce()
    {
        // Destroying the fake gives up its bus name, so the calls below find no server.
        m_service.reset();
        QTest::qWait(50);
        activate(workspaceAccount(u"acc-a"_s, u"t-a"_s, u"https://a.example"_s));
        failureLines = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countFailureLines);
        m_notifier->handleEvent(created(visitorMessage(u"c-1"_s, u"one"_s)));
        // Separate conversations, so that each message makes its own attempt instead of waiting
        // behind the one before.
        m_notifier->handleEvent(created(visitorMessage(u"c-2"_s, u"two"_s)));
        m_notifier->handleEvent(created(visitorMessage(u"c-3"_s, u"three"_s)));
        // A fixed wait, because the test is about further lines not appearing.
        QTest::qWait(500);
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // the counting handler installed.
        qInstallMessageHandler(previous);
        QCOMPARE(failureLines, 1);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
static const Kestrio::Testing::Registration<TstDesktopNotifier> registeredDesktopNotifier{"DesktopNotifier"};
#include "tst_DesktopNotifier.moc"
