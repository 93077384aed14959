/*
 * Drives the three-step upload against scripted answers: ask the API for a ticket, send the bytes
 * to the address in that ticket, then confirm the file id with the API. Answers are queued in the
 * order the requests will be made, and the recorded requests are inspected afterwards. API calls
 * and the storage transfer end up in one recorder, so a request count also proves that a failed
 * step stopped the ones after it. Failures are compared as typed errors, including their wording.
 */
#include "Inbox/ScriptedInboxClient.h"
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Attachments/UploadAPI.h"
#include "QuorvelKit/Networking/UploadProgressTransport.h"

#include <QJsonArray>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace InboxTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

namespace {

//! The scripted transport, with a transfer that reports its body half sent, then more than all of it.
class ProgressingTransport final : public HTTPTransport, public UploadProgressTransport {
public:
    // Shared by both ways of sending, so one answer queue and one request list cover the whole
    // upload in order.
    ScriptedHTTPTransport scripted;

    QCoro::Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop = {}) override
    {
        return scripted.send(std::move(request), std::move(stop));
    }
    // Not a coroutine itself: both progress reports run during the call, before the scripted task
    // is created. The callback may be empty, hence the check. The second report, 1200 of 1000,
    // exists to show that callers cap the fraction.
    QCoro::Task<HTTPResponse> upload(HTTPRequest request, UploadProgress progress, std::stop_token stop = {}) override
    {
        if (progress) {
            progress(500, 1000);
            progress(1200, 1000);
        }
        return scripted.send(std::move(request), std::move(stop));
    }
};

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject ticketBody(const QJsonObject &upload)
{
    return {{u"file_id"_s, u"f-1"_s},
            {u"public_url"_s, u"https://files.example.com/f-1/a.png"_s},
            {u"upload"_s, upload},
            {u"expires_in"_s, 300}};
}

// The default upload object holds only a url, so the method and headers are left to the ticket's
// defaults.
HTTPResponse ticketAnswer(const QJsonObject &upload = {{u"url"_s, u"https://storage.example.com/put/f-1?sig=secret"_s}})
{
    return answer(201, json(ticketBody(upload)));
}

HTTPResponse confirmAnswer()
{
    return answer(200,
                  json({{u"file_id"_s, u"f-1"_s},
                        {u"public_url"_s, u"https://files.example.com/f-1/a.png"_s},
                        {u"file_name"_s, u"a.png"_s},
                        {u"content_type"_s, u"image/png"_s},
                        {u"size_bytes"_s, 1000},
                        {u"uploaded_at"_s, u"2026-12-14T09:30:15Z"_s}}));
}

} // namespace

class TstUploadAPI : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ProgressingTransport> m_transport;

    // The same transport is passed twice, inside the client for API calls and directly for the
    // transfer. The returned object is a temporary that dies at the end of the full expression, so
    // the task has to be awaited in the same statement that calls api().
    [[nodiscard]] UploadAPI api() const { return UploadAPI(scriptedClient(m_transport), m_transport); }
    [[nodiscard]] const QList<HTTPRequest> &requests() const { return m_transport->scripted.requests(); }
    void enqueue(const ScriptedHTTPTransport::Answer &answer) { m_transport->scripted.enqueue(answer); }

private slots:
    // Qt Test calls this before every test function and every data row, so the answer queue and
    // request counts start afresh each time.
    void init() { m_transport = std::make_shared<ProgressingTransport>(); }

    void asksForATicketWithTheFilesFacts_data()
    {
        QTest::addColumn<std::optional<QString>>("conversationId");
        QTest::addColumn<QByteArray>("body");
        // Compared byte for byte, so key order counts: a body serialised from a QJsonObject would
        // have its keys sorted and fail. The file name and content type go out exactly as given,
        // without lower-casing.
        QTest::newRow("for a conversation")
            << std::optional(u"c1"_s)
            << QByteArray(R"({"fileName":"a b.png","contentType":"Image/PNG","sizeBytes":1000,"conversationId":"c1"})");
        QTest::newRow("without one, left out")
            << std::optional<QString>()
            << QByteArray(R"({"fileName":"a b.png","contentType":"Image/PNG","sizeBytes":1000})");
    }
    void asksForATicketWithTheFilesFacts()
    {
        QFETCH(std::optional<QString>, conversationId);
        enqueue(answer(201, json(ticketBody({{u"url"_s, u"https://storage.example.com/put/f-1"_s}}))));
        const UploadTicket ticket = waitForTask(api().ticket(u"a b.png"_s, u"Image/PNG"_s, 1000, conversationId));

        QCOMPARE(requests().size(), 1);
        QCOMPARE(requests().at(0).method, u"POST"_s);
        QCOMPARE(target(requests().at(0)), u"/api/v1/upload"_s);
        QCOMPARE(requests().at(0).headers.value(u"Authorization"_s), u"Bearer access-1"_s);
        QTEST(*requests().at(0).body, "body");
        QCOMPARE(ticket,
                 (UploadTicket{u"f-1"_s,
                               u"https://files.example.com/f-1/a.png"_s,
                               QUrl(u"https://storage.example.com/put/f-1"_s),
                               u"PUT"_s,
                               {},
                               300}));
    }

    void fillsTheTicketsDefaults()
    {
        QJsonObject body = ticketBody({{u"url"_s, u"https://storage.example.com/put/f-1"_s}});
        // The helper always writes 300, so the key has to be removed for the default of 600
        // seconds to show.
        body.remove(u"expires_in"_s);
        enqueue(answer(201, json(body)));
        const UploadTicket ticket = waitForTask(api().ticket(u"a.png"_s, u"image/png"_s, 10, std::nullopt));
        QCOMPARE(ticket.method, u"PUT"_s);
        QCOMPARE(ticket.headers, HTTPHeaders());
        QCOMPARE(ticket.expiresIn, 600);
    }

    void refusesAnUploadAddressThatIsNoHttpsURL_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("named");
        QTest::newRow("not a URL") << u"https://exa mple.com/put"_s << u"https://exa mple.com/put"_s;
        // The query is dropped from the error text because it carries the signature, which must
        // not end up in messages or logs.
        QTest::newRow("plain http, signature left out")
            << u"http://storage.example.com/put?sig=secret"_s << u"http://storage.example.com/put"_s;
        QTest::newRow("a local file") << u"file:///etc/passwd"_s << u"file:///etc/passwd"_s;
        QTest::newRow("relative") << u"/put/f-1"_s << u"/put/f-1"_s;
    }
    void refusesAnUploadAddressThatIsNoHttpsURL()
    {
        QFETCH(QString, url);
        QFETCH(QString, named);
        enqueue(ticketAnswer({{u"url"_s, url}}));
        const auto error
            = failureOf<QuorvelError>(api().upload("bytes", u"a.png"_s, u"image/png"_s, std::nullopt, [](double) {}));
        QCOMPARE(error,
                 std::optional(QuorvelError(QuorvelError::Decoding{u"上传票据里的 url 不是合法 URL: "_s + named})));
        // Only the ticket request was made; the file's bytes never left for the refused address.
        QCOMPARE(requests().size(), 1);
    }

    void sendsTheBytesWithExactlyTheTicketsHeaders()
    {
        // Method and header both differ from the defaults, so the transfer can only match if it
        // takes them from the ticket.
        enqueue(ticketAnswer({{u"url"_s, u"https://storage.example.com/put/f-1?sig=abc"_s},
                              {u"method"_s, u"POST"_s},
                              {u"headers"_s, QJsonObject{{u"x-amz-acl"_s, u"private"_s}}}}));
        enqueue(answer(200));
        enqueue(confirmAnswer());
        waitForTask(api().upload("bytes", u"a.png"_s, u"image/png"_s, u"c1"_s, {}));

        QCOMPARE(requests().size(), 3);
        const HTTPRequest &transfer = requests().at(1);
        QCOMPARE(transfer.method, u"POST"_s);
        QCOMPARE(transfer.url, QUrl(u"https://storage.example.com/put/f-1?sig=abc"_s));
        // Compares the whole set, so an added header fails too. In particular, the bearer token of
        // the API calls must not reach the storage host.
        QCOMPARE(transfer.headers, (HTTPHeaders{{u"x-amz-acl"_s, u"private"_s}}));
        QCOMPARE(transfer.body, std::optional(QByteArray("bytes")));
    }

    void wordsTheStoragesRefusal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The body is appended after a colon, with its trailing newline trimmed. An empty body, or
        // one that isn't UTF-8 (the byte 0xFF never occurs in it), leaves out both the colon and
        // the detail.
        QTest::newRow("403 with a word") << 403 << QByteArray("AccessDenied\n")
                                         << u"存储服务拒绝了这次上传（HTTP 403）：AccessDenied"_s;
        QTest::newRow("500 empty") << 500 << QByteArray() << u"存储服务拒绝了这次上传（HTTP 500）"_s;
        QTest::newRow("not UTF-8") << 400 << QByteArray("\xff\xfe") << u"存储服务拒绝了这次上传（HTTP 400）"_s;
        QTest::newRow("1000 characters cut to 300")
            << 400 << QByteArray(1000, 'x') << u"存储服务拒绝了这次上传（HTTP 400）："_s + QString(300, u'x');
    }
    void wordsTheStoragesRefusal()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        enqueue(ticketAnswer());
        enqueue(answer(status, body));
        const auto error = failureOf<QuorvelError>(api().upload("bytes", u"a.png"_s, u"image/png"_s, std::nullopt, {}));
        QCOMPARE(error, std::optional(QuorvelError(QuorvelError::Unexpected{status, message})));
        // Ticket and transfer only: a refused transfer must not be confirmed.
        QCOMPARE(requests().size(), 2);
    }

    void tellsATooLargeConfirmationFromAnUnprocessableOne_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("becomesValidation");
        QTest::newRow("413") << 413 << true;
        QTest::newRow("422") << 422 << false;
    }
    void tellsATooLargeConfirmationFromAnUnprocessableOne()
    {
        QFETCH(int, status);
        QFETCH(bool, becomesValidation);
        // Both rows send the same body, so the status alone decides: 413 becomes a validation
        // error carrying the server's message, while 422 stays Unprocessable.
        const QByteArray body
            = json({{u"error"_s, QJsonObject{{u"code"_s, u"too_big"_s}, {u"message"_s, u"Too big."_s}}}});
        enqueue(answer(status, body));
        const auto error = failureOf<QuorvelError>(api().confirm(u"f-1"_s));
        // QVERIFY returns from the test on failure, which keeps the dereferences below from
        // touching an empty optional.
        QVERIFY(error);
        if (becomesValidation)
            QCOMPARE(*error, QuorvelError(QuorvelError::Validation{std::nullopt, u"Too big."_s}));
        else
            QVERIFY2(error->is<QuorvelError::Unprocessable>(), error->what());
    }

    void confirmsUnderTheIdAsOneSegment()
    {
        enqueue(confirmAnswer());
        waitForTask(api().confirm(u"f/../1?x"_s));
        // Slashes and the question mark are escaped, so the id can neither add path segments nor
        // start a query.
        QCOMPARE(target(requests().at(0)), u"/api/v1/upload/f%2F..%2F1%3Fx/confirm"_s);
        QCOMPARE(requests().at(0).method, u"POST"_s);
        QCOMPARE(requests().at(0).body, std::nullopt);

        // Dots need no percent-encoding, so an id of ".." would stay a parent-directory segment.
        // It has to fail before sending, and the count remains 1.
        QVERIFY(failureOf<QuorvelError>(api().confirm(u".."_s)));
        QCOMPARE(requests().size(), 1);
    }

    void reportsTheTransferUpTo95AndTheConfirmationAsAll()
    {
        enqueue(ticketAnswer());
        enqueue(answer(200));
        enqueue(confirmAnswer());
        QList<double> reported;
        const Attachment attachment = waitForTask(api().upload(QByteArray(1000, 'p'), u"a.png"_s, u"image/png"_s,
                                                               u"c1"_s, [&reported](double f) { reported.append(f); }));

        // The transfer fills the first 95 percent: 500 of 1000 gives 0.5 × 0.95 = 0.475, and 1200
        // of 1000 is capped at 1 and gives 0.95. The final 1.0 belongs to the confirmation.
        QCOMPARE(reported, (QList<double>{0.475, 0.95, 1.0}));
        QCOMPARE(attachment,
                 (Attachment{.fileId = u"f-1"_s,
                             .url = u"https://files.example.com/f-1/a.png"_s,
                             .name = u"a.png"_s,
                             .mimeType = u"image/png"_s,
                             .size = 1000,
                             .thumbnailUrl = std::nullopt}));
    }

    void sendsNothingForAFileThePolicyRefuses()
    {
        const auto error = failureOf<QuorvelError>(api().upload({}, u"empty.png"_s, u"image/png"_s, std::nullopt, {}));
        QCOMPARE(error,
                 std::optional(QuorvelError(QuorvelError::Validation{
                     std::nullopt, u"“empty.png” looks empty (0 bytes) and can’t be uploaded."_s})));
        // The policy is applied before the ticket is requested, which is why no answer had to be
        // queued.
        QVERIFY(requests().isEmpty());
    }
};

static const Kestrio::Testing::Registration<TstUploadAPI> registeredUploadAPI{"UploadAPI"};
#include "tst_UploadAPI.moc"
