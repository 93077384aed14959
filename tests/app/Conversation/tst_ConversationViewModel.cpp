/*
 * Runs the objects behind a conversation screen, without showing it, against scripted HTTP answers
 * and a clock moved by hand, and checks what they send, what they keep and which alert or notice
 * they raise. A test queues answers in the transport, starts coroutines on the view model or its
 * helpers, then compares the state with what it expects. Answers are handed out in the order the
 * requests are sent, so they must be queued in that order and before the request that needs them.
 * init() builds a new transport, session fixture, clock and screen before each test row, so
 * nothing queued or loaded passes from one row to the next.
 */
#include "AccountTestSupport.h"
#include "KitTestValues.h"
#include "MessageIds.h"
#include "ScriptedAccountClient.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Conversation/ComposerAfterSend.h"
#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"
#include "Conversation/RefreshClock.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"
#include "QuorvelKit/Networking/HTTPTransport.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/SavedMessages/SavedMessagesAPI.h"
#include "QuorvelKit/Visitor/VisitorModerationAPI.h"
#include "Session/UserFacingMessage.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQueue>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

#include <algorithm>
#include <chrono>
#include <variant>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Kestrio::ConversationAlert;
using Kestrio::ConversationLiveUpdate;
using Kestrio::ConversationOverrides;
using Kestrio::ConversationViewModel;
using Kestrio::GapFillOutcome;
using Kestrio::Testing::idListOf;
using Kestrio::Testing::waitForTask;
using Quorvel::ConversationStatus;
using Quorvel::ConversationUpdatedData;
using Quorvel::HTTPRequest;
using Quorvel::HTTPResponse;
using Quorvel::Message;
using Quorvel::QuorvelError;
using Quorvel::RealtimeEvent;

namespace {

using Answer = std::variant<HTTPResponse, QuorvelError>;

// Upper limit of the waits on a condition. qWaitFor returns as soon as its condition holds, so a
// long limit costs time only in a run where the condition is not met.
constexpr int scriptedPatience = 10000; // ms
const auto conversationId = u"c1"_s;
// First loads, reloads and older pages are all fetched from this path; an older page differs just
// by its query. That is why windowRequests() counts them together.
const auto windowPath = u"/api/v1/inbox/conversations/c1"_s;

//! Answers each request with the next scripted answer after that answer's own delay, so an
//! earlier request can finish after a later one. Records every request.
class PacedTransport final : public Quorvel::HTTPTransport {
public:
    // The delay runs from the moment the request is sent, not from this call. With the default of
    // 0 the answer still comes through the event loop, so a test can look at the state between the
    // start of an operation and its answer.
    void enqueue(Answer answer, int delayMs = 0) { m_answers.enqueue({std::move(answer), delayMs}); }
    [[nodiscard]] const QList<HTTPRequest> &requests() const { return m_requests; }
    // The path is compared without the query, so an older page counts like any other GET on the
    // same path. Requests still waiting for their answer are included, because send() records
    // before it waits.
    [[nodiscard]] qsizetype count(const QString &method, const QString &path) const
    {
        return std::count_if(m_requests.cbegin(), m_requests.cend(), [&](const HTTPRequest &request) {
            return request.method == method && request.url.path() == path;
        });
    }
    // The totals include the load that opens most tests: after load() the count is 1, so an
    // expected 2 means exactly one further request on this path.
    [[nodiscard]] qsizetype windowRequests() const { return count(u"GET"_s, windowPath); }
    //! Requests sent and not answered yet.
    [[nodiscard]] int inFlight() const { return m_inFlight; }

    // A QCoro task runs up to its first suspension as soon as it is called, so the request is
    // recorded and its answer taken in sending order, whatever the delays. The stop token is
    // ignored; a cancelled request is scripted by queueing cancelled() as its answer.
    QCoro::Task<HTTPResponse> send(HTTPRequest request, std::stop_token) override
    {
        m_requests.append(request);
        // An empty queue gives a transport error in place of an endless wait. A request the test
        // did not foresee therefore ends as a failure with the text "no answer left" and usually
        // shows up as an unexpected alert, error or count.
        const Paced paced = m_answers.isEmpty()
            ? Paced{QuorvelError(QuorvelError::Transport{Quorvel::URLErrorCode::unknown, u"no answer left"_s}), 0}
            : m_answers.dequeue();
        ++m_inFlight;
        co_await QCoro::sleepFor(std::chrono::milliseconds(paced.delayMs));
        // Lowered before the error is thrown, so a request that fails leaves the count just like
        // one that succeeds. settle() would otherwise wait for it until its limit.
        --m_inFlight;
        // An error is thrown for failures without an HTTP response, such as a lost connection or a
        // cancellation. A status like 500 is an ordinary response here, and turning it into an
        // error is left to the client above the transport.
        if (const auto *error = std::get_if<QuorvelError>(&paced.answer))
            throw *error;
        co_return std::get<HTTPResponse>(paced.answer);
    }

private:
    // One queued answer with the delay that belongs to it. send() keeps its own copy while it
    // waits, so queueing more answers meanwhile does not disturb it.
    struct Paced {
        Answer answer;
        int delayMs = 0;
    };
    QList<HTTPRequest> m_requests;
    QQueue<Paced> m_answers;
    int m_inFlight = 0;
};

//! A clock the test moves by hand; sleepers wake when it passes their deadline.
class ManualClock final : public QObject, public Kestrio::RefreshClock {
    Q_OBJECT

public:
    [[nodiscard]] TimePoint now() const override { return m_now; }
    // The deadline is fixed when the sleep starts, so time that passed earlier does not shorten
    // it. The stop token is ignored: a sleeper ends only when advance() has moved the clock far
    // enough, and a delay of zero returns without waiting.
    [[nodiscard]] QCoro::Task<> sleep(Seconds delay, std::stop_token /*stop*/) override
    {
        const TimePoint deadline = m_now + std::chrono::duration_cast<TimePoint::duration>(delay);
        ++m_sleepers;
        // One advance wakes all sleepers, whether or not their time has come, so the deadline is
        // checked again after each wake-up. A sleeper with 1.5 s to go that sees a step of 0.3 s
        // goes back to waiting for the next step.
        while (m_now < deadline)
            co_await qCoro(this, &ManualClock::advanced);
        --m_sleepers;
    }
    // The time moves before the signal goes out. In the reverse order a woken sleeper would
    // compare its deadline with the old time and go back to sleep, although its moment had come.
    void advance(Seconds by)
    {
        m_now += std::chrono::duration_cast<TimePoint::duration>(by);
        emit advanced();
    }
    // Sleeps begun and not yet over. The throttle test reads it to tell one shared wait from
    // several waits side by side.
    [[nodiscard]] int sleepers() const { return m_sleepers; }

signals:
    void advanced();

private:
    // Starts one hour after the clock's zero, so a time point left at its default value lies an
    // hour in the past and not at the present moment.
    TimePoint m_now{std::chrono::hours(1)};
    int m_sleepers = 0;
};

//! The composer's tray as the view model leaves it after a send.
class FakeComposer final : public Kestrio::ComposerAfterSend {
public:
    // Removes the items equal to one that was sent and leaves the rest. With a.png and b.png in
    // the tray and a.png sent, b.png remains, which is the case of an attachment added while the
    // reply was on its way.
    void removeSentAttachments(const QList<Quorvel::Attachment> &sent) override
    {
        tray.removeIf([&sent](const Quorvel::Attachment &item) { return sent.contains(item); });
    }

    // Open to the tests, which fill it before a send, may add to it while the send runs and count
    // what is left afterwards.
    QList<Quorvel::Attachment> tray;
};

// Fixed zero point for the times in the test data, in UTC so that results do not depend on the
// machine's time zone. Loaded messages follow it minute by minute and live ones come a full hour
// later, behind any window of up to 60 messages.
QDateTime base()
{
    return QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
}

//! A message whose sender follows its id: "v…" the visitor, "a…" an agent, "s…" the system.
Message message(const QString &id, int minute = 0)
{
    Message built;
    built.id = id;
    // Any id that starts with neither "v" nor "s" counts as an agent's, so "old" is an agent's
    // message as much as "a2". The rows that ask whether a visitor wrote rely on this.
    const QString sender = id.startsWith(u'v') ? u"CONTACT"_s : id.startsWith(u's') ? u"SYSTEM"_s : u"AGENT"_s;
    built.senderType = Quorvel::MessageSenderType(sender);
    // The text is built from the id, and other tests depend on it: the deletion prompt quotes
    // "Text of a2", and one lost reply is typed as "Text of a2" so that it equals a message
    // already loaded.
    built.content = u"Text of "_s + id;
    built.contentType = Quorvel::MessageContentType(Quorvel::MessageContentType::text);
    built.createdAt = base().addSecs(60LL * minute);
    return built;
}

// The name also serves as file id and as the end of the URL, so two calls with the same name give
// equal attachments. The comparison in removeSentAttachments() depends on that.
Quorvel::Attachment attachment(const QString &name)
{
    return {.fileId = name,
            .url = u"/files/"_s + name,
            .name = name,
            .mimeType = u"image/png"_s,
            .size = 10,
            .thumbnailUrl = std::nullopt};
}

// What a scripted conversation answer says. The defaults describe an open conversation assigned to
// ag-1, whom loadTeam() marks as the current user, with AI off and no older messages, so a row
// names just the members in which it differs.
struct Shape {
    QStringList ids;
    QString status = u"OPEN"_s;
    // Without a value the conversation is unassigned.
    std::optional<QString> assignee = u"ag-1"_s;
    bool ai = false;
    // Tells whether older messages exist beyond this window. messagesWindow() writes it in two
    // places of the answer, which must agree.
    bool hasMore = false;
    // Three states: blocked, not blocked, and absent when the server says nothing about it. In the
    // last case the block item of the menu is expected to stay hidden.
    std::optional<bool> blocked = std::nullopt;
    //! The rating's status; no rating when absent.
    std::optional<QString> rating = std::nullopt;
};

// Builds the conversation as the kit's own type, so messagesWindow() and detailAnswer() can let
// that type write its JSON and the field names need not be repeated here.
Quorvel::ConversationDetail detailOf(const Shape &shape)
{
    Quorvel::ConversationDetail detail;
    detail.id = conversationId;
    detail.status = ConversationStatus(shape.status);
    detail.priority = Quorvel::ConversationPriority(u"NORMAL"_s);
    detail.aiHandling = shape.ai;
    detail.assignedAgentId = shape.assignee;
    detail.createdAt = base();
    detail.contact.id = u"ct-1"_s;
    detail.contact.blocked = shape.blocked;
    // A message's position is also its minute: the third id is created at 09:02. The order of the
    // ids in a Shape is therefore the order in time, and the tests list them oldest first.
    for (int index = 0; index < shape.ids.size(); ++index)
        detail.messages.append(message(shape.ids.at(index), index));
    detail.hasMoreMessages = shape.hasMore;
    if (shape.rating) {
        Quorvel::ConversationRating rating;
        rating.status = Quorvel::ConversationRating::Status(*shape.rating);
        detail.rating = rating;
    }
    return detail;
}

// Wraps a JSON object as an HTTP response with the given status and no headers. The builders below
// use it for successes and for refusals alike.
HTTPResponse json(int status, const QJsonObject &body)
{
    return {.statusCode = status, .headers = {}, .body = QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

// The answer to a request for messages, be it the latest window or an older page. It carries a
// messagesPage object next to the conversation, which detailAnswer() leaves out.
HTTPResponse messagesWindow(const Shape &shape)
{
    return json(200,
                {{u"conversation"_s, detailOf(shape).toJson()},
                 {u"messagesPage"_s, QJsonObject{{u"hasMore"_s, shape.hasMore}}}});
}

// The conversation without page information, as the gap fill tests queue it.
HTTPResponse detailAnswer(const Shape &shape)
{
    return json(200, {{u"conversation"_s, detailOf(shape).toJson()}});
}

// A 500 with an empty body. As the server sends no words of its own, the text on screen must come
// from the app, and the tests expect the one in serverErrorText().
Answer serverError()
{
    return HTTPResponse{.statusCode = 500, .headers = {}, .body = {}};
}

// An answer of this kind makes the transport throw. The rows that use it expect silence: no alert,
// no notice and no error message, with the state as it was before the request.
Answer cancelled()
{
    return QuorvelError::cancelled();
}

//! The server's error body, with a details reason when given.
Answer refusedWith(int status, const std::optional<QString> &reason = std::nullopt)
{
    // The error object in the body is what sets this apart from emptyAnswer() with the same
    // status. A 404 with it means that the item is gone, while a 404 without it is taken to mean
    // that the server does not know the feature.
    QJsonObject error{{u"code"_s, u"refused"_s}, {u"message"_s, u"Refused"_s}};
    if (reason)
        error.insert(u"details"_s, QJsonObject{{u"reason"_s, *reason}});
    return json(status, {{u"error"_s, error}});
}

// A status without the server's error body, for servers that lack an endpoint. See refusedWith()
// for the counterpart with a body.
Answer emptyAnswer(int status)
{
    return HTTPResponse{.statusCode = status, .headers = {}, .body = {}};
}

//! The server's answer to an older page whose cursor it no longer knows.
Answer staleCursor()
{
    // Both the field and the message matter: when the failure is finally shown, its text is
    // expected to be "Invalid before: Unknown cursor".
    return json(
        400,
        {{u"error"_s,
          QJsonObject{
              {u"code"_s, u"validation_error"_s}, {u"message"_s, u"Unknown cursor"_s}, {u"field"_s, u"before"_s}}}});
}

// A successful reply whose answer leaves AI handling as it was, so no notice about AI is due after
// it. Tests that need the notice write the answer out with the flag set to true.
HTTPResponse replySent()
{
    return json(201,
                {{u"ok"_s, true},
                 {u"messageId"_s, u"a9"_s},
                 {u"createdAt"_s, u"2026-03-02T10:00:00.000Z"_s},
                 {u"aiHandlingFlipped"_s, false}});
}

QString serverErrorText()
{
    return u"The server is temporarily unavailable. Please try again shortly."_s;
}

// The sender is a visitor whatever the id says, unlike in message(), and the text is left unset.
// The time is one hour after base(), later than the messages the tests load.
RealtimeEvent newMessage(const QString &id, const QString &conversation = conversationId)
{
    Quorvel::RealtimeMessage realtime;
    realtime.id = id;
    realtime.conversationId = conversation;
    realtime.senderType = Quorvel::MessageSenderType(u"CONTACT"_s);
    realtime.createdAt = base().addSecs(3600);
    return {RealtimeEvent::MessageNew{realtime}};
}

// The assignee has two layers. An empty outer optional means that the event does not mention the
// assignee; a filled outer one with an empty inner one means that the conversation was explicitly
// unassigned. With all three arguments absent the event says that something changed but not what.
RealtimeEvent updated(std::optional<QString> status, std::optional<std::optional<QString>> assignee,
                      std::optional<bool> ai)
{
    return {RealtimeEvent::ConversationUpdated{ConversationUpdatedData{
        conversationId, status ? std::optional(ConversationStatus(*status)) : std::nullopt, std::move(assignee), ai}}};
}

// A record of a flagged message. The note key is left out when no note is given, which is a
// different case from a note made of spaces; the flag tests cover both.
QJsonObject savedItem(const QString &id, const QString &messageId, const QString &conversation,
                      const std::optional<QString> &note = std::nullopt)
{
    QJsonObject item{{u"id"_s, id},
                     {u"messageId"_s, messageId},
                     {u"conversationId"_s, conversation},
                     {u"status"_s, u"OPEN"_s},
                     {u"createdAt"_s, u"2026-03-02T09:00:00.000Z"_s}};
    if (note)
        item.insert(u"note"_s, *note);
    return item;
}

// Without a next cursor the page is the last one and reading ends there. With one, the reader is
// expected to send it back in its next request.
HTTPResponse savedPage(const QJsonArray &items, const std::optional<QString> &next = std::nullopt)
{
    QJsonObject body{{u"items"_s, items}};
    if (next)
        body.insert(u"nextCursor"_s, *next);
    return json(200, body);
}

} // namespace

// Test columns keep their values in QVariant, and these three types are used as columns below. The
// macro has to stand at global scope, hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(ConversationLiveUpdate::Kind)
Q_DECLARE_METATYPE(GapFillOutcome)
Q_DECLARE_METATYPE(std::optional<ConversationAlert>)

// The conversation's view model against scripted answers: loads and their failures, the actions
// with their notices and alerts, replies, live events, the throttle of live reloads, the gap fill
// and the flags.
class TstConversationViewModel : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    // Shared with the clients made by client(), so the test can still queue answers and count
    // requests while an operation runs.
    std::shared_ptr<PacedTransport> m_transport;
    // Supplies the signed-in session that the operations take as an argument. init() gives it a
    // transport of its own, so whatever goes through that one neither uses up the answers queued
    // in m_transport nor shows in its counts.
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    // The same clock object is handed to the screen, so advance() in a test moves the time its
    // throttle sees.
    std::shared_ptr<ManualClock> m_clock;
    //! Holds the view model with the parts it works with, unshown.
    std::unique_ptr<Kestrio::ConversationScreen> m_screen;

    // The accessors from here to menu() follow pointers without a check. They are valid between
    // init() and cleanup(), and those that go through m_screen stop being valid as soon as a test
    // resets the screen itself.
    Kestrio::AppSession &session() { return *m_fixture->session; }
    ConversationViewModel &model() { return *m_screen->model(); }
    Kestrio::ConversationLiveEvents &live() { return *m_screen->liveEvents(); }
    Kestrio::ConversationActions &actions() { return *m_screen->actions(); }
    Kestrio::ComposerModel &composer() { return *m_screen->composer(); }
    Kestrio::ConversationFlags &flags() { return *m_screen->flags(); }
    Kestrio::ConversationRowActions &rowActions() { return *m_screen->rowActions(); }
    Kestrio::ConversationModeration &moderation() { return *m_screen->moderation(); }
    Kestrio::ConversationMenu &menu() { return *m_screen->menu(); }
    // Each call makes a new client on the same transport. All the API objects below therefore draw
    // from one queue of answers, and the requests of different APIs stand in one list in sending
    // order.
    Quorvel::APIClient client() { return Kestrio::Testing::scriptedAccountClient(m_transport, AccountTest::at(2)); }
    Quorvel::InboxAPI api() { return Quorvel::InboxAPI(client()); }
    Quorvel::SavedMessagesAPI saved() { return Quorvel::SavedMessagesAPI(client()); }
    Quorvel::VisitorModerationAPI moderationAPI() { return Quorvel::VisitorModerationAPI(client()); }
    Quorvel::MessageDeleteAPI messageDelete() { return Quorvel::MessageDeleteAPI(client()); }

    // Brings the view model to a loaded state at the cost of one request, which becomes number 0
    // when the test starts with it. The queue must be empty at the call, or the load would take an
    // answer meant for something else. A QVERIFY that fails here leaves this helper alone, and the
    // test function carries on.
    void load(const Shape &shape = {.ids = {u"v1"_s, u"a2"_s, u"v3"_s}})
    {
        m_transport->enqueue(messagesWindow(shape));
        waitForTask(model().refresh(conversationId, api(), session()));
        QVERIFY(model().hasDetail());
    }

    // Loads a team with three kinds of names: the current user's, one padded with spaces and one
    // made of spaces alone. A team that is already loaded is not asked for again, so a second call
    // in the same test would leave its answer in the queue for the next request.
    void loadTeam()
    {
        QJsonArray members;
        members.append(QJsonObject{{u"id"_s, u"ag-1"_s},
                                   {u"name"_s, u"Mira Stone"_s},
                                   {u"role"_s, u"AGENT"_s},
                                   {u"assignable"_s, true},
                                   {u"isCurrentUser"_s, true}});
        // The padding must not reach the screen: the notice after an assignment is expected to
        // read "Assigned to Noor Haddad."
        members.append(QJsonObject{{u"id"_s, u"ag-2"_s},
                                   {u"name"_s, u"  Noor Haddad "_s},
                                   {u"role"_s, u"AGENT"_s},
                                   {u"assignable"_s, true},
                                   {u"isCurrentUser"_s, false}});
        // With nothing left after trimming, the notice falls back to the id "ag-3" and the menu to
        // "(unnamed)".
        members.append(QJsonObject{{u"id"_s, u"ag-3"_s},
                                   {u"name"_s, u"   "_s},
                                   {u"role"_s, u"AGENT"_s},
                                   {u"assignable"_s, true},
                                   {u"isCurrentUser"_s, false}});
        m_transport->enqueue(json(200, {{u"members"_s, members}}));
        waitForTask(actions().loadTeamMembers(api()));
        QCOMPARE(actions().teamMembers().size(), 3);
    }

    //! Lets detached reloads start and finish.
    void settle()
    {
        // A detached reload may not have sent its request yet, and without this pause the count of
        // requests in flight could be 0 before the work has begun.
        QTest::qWait(20);
        QVERIFY(QTest::qWaitFor([this] { return m_transport->inFlight() == 0; }, scriptedPatience));
        // The transport counts a request as finished just before it hands over the answer. This
        // pause gives the view model time to take the answer in.
        QTest::qWait(50);
    }

    // The alert for ordinary failures. Cases where the server or the workspace does not allow
    // something use another title and the button "Got it", so comparing whole alerts also checks
    // which kind was chosen. It returns an optional so that rows can put it straight into their
    // column.
    static std::optional<ConversationAlert> failureAlert(const QString &text)
    {
        return ConversationAlert{u"Something went wrong"_s, text, u"OK"_s};
    }

private slots:
    // The tests compare whole sentences, so they need the English texts in place. When
    // initTestCase() fails, Qt Test runs none of the other test functions, which spares a long
    // list of misleading mismatches.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    // Qt Test calls this before each row of a table, not once per function. The clock has to exist
    // before the screen, which receives it on construction.
    void init()
    {
        m_transport = std::make_shared<PacedTransport>();
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>());
        m_clock = std::make_shared<ManualClock>();
        m_screen = std::make_unique<Kestrio::ConversationScreen>(m_clock);
    }

    // Takes things down in the reverse order of their creation, the screen first because it works
    // with the session and the clock. A test may have reset the screen already; resetting an empty
    // pointer does nothing.
    void cleanup()
    {
        m_screen.reset();
        m_fixture.reset();
        m_clock.reset();
        m_transport.reset();
    }

    // Each row runs one operation with one answer and lists the whole visible state after it.
    // errorMessage belongs to loading the conversation: failed actions leave it empty and speak
    // through the alert, while a failed reload over a loaded conversation sets both.
    void refreshAndActionOutcomes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("loadedFirst");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("hasDetail");
        QTest::addColumn<QString>("errorMessage");
        QTest::addColumn<std::optional<ConversationAlert>>("alert");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("assignee");
        QTest::addColumn<bool>("ai");

        const std::optional<ConversationAlert> none;
        // Differs from the default Shape in status and assignee, so the row shows that the reload
        // replaced the loaded values.
        const Answer reloaded = messagesWindow({.ids = {u"v1"_s}, .status = u"PENDING"_s, .assignee = u"ag-2"_s});
        // With nothing loaded there is no content for an alert to cover, so the failure is
        // expected in errorMessage alone.
        QTest::newRow("first load fails") << u"refresh"_s << false << serverError() << false << serverErrorText()
                                          << none << QString() << QString() << QString() << false;
        QTest::newRow("first load cancelled") << u"refresh"_s << false << cancelled() << false << QString() << none
                                              << QString() << QString() << QString() << false;
        QTest::newRow("reload succeeds") << u"refresh"_s << true << reloaded << true << QString() << none << QString()
                                         << u"PENDING"_s << u"ag-2"_s << false;
        QTest::newRow("reload fails over a loaded conversation")
            << u"refresh"_s << true << serverError() << true << serverErrorText() << failureAlert(serverErrorText())
            << QString() << u"OPEN"_s << u"ag-1"_s << false;

        const auto statusAnswer = [](const char *status) {
            return Answer(json(200, {{u"ok"_s, true}, {u"id"_s, u"c1"_s}, {u"status"_s, QString::fromLatin1(status)}}));
        };
        // The operation asks for RESOLVED and the server answers SNOOZED. Notice and status must
        // follow the answer, not the request.
        QTest::newRow("status answered with another status")
            << u"status"_s << true << statusAnswer("SNOOZED") << true << QString() << none << u"Marked as Snoozed."_s
            << u"SNOOZED"_s << u"ag-1"_s << false;
        QTest::newRow("status fails") << u"status"_s << true << serverError() << true << QString()
                                      << failureAlert(serverErrorText()) << QString() << u"OPEN"_s << u"ag-1"_s
                                      << false;
        QTest::newRow("status cancelled") << u"status"_s << true << cancelled() << true << QString() << none
                                          << QString() << u"OPEN"_s << u"ag-1"_s << false;

        // Takes a QJsonValue so that a row can also pass null, the server's way of saying that
        // nobody is assigned.
        const auto assigned = [](const QJsonValue &agent) {
            return Answer(json(200, {{u"ok"_s, true}, {u"id"_s, u"c1"_s}, {u"assignedAgentId"_s, agent}}));
        };
        QTest::newRow("assigned to a named member")
            << u"assign"_s << true << assigned(u"ag-2"_s) << true << QString() << none << u"Assigned to Noor Haddad."_s
            << u"OPEN"_s << u"ag-2"_s << false;
        // The test asks for ag-2 in each of the assign rows, but the answer names the agent who
        // counts. For a blank name, as for an agent outside the team in the next row, the notice
        // shows the id.
        QTest::newRow("assigned to a member with a blank name")
            << u"assign"_s << true << assigned(u"ag-3"_s) << true << QString() << none << u"Assigned to ag-3."_s
            << u"OPEN"_s << u"ag-3"_s << false;
        QTest::newRow("assigned to someone outside the team")
            << u"assign"_s << true << assigned(u"ag-9"_s) << true << QString() << none << u"Assigned to ag-9."_s
            << u"OPEN"_s << u"ag-9"_s << false;
        QTest::newRow("unassigned") << u"unassign"_s << true << assigned(QJsonValue::Null) << true << QString() << none
                                    << u"Unassigned."_s << u"OPEN"_s << QString() << false;

        QTest::newRow("AI resumed") << u"resumeAI"_s << true
                                    << Answer(json(200, {{u"ok"_s, true}, {u"id"_s, u"c1"_s}, {u"aiHandling"_s, true}}))
                                    << true << QString() << none
                                    << u"AI is handling this conversation again. New messages get an AI reply first."_s
                                    << u"OPEN"_s << u"ag-1"_s << true;
        // This 422 gets an explanation of its own. The server's words "No AI" must not appear, and
        // the AI state stays off.
        QTest::newRow("AI not available in the workspace")
            << u"resumeAI"_s << true
            << Answer(
                   json(422, {{u"error"_s, QJsonObject{{u"code"_s, u"unprocessable"_s}, {u"message"_s, u"No AI"_s}}}}))
            << true << QString()
            << std::optional(ConversationAlert{
                   u"Can't do that yet"_s,
                   u"AI replies aren’t available for this workspace right now. Ask your workspace admin."_s,
                   u"Got it"_s})
            << QString() << u"OPEN"_s << u"ag-1"_s << false;
    }

    void refreshAndActionOutcomes()
    {
        QFETCH(QString, operation);
        QFETCH(bool, loadedFirst);
        QFETCH(Answer, answer);
        // The team goes in after the conversation because the assign rows need its names for their
        // notices. Both loads use up their answers before the row's own answer is queued.
        if (loadedFirst) {
            load();
            loadTeam();
        }
        // Taken after the preparing loads. The later comparison with one request more proves that
        // the operation sent its request once, with no retry and no reload behind it.
        const qsizetype requestsBefore = m_transport->requests().size();
        m_transport->enqueue(answer);
        const ConversationStatus resolved(ConversationStatus::resolved);
        // An operation name that matches none of the branches ends in resumeAI(), so a new kind of
        // operation needs its own branch here as well as its row.
        if (operation == u"refresh")
            waitForTask(model().refresh(conversationId, api(), session()));
        else if (operation == u"status")
            waitForTask(actions().updateStatus(resolved, conversationId, api(), session()));
        else if (operation == u"assign")
            waitForTask(actions().assign(u"ag-2"_s, conversationId, api(), session()));
        else if (operation == u"unassign")
            waitForTask(actions().assign(std::nullopt, conversationId, api(), session()));
        else
            waitForTask(actions().resumeAI(conversationId, api(), session()));
        QCOMPARE(m_transport->requests().size(), requestsBefore + 1);

        QTEST(model().hasDetail(), "hasDetail");
        QTEST(model().errorMessageText(), "errorMessage");
        QTEST(model().alert(), "alert");
        QTEST(model().noticeText(), "notice");
        QTEST(model().statusText(), "status");
        QTEST(model().assignedAgentIdText(), "assignee");
        QTEST(model().effectiveAIHandling(), "ai");
        // Success, failure and cancellation must all free the action slot, or no later action
        // could start.
        QCOMPARE(actions().runningAction(), std::nullopt);
        QVERIFY(!model().isLoading());
        // The loaded conversation and its messages survive every failure.
        QCOMPARE(idListOf(model().messages()).isEmpty(), !model().hasDetail());
    }

    // A live update lays three overrides over the loaded values. A failed reload then sets the
    // error and the alert, and the successful reload after it must drop the overrides and the
    // error, because the server's fresh answer replaces both.
    void aSuccessfulReloadClearsWhatWasKnownAheadOfIt()
    {
        load();
        QVERIFY(live().applyConversationUpdate({conversationId, ConversationStatus(u"RESOLVED"_s), u"ag-5"_s, true}));
        // Clears the ground first, so the alert checked below can only come from the failing
        // reload.
        model().dismissAlert();
        m_transport->enqueue(serverError());
        waitForTask(model().refresh(conversationId, api(), session()));
        QVERIFY(model().hasAlert());
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s}}));
        waitForTask(model().refresh(conversationId, api(), session()));
        QCOMPARE(model().overrides().status, std::nullopt);
        QCOMPARE(model().overrides().assignee, std::nullopt);
        QCOMPARE(model().overrides().aiHandling, std::nullopt);
        QCOMPARE(model().errorMessage(), std::nullopt);
        // The alert on screen is the agent's to dismiss.
        QVERIFY(model().hasAlert());
    }

    // The older answer differs from the newer one in its messages and status, or is a failure.
    // Either way it would leave a visible trace if it were applied.
    void overlappingRefreshesKeepTheNewest_data()
    {
        QTest::addColumn<Answer>("olderAnswer");
        QTest::newRow("the older one answers last")
            << Answer(messagesWindow({.ids = {u"old"_s}, .status = u"RESOLVED"_s}));
        QTest::newRow("the older one fails last") << serverError();
    }

    void overlappingRefreshesKeepTheNewest()
    {
        QFETCH(Answer, olderAnswer);
        // Answers go by sending order: the refresh started first gets the one that takes 300 ms,
        // and the second is answered at once and finishes first.
        m_transport->enqueue(olderAnswer, 300);
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s, u"a2"_s}}), 0);
        QCoro::Task<> older = model().refresh(conversationId, api(), session());
        QCoro::Task<> newer = model().refresh(conversationId, api(), session());
        waitForTask(std::move(newer));
        // The loading state belongs to the newest refresh and ends with it, although the older
        // request is still on its way.
        QVERIFY(!model().isLoading());
        QCOMPARE(idListOf(model().messages()), (QStringList{u"v1"_s, u"a2"_s}));
        // Lets the outdated answer arrive. From here on nothing may change: not the messages, not
        // the status, and no error or alert may come up for a result that nobody waits for any
        // more.
        waitForTask(std::move(older));

        QCOMPARE(idListOf(model().messages()), (QStringList{u"v1"_s, u"a2"_s}));
        QCOMPARE(model().statusText(), u"OPEN"_s);
        QCOMPARE(model().errorMessage(), std::nullopt);
        QCOMPARE(model().alert(), std::nullopt);
        QVERIFY(!model().isLoading());
    }

    // While one action runs, the others must return without sending anything and without a word.
    // No answers are queued for them, so one that went out after all would also fail with "no
    // answer left".
    void actionsExcludeEachOther()
    {
        load();
        // The 200 ms keep the first action running while the other three are tried.
        m_transport->enqueue(json(200, {{u"ok"_s, true}, {u"id"_s, u"c1"_s}, {u"status"_s, u"PENDING"_s}}), 200);
        QCoro::Task<> status
            = actions().updateStatus(ConversationStatus(ConversationStatus::pending), conversationId, api(), session());
        // Checked straight after the call with no wait between, so the slot must be taken before
        // the action first suspends. If it were taken later, two quick clicks could both get
        // through.
        QCOMPARE(actions().runningActionName(), u"status"_s);
        const qsizetype requests = m_transport->requests().size();

        waitForTask(actions().resumeAI(conversationId, api(), session()));
        waitForTask(actions().assign(u"ag-2"_s, conversationId, api(), session()));
        waitForTask(
            actions().updateStatus(ConversationStatus(ConversationStatus::open), conversationId, api(), session()));
        QCOMPARE(m_transport->requests().size(), requests);
        QCOMPARE(model().notice(), std::nullopt);
        QCOMPARE(model().alert(), std::nullopt);

        waitForTask(std::move(status));
        QCOMPARE(actions().runningAction(), std::nullopt);
        QCOMPARE(model().noticeText(), u"Marked as Pending."_s);
    }

    // What goes out is the trimmed text "Hello there". The rows cover what the agent may do to the
    // draft while it travels, and what has to be left afterwards.
    void replyClearsOnlyWhatWentOut_data()
    {
        QTest::addColumn<QString>("draftWhileSending");
        QTest::addColumn<bool>("attachmentAddedWhileSending");
        QTest::addColumn<QString>("draftAfter");

        const QString typed = u"  Hello there\n"_s;
        QTest::newRow("nothing new") << typed << false << QString();
        // The draft still starts with all that was sent and goes on in a new line. The sent part
        // is cut off and the rest is trimmed, which leaves "And one more thing".
        QTest::newRow("more text typed") << typed + u"\nAnd one more thing"_s << false << u"And one more thing"_s;
        // The draft still begins with "Hello there" but goes on with ", Sam" in the same line.
        // That is an edit of the sent text and not an addition, so the whole draft stays, with its
        // spaces and line break.
        QTest::newRow("the sent text edited") << u"  Hello there, Sam\n"_s << false << u"  Hello there, Sam\n"_s;
        QTest::newRow("an attachment added") << typed << true << QString();
    }

    void replyClearsOnlyWhatWentOut()
    {
        QFETCH(QString, draftWhileSending);
        QFETCH(bool, attachmentAddedWhileSending);
        load();
        FakeComposer afterSend;
        afterSend.tray = {attachment(u"a.png"_s)};
        const QString typed = u"  Hello there\n"_s;
        composer().setDraft(typed);
        // The note switch and the quote must both reach the request body, and the quote must be
        // gone from the composer after the send.
        composer().setInternalNote(true);
        composer().setReplyTarget(model().messages().constFirst());

        // The 100 ms leave time to change the draft and the tray after the request has gone out.
        m_transport->enqueue(json(201,
                                  {{u"ok"_s, true},
                                   {u"messageId"_s, u"a9"_s},
                                   {u"createdAt"_s, u"2026-03-02T10:00:00.000Z"_s},
                                   {u"aiHandlingFlipped"_s, false}}),
                             100);
        // The reload that follows a sent reply. It is delayed as well, so that the composer can be
        // seen to be still sending while it runs.
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s, u"a2"_s, u"v3"_s, u"a9"_s}}), 100);
        // The attachments of the reply are those in the tray at this moment. The file added
        // further down must not slip into the request, and the body is checked for exactly one.
        QCoro::Task<> sending = actions().sendReply(conversationId, afterSend.tray, api(), session(), &afterSend);
        QVERIFY(composer().isSending());
        // Even with a finished attachment and no upload running, a second send is refused while
        // the first is under way.
        QVERIFY(!composer().canSendWith(true, false));
        composer().setDraft(draftWhileSending);
        if (attachmentAddedWhileSending)
            afterSend.tray.append(attachment(u"b.png"_s));

        // Still sending while the follow-up reload runs.
        QVERIFY(QTest::qWaitFor([this] { return m_transport->windowRequests() == 2; }, scriptedPatience));
        QVERIFY(composer().isSending());
        waitForTask(std::move(sending));
        QVERIFY(!composer().isSending());

        // Request 0 is the one from load(), so the reply is number 1 and the reload after it
        // number 2.
        const HTTPRequest &reply = m_transport->requests().at(1);
        QCOMPARE(reply.url.path(), u"/api/v1/inbox/conversations/c1/reply"_s);
        const QJsonObject body = QJsonDocument::fromJson(*reply.body).object();
        // The draft keeps its spaces while it is edited; they are trimmed for the request.
        QCOMPARE(body.value(u"content"_s).toString(), u"Hello there"_s);
        QCOMPARE(body.value(u"isInternal"_s).toBool(), true);
        QCOMPARE(body.value(u"quotedMessageId"_s).toString(), u"v1"_s);
        QCOMPARE(body.value(u"attachments"_s).toArray().size(), 1);

        QTEST(composer().draft(), "draftAfter");
        // What remains is the file added during the send. The one that went out is removed through
        // FakeComposer.
        QCOMPARE(afterSend.tray.size(), attachmentAddedWhileSending ? 1 : 0);
        QCOMPARE(composer().replyTarget(), std::nullopt);
        QCOMPARE(model().notice(), std::nullopt);
        QCOMPARE(idListOf(model().messages()).constLast(), u"a9"_s);
    }

    // Two refusals concern the quote: it is taken out so that the next Send can succeed, and the
    // alert says so. After other failures the quote stays, so the agent can send the same reply
    // again unchanged.
    void replyFailures_data()
    {
        QTest::addColumn<Answer>("replyAnswer");
        QTest::addColumn<std::optional<ConversationAlert>>("alert");
        QTest::addColumn<bool>("quoteKept");

        // Builds the server's refusal of a quote. The rows have the same status and code, so the
        // reason inside details is what must decide the text.
        const auto refusedQuote = [](const char *reason) {
            return Answer(
                json(400,
                     {{u"error"_s,
                       QJsonObject{{u"code"_s, u"validation_error"_s},
                                   {u"message"_s, u"Quote refused"_s},
                                   {u"details"_s, QJsonObject{{u"reason"_s, QString::fromLatin1(reason)}}}}}}));
        };
        QTest::newRow("quoted message gone")
            << refusedQuote("quoted_message_not_found")
            << failureAlert(u"The message you quoted was deleted or isn’t part of this conversation. The quote was "
                            "removed — click Send again."_s)
            << false;
        // The reason is written in capitals with hyphens here and in lower case with underscores
        // in the row above. Both spellings have to be understood.
        QTest::newRow("internal note quoted in public")
            << refusedQuote("QUOTED-MESSAGE-INTERNAL")
            << failureAlert(
                   u"Internal notes can only be quoted in another internal note. The quote was removed — click "
                   "Send again."_s)
            << false;
        QTest::newRow("server down") << serverError() << failureAlert(serverErrorText()) << true;
        QTest::newRow("cancelled") << cancelled() << std::optional<ConversationAlert>() << true;
    }

    void replyFailures()
    {
        QFETCH(Answer, replyAnswer);
        load();
        FakeComposer afterSend;
        afterSend.tray = {attachment(u"a.png"_s)};
        // The spaces and the line break at the ends matter: a failed send must leave the draft
        // exactly as typed and not its trimmed form.
        const QString typed = u" Keep me exactly \n"_s;
        composer().setDraft(typed);
        composer().setReplyTarget(model().messages().constFirst());
        m_transport->enqueue(replyAnswer);
        waitForTask(actions().sendReply(conversationId, afterSend.tray, api(), session(), &afterSend));

        QTEST(model().alert(), "alert");
        QTEST(composer().replyTarget().has_value(), "quoteKept");
        QCOMPARE(composer().draft(), typed);
        QCOMPARE(afterSend.tray.size(), 1);
        QVERIFY(!composer().isSending());
        // The single window request is the one from load(): a reply that failed is not followed by
        // a reload.
        QCOMPARE(m_transport->windowRequests(), 1);
    }

    // A reply whose answer was lost may be stored: the alert says so, the text and the tray stay,
    // and they go once the conversation shows the reply. A look-alike that was there before it
    // went out, a visitor's same words or a note is not it; nothing is ever sent again.
    void aReplyWhoseAnswerWasLostGoesWhenItShowsUp_data()
    {
        // An empty arrivingSender means that no message arrives after the failure. taken tells
        // whether the arriving message is recognized as the lost reply.
        QTest::addColumn<int>("lost");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("arrivingSender");
        QTest::addColumn<bool>("arrivingInternal");
        QTest::addColumn<bool>("taken");

        const int connectionLost = int(Quorvel::URLErrorCode::networkConnectionLost);
        const QString typed = u" On its way \n"_s;
        QTest::newRow("connection lost, then it arrives") << connectionLost << typed << u"AGENT"_s << false << true;
        QTest::newRow("timed out, then it arrives")
            << int(Quorvel::URLErrorCode::timedOut) << typed << u"AGENT"_s << false << true;
        // Sender and note flag have to fit as well as the words. A message that is not recognized
        // leaves the draft, the tray and the alert alone.
        QTest::newRow("a visitor's same words") << connectionLost << typed << u"CONTACT"_s << false << false;
        QTest::newRow("a note with the same words") << connectionLost << typed << u"AGENT"_s << true << false;
        // The typed text equals the content of message a2, which load() has already brought in and
        // which an agent wrote. A comparison by text alone would take it for the reply and throw
        // away a draft that may never have gone out.
        QTest::newRow("the same words, there before it went out")
            << connectionLost << u"Text of a2"_s << QString() << false << false;
    }

    void aReplyWhoseAnswerWasLostGoesWhenItShowsUp()
    {
        QFETCH(int, lost);
        QFETCH(QString, typed);
        QFETCH(QString, arrivingSender);
        QFETCH(bool, arrivingInternal);
        QFETCH(bool, taken);
        load();
        FakeComposer afterSend;
        afterSend.tray = {attachment(u"a.png"_s)};
        composer().setDraft(typed);
        // A transport error after the request left says nothing about whether the server stored
        // the reply. That sets it apart from a 500 or a refusal, whose alerts do not speak of a
        // reply that may have gone out.
        m_transport->enqueue(QuorvelError(QuorvelError::Transport{Quorvel::URLErrorCode(lost), u"lost"_s}));
        waitForTask(actions().sendReply(conversationId, afterSend.tray, api(), session(), &afterSend));

        const auto mayHaveGone = failureAlert(
            u"The connection was lost while your reply was being sent, so it may have gone out. Your text stays "
            "here until it shows up in the conversation; check before you send it again."_s);
        QCOMPARE(model().alert(), mayHaveGone);
        QCOMPARE(composer().draft(), typed);
        if (!arrivingSender.isEmpty()) {
            // The reply as it would come back over the live connection: the trimmed text, the same
            // attachment and a time after the loaded messages.
            Quorvel::RealtimeMessage stored;
            stored.id = u"a10"_s;
            stored.conversationId = conversationId;
            stored.senderType = Quorvel::MessageSenderType(arrivingSender);
            stored.content = typed.trimmed();
            stored.isInternal = arrivingInternal;
            stored.attachments = {attachment(u"a.png"_s)};
            stored.createdAt = base().addSecs(3600);
            // The message joins the list in all rows where one arrives, recognized or not.
            // Recognition happens inside this call, so the results can be checked right after it
            // without a wait.
            QCOMPARE(live().apply({RealtimeEvent::MessageNew{stored}}, conversationId).kind,
                     ConversationLiveUpdate::Kind::appended);
        }

        // When the reply is recognized, four things change together: the draft and the tray are
        // emptied, the alert is withdrawn, and a notice confirms the send.
        QCOMPARE(composer().draft(), taken ? QString() : typed);
        QCOMPARE(afterSend.tray.size(), taken ? 0 : 1);
        QCOMPARE(model().alert(), taken ? std::nullopt : mayHaveGone);
        QCOMPARE(model().noticeText(), taken ? u"Your reply was sent."_s : QString());
        // One POST in all rows: neither the lost answer nor the arriving message may make the app
        // send the reply again.
        QCOMPARE(m_transport->count(u"POST"_s, u"/api/v1/inbox/conversations/c1/reply"_s), 1);
    }

    // The reply has gone out, so a failure of the reload behind it must not look like a failure to
    // send. The notice about AI comes from the reply's own answer and is shown all the same.
    void aFailingReloadAfterASentReplyIsSilent()
    {
        load();
        composer().setDraft(u"Done"_s);
        m_transport->enqueue(json(201,
                                  {{u"ok"_s, true},
                                   {u"messageId"_s, u"a9"_s},
                                   {u"createdAt"_s, u"2026-03-02T10:00:00.000Z"_s},
                                   {u"aiHandlingFlipped"_s, true}}));
        m_transport->enqueue(serverError());
        // No attachments and no composer to tell about them: the null pointer has to be accepted,
        // and the draft is cleared without it.
        waitForTask(actions().sendReply(conversationId, {}, api(), session(), nullptr));

        QCOMPARE(m_transport->windowRequests(), 2);
        QCOMPARE(model().alert(), std::nullopt);
        QCOMPARE(model().errorMessage(), std::nullopt);
        QCOMPARE(model().noticeText(), u"AI auto-handling is now off for this conversation."_s);
        QCOMPARE(composer().draft(), QString());
        QVERIFY(!composer().isSending());
    }

    // The composer's notice was about the reply it held: the sent reply takes it back. A notice
    // about anything else stays.
    void aSentReplyTakesBackTheComposersNotice_data()
    {
        // Both rows send the same reply and differ in who raised the notice on screen. The
        // composer's own must go, the other must stay.
        QTest::addColumn<bool>("fromComposer");
        QTest::addColumn<QString>("noticeAfter");
        QTest::newRow("the composer's") << true << QString();
        QTest::newRow("the list's") << false << u"Older messages are not loaded."_s;
    }

    void aSentReplyTakesBackTheComposersNotice()
    {
        QFETCH(bool, fromComposer);
        load();
        if (fromComposer) {
            composer().setReplyTarget(model().messages().constFirst());
            // Reporting the quoted message as deleted drops the quote and makes the composer raise
            // its notice, which is the one the sent reply has to take back.
            composer().messageDeleted(model().messages().constFirst().id);
            QCOMPARE(model().noticeText(),
                     u"The message you were replying to is no longer here, so the reply won’t quote it."_s);
        } else {
            model().raiseNotice(u"Older messages are not loaded."_s);
        }
        composer().setDraft(u"Done"_s);
        m_transport->enqueue(json(201,
                                  {{u"ok"_s, true},
                                   {u"messageId"_s, u"a9"_s},
                                   {u"createdAt"_s, u"2026-03-02T10:00:00.000Z"_s},
                                   {u"aiHandlingFlipped"_s, false}}));
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s, u"a2"_s, u"v3"_s, u"a9"_s}}));
        waitForTask(actions().sendReply(conversationId, {}, api(), session(), nullptr));
        QCOMPARE(composer().draft(), QString());
        QTEST(model().noticeText(), "noticeAfter");
    }

    // The screen is closed while the reply is on its way, so the result of the send has to be
    // settled in the stored draft and not in a composer. The rules are those of an open composer:
    // what was sent is cut off, and an edited text stays whole.
    void aReplySentAfterTheScreenWentLeavesTheStoredDraft_data()
    {
        QTest::addColumn<QString>("draftWhileSending");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("nothing typed after") << u"Hello there"_s << QString();
        QTest::newRow("more typed after") << u"Hello there\n\nAnd more"_s << u"And more"_s;
        QTest::newRow("the sent text edited") << u"Hello, there"_s << u"Hello, there"_s;
    }

    void aReplySentAfterTheScreenWentLeavesTheStoredDraft()
    {
        QFETCH(QString, draftWhileSending);
        // Declared in the test itself because it must outlive the screen: the closing composer
        // writes into it, and so does the send that finishes later.
        Quorvel::ComposerDraftStore drafts(nullptr, std::chrono::hours(1),
                                           [] { return QDateTime::currentDateTimeUtc(); });
        // make() returns an optional that is opened without a check, so these fixed values have to
        // form a valid scope.
        const Quorvel::ComposerDraftScope scope
            = *Quorvel::ComposerDraftScope::make(u"mira@harbor.test"_s, u"harbor"_s, Quorvel::ServerProfile::product());
        // The draft store and the conversation are set before start(), so the composer knows where
        // its text belongs from the first draft on.
        composer().useDrafts(drafts, [scope] { return std::optional(scope); });
        composer().setConversationId(conversationId);
        composer().start();
        load();
        composer().setDraft(u"Hello there"_s);
        // The delay keeps the answer away until the screen has been destroyed below.
        m_transport->enqueue(replySent(), 100);
        QCoro::Task<> sending = actions().sendReply(conversationId, {}, api(), session(), nullptr);
        composer().setDraft(draftWhileSending);

        // The agent leaves: the closing composer stores what it shows, the reply still on its way.
        m_screen.reset();
        // At this point the reply is unconfirmed, so the store must hold the full text as it was
        // shown. Storing less would lose it if the send failed.
        QCOMPARE(drafts.draft(scope, conversationId)->text, draftWhileSending);
        // The coroutine goes on after the objects of the screen are gone. It may not reach back
        // into them, and finishing without a crash is part of what is checked here.
        waitForTask(std::move(sending));
        // A missing draft and an empty one both count as nothing stored, and the expression maps
        // them to the same empty text.
        const std::optional<Quorvel::ComposerDraft> stored = drafts.draft(scope, conversationId);
        QTEST(stored ? stored->text : QString(), "storedAfter");
        // Only the window request of load() is there: with the screen gone no reload follows the
        // reply.
        QCOMPARE(m_transport->windowRequests(), 1);
    }

    // A draft of white space is nothing to send, so no request goes out and the draft is left as
    // it is. Attachments without text are enough for a reply.
    void nothingToSendSendsNothing()
    {
        load();
        composer().setDraft(u" \n\t "_s);
        waitForTask(actions().sendReply(conversationId, {}, api(), session(), nullptr));
        // The one request is that of load().
        QCOMPARE(m_transport->requests().size(), 1);
        QCOMPARE(composer().draft(), u" \n\t "_s);

        // Attachments alone go out without content.
        m_transport->enqueue(json(201,
                                  {{u"ok"_s, true},
                                   {u"messageId"_s, u"a9"_s},
                                   {u"createdAt"_s, u"2026-03-02T10:00:00.000Z"_s},
                                   {u"aiHandlingFlipped"_s, false}}));
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s}}));
        // The draft still holds its white space here, so the send must decide by the attachments
        // and leave the content key out altogether, not send it as an empty string.
        waitForTask(actions().sendReply(conversationId, {attachment(u"a.png"_s)}, api(), session(), nullptr));
        const QJsonObject body = QJsonDocument::fromJson(*m_transport->requests().at(1).body).object();
        QVERIFY(!body.contains(u"content"_s));
        // The default of true makes a missing key fail the comparison: the flag has to be in the
        // body and has to be false.
        QCOMPARE(body.value(u"isInternal"_s).toBool(true), false);
    }

    // ready means that a finished attachment is there, unready that one is not finished yet. Text
    // or a finished attachment is enough to send, but an unfinished one holds everything back,
    // even text that could go alone.
    void canSend_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("unready");
        QTest::addColumn<bool>("expected");
        QTest::newRow("text") << u"Hi"_s << false << false << true;
        QTest::newRow("blank") << u" \n "_s << false << false << false;
        QTest::newRow("attachments only") << QString() << true << false << true;
        QTest::newRow("text while an upload runs") << u"Hi"_s << true << true << false;
    }

    void canSend()
    {
        QFETCH(QString, draft);
        QFETCH(bool, ready);
        QFETCH(bool, unready);
        // No conversation is loaded here: the answer depends on the draft and the two flags.
        composer().setDraft(draft);
        QTEST(composer().canSendWith(ready, unready), "expected");
    }

    // Each row applies one event to the same loaded conversation and names the kind of change
    // reported, then the state after it. The kind tells the caller what to do next;
    // needsDetailRefresh asks for a reload because the event alone is not enough.
    void liveEvents_data()
    {
        QTest::addColumn<RealtimeEvent>("event");
        QTest::addColumn<ConversationLiveUpdate::Kind>("kind");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("assignee");
        QTest::addColumn<bool>("ai");

        using Kind = ConversationLiveUpdate::Kind;
        const QStringList loaded{u"v1"_s, u"a2"_s, u"v3"_s};
        const auto none = std::optional<QString>();
        QTest::newRow("message of another conversation")
            << newMessage(u"v9"_s, u"c2"_s) << Kind::ignored << loaded << u"OPEN"_s << u"ag-1"_s << false;
        QTest::newRow("presence, which names no conversation")
            << RealtimeEvent{RealtimeEvent::PresenceChanged{u"ct-1"_s, true}} << Kind::ignored << loaded << u"OPEN"_s
            << u"ag-1"_s << false;
        QTest::newRow("new message") << newMessage(u"v4"_s) << Kind::appended << loaded + QStringList{u"v4"_s}
                                     << u"OPEN"_s << u"ag-1"_s << false;
        // The id is already in the list, so the event changes nothing. Without this check a
        // message that came with a load and again as an event would show twice.
        QTest::newRow("message already loaded")
            << newMessage(u"a2"_s) << Kind::ignored << loaded << u"OPEN"_s << u"ag-1"_s << false;
        QTest::newRow("deleted message") << RealtimeEvent{RealtimeEvent::MessageDeleted{u"a2"_s, conversationId}}
                                         << Kind::removed << QStringList{u"v1"_s, u"v3"_s} << u"OPEN"_s << u"ag-1"_s
                                         << false;
        QTest::newRow("deletion of an unknown message")
            << RealtimeEvent{RealtimeEvent::MessageDeleted{u"x"_s, conversationId}} << Kind::ignored << loaded
            << u"OPEN"_s << u"ag-1"_s << false;
        // Equal to what is shown, so there is nothing to redraw and the event is reported as
        // ignored.
        QTest::newRow("the status it already has") << updated(u"OPEN"_s, std::nullopt, std::nullopt) << Kind::ignored
                                                   << loaded << u"OPEN"_s << u"ag-1"_s << false;
        QTest::newRow("a new status") << updated(u"RESOLVED"_s, std::nullopt, std::nullopt) << Kind::metadata << loaded
                                      << u"RESOLVED"_s << u"ag-1"_s << false;
        QTest::newRow("another assignee")
            << updated(none, u"ag-2"_s, std::nullopt) << Kind::metadata << loaded << u"OPEN"_s << u"ag-2"_s << false;
        // The filled outer optional with an empty inner one says "nobody". It takes effect at
        // once, as the empty assignee column shows, and a reload is asked for as well.
        QTest::newRow("explicitly unassigned")
            << updated(none, std::make_optional<std::optional<QString>>(std::nullopt), std::nullopt)
            << Kind::needsDetailRefresh << loaded << u"OPEN"_s << QString() << false;
        QTest::newRow("AI took over") << updated(none, std::nullopt, true) << Kind::metadata << loaded << u"OPEN"_s
                                      << u"ag-1"_s << true;
        // Nothing changes on screen, yet something did change on the server, so the full
        // conversation has to be fetched.
        QTest::newRow("an update that says nothing")
            << updated(none, std::nullopt, std::nullopt) << Kind::needsDetailRefresh << loaded << u"OPEN"_s << u"ag-1"_s
            << false;
        QTest::newRow("typing") << RealtimeEvent{RealtimeEvent::Typing{{conversationId, u"ct-1"_s, {}, {}}}}
                                << Kind::ignored << loaded << u"OPEN"_s << u"ag-1"_s << false;
    }

    void liveEvents()
    {
        QFETCH(RealtimeEvent, event);
        QFETCH(ConversationLiveUpdate::Kind, kind);
        load();
        // Created after load(), so the signals of the loading itself are not counted.
        QSignalSpy detailChanges(&model(), &ConversationViewModel::detailChanged);

        const ConversationLiveUpdate update = live().apply(event, conversationId);
        QCOMPARE(update.kind, kind);
        if (kind == ConversationLiveUpdate::Kind::appended)
            QCOMPARE(update.message, event.as<RealtimeEvent::MessageNew>()->message);
        QTEST(idListOf(model().messages()), "ids");
        QTEST(model().statusText(), "status");
        QTEST(model().assignedAgentIdText(), "assignee");
        QTEST(model().effectiveAIHandling(), "ai");
        // A local change of status, assignee or AI handling redraws the screen.
        QCOMPARE(detailChanges.isEmpty(),
                 model().statusText() == u"OPEN"_s && model().assignedAgentIdText() == u"ag-1"
                     && !model().effectiveAIHandling());
    }

    // Older pages and the latest window form one list on screen, and a deletion has to find its
    // message in either part.
    void liveDeletionReachesOlderPages()
    {
        load({.ids = {u"v51"_s, u"a52"_s}, .hasMore = true});
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s, u"a2"_s}, .hasMore = false}));
        waitForTask(model().loadOlderMessages(conversationId, api(), session(), false));
        QCOMPARE(idListOf(model().messages()), (QStringList{u"v1"_s, u"a2"_s, u"v51"_s, u"a52"_s}));
        const QUrlQuery query(m_transport->requests().constLast().url);
        // The cursor is the id of the oldest message on screen, so the page ends just before it.
        QCOMPARE(query.queryItemValue(u"before"_s), u"v51"_s);

        const ConversationLiveUpdate update
            = live().apply({RealtimeEvent::MessageDeleted{u"v1"_s, conversationId}}, conversationId);
        QCOMPARE(update.kind, ConversationLiveUpdate::Kind::removed);
        QCOMPARE(idListOf(model().messages()), (QStringList{u"a2"_s, u"v51"_s, u"a52"_s}));
    }

    // The counts include the first load: 1 for it, 1 for the older page, and in the stale case 1
    // more for the fresh window.
    void olderPageFailures_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("failureText");
        QTest::addColumn<qsizetype>("windowRequests");
        QTest::newRow("ordinary failure") << serverError() << u"failed"_s << serverErrorText() << qsizetype(2);
        // A cancelled request goes back to "more", so the page can be asked for again, and it
        // leaves no failure text.
        QTest::newRow("cancelled") << cancelled() << u"more"_s << QString() << qsizetype(2);
        // The history starts over from a fresh latest window, once.
        QTest::newRow("stale cursor") << staleCursor() << u"more"_s << QString() << qsizetype(3);
    }

    void olderPageFailures()
    {
        QFETCH(Answer, answer);
        load({.ids = {u"v51"_s, u"a52"_s}, .hasMore = true});
        m_transport->enqueue(answer);
        // Used by the stale cursor row alone. In the other rows it stays in the queue and goes
        // with the transport in cleanup().
        m_transport->enqueue(messagesWindow({.ids = {u"v51"_s, u"a52"_s, u"a53"_s}, .hasMore = true}));
        waitForTask(model().loadOlderMessages(conversationId, api(), session(), false));

        QTEST(model().olderMessagesState(), "state");
        QTEST(model().pagination().header().message, "failureText");
        QTEST(m_transport->windowRequests(), "windowRequests");
        // A failed older page is shown in the header of the list and not as an alert, because the
        // conversation itself is still there and usable.
        QCOMPARE(model().alert(), std::nullopt);
        QCOMPARE(model().errorMessage(), std::nullopt);
        QVERIFY(idListOf(model().messages()).startsWith(u"v51"_s));
    }

    // A refused cursor leads to a new latest window once. If the cursor taken from that window is
    // refused too, starting over again could go on without end, so the failure is shown instead.
    void aStaleCursorIsRecoveredOnceThenShown()
    {
        load({.ids = {u"v51"_s, u"a52"_s}, .hasMore = true});
        m_transport->enqueue(staleCursor());
        m_transport->enqueue(messagesWindow({.ids = {u"v51"_s, u"a52"_s}, .hasMore = true}));
        waitForTask(model().loadOlderMessages(conversationId, api(), session(), false));
        QCOMPARE(model().olderMessagesState(), u"more"_s);

        // The same cursor refused again: no second start-over, the failure shows.
        m_transport->enqueue(staleCursor());
        waitForTask(model().loadOlderMessages(conversationId, api(), session(), false));
        QCOMPARE(model().olderMessagesState(), u"failed"_s);
        QCOMPARE(model().pagination().header().message, u"Invalid before: Unknown cursor"_s);
        // Load, refused page, fresh window, page refused again: four requests, and no fifth after
        // the second refusal.
        QCOMPARE(m_transport->windowRequests(), 4);
        QCOMPARE(idListOf(model().messages()), (QStringList{u"v51"_s, u"a52"_s}));
    }

    // The signal carries what the server just sent, not the whole list on screen. The older page
    // hands on v1 and a2 alone, and the gap fill hands on a52 although it was already shown.
    void everyListFromTheServerIsHandedOnForItsReadMarks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("handedOn");
        QTest::newRow("first load") << u"first load"_s << QStringList{u"v51"_s, u"a52"_s};
        QTest::newRow("reload") << u"reload"_s << QStringList{u"v51"_s, u"a52"_s, u"a53"_s};
        QTest::newRow("older page") << u"older page"_s << QStringList{u"v1"_s, u"a2"_s};
        QTest::newRow("gap fill") << u"gap fill"_s << QStringList{u"a52"_s, u"a53"_s};
    }

    void everyListFromTheServerIsHandedOnForItsReadMarks()
    {
        QFETCH(QString, how);
        // Created before load(), because the signal of the first load is itself the subject of one
        // row.
        QSignalSpy loaded(&model(), &ConversationViewModel::messagesLoaded);
        load({.ids = {u"v51"_s, u"a52"_s}, .hasMore = true});
        if (how == u"reload") {
            m_transport->enqueue(messagesWindow({.ids = {u"v51"_s, u"a52"_s, u"a53"_s}, .hasMore = true}));
            waitForTask(model().refresh(conversationId, api(), session()));
        } else if (how == u"older page") {
            m_transport->enqueue(messagesWindow({.ids = {u"v1"_s, u"a2"_s}}));
            waitForTask(model().loadOlderMessages(conversationId, api(), session(), false));
        } else if (how == u"gap fill") {
            m_transport->enqueue(detailAnswer({.ids = {u"a52"_s, u"a53"_s}}));
            waitForTask(live().fillGap(conversationId, api()));
        }
        QVERIFY(!loaded.isEmpty());
        // Takes the last signal and its first argument. In the rows after the first one, load()
        // has already emitted a signal of its own, which must not be the one compared.
        QTEST(idListOf(loaded.constLast().constFirst().value<QList<Message>>()), "handedOn");
    }

    // Without a loaded conversation the parts of an update are treated differently: AI taking over
    // is refused and leaves no override, while AI being off and a new assignee are kept for the
    // time until the load.
    void updatesBeforeTheFirstLoad()
    {
        QVERIFY(!live().applyConversationUpdate({conversationId, std::nullopt, std::nullopt, true}));
        QCOMPARE(model().overrides().aiHandling, std::nullopt);
        QVERIFY(live().applyConversationUpdate({conversationId, std::nullopt, std::nullopt, false}));
        QCOMPARE(model().overrides().aiHandling, std::optional(false));
        QVERIFY(live().applyConversationUpdate({conversationId, std::nullopt, u"ag-4"_s, std::nullopt}));
        QCOMPARE(model().effectiveAssignee(), std::optional(u"ag-4"_s));
    }

    // Follows the throttle in the clock's own time, counted from the first reload. Requests come
    // at 0, 0.5 and 0.8 s; nothing is sent at 1.8 s, and at 2.0 s one reload serves the last two.
    // After five more seconds a request reloads at once again.
    void liveReloadsAreThrottled()
    {
        load();
        const RealtimeEvent vague = updated(std::nullopt, std::nullopt, std::nullopt);
        // Does what the screen does with such an event: apply it, and schedule a reload when the
        // result asks for one. Scheduling does not wait, so the test has to watch the requests.
        const auto reloadAsked = [this](const RealtimeEvent &event) {
            const ConversationLiveUpdate update = live().apply(event, conversationId);
            QCOMPARE(update.kind, ConversationLiveUpdate::Kind::needsDetailRefresh);
            live().scheduleDetailRefresh(conversationId, api(), session());
        };
        // Exactly three answers for the three reloads expected.
        for (int reload = 0; reload < 3; ++reload)
            m_transport->enqueue(messagesWindow({.ids = {u"v1"_s}}));

        // The first of a burst reloads at once.
        reloadAsked(vague);
        QVERIFY(QTest::qWaitFor([this] { return m_transport->windowRequests() == 2; }, scriptedPatience));
        settle();
        // The next one within 2 s waits for the end of the window; the one after rides along.
        m_clock->advance(0.5s);
        reloadAsked(vague);
        m_clock->advance(0.3s);
        reloadAsked(vague);
        // Real time, not the clock's: it gives a reload that should not happen the chance to show
        // itself before the count is checked.
        QTest::qWait(100);
        QCOMPARE(m_transport->windowRequests(), 2);
        // Two requests are waiting for the same moment, and they must share one sleeper. Two would
        // mean two reloads when the window ends.
        QCOMPARE(m_clock->sleepers(), 1);
        // Brings the time since the first reload to 1.8 s, just short of the end of the window.
        m_clock->advance(1.0s);
        QTest::qWait(100);
        QCOMPARE(m_transport->windowRequests(), 2);
        // Reaches 2.0 s, where the waiting reload is due.
        m_clock->advance(0.2s);
        QVERIFY(QTest::qWaitFor([this] { return m_transport->windowRequests() == 3; }, scriptedPatience));
        settle();
        QCOMPARE(m_clock->sleepers(), 0);

        // Long after, the next one reloads at once again.
        m_clock->advance(5s);
        reloadAsked(vague);
        QVERIFY(QTest::qWaitFor([this] { return m_transport->windowRequests() == 4; }, scriptedPatience));
        settle();
        QCOMPARE(m_clock->sleepers(), 0);
    }

    // Nobody asked for a live reload, so its failure must neither raise an alert nor replace the
    // one already there, and the messages stay as they are.
    void aFailingLiveReloadShowsNothing()
    {
        load();
        m_transport->enqueue(serverError());
        // Fails on purpose, to put an alert from an action of the agent on the screen.
        waitForTask(
            actions().updateStatus(ConversationStatus(ConversationStatus::open), conversationId, api(), session()));
        const std::optional<ConversationAlert> onScreen = model().alert();
        QVERIFY(onScreen);

        m_transport->enqueue(serverError());
        // Called directly rather than through scheduleDetailRefresh(), so the test can wait for
        // its end.
        waitForTask(live().runThrottledRefresh(conversationId, api(), session()));
        QCOMPARE(m_transport->windowRequests(), 2);
        QCOMPARE(model().alert(), onScreen);
        QCOMPARE(model().errorMessage(), std::nullopt);
        QCOMPARE(idListOf(model().messages()), (QStringList{u"v1"_s, u"a2"_s, u"v3"_s}));
    }

    // The first answer may have been written before the event happened, so it cannot be trusted to
    // contain the change. One reload after it brings the state up to date, however many events
    // came in meanwhile.
    void anEventDuringTheFirstLoadReloadsOnceAfterIt_data()
    {
        QTest::addColumn<RealtimeEvent>("event");
        QTest::addColumn<ConversationLiveUpdate::Kind>("firstKind");
        QTest::addColumn<ConversationLiveUpdate::Kind>("repeatedKind");

        using Kind = ConversationLiveUpdate::Kind;
        QTest::newRow("an update that says what changed nowhere")
            << updated(std::nullopt, std::nullopt, std::nullopt) << Kind::needsDetailRefresh
            << Kind::needsDetailRefresh;
        // The first load's answer drops what the event set: it may be older than the event.
        QTest::newRow("a new status") << updated(u"RESOLVED"_s, std::nullopt, std::nullopt) << Kind::metadata
                                      << Kind::ignored;
    }

    void anEventDuringTheFirstLoadReloadsOnceAfterIt()
    {
        QFETCH(RealtimeEvent, event);
        QFETCH(ConversationLiveUpdate::Kind, firstKind);
        QFETCH(ConversationLiveUpdate::Kind, repeatedKind);
        // With 200 ms the first load is still running while the two events arrive, about 20 ms
        // apart.
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s}}), 200);
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s, u"v2"_s}}));
        QCoro::Task<> first = model().refresh(conversationId, api(), session());
        // Applies the same event twice, so the test also shows that repeated events lead to one
        // reload and not two.
        for (const ConversationLiveUpdate::Kind expected : {firstKind, repeatedKind}) {
            const ConversationLiveUpdate::Kind kind = live().apply(event, conversationId).kind;
            QCOMPARE(kind, expected);
            // As the screen does.
            if (kind == ConversationLiveUpdate::Kind::needsDetailRefresh)
                live().scheduleDetailRefresh(conversationId, api(), session());
            QTest::qWait(20);
        }
        waitForTask(std::move(first));
        // Shows the first load's own answer. The message v2 exists only in the second answer, so
        // it proves later on that the reload took place.
        QCOMPARE(idListOf(model().messages()), QStringList{u"v1"_s});
        // Carries the throttle past its window, in case the reload is waiting for the end of it.
        m_clock->advance(2s);
        QVERIFY(QTest::qWaitFor([this] { return m_transport->windowRequests() == 2; }, scriptedPatience));
        settle();
        QCOMPARE(idListOf(model().messages()), (QStringList{u"v1"_s, u"v2"_s}));
        // Another long step in time must bring up no further reload.
        m_clock->advance(5s);
        QTest::qWait(100);
        QCOMPARE(m_transport->windowRequests(), 2);
    }

    // After a pause in live events the latest messages are fetched and those not yet shown are
    // added. The outcome counts the messages added and tells whether a visitor wrote one of them.
    void gapFill_data()
    {
        QTest::addColumn<bool>("loadedFirst");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("deletedLive");
        QTest::addColumn<Answer>("fetched");
        QTest::addColumn<GapFillOutcome>("outcome");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("notice");

        using Kind = GapFillOutcome::Kind;
        const QStringList loaded{u"v1"_s, u"a2"_s, u"v3"_s};
        const QString gap = u"This conversation got busy while the app was in the background — some messages in "
                            "between aren't shown here."_s;
        // Without a loaded conversation no request goes out, so the answer in this row is never
        // queued and the outcome keeps its default values.
        QTest::newRow("nothing loaded yet")
            << false << QStringList() << QString() << Answer() << GapFillOutcome{} << QStringList() << QString();
        QTest::newRow("nothing new") << true << loaded << QString() << Answer(detailAnswer({.ids = {u"a2"_s, u"v3"_s}}))
                                     << GapFillOutcome{.kind = Kind::upToDate} << loaded << QString();
        QTest::newRow("an empty fetch") << true << loaded << QString() << Answer(detailAnswer({.ids = {}}))
                                        << GapFillOutcome{.kind = Kind::upToDate} << loaded << QString();
        // v3 is already on screen, so 2 of the 3 fetched messages are inserted. v5 is the
        // visitor's; v3 is too, but it is not new and does not count.
        QTest::newRow("a visitor wrote meanwhile")
            << true << loaded << QString() << Answer(detailAnswer({.ids = {u"v3"_s, u"a4"_s, u"v5"_s}}))
            << GapFillOutcome{.kind = Kind::filled, .inserted = 2, .hasVisitorMessage = true}
            << loaded + QStringList{u"a4"_s, u"v5"_s} << QString();
        // A system message such as s5 counts as inserted, but not as a visitor's.
        QTest::newRow("only agents wrote meanwhile")
            << true << loaded << QString() << Answer(detailAnswer({.ids = {u"v3"_s, u"a4"_s, u"s5"_s}}))
            << GapFillOutcome{.kind = Kind::filled, .inserted = 2, .hasVisitorMessage = false}
            << loaded + QStringList{u"a4"_s, u"s5"_s} << QString();
        // Neither a7 nor a8 is on screen. Without a message in common with the list, others may be
        // missing between v3 and a7, and the notice says so. In the rows above, v3 joins the two
        // parts.
        QTest::newRow("more arrived than one fetch covers")
            << true << loaded << QString() << Answer(detailAnswer({.ids = {u"a7"_s, u"a8"_s}}))
            << GapFillOutcome{.kind = Kind::filled, .inserted = 2, .hasVisitorMessage = false}
            << loaded + QStringList{u"a7"_s, u"a8"_s} << gap;
        // With nothing on screen there is nothing a gap could sit between.
        QTest::newRow("nothing on screen")
            << true << QStringList() << QString() << Answer(detailAnswer({.ids = {u"v1"_s, u"a2"_s}}))
            << GapFillOutcome{.kind = Kind::filled, .inserted = 2, .hasVisitorMessage = true}
            << QStringList{u"v1"_s, u"a2"_s} << QString();
        // The fetched list still contains a2, as an answer written before the deletion would. It
        // must not come back, and it is not counted: a4 is the one message inserted.
        QTest::newRow("a message deleted live stays deleted")
            << true << loaded << u"a2"_s << Answer(detailAnswer({.ids = {u"a2"_s, u"v3"_s, u"a4"_s}}))
            << GapFillOutcome{.kind = Kind::filled, .inserted = 1, .hasVisitorMessage = false}
            << QStringList{u"v1"_s, u"v3"_s, u"a4"_s} << QString();
        // A failed fetch shows nothing and gives the same outcome as no fetch at all; the list
        // stays as it was.
        QTest::newRow("offline") << true << loaded << QString() << serverError() << GapFillOutcome{} << loaded
                                 << QString();
    }

    void gapFill()
    {
        QFETCH(bool, loadedFirst);
        QFETCH(QStringList, shown);
        QFETCH(QString, deletedLive);
        QFETCH(Answer, fetched);
        if (loadedFirst) {
            load({.ids = shown});
            // The deletion comes after the load and before the fetch, so the view model has to
            // remember the id of a message that is no longer in its list.
            if (!deletedLive.isEmpty())
                live().apply({RealtimeEvent::MessageDeleted{deletedLive, conversationId}}, conversationId);
            m_transport->enqueue(fetched);
        }
        const qsizetype requests = m_transport->requests().size();
        // waitForTask() hands back the task's own result, which is compared with the row's
        // outcome.
        QTEST(waitForTask(live().fillGap(conversationId, api())), "outcome");
        QCOMPARE(m_transport->requests().size(), requests + (loadedFirst ? 1 : 0));
        QTEST(idListOf(model().messages()), "ids");
        QTEST(model().noticeText(), "notice");
        QCOMPARE(model().alert(), std::nullopt);
    }

    void flagsFollowTheCursor()
    {
        // The saved messages of all conversations come in one list. s2 belongs to c2 and must be
        // left out, and s3 has no note.
        QJsonArray first{savedItem(u"s1"_s, u"v1"_s, conversationId, u"Check the refund"_s),
                         savedItem(u"s2"_s, u"m-elsewhere"_s, u"c2"_s), savedItem(u"s3"_s, u"a2"_s, conversationId)};
        // v3 has a blank note, which counts as none. v1 appears a second time with another note,
        // and the note read last is the one expected.
        QJsonArray second{savedItem(u"s4"_s, u"v3"_s, conversationId, u"   "_s),
                          savedItem(u"s5"_s, u"v1"_s, conversationId, u"  Call back Friday "_s)};
        m_transport->enqueue(savedPage(first, u"page-2"_s));
        m_transport->enqueue(savedPage(second));
        waitForTask(flags().loadFlags(conversationId, saved()));

        QCOMPARE(m_transport->requests().size(), 2);
        QCOMPARE(QUrlQuery(m_transport->requests().at(1).url).queryItemValue(u"cursor"_s), u"page-2"_s);
        // The ids come sorted, not in the order of the records, which was v1, a2, v3. Two records
        // for v1 give one entry.
        QCOMPARE(flags().flaggedMessageIdList(), (QStringList{u"a2"_s, u"v1"_s, u"v3"_s}));
        QCOMPARE(flags().flagNote(u"v1"_s), u"Call back Friday"_s);
        QCOMPARE(flags().flagNote(u"v3"_s), QString());
        QCOMPARE(flags().flagNote(u"a2"_s), QString());

        // A failure keeps the flags of the last load.
        m_transport->enqueue(serverError());
        // The list has been read before, so a failure here keeps what was known; emptying it would
        // make the stars vanish whenever the connection drops.
        waitForTask(flags().loadFlags(conversationId, saved()));
        QCOMPARE(flags().flaggedMessageIdList(), (QStringList{u"a2"_s, u"v1"_s, u"v3"_s}));
        QCOMPARE(model().alert(), std::nullopt);
    }

    // Loads overlap when a toggle reloads while the screen's own load still reads: the one started
    // last applies, even when an older one ends after it, so a star just toggled never flips back.
    void theNewestFlagLoadApplies()
    {
        // The answer of the older load: an empty list after 200 ms. If it were applied when it
        // arrives, it would take away the flag that the newer load has just set.
        m_transport->enqueue(savedPage({}), 200);
        m_transport->enqueue(savedPage({savedItem(u"s1"_s, u"v1"_s, conversationId)}));
        QCoro::Task<> older = flags().loadFlags(conversationId, saved());
        waitForTask(flags().loadFlags(conversationId, saved()));
        QCOMPARE(flags().flaggedMessageIdList(), QStringList{u"v1"_s});
        // The older load ends after the newer one, and the flags must be the same as before.
        waitForTask(std::move(older));
        QCOMPARE(flags().flaggedMessageIdList(), QStringList{u"v1"_s});
    }

    // All the pages queued here name a next one, so the cursor alone would never end the reading.
    // One page more than the limit is queued, and the counts show that it stays unread.
    void flagReadingIsBounded()
    {
        for (int page = 0; page < Kestrio::ConversationFlags::maxFlagPages + 1; ++page)
            m_transport->enqueue(savedPage({savedItem(u"s%1"_s.arg(page), u"m%1"_s.arg(page), conversationId)},
                                           u"page-%1"_s.arg(page + 1)));
        waitForTask(flags().loadFlags(conversationId, saved()));
        QCOMPARE(m_transport->requests().size(), Kestrio::ConversationFlags::maxFlagPages);
        QCOMPARE(flags().flaggedMessageIds().size(), Kestrio::ConversationFlags::maxFlagPages);
    }

    // The server toggles and answers with the state it reached, so the notice must follow the
    // answer and not what this screen believed.
    void toggleFlag_data()
    {
        QTest::addColumn<bool>("wasFlagged");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("flaggedAfter");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("alerted");

        const auto toggled = [](bool saved) { return Answer(json(200, {{u"ok"_s, true}, {u"saved"_s, saved}})); };
        QTest::newRow("flagged") << false << toggled(true) << true
                                 << u"Flagged for follow-up. It's now in Flagged messages."_s << false;
        QTest::newRow("own flag removed") << true << toggled(false) << false << u"Flag removed."_s << false;
        // The message did not look flagged here, yet the answer says that the flag is now off:
        // somebody else had set it, and the click took it away. The notice has to explain that,
        // because the agent meant the opposite.
        QTest::newRow("someone else's flag removed")
            << false << toggled(false) << false
            << u"Someone had already flagged this message, so your click removed that flag. Click Flag again to put it "
               "back."_s
            << false;
        // The message was flagged before, and a failed toggle must leave it so. The failure is
        // shown as an alert.
        QTest::newRow("failed") << true << serverError() << true << QString() << true;
    }

    void toggleFlag()
    {
        QFETCH(bool, wasFlagged);
        QFETCH(Answer, answer);
        QFETCH(bool, flaggedAfter);
        QFETCH(bool, alerted);
        load();
        // Sets the starting state through the same path the screen uses, with v1 among the saved
        // messages or with an empty list.
        m_transport->enqueue(
            savedPage(wasFlagged ? QJsonArray{savedItem(u"s1"_s, u"v1"_s, conversationId)} : QJsonArray{}));
        waitForTask(flags().loadFlags(conversationId, saved()));

        m_transport->enqueue(answer, 100);
        // A successful toggle reads the flags again, and a failed one does not. An answer queued
        // in the failing case would be left over and taken by the second toggle at the end.
        if (!alerted) {
            // The reload after a toggle: the server's records.
            m_transport->enqueue(
                savedPage(flaggedAfter ? QJsonArray{savedItem(u"s1"_s, u"v1"_s, conversationId)} : QJsonArray{}), 100);
        }
        // A copy, so the message stays valid whatever happens to the list while the toggles run.
        const Message flagged = model().messages().constFirst();
        QCoro::Task<> toggle = flags().toggleFlag(flagged, conversationId, saved(), session());
        // Counted after the toggle has started, so its own request is included and the second tap
        // has to add none.
        const qsizetype requests = m_transport->requests().size();
        // A second tap while the first runs does nothing.
        waitForTask(flags().toggleFlag(flagged, conversationId, saved(), session()));
        QCOMPARE(m_transport->requests().size(), requests);
        if (flaggedAfter && !wasFlagged) {
            // Flagged at once, before its record arrives.
            QVERIFY(
                QTest::qWaitFor([this] { return flags().flaggedMessageIds().contains(u"v1"_s); }, scriptedPatience));
        }
        waitForTask(std::move(toggle));

        QCOMPARE(flags().flaggedMessageIds().contains(u"v1"_s), flaggedAfter);
        QTEST(model().noticeText(), "notice");
        QCOMPARE(model().hasAlert(), alerted);
        // The guard is released: the next tap goes out.
        m_transport->enqueue(json(200, {{u"ok"_s, true}, {u"saved"_s, true}}));
        m_transport->enqueue(savedPage({}));
        const qsizetype before = m_transport->requests().size();
        waitForTask(flags().toggleFlag(flagged, conversationId, saved(), session()));
        // Two requests: the toggle and the reading of the flags after it.
        QCOMPARE(m_transport->requests().size(), before + 2);
    }

    // A card that was sent and a card refused as already rated both mean that the conversation on
    // screen is out of date, so a reload follows. After other failures nothing has changed, and
    // none is made.
    void ratingCard_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<std::optional<ConversationAlert>>("alert");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<Answer>("reloadAnswer");

        // Like refusedWith(), but the reason is required and given as a plain C string.
        const auto refused = [](int status, const char *reason) {
            return Answer(
                json(status,
                     {{u"error"_s,
                       QJsonObject{{u"code"_s, u"refused"_s},
                                   {u"message"_s, u"Refused"_s},
                                   {u"details"_s, QJsonObject{{u"reason"_s, QString::fromLatin1(reason)}}}}}}));
        };
        QTest::newRow("sent, and the reload after it fails") << Answer(
            json(200, {{u"ok"_s, true}, {u"data"_s, QJsonObject{{u"messageId"_s, u"s9"_s}, {u"ratingId"_s, u"r1"_s}}}}))
                                                             << std::optional<ConversationAlert>()
                                                             << u"Rating card sent."_s << true << serverError();
        QTest::newRow("already rated") << refused(409, "already_rated")
                                       << failureAlert(u"The visitor has already rated this conversation."_s)
                                       << QString() << true << Answer(messagesWindow({.ids = {u"v1"_s}}));
        // The refusal's reason is what the agent needs; the reload's failure must not replace it.
        QTest::newRow("already rated, and the reload after it fails")
            << refused(409, "already_rated") << failureAlert(u"The visitor has already rated this conversation."_s)
            << QString() << true << serverError();
        // The reason is in capitals with hyphens here and in lower case with underscores in the
        // rows above; both must be recognized. The last column is not used when no reload follows.
        QTest::newRow("agents may not send cards")
            << refused(403, "AGENT-CARD-NOT-ALLOWED")
            << std::optional(ConversationAlert{
                   u"Can't do that yet"_s,
                   u"This workspace doesn’t allow agents to send rating cards. Ask your workspace admin."_s,
                   u"Got it"_s})
            << QString() << false << serverError();
        QTest::newRow("server down") << serverError() << failureAlert(serverErrorText()) << QString() << false
                                     << serverError();
        QTest::newRow("cancelled") << cancelled() << std::optional<ConversationAlert>() << QString() << false
                                   << serverError();
    }

    void ratingCard()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, reloads);
        QFETCH(Answer, reloadAnswer);
        // Before the first load neither the status nor the rating is known, so the card is not
        // offered.
        QVERIFY(!actions().canSendRatingCard());
        load();
        QVERIFY(actions().canSendRatingCard());
        m_transport->enqueue(answer);
        m_transport->enqueue(reloadAnswer);
        waitForTask(actions().sendRatingCard(conversationId, Quorvel::RatingCardAPI(client()), api(), session()));

        // The load counts as 1, and the reload, where one is expected, makes it 2.
        QCOMPARE(m_transport->windowRequests(), reloads ? 2 : 1);
        QTEST(model().noticeText(), "notice");
        QTEST(model().alert(), "alert");
        QCOMPARE(actions().runningAction(), std::nullopt);
        QVERIFY(model().hasDetail());
        // Holds for the rows whose reload fails too: that failure stays silent, and the notice or
        // the alert about the card remains what the agent sees.
        QCOMPARE(model().errorMessage(), std::nullopt);
    }

    // The card is offered only where the server would take it: not once resolved, nor once rated.
    void ratingCardIsOfferedOnlyWhereItCanGo_data()
    {
        // A rating that was merely requested or has expired does not stand in the way; one that
        // was given does, whatever the status. A status the app does not know is not taken for
        // resolved.
        QTest::addColumn<QString>("status");
        QTest::addColumn<std::optional<QString>>("rating");
        QTest::addColumn<bool>("offered");
        QTest::newRow("open, no rating") << u"OPEN"_s << std::optional<QString>() << true;
        QTest::newRow("pending, card requested") << u"PENDING"_s << std::optional(u"REQUESTED"_s) << true;
        QTest::newRow("open, card expired") << u"OPEN"_s << std::optional(u"EXPIRED"_s) << true;
        QTest::newRow("unknown status") << u"WAITING"_s << std::optional<QString>() << true;
        QTest::newRow("open, rated") << u"OPEN"_s << std::optional(u"RATED"_s) << false;
        QTest::newRow("snoozed, rated") << u"SNOOZED"_s << std::optional(u"RATED"_s) << false;
        QTest::newRow("resolved") << u"RESOLVED"_s << std::optional<QString>() << false;
    }

    void ratingCardIsOfferedOnlyWhereItCanGo()
    {
        QFETCH(QString, status);
        QFETCH(std::optional<QString>, rating);
        QFETCH(bool, offered);
        load({.ids = {u"v1"_s}, .status = status, .rating = rating});
        // The action and the menu must agree, or the menu would offer something that the action
        // then refuses.
        QCOMPARE(actions().canSendRatingCard(), offered);
        QCOMPARE(menu().canSendRatingCard(), offered);
    }

    // No reload happens between the two steps: the status from the action's answer must be enough
    // to withdraw the card.
    void noRatingCardOnceResolved()
    {
        load();
        m_transport->enqueue(json(200, {{u"ok"_s, true}, {u"id"_s, u"c1"_s}, {u"status"_s, u"RESOLVED"_s}}));
        waitForTask(
            actions().updateStatus(ConversationStatus(ConversationStatus::resolved), conversationId, api(), session()));
        QVERIFY(!actions().canSendRatingCard());
    }

    // Neither a failed nor a cancelled load may count as having the team, or the names would be
    // missing for as long as the screen is open. Once loaded, the team is not asked for again:
    // three requests in all, none for the fourth call.
    void teamIsAskedAgainAfterAFailedLoad()
    {
        m_transport->enqueue(serverError());
        waitForTask(actions().loadTeamMembers(api()));
        QVERIFY(actions().teamMembers().isEmpty());
        m_transport->enqueue(cancelled());
        waitForTask(actions().loadTeamMembers(api()));
        loadTeam();
        const qsizetype requests = m_transport->requests().size();
        waitForTask(actions().loadTeamMembers(api()));
        QCOMPARE(m_transport->requests().size(), requests);
        QCOMPARE(requests, 3);
    }

    // A message that the server no longer has is treated as deleted and stays away, with a notice
    // that differs from an ordinary deletion. In the other failures it has to come back into the
    // list.
    void deleteMessage_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<std::optional<ConversationAlert>>("alert");

        const std::optional<ConversationAlert> none;
        QTest::newRow("deleted") << Answer(json(200, {{u"ok"_s, true}, {u"conversationId"_s, u"c1"_s}})) << false
                                 << u"Message deleted."_s << none;
        // The 404 has the server's error body, so it speaks about the message and not about a
        // missing feature.
        QTest::newRow("already deleted") << refusedWith(404) << false << u"That message was already deleted."_s << none;
        // A 404 without the server's error body: the server cannot delete messages, the message stays.
        QTest::newRow("no deleting on this server")
            << emptyAnswer(404) << true << QString() << failureAlert(u"This feature isn’t available on this server."_s);
        QTest::newRow("server error") << serverError() << true << QString() << failureAlert(serverErrorText());
        QTest::newRow("cancelled") << cancelled() << true << QString() << none;
    }
    void deleteMessage()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, shownAfter);
        load();
        m_transport->enqueue(answer);
        // Only the id has to match the loaded message. The task is kept, so that the test can look
        // at the state before the answer is there.
        QCoro::Task<> deleting = rowActions().deleteMessage(message(u"a2"_s), messageDelete(), session());
        // Hidden at once, and not sent twice while in flight.
        QCOMPARE(idListOf(model().messages()), (QStringList{u"v1"_s, u"v3"_s}));
        // The message is already on its way out, so the second call returns without a request; the
        // count of DELETE requests further down confirms it.
        waitForTask(rowActions().deleteMessage(message(u"a2"_s), messageDelete(), session()));
        waitForTask(std::move(deleting));

        QCOMPARE(m_transport->count(u"DELETE"_s, u"/api/v1/messages/a2"_s), 1);
        QCOMPARE(idListOf(model().messages()).contains(u"a2"_s), shownAfter);
        // A message shown again is back in its place.
        if (shownAfter)
            QCOMPARE(idListOf(model().messages()), (QStringList{u"v1"_s, u"a2"_s, u"v3"_s}));
        QTEST(model().noticeText(), "notice");
        QTEST(model().alert(), "alert");
    }

    // Between the question and the agent's answer the message may be deleted by someone else. The
    // confirmation then sends nothing, and a notice says that the message is gone.
    void aDeletionConfirmedAfterTheMessageWentSendsNothing()
    {
        load();
        rowActions().requestDelete(u"a2"_s);
        QVERIFY(rowActions().hasPendingDeletion());
        // The prompt quotes the message, so the agent sees which one the question is about.
        QCOMPARE(rowActions().pendingDeletionMessage(),
                 u"“Text of a2”\n\nThis removes it for the visitor too, and it can’t be undone."_s);
        live().apply({RealtimeEvent::MessageDeleted{u"a2"_s, conversationId}}, conversationId);
        // Taking the pending deletion also clears it, so one confirmation cannot be used twice.
        // The value taken is what confirmDeletion() works with.
        const std::optional<Kestrio::PendingMessageDeletion> pending = rowActions().takePendingDeletion();
        QVERIFY(pending && !rowActions().hasPendingDeletion());
        const qsizetype before = m_transport->requests().size();
        waitForTask(rowActions().confirmDeletion(*pending, messageDelete(), session()));
        QCOMPARE(m_transport->requests().size(), before);
        QCOMPARE(model().noticeText(), u"That message is no longer here."_s);
    }

    // menuItem is the action offered after the call: "unblock" for a visitor who is now blocked,
    // "block" for one who is not. After a failure it must be the same as before.
    void blockVisitor_data()
    {
        QTest::addColumn<std::optional<bool>>("loadedBlocked");
        QTest::addColumn<bool>("block");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<std::optional<ConversationAlert>>("alert");

        const std::optional<ConversationAlert> none;
        const auto answered = [](bool blocked) {
            return Answer(json(200, {{u"contactId"_s, u"ct-1"_s}, {u"blocked"_s, blocked}}));
        };
        const std::optional<ConversationAlert> unavailable = ConversationAlert{
            u"Can't do that yet"_s, u"This server doesn’t support blocking or reporting yet."_s, u"Got it"_s};
        QTest::newRow("blocked") << std::optional(false) << true << answered(true) << u"unblock"_s
                                 << u"Visitor blocked. They can’t send new messages to this workspace."_s << none;
        // The request was to block, but the answer says that the visitor is not blocked. Menu and
        // notice follow the answer.
        QTest::newRow("the answer decides")
            << std::optional(false) << true << answered(false) << u"block"_s << u"Visitor unblocked."_s << none;
        QTest::newRow("unblocked") << std::optional(true) << false << answered(false) << u"block"_s
                                   << u"Visitor unblocked."_s << none;
        // This 404 and the one in the next row differ only in their body. With the server's error
        // in it the visitor is gone; without it the server has no such feature.
        QTest::newRow("visitor gone") << std::optional(false) << true << refusedWith(404) << u"block"_s << QString()
                                      << failureAlert(u"That visitor or message is no longer in this workspace."_s);
        QTest::newRow("older server, 404")
            << std::optional(false) << true << emptyAnswer(404) << u"block"_s << QString() << unavailable;
        // A 405 means that the server does not offer the method, so it counts as unsupported even
        // with an error body.
        QTest::newRow("older server, 405")
            << std::optional(true) << false << refusedWith(405) << u"unblock"_s << QString() << unavailable;
        QTest::newRow("server error") << std::optional(false) << true << serverError() << u"block"_s << QString()
                                      << failureAlert(serverErrorText());
        QTest::newRow("cancelled") << std::optional(false) << true << cancelled() << u"block"_s << QString() << none;
    }
    void blockVisitor()
    {
        QFETCH(std::optional<bool>, loadedBlocked);
        QFETCH(bool, block);
        QFETCH(Answer, answer);
        load({.ids = {u"v1"_s}, .blocked = loadedBlocked});
        m_transport->enqueue(answer);
        QCoro::Task<> blocking = moderation().setVisitorBlocked(block, moderationAPI(), session());
        // Blocking takes the same slot as the conversation's other actions, which is why the
        // status change below has to be turned away.
        QCOMPARE(actions().runningActionName(), u"block"_s);
        // One action at a time: a status change meanwhile sends nothing.
        waitForTask(
            actions().updateStatus(ConversationStatus(ConversationStatus::resolved), conversationId, api(), session()));
        waitForTask(std::move(blocking));

        // The load and the block request. The status change in between has added nothing.
        QCOMPARE(m_transport->requests().size(), 2);
        // The contact id comes from the loaded conversation, where detailOf() sets it to ct-1; the
        // caller does not pass it.
        QCOMPARE(m_transport->requests().constLast().url.path(),
                 block ? u"/api/v1/inbox/contacts/ct-1/block"_s : u"/api/v1/inbox/contacts/ct-1/unblock"_s);
        QTEST(moderation().blockMenuItemName(), "menuItem");
        QTEST(model().noticeText(), "notice");
        QTEST(model().alert(), "alert");
        QCOMPARE(actions().runningAction(), std::nullopt);
        // The next reload carries the server's own state.
        m_transport->enqueue(messagesWindow({.ids = {u"v1"_s}, .blocked = loadedBlocked}));
        waitForTask(model().refresh(conversationId, api(), session()));
        // Until the reload, the result of the block lived in an override over the loaded value.
        // The server's own answer replaces it, so the override has to go.
        QCOMPARE(model().overrides().contactBlocked, std::nullopt);
    }

    // The item appears only once it is known whether the visitor is blocked. A conversation whose
    // answer leaves that out hides it just as an unloaded one does.
    void blockItemFollowsWhatIsKnown()
    {
        QCOMPARE(moderation().blockMenuItemName(), u"hidden"_s);
        load({.ids = {u"v1"_s}});
        QCOMPARE(moderation().blockMenuItemName(), u"hidden"_s);
        // With the state unknown there is no way to tell which action is meant, so the request is
        // dropped and nothing waits for a confirmation.
        moderation().requestBlock();
        QCOMPARE(moderation().pendingBlockName(), QString());
        load({.ids = {u"v1"_s}, .blocked = true});
        moderation().requestBlock();
        QCOMPARE(moderation().pendingBlockName(), u"unblock"_s);
        // Taking the confirmed action empties it: the first call gives "unblock", the second gives
        // nothing, so a repeated confirmation cannot act twice.
        QCOMPARE(moderation().takeConfirmedBlock(), std::optional(Quorvel::VisitorBlockAction::unblock));
        QCOMPARE(moderation().takeConfirmedBlock(), std::nullopt);
        QCOMPARE(moderation().pendingBlockName(), QString());
    }

    // A refusal because the message cannot be reported shares its text with servers that lack the
    // feature, while a 404 with an error body speaks of the missing message.
    void reportMessage_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<std::optional<ConversationAlert>>("alert");
        const std::optional<ConversationAlert> none;
        QTest::newRow("received") << Answer(json(200, {{u"reportId"_s, u"r1"_s}}))
                                  << u"Report received. Our team will review it."_s << none;
        QTest::newRow("not reportable") << refusedWith(422, u"not_reportable"_s) << QString()
                                        << std::optional(ConversationAlert{
                                               u"Can't do that yet"_s,
                                               u"This server doesn’t support blocking or reporting yet."_s,
                                               u"Got it"_s});
        QTest::newRow("message gone") << refusedWith(404) << QString()
                                      << failureAlert(u"That visitor or message is no longer in this workspace."_s);
        QTest::newRow("server error") << serverError() << QString() << failureAlert(serverErrorText());
        QTest::newRow("cancelled") << cancelled() << QString() << none;
    }
    void reportMessage()
    {
        QFETCH(Answer, answer);
        load();
        m_transport->enqueue(answer);
        waitForTask(
            moderation().reportMessage(u"v1"_s, Quorvel::MessageReportReason::spam, moderationAPI(), session()));
        const HTTPRequest &sent = m_transport->requests().constLast();
        QCOMPARE(sent.url.path(), u"/api/v1/messages/v1/report"_s);
        // The whole object is compared, so the body may hold the reason and nothing else. A
        // missing body counts as an empty one and fails the comparison without a crash.
        QCOMPARE(QJsonDocument::fromJson(sent.body.value_or(QByteArray())).object(),
                 (QJsonObject{{u"reason"_s, u"spam"_s}}));
        QTEST(model().noticeText(), "notice");
        QTEST(model().alert(), "alert");
    }

    // The notice follows the state in the answer. The limit of pins has an alert with its own
    // title.
    void pinFromTheMenu_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<std::optional<ConversationAlert>>("alert");
        const std::optional<ConversationAlert> none;
        const auto pinned = [](bool state) { return Answer(json(200, {{u"id"_s, u"c1"_s}, {u"pinned"_s, state}})); };
        const auto cantPin = [](const QString &text) {
            return std::optional(ConversationAlert{u"Can't pin this"_s, text, u"Got it"_s});
        };
        QTest::newRow("pinned") << pinned(true) << u"Pinned to the top of your inbox. Only you see this."_s << none;
        QTest::newRow("the server keeps it unpinned") << pinned(false) << u"Unpinned."_s << none;
        // The number in the alert is taken from the limit in the error's details. The error has
        // neither a code nor a message here, so status and details must be enough.
        QTest::newRow("limit of 20") << Answer(
            json(409, {{u"error"_s, QJsonObject{{u"details"_s, QJsonObject{{u"limit"_s, 20}}}}}}))
                                     << QString()
                                     << cantPin(u"You can pin up to 20 conversations. Unpin one to make room."_s);
        // A 405 without a body stands for a server that has no pins, and the alert names it as a
        // feature that is not enabled.
        QTest::newRow("no pins on this server")
            << emptyAnswer(405) << QString()
            << cantPin(u"This feature isn't enabled for your workspace. Ask your workspace admin."_s);
        QTest::newRow("server error") << serverError() << QString() << failureAlert(serverErrorText());
    }
    void pinFromTheMenu()
    {
        QFETCH(Answer, answer);
        load();
        m_transport->enqueue(answer);
        waitForTask(menu().togglePin(conversationId, api(), session()));
        QCOMPARE(m_transport->requests().constLast().url.path(), u"/api/v1/inbox/conversations/c1/pin"_s);
        QTEST(model().noticeText(), "notice");
        QTEST(model().alert(), "alert");
    }

    // "Pinned to the top…" tells where the conversation stands only until the next toggle: an
    // unpin that fails must not leave it saying the conversation is pinned.
    void aPinNoticeGoesWithTheNextToggle()
    {
        load();
        m_transport->enqueue(json(200, {{u"id"_s, u"c1"_s}, {u"pinned"_s, true}}));
        waitForTask(menu().togglePin(conversationId, api(), session()));
        QCOMPARE(model().noticeText(), u"Pinned to the top of your inbox. Only you see this."_s);

        // The second toggle fails, so no new notice takes the place of the first. The old one has
        // to be removed by the toggle itself, and what remains is the alert.
        m_transport->enqueue(serverError());
        waitForTask(menu().togglePin(conversationId, api(), session()));
        QCOMPARE(model().noticeText(), QString());
        QCOMPARE(model().alert(), failureAlert(serverErrorText()));
        // The second toggle goes to the same path as the first, so the path alone does not tell
        // pinning from unpinning.
        QCOMPARE(m_transport->requests().constLast().url.path(), u"/api/v1/inbox/conversations/c1/pin"_s);
    }

    void menuMarksWhatIsShown()
    {
        load({.ids = {u"v1"_s}, .status = u"PENDING"_s, .assignee = u"ag-2"_s});
        loadTeam();
        QStringList checked;
        // Collects the checked entries and does not look at one alone, so a second mark by mistake
        // would show as well.
        for (const QVariant &item : menu().statusItems()) {
            if (item.toMap().value(u"checked"_s).toBool())
                checked.append(item.toMap().value(u"status"_s).toString());
        }
        QCOMPARE(checked, QStringList{u"PENDING"_s});
        const QVariantList members = menu().assignItems();
        QCOMPARE(members.size(), 3);
        // The "(you)" comes from the member whom the team's answer marks as the current user.
        QCOMPARE(members.at(0).toMap().value(u"label"_s).toString(), u"Mira Stone (you)"_s);
        QCOMPARE(members.at(1).toMap().value(u"checked"_s).toBool(), true);
        // The present assignee is marked and cannot be chosen again, as that would change nothing.
        QCOMPARE(members.at(1).toMap().value(u"enabled"_s).toBool(), false);
        QCOMPARE(members.at(2).toMap().value(u"label"_s).toString(), u"(unnamed)"_s);
        QVERIFY(menu().hasAssignee());
        // An override that unassigns wins over the loaded assignee.
        ConversationOverrides unassigned = model().overrides();
        // An empty inner optional is assigned to the outer one, which then holds the value
        // "nobody". Assigning std::nullopt would instead remove the override, and the loaded ag-2
        // would show again.
        unassigned.assignee = std::optional<QString>();
        model().setOverrides(unassigned);
        QVERIFY(!menu().hasAssignee());
        QVERIFY(menu().canSendRatingCard());
    }

    // Who handles the conversation is decided in steps: AI comes before any assignee, then the
    // assignee is the current user or a teammate, and with nothing known there is no handler. The
    // argument is the signed-in agent's id, used when no team is loaded.
    void handler()
    {
        using Kind = Quorvel::ConversationHandler::Kind;
        QCOMPARE(actions().handler(u"ag-1"_s), std::nullopt);
        load();
        // Without a team the signed-in agent is the fallback id; without either nobody is "you".
        QCOMPARE(actions().handler(u"ag-1"_s)->kind(), Kind::currentUser);
        // ag-1 is assigned, but without a team or an id it cannot be told whether that is the
        // current user, so no handler is named.
        QCOMPARE(actions().handler(std::nullopt), std::nullopt);
        loadTeam();
        // The loaded team marks ag-1 as the current user, and the id from the caller is no longer
        // needed.
        QCOMPARE(actions().handler(std::nullopt)->kind(), Kind::currentUser);
        QVERIFY(live().applyConversationUpdate({conversationId, std::nullopt, u"ag-2"_s, std::nullopt}));
        QCOMPARE(actions().handler(std::nullopt), Quorvel::ConversationHandler::teammate(u"ag-2"_s));
        // The assignee ag-2 is still set from the step before, yet AI handling goes ahead of it.
        QVERIFY(live().applyConversationUpdate({conversationId, std::nullopt, std::nullopt, true}));
        QCOMPARE(actions().handler(std::nullopt)->kind(), Kind::ai);
    }
};

// The static object registers the test class under this name when the program starts. The moc
// include after it is needed because classes with Q_OBJECT are defined in a source file, and it
// has to come after their definitions.
static const Kestrio::Testing::Registration<TstConversationViewModel> registeredConversationViewModel{
    "ConversationViewModel"};
#include "tst_ConversationViewModel.moc"
