/*
 * Checks the dictation upload against a scripted transport: a test queues an answer, calls
 * transcribe(), then compares the Transcript or the TranscriptionError with the expected one and
 * may read the sent request back. m_transport is the shared state; init() replaces it and api()
 * builds a client on it, so the answer has to be queued before the task runs. The data functions
 * fill tables whose rows go one by one through the test of the same name. Building the form and
 * naming a recording are checked by direct calls, with no client at all.
 */
#include "AccountTestSupport.h"
#include "Inbox/ScriptedInboxClient.h"
#include "ScriptedAccountClient.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Translation/TranscriptionAPI.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

// QTest keeps data columns as meta-type values, and mapsStatusesToErrors_data has a column of this
// type.
Q_DECLARE_METATYPE(TranscriptionError)

namespace QTest {

// QCOMPARE prints values through this function. QTest releases the result with delete[], so it has
// to be a copy from qstrdup and not the pointer that what() returns.
template<>
char *toString(const TranscriptionError &error)
{
    return qstrdup(error.what());
}

} // namespace QTest

namespace {

// Puts the given fields under a top-level "error" key, so {"message":"Busy"} becomes
// {"error":{"message":"Busy"}}.
QByteArray errorBody(const QJsonObject &error)
{
    return QJsonDocument(QJsonObject{{u"error"_s, error}}).toJson(QJsonDocument::Compact);
}

// With the defaults the answer is a bare status without body or headers, which is what rows such
// as "400" and "413" need to show that the status alone picks the error.
HTTPResponse transcriptionAnswer(int status, const QByteArray &body = {},
                                 const QList<std::pair<QByteArray, QByteArray>> &headers = {})
{
    HTTPResponse response{.statusCode = status, .headers = {}, .body = body};
    for (const auto &[name, value] : headers)
        response.headers.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return response;
}

} // namespace

// The dictation upload: its form, its answers and every failure as one TranscriptionError.
class TstTranscriptionAPI : public QObject {
    Q_OBJECT

    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    // The client shares m_transport, so requests can still be read from it after this temporary
    // object is gone. Passing false builds an account client without consent.
    [[nodiscard]] TranscriptionAPI api(bool consent = true) const
    {
        return TranscriptionAPI(Kestrio::Testing::scriptedAccountClient(m_transport, AccountTest::at(2), consent));
    }

private slots:
    // QTest calls this before every test function and every data row. Without a new transport, an
    // unused answer or an earlier request would carry over and upset the request counts.
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    void writesTheFormByteForByte_data()
    {
        QTest::addColumn<std::optional<qint64>>("duration");
        QTest::addColumn<QByteArray>("expected");
        // The file part opens the form in every row. Each header line ends in CRLF, a blank line
        // separates headers from content, and the two content bytes are followed by their own CRLF
        // before the next boundary.
        const QByteArray file = "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"dictation-1.m4a\"\r\n"
                                "Content-Type: audio/mp4\r\n\r\n\x01\x02\r\n";
        // Without a duration the durationMs part is left out altogether, not sent empty, and the
        // closing --B-- follows the file directly.
        QTest::newRow("no duration") << std::optional<qint64>() << file + "--B--\r\n";
        QTest::newRow("1500 ms") << std::optional<qint64>(
            1500) << file + "--B\r\nContent-Disposition: form-data; name=\"durationMs\"\r\n\r\n1500\r\n--B--\r\n";
        // A negative duration is written as it is: the form builder neither clamps nor drops it.
        QTest::newRow("negative") << std::optional<qint64>(
            -3) << file + "--B\r\nContent-Disposition: form-data; name=\"durationMs\"\r\n\r\n-3\r\n--B--\r\n";
    }
    void writesTheFormByteForByte()
    {
        QFETCH(std::optional<qint64>, duration);
        QFETCH(QByteArray, expected);
        // The boundary is an argument here, so the whole body is predictable and can be compared
        // byte for byte.
        QCOMPARE(TranscriptionAPI::multipartBody(QByteArray("\x01\x02", 2), u"dictation-1.m4a"_s, u"audio/mp4"_s,
                                                 duration, u"B"_s),
                 expected);
    }

    void sendsOneFormWithItsBoundary()
    {
        m_transport->enqueue(transcriptionAnswer(200, R"({"text":" hello ","language":"en"})"));
        const Transcript transcript = waitForTask(
            api().transcribe(QByteArray("AAC"), u"dictation-9.m4a"_s, TranscriptionAPI::audioContentType(), 1063));
        // The spaces around "hello" must survive, since the transcript text is passed on
        // untrimmed.
        QCOMPARE(transcript, (Transcript{u" hello "_s, u"en"_s}));
        QCOMPARE(m_transport->requests().size(), 1);
        const HTTPRequest &request = m_transport->requests().constFirst();
        QCOMPARE(request.method, u"POST"_s);
        QCOMPARE(InboxTest::target(request), u"/api/v1/inbox/transcribe"_s);
        const QString type = request.headers.value(u"Content-Type"_s);
        QVERIFY2(type.startsWith(u"multipart/form-data; boundary=QuorvelKit-"_s), qPrintable(type));
        const QString boundary = type.mid(type.indexOf(u'=') + 1);
        // "QuorvelKit-" has 11 characters, and 36 more must follow it.
        QCOMPARE(boundary.size(), 11 + 36);
        // Upper-cases the whole boundary and then restores the prefix. The two sides match only if
        // the part after the prefix holds no lower-case letter: an ending "3f" would turn into
        // "3F" and fail.
        QCOMPARE(boundary, boundary.toUpper().replace(u"QUORVELKIT"_s, u"QuorvelKit"_s));
        // The boundary is not known beforehand, so the expected body is rebuilt with the one read
        // from the header. This also proves that header and body use the same boundary; a server
        // could not split the form otherwise.
        QCOMPARE(*request.body,
                 TranscriptionAPI::multipartBody("AAC", u"dictation-9.m4a"_s, u"audio/mp4"_s, 1063, boundary));
    }

    // An empty expected value means the answer must fail to decode, even though every status in
    // this table is a 2xx.
    void readsTheTranscript_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<Transcript>>("expected");
        // The unknown key "extra" is ignored, and a missing language gives a transcript without
        // one.
        QTest::newRow("text only") << 200 << QByteArray(R"({"text":"hi","extra":1})")
                                   << std::optional(Transcript{u"hi"_s, std::nullopt});
        QTest::newRow("language null") << 201 << QByteArray(R"({"text":"hi","language":null})")
                                       << std::optional(Transcript{u"hi"_s, std::nullopt});
        QTest::newRow("no text") << 200 << QByteArray(R"({"language":"en"})") << std::optional<Transcript>();
        // A 204 counts as success, but its empty body holds no text, so it ends as a decoding
        // error and not as an empty transcript.
        QTest::newRow("204 empty") << 204 << QByteArray() << std::optional<Transcript>();
        // A language of the wrong type fails the whole answer, unlike null, which is read as
        // absent.
        QTest::newRow("language a number")
            << 200 << QByteArray(R"({"text":"hi","language":3})") << std::optional<Transcript>();
    }
    void readsTheTranscript()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(std::optional<Transcript>, expected);
        m_transport->enqueue(transcriptionAnswer(status, body));
        // The temporary API object is destroyed at the end of this statement, before the task is
        // waited for, so the task must not depend on it.
        auto task = api().transcribe("x", u"a.m4a"_s, u"audio/mp4"_s, std::nullopt);
        if (expected) {
            QCOMPARE(waitForTask(std::move(task)), *expected);
            return;
        }
        const std::optional<TranscriptionError> error = failureOf<TranscriptionError>(std::move(task));
        // The wrapped error needs a variable of its own because the decoding pointer below points
        // into it.
        const std::optional<QuorvelError> wrapped = error ? error->wrappedError() : std::nullopt;
        QVERIFY(wrapped);
        const auto *decoding = wrapped->as<QuorvelError::Decoding>();
        QVERIFY(decoding && decoding->message.startsWith(u"解析 transcribe 的响应失败: "_s));
    }

    void mapsStatusesToErrors_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<TranscriptionError>("expected");
        using E = TranscriptionError;
        // The code "whatever" plays no part: for a 403 the reason is taken from details.reason.
        const QByteArray reason
            = errorBody({{u"code"_s, u"whatever"_s}, {u"details"_s, QJsonObject{{u"reason"_s, u"tenant_disabled"_s}}}});
        QTest::newRow("400") << transcriptionAnswer(400) << E(E::UnsupportedAudio{});
        QTest::newRow("403 reason") << transcriptionAnswer(403, reason) << E(E::Unavailable{u"tenant_disabled"_s});
        QTest::newRow("403 empty") << transcriptionAnswer(403) << E(E::Unavailable{});
        QTest::newRow("413") << transcriptionAnswer(413) << E(E::TooLong{});
        // Both sources give a delay, and 12.5 from the body beats 30 from the Retry-After header.
        // The header counts only when the body has none, as in the next row.
        QTest::newRow("429 body wins") << transcriptionAnswer(
            429, errorBody({{u"details"_s, QJsonObject{{u"retryAfter"_s, 12.5}}}}), {{"Retry-After", "30"}})
                                       << E(E::RateLimited{12.5});
        QTest::newRow("429 header") << transcriptionAnswer(429, {}, {{"Retry-After", "30"}}) << E(E::RateLimited{30.0});
        QTest::newRow("429 neither") << transcriptionAnswer(429) << E(E::RateLimited{});
        // Without a retryable field, a 502 is taken as retryable.
        QTest::newRow("502 message") << transcriptionAnswer(502, errorBody({{u"message"_s, u"Busy"_s}}))
                                     << E(E::UpstreamFailed{u"Busy"_s, true});
        // An empty message that was really sent is kept; the fallback text is only for a body that
        // can't be read.
        QTest::newRow("502 not retryable") << transcriptionAnswer(
            502, errorBody({{u"message"_s, u""_s}, {u"details"_s, QJsonObject{{u"retryable"_s, false}}}}))
                                           << E(E::UpstreamFailed{u""_s, false});
        QTest::newRow("502 not JSON") << transcriptionAnswer(502, "<html>")
                                      << E(E::UpstreamFailed{u"Transcription service failed."_s, true});
        // One field of the wrong type discards the whole body. The number 1 is no boolean, so
        // "Busy" is lost as well and both fallbacks apply.
        QTest::newRow("502 wrong type makes no body") << transcriptionAnswer(
            502, errorBody({{u"message"_s, u"Busy"_s}, {u"details"_s, QJsonObject{{u"retryable"_s, 1}}}}))
                                                      << E(E::UpstreamFailed{u"Transcription service failed."_s, true});
        // The code "too_long" must not lead to TooLong, which belongs to status 413. These
        // statuses keep the general error built from the same answer.
        for (const int status : {404, 422, 500}) {
            const QByteArray body = errorBody({{u"code"_s, u"too_long"_s}, {u"message"_s, u"No"_s}});
            QTest::addRow("%d", status) << transcriptionAnswer(status, body)
                                        << E(E::Other{QuorvelError::fromResponse(transcriptionAnswer(status, body))});
        }
    }
    void mapsStatusesToErrors()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(TranscriptionError, expected);
        m_transport->enqueue(response);
        QCOMPARE(failureOf<TranscriptionError>(api().transcribe("x", u"a.m4a"_s, u"audio/mp4"_s, 600)),
                 std::optional(expected));
    }

    // A quotation mark would end the quoted file name early, and a line feed or carriage return
    // would break the header line. Those rows have consent, so the refusal can only come from the
    // name.
    void sendsNothingWithoutConsentOrWithAFileNameThatBreaksTheForm_data()
    {
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("no consent") << false << u"a.m4a"_s;
        QTest::newRow("quotation mark") << true << u"a\".m4a"_s;
        QTest::newRow("line feed") << true << u"a\n.m4a"_s;
        QTest::newRow("carriage return") << true << u"a\r.m4a"_s;
    }
    void sendsNothingWithoutConsentOrWithAFileNameThatBreaksTheForm()
    {
        QFETCH(bool, consent);
        QFETCH(QString, fileName);
        const auto error = failureOf<TranscriptionError>(api(consent).transcribe("x", fileName, u"audio/mp4"_s, 600));
        const std::optional<QuorvelError> wrapped = error ? error->wrappedError() : std::nullopt;
        QVERIFY(wrapped);
        // Only the row without consent may give AIConsentRequired; a bad file name must be
        // reported as some other wrapped error.
        QCOMPARE(wrapped->is<QuorvelError::AIConsentRequired>(), !consent);
        QVERIFY(m_transport->requests().isEmpty());
    }

    void aCancellationStaysOne()
    {
        // The queued item is an error in place of an answer, so the call fails in the transport.
        // Wrapping it must not hide that it was a cancellation, or callers could no longer tell it
        // from a real failure.
        m_transport->enqueue(QuorvelError::cancelled());
        const auto error = failureOf<TranscriptionError>(api().transcribe("x", u"a.m4a"_s, u"audio/mp4"_s, 600));
        QVERIFY(error);
        QVERIFY(error->wrappedError() && error->wrappedError()->isCancellation());
    }

    void namesRecordingsByTheirMilliseconds()
    {
        // The last three digits matter: a name made from whole seconds would lose the 123.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
        QCOMPARE(TranscriptionAPI::recordingFileName(at), u"dictation-1700000000123.m4a"_s);
    }
};

// The constructor of this static object runs before main(), so the class registers itself without
// a call from elsewhere.
static const Kestrio::Testing::Registration<TstTranscriptionAPI> registeredTranscriptionAPI{"TranscriptionAPI"};
#include "tst_TranscriptionAPI.moc"
