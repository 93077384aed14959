/*
 * Checks what the inbox clients put on the wire and how they turn answers into values or errors,
 * without a network. A test queues a canned answer on a scripted transport, runs one client call
 * to its end, then inspects the recorded requests or the exception. The tables hold calls as
 * functions taking a client, because QTest builds a table before init() makes the transport for a
 * row. That transport is shared between the test and the client, so what was sent can still be
 * read after the client is gone. Where nothing may be sent, the test also checks that no request
 * was recorded.
 */
#include "ConversationDetailFixture.h"
#include "Inbox/ScriptedInboxClient.h"
#include "KitTestValues.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Inbox/MessageDeleteAPI.h"
#include "QuorvelKit/Inbox/RatingCardAPI.h"
#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QCoroTimer>
#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace InboxTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

namespace {

//! Starts one request of the clients under test; the result is not looked at.
using Call = std::function<QCoro::Task<>(const APIClient &)>;
using StoppableCall = std::function<QCoro::Task<>(const APIClient &, std::stop_token)>;

// Gives calls with different result types the one signature that Call and StoppableCall need. The
// task is taken by value, so it lives in this coroutine's frame until it has finished.
template<typename T>
QCoro::Task<> ignoringResult(QCoro::Task<T> task)
{
    // An exception stored in the inner task is thrown again here, so the caller still sees a
    // failure although the result is dropped.
    co_await std::move(task);
}

//! The QuorvelError a call failed with, read through a feature error; none when it succeeded.
std::optional<QuorvelError> quorvelFailure(QCoro::Task<> task)
{
    // An exception that matches neither handler passes through and fails the test, so an empty
    // result can only mean that the call succeeded.
    try {
        waitForTask(std::move(task));
    } catch (const QuorvelError &error) {
        return error;
    } catch (const WrapsQuorvelError &error) {
        return error.wrappedError();
    }
    return std::nullopt;
}

// Only the content is set. The other three fields stay empty and must be left out of the body,
// which is then exactly {"content":"Hi"}.
ReplyRequest textReply()
{
    return ReplyRequest{u"Hi"_s, std::nullopt, std::nullopt, std::nullopt};
}

// Describes a file without creating one: size is just a number, so the limit checks can use very
// large values. The URL follows from the name, so "a.png" gives "/files/a.png". The two optional
// fields stay empty, which keeps their keys out of the JSON.
Attachment file(const QString &name, const QString &mimeType, qint64 size)
{
    return Attachment{.fileId = std::nullopt,
                      .url = u"/files/"_s + name,
                      .name = name,
                      .mimeType = mimeType,
                      .size = size,
                      .thumbnailUrl = std::nullopt};
}

// Names run from f0.png to f(count-1).png. Each file is 10 bytes, so only the number of
// attachments can cause a refusal, not their size.
QList<Attachment> files(int count)
{
    QList<Attachment> result;
    for (int index = 0; index < count; ++index)
        result.append(file(u"f%1.png"_s.arg(index), u"image/png"_s, 10));
    return result;
}

// Builds {"error":{"code":…,"message":…}} and adds "details":{"reason":…} only when a reason is
// given, so without one the body has no details key at all.
QByteArray errorBody(const QString &code, const QString &message, const QString &reason = {})
{
    QJsonObject error{{u"code"_s, code}, {u"message"_s, message}};
    if (!reason.isEmpty())
        error.insert(u"details"_s, QJsonObject{{u"reason"_s, reason}});
    return QJsonDocument(QJsonObject{{u"error"_s, error}}).toJson(QJsonDocument::Compact);
}

// The line break inside the raw string is part of the body, which JSON allows between members.
// acceptsAnySuccessStatusForAReply compares each of these values, so the two must change together.
const QByteArray replyAnswer = R"({"ok":true,"messageId":"m9","createdAt":"2026-03-02T09:30:00Z",
                                   "aiHandlingFlipped":true})";

// A transport whose work was abandoned under it: the kit's own cancellation, not a QuorvelError.
class AbandoningTransport final : public HTTPTransport {
public:
    // Both arguments are ignored, so the cancellation comes from the transport itself and not from
    // the caller's stop token.
    QCoro::Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop) override
    {
        Q_UNUSED(request)
        Q_UNUSED(stop)
        return abandoned();
    }

private:
    static QCoro::Task<HTTPResponse> abandoned()
    {
        // The zero-length sleep returns to the event loop once, so the exception arrives after
        // send() has handed back its task. The co_await also makes this function a coroutine;
        // without it the throw would leave the plain call instead of being stored in the task.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        throw CancellationError();
    }
};

} // namespace

// QTest stores column values through Qt's metatype system. The macro specialises a template of the
// global namespace, so these lines cannot move into the anonymous namespace above.
Q_DECLARE_METATYPE(InboxAPI::ListQuery)
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(StoppableCall)
Q_DECLARE_METATYPE(QList<Attachment>)

class TstInboxAPI : public QObject {
    Q_OBJECT

private:
    // Shared with the clients made from it, and replaced by init() for each row.
    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    // Makes a new client on the same transport each time, so requests from several api() calls in
    // one test end up in one list, in order. The temporary lasts to the end of the full statement,
    // which covers the wait when both are written together.
    [[nodiscard]] InboxAPI api() const { return InboxAPI(scriptedClient(m_transport)); }

private slots:
    // QTest runs this before each test function and before each data row, so the answers and
    // recorded requests start empty and requests().at(0) belongs to the current row.
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    void buildsTheListQuery_data()
    {
        QTest::addColumn<InboxAPI::ListQuery>("query");
        QTest::addColumn<QString>("sent");

        // The null QString stands for a URL with no query part at all; the test tells it from an
        // empty query with isNull().
        QTest::newRow("nothing given, flags off") << InboxAPI::ListQuery{} << QString();
        // The query is compared as one string, so the order of the parameters is part of the
        // check. Flags are written as 1, and the status goes out in capitals.
        QTest::newRow("everything, in the server's order")
            << InboxAPI::ListQuery{.status = ConversationStatus(ConversationStatus::pending),
                                   .assignment = ConversationAssignmentFilter::me,
                                   .query = u"refund"_s,
                                   .unread = true,
                                   .inboxId = u"in-1"_s,
                                   .limit = 30,
                                   .cursor = u"c2"_s,
                                   .pinned = true}
            << u"status=PENDING&assignment=me&q=refund&unread=1&inboxId=in-1&limit=30&cursor=c2&pinned=1"_s;
        // A bare & would start a new parameter, and many servers read a bare + as a space, so both
        // must be escaped: "a+b & c=d" becomes a%2Bb%20%26%20c%3Dd.
        QTest::newRow("search keeps its plus, ampersand and spaces")
            << InboxAPI::ListQuery{.query = u"a+b & c=d"_s} << u"q=a%2Bb%20%26%20c%3Dd"_s;
        QTest::newRow("empty search and cursor left out, empty inbox sent")
            << InboxAPI::ListQuery{.query = u""_s, .inboxId = u""_s, .cursor = u""_s} << u"inboxId="_s;
        // A given limit is forced into the range 1 to 100: 0 and -5 become 1, and 500 becomes 100.
        // A limit that is not given is not sent, as the first row shows.
        QTest::newRow("limit 0 raised to 1") << InboxAPI::ListQuery{.limit = 0} << u"limit=1"_s;
        QTest::newRow("negative limit raised to 1") << InboxAPI::ListQuery{.limit = -5} << u"limit=1"_s;
        QTest::newRow("limit 500 lowered to 100") << InboxAPI::ListQuery{.limit = 500} << u"limit=100"_s;
        // Choosing "all" is not the same as giving no assignment: the first is written out, the
        // second leaves the parameter away.
        QTest::newRow("assignment all is sent")
            << InboxAPI::ListQuery{.assignment = ConversationAssignmentFilter::all} << u"assignment=all"_s;
        QTest::newRow("unknown status sent back verbatim")
            << InboxAPI::ListQuery{.status = ConversationStatus(u"AWAITING_CUSTOMER"_s)}
            << u"status=AWAITING_CUSTOMER"_s;
    }
    void buildsTheListQuery()
    {
        QFETCH(InboxAPI::ListQuery, query);
        QFETCH(QString, sent);
        m_transport->enqueue(answer(200, R"({"conversations":[],"nextCursor":"n1"})"));

        const ConversationListPage page = waitForTask(api().listConversations(query));

        QCOMPARE(page.nextCursor, std::optional(u"n1"_s));
        const HTTPRequest &request = m_transport->requests().at(0);
        QCOMPARE(request.method, u"GET"_s);
        QCOMPARE(request.url.path(), u"/api/v1/inbox/conversations"_s);
        // hasQuery() is also true for a URL that ends in a bare "?", which comparing the query
        // text alone would not reveal.
        QCOMPARE(request.url.hasQuery(), !sent.isNull());
        // The encoded form is needed here because the default formatting would show %20 as a space
        // and no longer match the expected text.
        QCOMPARE(request.url.query(QUrl::FullyEncoded), sent);
        QCOMPARE(request.body, std::nullopt);
    }

    // Each answer body must decode into the result type of its call, since a decoding error would
    // be thrown and fail the row even if the request was right. An empty body column means that
    // the request carries no body.
    void sendsEachConversationRequest_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("answerBody");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<std::optional<QByteArray>>("body");

        // QTest demands that a streamed value has exactly the column's type, so a plain
        // std::nullopt would not do. The Call, QByteArray and std::optional wrappers in the rows
        // below are there for the same reason.
        const std::optional<QByteArray> none;
        // conversationDetail passes the count on as given, so 0 stays 0, while messagesWindow
        // raises the same 0 to 1 in the next row.
        QTest::newRow("detail with 0 messages is not clamped") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).conversationDetail(u"c1"_s, 0));
        }) << QByteArray(Kestrio::Testing::detailFixture) << u"GET"_s
                                                               << u"/api/v1/inbox/conversations/c1?messages=0"_s
                                                               << none;
        QTest::newRow("window clamps up to one message") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).messagesWindow(u"c1"_s, 0, QString()));
        }) << QByteArray(Kestrio::Testing::detailFixture) << u"GET"_s
                                                         << u"/api/v1/inbox/conversations/c1?messages=1"_s << none;
        // The count 500 is cut to the window's upper bound of 200, and the space in the cursor is
        // escaped, giving before=m%209. The row above passes a null cursor and gets no before
        // parameter.
        QTest::newRow("window before a cursor, clamped down")
            << Call([](const APIClient &client) {
                   return ignoringResult(InboxAPI(client).messagesWindow(u"c1"_s, 500, u"m 9"_s));
               })
            << QByteArray(Kestrio::Testing::detailFixture) << u"GET"_s
            << u"/api/v1/inbox/conversations/c1?messages=200&before=m%209"_s << none;
        QTest::newRow("visitor") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).visitorProfile(u"c1"_s));
        }) << QByteArray(R"({"visitor":{"id":"v1","online":false},"history":[]})")
                                 << u"GET"_s << u"/api/v1/inbox/conversations/c1/visitor"_s << none;
        QTest::newRow("team members") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).teamMembers());
        }) << QByteArray(R"({"members":[]})")
                                      << u"GET"_s << u"/api/v1/inbox/team-members"_s << none;
        QTest::newRow("unknown status sent back verbatim") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).updateStatus(u"c1"_s, ConversationStatus(u"ARCHIVED"_s)));
        }) << QByteArray(R"({"ok":true,"id":"c1","status":"ARCHIVED"})")
                                                           << u"POST"_s << u"/api/v1/inbox/conversations/c1/status"_s
                                                           << std::optional(QByteArray(R"({"status":"ARCHIVED"})"));
        QTest::newRow("assign") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).assign(u"c1"_s, u"ag-7"_s));
        }) << QByteArray(R"({"ok":true,"id":"c1","assignedAgentId":"ag-7"})")
                                << u"POST"_s << u"/api/v1/inbox/conversations/c1/assign"_s
                                << std::optional(QByteArray(R"({"agentId":"ag-7"})"));
        // An absent agent must be written as null here, unlike the empty fields of a ReplyRequest,
        // which are dropped. The answer has no assignedAgentId, so decoding must accept that as
        // well.
        QTest::newRow("unassign writes an explicit null") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).assign(u"c1"_s, std::nullopt));
        }) << QByteArray(R"({"ok":true,"id":"c1","previousAgentId":"ag-7"})")
                                                          << u"POST"_s << u"/api/v1/inbox/conversations/c1/assign"_s
                                                          << std::optional(QByteArray(R"({"agentId":null})"));
        QTest::newRow("resume AI") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).resumeAI(u"c1"_s));
        }) << QByteArray(R"({"ok":true,"id":"c1","aiHandling":true})")
                                   << u"POST"_s << u"/api/v1/inbox/conversations/c1/resume-ai"_s << none;
        // Unescaped, the slash would add a path segment and the question mark would start the
        // query, so "a/b?c" has to become a%2Fb%3Fc.
        QTest::newRow("mark read, an id that holds / and ? stays one segment")
            << Call([](const APIClient &client) { return ignoringResult(InboxAPI(client).markRead(u"a/b?c"_s)); })
            << QByteArray(R"({"ok":true,"changed":false})") << u"POST"_s
            << u"/api/v1/inbox/conversations/a%2Fb%3Fc/read"_s << none;
        QTest::newRow("bulk resolve sends no filter")
            << Call([](const APIClient &client) { return ignoringResult(InboxAPI(client).bulkResolve()); })
            << QByteArray(R"({"ok":true,"count":3})") << u"POST"_s << u"/api/v1/inbox/conversations/bulk-resolve"_s
            << none;
        // The answer says "ok":false under status 200. The call must still finish normally,
        // because an exception would fail the row.
        QTest::newRow("delete a message") << Call([](const APIClient &client) {
            return ignoringResult(MessageDeleteAPI(client).deleteMessage(u"m1"_s));
        }) << QByteArray(R"({"ok":false,"conversationId":"c1"})")
                                          << u"DELETE"_s << u"/api/v1/messages/m1"_s << none;
        // This answer wraps its values in a "data" object, while the others in this table are
        // flat.
        QTest::newRow("rating card") << Call([](const APIClient &client) {
            return ignoringResult(RatingCardAPI(client).requestRatingCard(u"c1"_s));
        }) << QByteArray(R"({"data":{"messageId":"m5","ratingId":"r1"}})")
                                     << u"POST"_s << u"/api/v1/inbox/conversations/c1/rating-card"_s << none;
        QTest::newRow("pin") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).setPinned(u"c1"_s, true));
        }) << QByteArray(R"({"id":"c1","pinned":true,"pinnedCount":3})")
                             << u"POST"_s << u"/api/v1/inbox/conversations/c1/pin"_s
                             << std::optional(QByteArray(R"({"pinned":true})"));
        // The answer carries no pinnedCount, unlike the one for pinning, so the count has to be
        // optional when decoding.
        QTest::newRow("unpin") << Call([](const APIClient &client) {
            return ignoringResult(InboxAPI(client).setPinned(u"c1"_s, false));
        }) << QByteArray(R"({"id":"c1","pinned":false})")
                               << u"POST"_s << u"/api/v1/inbox/conversations/c1/pin"_s
                               << std::optional(QByteArray(R"({"pinned":false})"));
    }
    void sendsEachConversationRequest()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, answerBody);
        QFETCH(QString, method);
        QFETCH(QString, sent);
        QFETCH(std::optional<QByteArray>, body);
        m_transport->enqueue(answer(200, answerBody));

        waitForTask(call(scriptedClient(m_transport)));

        // Exactly one request may go out, which also catches a repeated one. A failed comparison
        // leaves the function, so at(0) below is not reached with an empty list.
        QCOMPARE(m_transport->requests().size(), 1);
        const HTTPRequest &request = m_transport->requests().at(0);
        QCOMPARE(request.method, method);
        QCOMPARE(target(request), sent);
        QCOMPARE(request.body, body);
    }

    void readsAMessagesWindow_data()
    {
        // Undefined means that the key is left out of the body, and Null that it is present with a
        // null value. Both must read as a window without page information.
        QTest::addColumn<QJsonValue>("page");
        QTest::addColumn<bool>("paged");
        QTest::addColumn<bool>("hasOlder");
        QTest::newRow("no page information") << QJsonValue(QJsonValue::Undefined) << false << false;
        QTest::newRow("null page information") << QJsonValue(QJsonValue::Null) << false << false;
        QTest::newRow("more") << QJsonValue(QJsonObject{{u"hasMore"_s, true}}) << true << true;
        QTest::newRow("no more") << QJsonValue(QJsonObject{{u"hasMore"_s, false}}) << true << false;
    }
    void readsAMessagesWindow()
    {
        QFETCH(QJsonValue, page);
        QFETCH(bool, paged);
        QFETCH(bool, hasOlder);
        QJsonObject body = QJsonDocument::fromJson(Kestrio::Testing::detailFixture).object();
        // With Undefined the fixture is used unchanged, so the first row relies on the fixture
        // having no messagesPage of its own.
        if (!page.isUndefined())
            body.insert(u"messagesPage"_s, page);
        const auto window = QuorvelJSON::decode<ConversationMessagesWindow>(QJsonDocument(body).toJson());
        // The two checks differ on purpose: without page information and with hasMore false there
        // are no older messages to fetch, but only the second has a page.
        QCOMPARE(window.messagesPage.has_value(), paged);
        QCOMPARE(window.hasOlderMessages(), hasOlder);
        QVERIFY(!window.conversation.messages.isEmpty());

        // The page information may be missing, but the conversation may not. This step comes last
        // because it changes the body used above.
        body.remove(u"conversation"_s);
        QVERIFY_THROWS_EXCEPTION(DecodingError,
                                 QuorvelJSON::decode<ConversationMessagesWindow>(QJsonDocument(body).toJson()));
    }

    // A dot segment changes the path when a URL is resolved: /conversations/../read would become
    // /read, one level up. Six calls are tried with each of the three ids, which gives 18 rows.
    void refusesIdsThatWouldMoveThePath_data()
    {
        QTest::addColumn<Call>("call");
        for (const QString &id : {u""_s, u"."_s, u".."_s}) {
            const QByteArray shown = id.isEmpty() ? QByteArray("empty") : id.toUtf8();
            // The id is captured by copy in each row, because the loop and its list are gone by
            // the time the rows run.
            QTest::newRow("read " + shown)
                << Call([id](const APIClient &client) { return ignoringResult(InboxAPI(client).markRead(id)); });
            QTest::newRow("reply " + shown) << Call(
                [id](const APIClient &client) { return ignoringResult(InboxAPI(client).reply(id, textReply())); });
            QTest::newRow("pin " + shown)
                << Call([id](const APIClient &client) { return ignoringResult(InboxAPI(client).setPinned(id, true)); });
            QTest::newRow("title " + shown) << Call(
                [id](const APIClient &client) { return ignoringResult(InboxAPI(client).setTitle(id, u"Billing"_s)); });
            QTest::newRow("rating card " + shown) << Call(
                [id](const APIClient &client) { return ignoringResult(RatingCardAPI(client).requestRatingCard(id)); });
            QTest::newRow("delete " + shown) << Call(
                [id](const APIClient &client) { return ignoringResult(MessageDeleteAPI(client).deleteMessage(id)); });
        }
    }
    void refusesIdsThatWouldMoveThePath()
    {
        QFETCH(Call, call);
        // Some clients throw their own feature error around the QuorvelError, so the failure is
        // read through quorvelFailure(), which handles both forms. No answer is queued, as the
        // refusal has to come before anything is sent.
        const std::optional<QuorvelError> error = quorvelFailure(call(scriptedClient(m_transport)));
        QVERIFY(error);
        // Checked first because the next line dereferences the result of as<>().
        QVERIFY(error->as<QuorvelError::Transport>());
        QCOMPARE(error->as<QuorvelError::Transport>()->code, URLErrorCode::badURL);
        QVERIFY(m_transport->requests().isEmpty());
    }

    void writesTheReplyBodyInOrder()
    {
        // Two replies follow, and each one uses up one queued answer.
        m_transport->enqueue(answer(201, replyAnswer));
        m_transport->enqueue(answer(201, replyAnswer));
        waitForTask(api().reply(u"c1"_s, textReply()));
        waitForTask(api().reply(u"c1"_s,
                                ReplyRequest{.content = u"Hi"_s,
                                             .attachments = QList{file(u"a.png"_s, u"image/png"_s, 5)},
                                             .isInternal = false,
                                             .quotedMessageId = u"m2"_s}));

        QCOMPARE(m_transport->requests().at(0).body, std::optional(QByteArray(R"({"content":"Hi"})")));
        // The order is checked on the raw bytes, since a parsed QJsonObject sorts its keys and
        // would hide a wrong order.
        const QByteArray full = m_transport->requests().at(1).body.value_or(QByteArray());
        const qsizetype content = full.indexOf("\"content\"");
        const qsizetype attachments = full.indexOf("\"attachments\"");
        const qsizetype internal = full.indexOf("\"isInternal\"");
        const qsizetype quoted = full.indexOf("\"quotedMessageId\"");
        // Position 1 is directly after the opening brace. A missing key gives -1 and breaks the
        // chain of comparisons, so this also proves that all four keys are present.
        QVERIFY2(content == 1 && content < attachments && attachments < internal && internal < quoted, full);
        // A false value must be written out; only an empty optional is left away.
        QCOMPARE(bodyObject(m_transport->requests().at(1)).value(u"isInternal"_s), QJsonValue(false));
    }

    // Each attachment object keeps its members in declaration order too, not sorted by key.
    void writesEachAttachmentInOrder()
    {
        m_transport->enqueue(answer(201, replyAnswer));
        // This attachment has both optional fields set and the second has neither, so one body
        // shows where the keys go and that they vanish when empty.
        Attachment stored = file(u"a.png"_s, u"image/png"_s, 5);
        stored.fileId = u"f1"_s;
        stored.thumbnailUrl = u"/thumbs/a.png"_s;
        waitForTask(api().reply(u"c1"_s,
                                ReplyRequest{.content = u"Hi"_s,
                                             .attachments = QList{stored, file(u"b.pdf"_s, u"application/pdf"_s, 7)},
                                             .isInternal = std::nullopt,
                                             .quotedMessageId = std::nullopt}));
        // Sorting by key would put mimeType before name and url last, so comparing the complete
        // body catches it.
        QCOMPARE(m_transport->requests().at(0).body,
                 std::optional(
                     QByteArray(R"({"content":"Hi","attachments":[)"
                                R"({"fileId":"f1","url":"/files/a.png","name":"a.png","mimeType":"image/png",)"
                                R"("size":5,"thumbnailUrl":"/thumbs/a.png"},)"
                                R"({"url":"/files/b.pdf","name":"b.pdf","mimeType":"application/pdf","size":7}]})")));
    }

    void acceptsAnySuccessStatusForAReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("201, as declared") << 201;
        QTest::newRow("200") << 200;
    }
    void acceptsAnySuccessStatusForAReply()
    {
        QFETCH(int, status);
        m_transport->enqueue(answer(status, replyAnswer));
        const ReplyResult result = waitForTask(api().reply(u"c1"_s, textReply()));
        // The outer parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into extra macro arguments.
        QCOMPARE(result,
                 (ReplyResult{.ok = true,
                              .messageId = u"m9"_s,
                              .createdAt = QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC),
                              .aiHandlingFlipped = true}));
    }

    void checksAttachmentsBeforeSending_data()
    {
        QTest::addColumn<QList<Attachment>>("attachments");
        QTest::addColumn<std::optional<QString>>("refusal");

        // The sizes come from the constants, but the refusal texts below spell out 94.4 MB and
        // 26.2 MB, so a changed limit has to be carried into those texts too.
        constexpr qint64 video = InboxAPI::maxVideoBytes;
        constexpr qint64 other = InboxAPI::maxFileBytes;
        // An empty refusal marks a row whose reply must go out.
        const std::optional<QString> sent;
        QTest::newRow("ten files") << files(10) << sent;
        QTest::newRow("eleven files") << files(11) << std::optional(u"A message can carry at most 10 attachments."_s);
        // The limits are inclusive: a file of exactly the limit is sent, and one byte more is
        // refused.
        QTest::newRow("video at its limit") << QList{file(u"clip.mov"_s, u"video/quicktime"_s, video)} << sent;
        QTest::newRow("video a byte over")
            << QList{file(u"clip.mov"_s, u"video/quicktime"_s, video + 1)}
            << std::optional(u"The attachment “clip.mov” is larger than the 94.4 MB limit."_s);
        QTest::newRow("file at its limit") << QList{file(u"a.pdf"_s, u"application/pdf"_s, other)} << sent;
        QTest::newRow("file a byte over")
            << QList{file(u"a.pdf"_s, u"application/pdf"_s, other + 1)}
            << std::optional(u"The attachment “a.pdf” is larger than the 26.2 MB limit."_s);
        // The size is above the limit for other files, so the row passes only if the type counts
        // as video despite its capitals, the spaces around it and the part after the semicolon.
        QTest::newRow("video type with capitals, spaces and a parameter")
            << QList{file(u"b.mp4"_s, u"  Video/MP4 ; codecs=avc1 "_s, video)} << sent;
        // The first file passes, the second is refused and named, and the third is not mentioned
        // although it is too large as well.
        QTest::newRow("the first file over stops the check")
            << QList{file(u"ok.png"_s, u"image/png"_s, 1), file(u"big.png"_s, u"image/png"_s, other + 1),
                     file(u"huge.png"_s, u"image/png"_s, video + 1)}
            << std::optional(u"The attachment “big.png” is larger than the 26.2 MB limit."_s);
    }
    void checksAttachmentsBeforeSending()
    {
        QFETCH(QList<Attachment>, attachments);
        QFETCH(std::optional<QString>, refusal);
        // Queued for the refused rows too, where it must stay unused.
        m_transport->enqueue(answer(201, replyAnswer));

        // The content is empty, so the passing rows also show that attachments can be sent without
        // text.
        const std::optional<QuorvelError> error = failureOf<QuorvelError>(
            api().reply(u"c1"_s, ReplyRequest{std::nullopt, attachments, std::nullopt, std::nullopt}));

        if (refusal) {
            QCOMPARE(error, std::optional(QuorvelError(QuorvelError::Validation{u"attachments"_s, *refusal})));
            QVERIFY(m_transport->requests().isEmpty());
        } else {
            QCOMPARE(error, std::nullopt);
            QCOMPARE(bodyObject(m_transport->requests().at(0)).value(u"attachments"_s).toArray().size(),
                     attachments.size());
        }
    }

    void mapsReplyFailures_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<QByteArray>("thrown");

        const HTTPResponse conflict = answer(409, errorBody(u"bad_quote"_s, u"No."_s, u"quoted_message_not_found"_s));
        // The reason is matched without regard to case and with "-" equal to "_", so
        // "Quoted-Message-NOT_found" counts as quoted_message_not_found.
        QTest::newRow("400 names a missing quote, in any case and with -")
            << answer(400, errorBody(u"bad_quote"_s, u"No."_s, u"Quoted-Message-NOT_found"_s))
            << QByteArray("ReplyQuoteError.quotedMessageNotFound");
        QTest::newRow("400 names an internal quote")
            << answer(400, errorBody(u"bad_quote"_s, u"No."_s, u"quoted_message_internal"_s))
            << QByteArray("ReplyQuoteError.quotedMessageInternal");
        // The reason becomes a quote error only under status 400. Under 409 the expected text is
        // taken from fromResponse(), so this row follows the general mapping if its wording
        // changes.
        QTest::newRow("409 with the same body is the status's error")
            << conflict << QByteArray(QuorvelError::fromResponse(conflict).what());
    }
    void mapsReplyFailures()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(QByteArray, thrown);
        m_transport->enqueue(response);
        try {
            waitForTask(api().reply(u"c1"_s, ReplyRequest{u"Hi"_s, std::nullopt, std::nullopt, u"m1"_s}));
            QFAIL("the reply succeeded");
        } catch (const std::exception &error) {
            // The rows expect unrelated exception types, so the text of what() is compared; it
            // names the quote error's case.
            QCOMPARE(QByteArray(error.what()), thrown);
        }
    }

    void mapsResumeAIRefusals_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<QuorvelError>("thrown");
        const HTTPResponse conflict = answer(409, errorBody(u"busy"_s, u"Someone else took it."_s));
        // The server's own message has to survive in the new error, while the 409 row keeps the
        // general mapping.
        QTest::newRow("422 means AI handling is unavailable")
            << answer(422, errorBody(u"ai_off"_s, u"AI is switched off."_s))
            << QuorvelError(QuorvelError::AIHandlingUnavailable{u"AI is switched off."_s});
        QTest::newRow("409 stays a conflict") << conflict << QuorvelError::fromResponse(conflict);
    }
    void mapsResumeAIRefusals()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(QuorvelError, thrown);
        m_transport->enqueue(response);
        // If the call succeeded, the left side would be empty and the comparison would fail, so no
        // separate check is needed.
        QCOMPARE(failureOf<QuorvelError>(api().resumeAI(u"c1"_s)), std::optional(thrown));
    }

    // Each call is cancelled in two ways. "Stopped" uses a token whose stop was requested before
    // the call begins; "abandoned" leaves the token alone and lets the transport throw the kit's
    // CancellationError.
    void cancellationStaysCancellation_data()
    {
        QTest::addColumn<StoppableCall>("call");
        QTest::addColumn<bool>("abandoned");
        const auto pin = [](const APIClient &client, std::stop_token stop) {
            return ignoringResult(InboxAPI(client).setPinned(u"c1"_s, true, std::move(stop)));
        };
        const auto title = [](const APIClient &client, std::stop_token stop) {
            return ignoringResult(InboxAPI(client).setTitle(u"c1"_s, u"Billing"_s, std::move(stop)));
        };
        const auto card = [](const APIClient &client, std::stop_token stop) {
            return ignoringResult(RatingCardAPI(client).requestRatingCard(u"c1"_s, std::move(stop)));
        };
        QTest::newRow("pin, request stopped") << StoppableCall(pin) << false;
        QTest::newRow("pin, work abandoned") << StoppableCall(pin) << true;
        QTest::newRow("title, request stopped") << StoppableCall(title) << false;
        QTest::newRow("title, work abandoned") << StoppableCall(title) << true;
        QTest::newRow("rating card, request stopped") << StoppableCall(card) << false;
        QTest::newRow("rating card, work abandoned") << StoppableCall(card) << true;
    }
    void cancellationStaysCancellation()
    {
        QFETCH(StoppableCall, call);
        QFETCH(bool, abandoned);
        std::stop_source stop;
        // Held through the base class so that either transport can be put in its place.
        std::shared_ptr<HTTPTransport> transport = m_transport;
        if (abandoned)
            transport = std::make_shared<AbandoningTransport>();
        else
            stop.request_stop();

        // Still the client's own feature error, and one the screens recognise as a cancellation.
        try {
            // The stop was requested before this line, so the result does not depend on timing. No
            // answer is queued, as neither way should need one.
            waitForTask(call(scriptedClient(transport), stop.get_token()));
            QFAIL("the request succeeded");
        } catch (const WrapsQuorvelError &error) {
            // Catching the wrapper is not enough: a network failure would arrive as the same kind
            // of error, so its cause has to be recognised as a cancellation too.
            QVERIFY(isCancellationError(error));
        }
    }

    void reportsAnUnreadableReply()
    {
        // The status is a success and the JSON is well formed, but messageId is missing, so only
        // decoding can fail.
        m_transport->enqueue(answer(201, R"({"ok":true})"));
        const std::optional<QuorvelError> error = failureOf<QuorvelError>(api().reply(u"c1"_s, textReply()));
        // Both parts are needed before the next line dereferences them, and && keeps as<>() from
        // being called on an empty optional.
        QVERIFY(error && error->as<QuorvelError::Decoding>());
        const QString message = error->as<QuorvelError::Decoding>()->message;
        // The message must begin with this exact prefix, which names the request, and must mention
        // the missing key further on.
        QVERIFY2(message.startsWith(u"解析 POST reply 的响应失败: "_s) && message.contains(u"messageId"_s),
                 qPrintable(message));
    }
};

static const Kestrio::Testing::Registration<TstInboxAPI> registeredInboxAPI{"InboxAPI"};
#include "tst_InboxAPI.moc"
