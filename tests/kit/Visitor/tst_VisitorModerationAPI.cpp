/*
 * Checks blocking, unblocking and reporting through a scripted transport, and the local rules for
 * the block menu item, for reportable messages and for confirming a block. The API tests queue an
 * answer, run one operation and then look at the result, the error or the request that was sent;
 * init() gives them a new transport each time. The policy tests are tables over direct calls. The
 * confirmation test walks a single object through its states, so the order of its steps matters.
 */
#include "Inbox/ScriptedInboxClient.h"
#include "KitTestValues.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Visitor/VisitorBlockConfirmation.h"
#include "QuorvelKit/Visitor/VisitorModerationAPI.h"
#include "QuorvelKit/Visitor/VisitorModerationPolicy.h"

#include <QTest>
#include <QTimeZone>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace InboxTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;
using BlockMenuItem = VisitorModerationPolicy::BlockMenuItem;

// The tables below have columns of these two types, and QTest stores column values through the
// meta-type system.
Q_DECLARE_METATYPE(VisitorModerationError)
Q_DECLARE_METATYPE(BlockMenuItem)

namespace QTest {

// Gives QCOMPARE a readable text for a failed comparison. The copy is needed because QTest frees
// it with delete[].
template<>
char *toString(const VisitorModerationError &error)
{
    return qstrdup(error.what());
}

} // namespace QTest

namespace {

// The message is always present because a body without one is not accepted as an error body, and
// that changes how a 404 is mapped. Without a reason the details object is left out entirely.
QByteArray errorBody(const std::optional<QString> &reason)
{
    QJsonObject error{{u"code"_s, u"refused"_s}, {u"message"_s, u"Refused."_s}};
    if (reason)
        error.insert(u"details"_s, QJsonObject{{u"reason"_s, *reason}});
    return QJsonDocument(QJsonObject{{u"error"_s, error}}).toJson(QJsonDocument::Compact);
}

// Sets the sender type and the internal flag, the two inputs the reporting rule is tested on, plus
// a fixed id; the other fields keep their defaults.
Message message(const QString &senderType, bool internal)
{
    Message result;
    result.id = u"m1"_s;
    result.senderType = MessageSenderType(senderType);
    result.isInternal = internal;
    return result;
}

} // namespace

// Each api() call builds a new client on the one m_transport, so a test with several calls, such
// as readsAnswersLeniently, queues each answer just before the call that takes it.
class TstVisitorModerationAPI : public QObject {
    Q_OBJECT

private:
    // Shared with the clients that api() makes. The tests keep their own reference to queue
    // answers and to read requests after a client is gone.
    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    [[nodiscard]] VisitorModerationAPI api() const { return VisitorModerationAPI(scriptedClient(m_transport)); }

private slots:
    // Runs before every test and data row, so counts such as "exactly one request" start from
    // zero.
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    // Every operation shares the mapping; the block request stands for all three.
    void mapsFailedAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<VisitorModerationError>("thrown");

        const VisitorModerationError unavailable(VisitorModerationError::Unavailable{});
        const VisitorModerationError notFound(VisitorModerationError::NotFound{});
        const VisitorModerationError notReportable(VisitorModerationError::NotReportable{});
        // Builds the expected error from the same status and body that the transport answers with,
        // so the general error must arrive with its content unchanged.
        const auto other = [](int status, const QByteArray &body) {
            return VisitorModerationError(VisitorModerationError::Other{
                QuorvelError::fromResponse(HTTPResponse{.statusCode = status, .headers = {}, .body = body})});
        };
        // The reason not_reportable decides before the status does: 409, 404 and 405 all give
        // NotReportable.
        QTest::newRow("409 not_reportable") << 409 << errorBody(u"not_reportable"_s) << notReportable;
        QTest::newRow("404 not_reportable") << 404 << errorBody(u"not_reportable"_s) << notReportable;
        QTest::newRow("405 not_reportable") << 405 << errorBody(u"not_reportable"_s) << notReportable;
        // A readable error body makes a 404 NotFound, even with an unfamiliar reason such as
        // "gone". Without a readable body the same status means Unavailable.
        QTest::newRow("404 with an error body") << 404 << errorBody(std::nullopt) << notFound;
        QTest::newRow("404 with another reason") << 404 << errorBody(u"gone"_s) << notFound;
        QTest::newRow("404 without a body") << 404 << QByteArray() << unavailable;
        // This body is valid JSON but has no message, so it counts as no error body at all.
        QTest::newRow("404 with a body missing its message")
            << 404 << QByteArray(R"({"error":{"code":"x"}})") << unavailable;
        // For a 405 the body makes no difference unless it says not_reportable.
        QTest::newRow("405 with an error body") << 405 << errorBody(std::nullopt) << unavailable;
        QTest::newRow("405 without a body") << 405 << QByteArray() << unavailable;
        QTest::newRow("500") << 500 << QByteArray() << other(500, {});
        // A 409 has no meaning of its own here; with any reason but not_reportable it stays a
        // general error.
        QTest::newRow("409 with another reason")
            << 409 << errorBody(u"conflict"_s) << other(409, errorBody(u"conflict"_s));
    }
    void mapsFailedAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(VisitorModerationError, thrown);
        m_transport->enqueue(answer(status, body));
        QCOMPARE(failureOf<VisitorModerationError>(api().block(u"v1"_s, std::nullopt)), std::optional(thrown));
    }

    void sendsEachOperationAsOnePost_data()
    {
        // The number selects a case of the switch in sendsEachOperationAsOnePost, so the two must
        // be changed together.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("target");
        QTest::addColumn<std::optional<QByteArray>>("body");

        // A block without a reason still sends an empty JSON object, whereas unblock below sends
        // no body at all. The optional column keeps these two apart.
        QTest::newRow("block without a reason")
            << 0 << u"/api/v1/inbox/contacts/v1/block"_s << std::optional(QByteArray("{}"));
        // A reason of nothing but white space is dropped, not sent as an empty string.
        QTest::newRow("block with a blank reason")
            << 1 << u"/api/v1/inbox/contacts/v1/block"_s << std::optional(QByteArray("{}"));
        QTest::newRow("block with a reason, trimmed")
            << 2 << u"/api/v1/inbox/contacts/v1/block"_s << std::optional(QByteArray(R"({"reason":"rude words"})"));
        QTest::newRow("unblock, bodiless")
            << 3 << u"/api/v1/inbox/contacts/v1/unblock"_s << std::optional<QByteArray>();
        QTest::newRow("report with a blank note")
            << 4 << u"/api/v1/messages/v1/report"_s << std::optional(QByteArray(R"({"reason":"harassment"})"));
        QTest::newRow("report with a note, trimmed")
            << 5 << u"/api/v1/messages/v1/report"_s << std::optional(QByteArray(R"({"note":"again","reason":"spam"})"));
    }
    void sendsEachOperationAsOnePost()
    {
        QFETCH(int, operation);
        QFETCH(QString, target);
        QFETCH(std::optional<QByteArray>, body);
        const QString id = u"v1"_s;
        // Operations 0 to 3 are block or unblock and read a contact result; 4 and 5 read a report
        // result. With the wrong shape the call would fail to decode before the request could be
        // checked.
        if (operation < 4)
            m_transport->enqueue(answer(200, R"({"contactId":"v1","blocked":true})"));
        else
            m_transport->enqueue(answer(200, R"({"reportId":"r1"})"));
        switch (operation) {
        case 0:
            waitForTask(api().block(id, std::nullopt));
            break;
        case 1:
            waitForTask(api().block(id, u"  \n "_s));
            break;
        case 2:
            waitForTask(api().block(id, u" rude words\n"_s));
            break;
        case 3:
            waitForTask(api().unblock(id));
            break;
        case 4:
            waitForTask(api().reportMessage(id, MessageReportReason::harassment, u"  "_s));
            break;
        default:
            waitForTask(api().reportMessage(id, MessageReportReason::spam, u" again "_s));
            break;
        }
        QCOMPARE(m_transport->requests().size(), 1);
        const HTTPRequest &request = m_transport->requests().constFirst();
        QCOMPARE(request.method, u"POST"_s);
        QCOMPARE(InboxTest::target(request), target);
        // Comparing presence first also protects the next step: QCOMPARE leaves the function on a
        // mismatch, so the request body is dereferenced only when there is one.
        QCOMPARE(request.body.has_value(), body.has_value());
        // Compares parsed documents, so the order of keys and the spacing don't matter.
        if (body)
            QCOMPARE(QJsonDocument::fromJson(*request.body), QJsonDocument::fromJson(*body));
    }

    // An id is one path segment: it cannot reach another route, and one that names no item is
    // refused before anything is sent.
    void keepsIdsInTheirSegment_data()
    {
        // An empty target marks an id that must be refused before sending.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("target");
        // Each slash becomes %2F, so the dots stay inside one segment and cannot climb to another
        // path.
        QTest::newRow("slash") << u"v1/../../admin"_s << u"/api/v1/inbox/contacts/v1%2F..%2F..%2Fadmin/block"_s;
        // Unescaped, the question mark would start a query and the number sign a fragment, cutting
        // /block off the path.
        QTest::newRow("query") << u"v1?x=1#f"_s << u"/api/v1/inbox/contacts/v1%3Fx%3D1%23f/block"_s;
        QTest::newRow("empty") << QString() << QString();
        // Percent-encoding cannot help here: "." and ".." contain nothing to escape and would
        // still be read as path steps, so they are refused.
        QTest::newRow("dot") << u"."_s << QString();
        QTest::newRow("dot dot") << u".."_s << QString();
    }
    void keepsIdsInTheirSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, target);
        // Queued for the refused ids as well: if one were sent, the call would succeed and the
        // check for an empty request list would catch it.
        m_transport->enqueue(answer(200, R"({"contactId":"v1","blocked":true})"));
        const std::optional<VisitorModerationError> error = failureOf<VisitorModerationError>(api().block(id, {}));
        if (target.isEmpty()) {
            QVERIFY(m_transport->requests().isEmpty());
            QVERIFY(error && error->wrappedError());
            // The pointer is only tested within this statement, while the temporary it points into
            // still exists.
            QVERIFY(error->wrappedError()->as<QuorvelError::Transport>());
            return;
        }
        // The conditional keeps what() from being called on an empty optional.
        QVERIFY2(!error, error ? error->what() : "");
        QCOMPARE(InboxTest::target(m_transport->requests().constFirst()), target);
    }

    void readsAnswersLeniently()
    {
        // Only contactId and blocked are given. A missing blockedAt stays empty, and a missing
        // changed is taken as true.
        m_transport->enqueue(answer(200, R"({"contactId":"v1","blocked":true})"));
        QCOMPARE(waitForTask(api().unblock(u"v1"_s)),
                 (ContactBlockResult{.contactId = u"v1"_s, .blocked = true, .blockedAt = {}, .changed = true}));
        // Optional fields that can't be read are treated as missing and don't fail the answer:
        // "yesterday" gives no date, and the string "no" gives changed = true, not false.
        m_transport->enqueue(
            answer(200, R"({"contactId":"v1","blocked":false,"blockedAt":"yesterday","changed":"no"})"));
        QCOMPARE(waitForTask(api().unblock(u"v1"_s)),
                 (ContactBlockResult{.contactId = u"v1"_s, .blocked = false, .blockedAt = {}, .changed = true}));
        // The two adjacent raw strings join into one JSON object. Its date is readable, so it must
        // come through as 15:00 UTC.
        m_transport->enqueue(answer(200,
                                    R"({"contactId":"v1","blocked":true,"blockedAt":"2026-03-04T15:00:00Z",)"
                                    R"("changed":false})"));
        QCOMPARE(waitForTask(api().block(u"v1"_s, {})).blockedAt,
                 std::optional(QDateTime(QDate(2026, 3, 4), QTime(15, 0), QTimeZone::utc())));
        // Null counts as missing, and alreadyReported then defaults to false.
        m_transport->enqueue(answer(200, R"({"reportId":"r1","alreadyReported":null})"));
        QCOMPARE(waitForTask(api().reportMessage(u"m1"_s, MessageReportReason::other, {})),
                 (MessageReportResult{.reportId = u"r1"_s, .alreadyReported = false}));
    }

    void reportsAnUnreadableAnswer()
    {
        // The leniency ends at reportId: without it there is no result to return, so the answer
        // becomes a decoding error.
        m_transport->enqueue(answer(200, R"({"alreadyReported":true})"));
        const std::optional<VisitorModerationError> error
            = failureOf<VisitorModerationError>(api().reportMessage(u"m1"_s, MessageReportReason::spam, {}));
        // Held here: the wrapped error comes back by value, and the decoding case points into it.
        const std::optional<QuorvelError> wrapped = error ? error->wrappedError() : std::nullopt;
        QVERIFY(wrapped);
        const auto *decoding = wrapped->as<QuorvelError::Decoding>();
        QVERIFY(decoding);
        // The message names the request path without its leading slash. Only the start is
        // compared, which leaves the parser's own wording free to change.
        QVERIFY2(decoding->message.startsWith(u"解析 api/v1/messages/m1/report 的响应失败: "_s), error->what());
    }

    void choosesTheBlockItem_data()
    {
        QTest::addColumn<std::optional<bool>>("contactBlocked");
        QTest::addColumn<std::optional<bool>>("override");
        QTest::addColumn<BlockMenuItem>("item");
        const std::optional<bool> unknown;
        // With neither value known the item is hidden, so the menu never offers an action that
        // might be the wrong way round.
        QTest::newRow("nothing known") << unknown << unknown << BlockMenuItem::hidden;
        QTest::newRow("blocked") << std::optional(true) << unknown << BlockMenuItem::unblock;
        QTest::newRow("not blocked") << std::optional(false) << unknown << BlockMenuItem::block;
        // The override wins whenever it is set, also when it is false: a contact recorded as
        // blocked is then offered block again. Testing the override only for true would break this
        // row.
        QTest::newRow("override false wins") << std::optional(true) << std::optional(false) << BlockMenuItem::block;
        QTest::newRow("override true wins") << std::optional(false) << std::optional(true) << BlockMenuItem::unblock;
        QTest::newRow("override alone") << unknown << std::optional(true) << BlockMenuItem::unblock;
    }
    void choosesTheBlockItem()
    {
        QFETCH(std::optional<bool>, contactBlocked);
        QFETCH(std::optional<bool>, override);
        QFETCH(BlockMenuItem, item);
        QCOMPARE(VisitorModerationPolicy::blockMenuItem(contactBlocked, override), item);
    }

    // Both conditions must hold: the sender is a contact and the message is not internal.
    void reportsOnlyAVisitorsPublicMessage_data()
    {
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<bool>("reportable");
        QTest::newRow("visitor") << u"CONTACT"_s << false << true;
        QTest::newRow("visitor's internal note") << u"CONTACT"_s << true << false;
        QTest::newRow("agent") << u"AGENT"_s << false << false;
        QTest::newRow("agent's note") << u"AGENT"_s << true << false;
        QTest::newRow("unknown sender") << u"BOT"_s << false << false;
        // The sender type is matched exactly, so "contact" in lower case is as unknown as "BOT".
        QTest::newRow("lower-case contact") << u"contact"_s << false << false;
    }
    void reportsOnlyAVisitorsPublicMessage()
    {
        QFETCH(QString, senderType);
        QFETCH(bool, internal);
        QFETCH(bool, reportable);
        QCOMPARE(VisitorModerationPolicy::canReport(message(senderType, internal)), reportable);
    }

    void confirmsOnce()
    {
        VisitorBlockConfirmation confirmation;
        // Confirming with nothing pending gives no action.
        QCOMPARE(confirmation.confirm(), std::nullopt);
        confirmation.request(BlockMenuItem::block);
        QCOMPARE(confirmation.pending, std::optional(VisitorBlockAction::block));
        QVERIFY(isDestructive(*confirmation.pending));
        QCOMPARE(confirmation.confirm(), std::optional(VisitorBlockAction::block));
        // The first confirm() handed out the action and cleared it, so a second one, for instance
        // from a double click, cannot block twice.
        QCOMPARE(confirmation.confirm(), std::nullopt);

        confirmation.request(BlockMenuItem::unblock);
        QVERIFY(!isDestructive(*confirmation.pending));
        // Requesting the hidden item clears the unblock that was still pending, so an old choice
        // can't be confirmed later.
        confirmation.request(BlockMenuItem::hidden);
        QCOMPARE(confirmation.pending, std::nullopt);
        confirmation.request(BlockMenuItem::unblock);
        // After cancel() nothing is left to confirm.
        confirmation.cancel();
        QCOMPARE(confirmation.confirm(), std::nullopt);
    }
};

// Registers the class before main() starts, under the name given here.
static const Kestrio::Testing::Registration<TstVisitorModerationAPI> registeredVisitorModerationAPI{
    "VisitorModerationAPI"};
#include "tst_VisitorModerationAPI.moc"
