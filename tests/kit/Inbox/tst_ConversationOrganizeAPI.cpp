/*
 * Checks how the pin and title calls turn HTTP answers into results or typed errors, and what the
 * title call sends. Each test queues an answer on a scripted transport, makes the call through a
 * client built on that transport, and compares the outcome with the row's expectation. Status and
 * body decide together: the same body can mean a specific refusal under one status and a general
 * error under another. The answer must be queued before the call, and the recorded requests are
 * read after it.
 */
#include "Inbox/ScriptedInboxClient.h"
#include "KitTestValues.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Inbox/InboxAPI.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace InboxTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

// Qt Test stores column values as QVariant, so types used in addColumn() and QFETCH() must be
// known to the meta-type system.
Q_DECLARE_METATYPE(ConversationPinError)
Q_DECLARE_METATYPE(ConversationTitleError)
Q_DECLARE_METATYPE(std::optional<ConversationPinResult>)

namespace QTest {

// Lets QCOMPARE print the error text when two values differ. Qt Test frees the returned string
// with delete[], which is why it is a copy made by qstrdup().
template<>
char *toString(const ConversationPinError &error)
{
    return qstrdup(error.what());
}

template<>
char *toString(const ConversationTitleError &error)
{
    return qstrdup(error.what());
}

} // namespace QTest

namespace {

// A body that is not JSON, as a web server or proxy might answer for an unknown route.
const QByteArray html = "<html><body>Not Found</body></html>";

// For the key `limit` and the value 5 this gives {"error":{"details":{"limit":5}}}. The key alone
// decides which of the two calls finds its number.
QByteArray details(const QString &key, int value)
{
    return QJsonDocument(QJsonObject{{u"error"_s, QJsonObject{{u"details"_s, QJsonObject{{key, value}}}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Pinning and renaming share their error body; each reads only its own member of it.
class TstConversationOrganizeAPI : public QObject {
    Q_OBJECT

private:
    // Shared with each client that api() builds, so queued answers and recorded requests outlast
    // the short-lived API objects.
    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    [[nodiscard]] InboxAPI api() const { return InboxAPI(scriptedClient(m_transport)); }

private slots:
    // Runs before every data row, so no answer or request is left over from the row before and the
    // first recorded request belongs to the current one.
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    void mapsPinRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ConversationPinError>("thrown");

        // Builds the expected error from the same status and body as the answer, so the comparison
        // covers the whole wrapped error and not just its kind.
        const auto other = [](int status, const QByteArray &body) {
            return ConversationPinError(ConversationPinError::Other{
                QuorvelError::fromResponse(HTTPResponse{.statusCode = status, .headers = {}, .body = body})});
        };
        const auto limit
            = [](std::optional<int> value) { return ConversationPinError(ConversationPinError::LimitReached{value}); };
        const ConversationPinError unavailable(ConversationPinError::Unavailable{});
        // A 409 means the limit was reached even without a readable number; the value is then
        // absent. A number under `max` belongs to titles and must not be taken for the pin limit.
        QTest::newRow("409 empty") << 409 << QByteArray() << limit(std::nullopt);
        QTest::newRow("409 with the limit") << 409 << details(u"limit"_s, 5) << limit(5);
        QTest::newRow("409 with the title maximum only") << 409 << details(u"max"_s, 5) << limit(std::nullopt);
        // The body decides for a 404. Without a JSON error object the route itself is taken to be
        // missing, so pinning is unavailable; with one, even an empty one, the answer is an
        // ordinary error. A 405 means unavailable in either case.
        QTest::newRow("404 empty") << 404 << QByteArray() << unavailable;
        QTest::newRow("404 page") << 404 << html << unavailable;
        QTest::newRow("404 with an error object")
            << 404 << QByteArray(R"({"error":{}})") << other(404, R"({"error":{}})");
        QTest::newRow("405 whatever the body") << 405 << QByteArray(R"({"error":{"code":"x"}})") << unavailable;
        QTest::newRow("403") << 403 << QByteArray() << other(403, {});
        // The limit is read only under 409, so the same details under 500 stay a general error.
        QTest::newRow("500 with the limit") << 500 << details(u"limit"_s, 5) << other(500, details(u"limit"_s, 5));
    }
    void mapsPinRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(ConversationPinError, thrown);
        m_transport->enqueue(answer(status, body));
        // The expected error is wrapped in an optional to match the type failureOf() returns.
        QCOMPARE(failureOf<ConversationPinError>(api().setPinned(u"c1"_s, true)), std::optional(thrown));
    }

    void readsPinResults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<ConversationPinResult>>("result");

        // Any of these success statuses is accepted and the body is read even for 204. The count
        // may be missing, but the pinned state may not.
        QTest::newRow("201 with a count") << 201 << QByteArray(R"({"id":"c1","pinned":true,"pinnedCount":4})")
                                          << std::optional(ConversationPinResult{u"c1"_s, true, 4});
        QTest::newRow("204 without a count") << 204 << QByteArray(R"({"id":"c1","pinned":false})")
                                             << std::optional(ConversationPinResult{u"c1"_s, false, std::nullopt});
        // An empty expectation stands for a decoding error: success without a usable body is not
        // taken as a pin result.
        QTest::newRow("204 empty") << 204 << QByteArray() << std::optional<ConversationPinResult>();
        QTest::newRow("without the state")
            << 200 << QByteArray(R"({"id":"c1","pinnedCount":4})") << std::optional<ConversationPinResult>();
    }
    void readsPinResults()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(std::optional<ConversationPinResult>, result);
        m_transport->enqueue(answer(status, body));
        // One body covers both outcomes. A result where none is expected fails the comparison, and
        // an error where a result is expected fails the first check in the handler.
        try {
            QCOMPARE(std::optional(waitForTask(api().setPinned(u"c1"_s, true))), result);
        } catch (const ConversationPinError &error) {
            QVERIFY2(!result, error.what());
            const std::optional<QuorvelError> wrapped = error.wrappedError();
            QVERIFY(wrapped && wrapped->as<QuorvelError::Decoding>());
            // Only the start of the message is fixed; the text after it is left open.
            QVERIFY(wrapped->as<QuorvelError::Decoding>()->message.startsWith(u"解析 pin 的响应失败: "_s));
        }
    }

    void mapsTitleRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ConversationTitleError>("thrown");

        const auto other = [](int status, const QByteArray &body) {
            return ConversationTitleError(ConversationTitleError::Other{
                QuorvelError::fromResponse(HTTPResponse{.statusCode = status, .headers = {}, .body = body})});
        };
        const ConversationTitleError unavailable(ConversationTitleError::Unavailable{});
        // For titles the number counts only under 400 and only as `max`. The rows below change one
        // of the two at a time, and each change turns the refusal into a general error.
        QTest::newRow("400 with the maximum")
            << 400 << details(u"max"_s, 40) << ConversationTitleError(ConversationTitleError::TooLong{40});
        QTest::newRow("400 with the pin limit only")
            << 400 << details(u"limit"_s, 40) << other(400, details(u"limit"_s, 40));
        QTest::newRow("400 empty") << 400 << QByteArray() << other(400, {});
        QTest::newRow("409 with the maximum") << 409 << details(u"max"_s, 40) << other(409, details(u"max"_s, 40));
        QTest::newRow("404 empty") << 404 << QByteArray() << unavailable;
        QTest::newRow("404 with an error object")
            << 404 << QByteArray(R"({"error":{}})") << other(404, R"({"error":{}})");
        // The body carries a valid maximum on purpose, to show that 405 is settled by the status
        // before the details matter.
        QTest::newRow("405 whatever the body") << 405 << details(u"max"_s, 40) << unavailable;
    }
    void mapsTitleRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(ConversationTitleError, thrown);
        m_transport->enqueue(answer(status, body));
        QCOMPARE(failureOf<ConversationTitleError>(api().setTitle(u"c1"_s, u"Billing"_s)), std::optional(thrown));
    }

    void sendsTheTitleNormalised_data()
    {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<QByteArray>("body");

        // The two no-break spaces and the tab each become one plain space, and the outer blanks
        // go, which leaves "Refund for order".
        QTest::newRow("runs of separators made one space")
            << std::optional(u"  Refund\u00A0\u00A0for\torder \n"_s) << QByteArray(R"({"title":"Refund for order"})");
        // Nothing remains after normalising, so the title is sent as JSON null, just as when no
        // title is given.
        QTest::newRow("only separators clears")
            << std::optional(u" \t\uFEFF\u3000"_s) << QByteArray(R"({"title":null})");
        QTest::newRow("none clears") << std::optional<QString>() << QByteArray(R"({"title":null})");
    }
    void sendsTheTitleNormalised()
    {
        QFETCH(std::optional<QString>, title);
        QFETCH(QByteArray, body);
        // The same answer serves all rows. It only lets the call succeed; what a row tests is the
        // request body.
        m_transport->enqueue(answer(200, R"({"id":"c1","title":null})"));

        const ConversationTitleResult result = waitForTask(api().setTitle(u"c1"_s, title));

        QCOMPARE(result, (ConversationTitleResult{u"c1"_s, std::nullopt, std::nullopt, std::nullopt}));
        const HTTPRequest &request = m_transport->requests().at(0);
        QCOMPARE(request.method, u"POST"_s);
        QCOMPARE(target(request), u"/api/v1/inbox/conversations/c1/title"_s);
        // Compared byte for byte, so the body must be compact JSON with `title` as its only
        // member.
        QCOMPARE(request.body, std::optional(body));
    }

    void readsTheTitleResult()
    {
        // The fraction .5 is half a second, so it must be read as 500 milliseconds, and the Z as
        // UTC.
        m_transport->enqueue(answer(
            200, R"({"id":"c1","title":"Refund","titleSetByName":"Mira","titleSetAt":"2026-03-02T09:30:00.5Z"})"));
        QCOMPARE(waitForTask(api().setTitle(u"c1"_s, u"Refund"_s)),
                 (ConversationTitleResult{u"c1"_s, u"Refund"_s, u"Mira"_s,
                                          QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0, 500), Qt::UTC)}));

        // The id is required: without it the answer fails to decode although the title is present.
        // The name and time of the change may be missing, as in the answers used for the
        // normalising rows.
        m_transport->enqueue(answer(200, R"({"title":"Refund"})"));
        const std::optional<ConversationTitleError> error
            = failureOf<ConversationTitleError>(api().setTitle(u"c1"_s, u"Refund"_s));
        QVERIFY(error);
        const std::optional<QuorvelError> wrapped = error->wrappedError();
        QVERIFY(wrapped && wrapped->as<QuorvelError::Decoding>());
        QVERIFY(wrapped->as<QuorvelError::Decoding>()->message.startsWith(u"解析 title 的响应失败: "_s));
    }
};

static const Kestrio::Testing::Registration<TstConversationOrganizeAPI> registeredConversationOrganizeAPI{
    "ConversationOrganizeAPI"};
#include "tst_ConversationOrganizeAPI.moc"
