#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "ConversationStore.h"
#include "FileRoutes.h"
#include "RequestLog.h"
#include "UploadRoutes.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

#include <memory>

using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::StandInSeed::harbor;
using Kestrio::Testing::StandInSeed::patience;
using StandIn::FileRoutes;
using namespace Qt::Literals::StringLiterals;

namespace {

// The defaults stand for no answer: a fetch that times out or never gets an HTTP response leaves
// status at 0, so a comparison with 200 or 404 fails instead of passing by accident.
struct FetchedFile {
    int status = 0;
    QByteArray contentType;
    QByteArray contentLength;
    QByteArray body;
    //! How many times the body grew while it arrived.
    int readyReads = 0;
};

// The 64-bit type carries over into products such as 2 * mebibyte, which is 2097152.
constexpr qint64 kibibyte = 1024;
constexpr qint64 mebibyte = 1024 * kibibyte;

// Built from a null-terminated literal, which works because the signature holds no zero byte. The
// hex escape ends before the P, as P is not a hex digit.
const QByteArray pngSignature("\x89PNG\r\n\x1a\n");
const QByteArray jpegSignature("\xff\xd8\xff");
const QByteArray pdfSignature("%PDF-");

// A type other than these three gives an empty array, and every body starts with that, so the
// signature check passes for such a type.
QByteArray signatureOf(const QString &mimeType)
{
    if (mimeType == u"image/png")
        return pngSignature;
    if (mimeType == u"image/jpeg")
        return jpegSignature;
    return mimeType == u"application/pdf" ? pdfSignature : QByteArray();
}

//! "host:port" as a client writes it in the Host header.
QByteArray authorityOf(const QUrl &url)
{
    return (url.host() + u':' + QString::number(url.port())).toUtf8();
}

} // namespace

// The attachments' files over HTTPS from each origin a client meets (the API, the advertised
// storage, and "localhost" standing for a foreign site), and the faults tests order for them.
class TstStandInFiles : public QObject {
    Q_OBJECT

private:
    // Declared before the network manager, so it is destroyed after it: the client side is gone
    // before the server it talks to.
    StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    StandIn::StandInServer &server() { return m_standIn.server(); }

    //! The origin of a seeded attachment's address: "api" (a server path), "storage" or "external".
    QString originOf(const QString &url)
    {
        // A server path has no host to look at, so it is told apart before the address is parsed.
        // After that the host alone decides, and whatever is not "localhost" counts as storage.
        if (url.startsWith(u'/'))
            return u"api"_s;
        return QUrl(url).host() == u"localhost" ? u"external"_s : u"storage"_s;
    }

    //! The first attachment of the hand-written conversations on that origin whose type starts so.
    QJsonObject seededAttachment(const QString &origin, const QString &typePrefix)
    {
        // The index is padded to four digits, so the search runs from c-harbor-0001 to
        // c-harbor-0004. All of them up to the first match must exist, because the pointer found
        // is used at once.
        for (int index = 1; index <= 4; ++index) {
            const auto *conversation
                = server().conversations().conversation(harbor, u"c-harbor-%1"_s.arg(index, 4, 10, QLatin1Char('0')));
            for (const QJsonObject &message : conversation->messages) {
                // A message without attachments gives an empty array here and is passed over.
                for (const QJsonValue entry : message.value(u"attachments").toArray()) {
                    QJsonObject attachment = entry.toObject();
                    // The type is matched by its beginning, so "image/" finds a PNG as well as a
                    // JPEG, while "application/pdf" finds just that type.
                    if (originOf(attachment.value(u"url").toString()) == origin
                        && attachment.value(u"mimeType").toString().startsWith(typePrefix))
                        return attachment;
                }
            }
        }
        // An empty object means that the seed has no match; servesAndLogsSeededFilesOnEachOrigin
        // turns it into a readable failure.
        return {};
    }

    //! An attachment's address as the client resolves it: a server path against the API base.
    QUrl resolved(const QString &url) { return m_standIn.baseUrl().resolved(QUrl(url)); }

    // Starts a GET and turns the event loop until the reply finishes or patience runs out. The
    // body is gathered in two steps, in the readyRead handler while it arrives and once more after
    // the end. On a timeout the caller gets what has come so far, with status 0.
    FetchedFile fetch(const QUrl &url)
    {
        // The reply is deleted when the function returns. Deleting it directly is allowed because
        // none of its signals is being delivered at that point.
        std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(url)));
        FetchedFile fetched;
        // Each signal empties the buffer, so the next one stands for new bytes.
        // sendsASlowBodyInPieces relies on this count to see that a body came in several parts.
        connect(reply.get(), &QIODevice::readyRead, this, [&fetched, &reply] {
            ++fetched.readyReads;
            fetched.body += reply->readAll();
        });
        // No event is handled between the request and this spy, so the end of the reply cannot
        // slip past it.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished() && !finished.wait(patience))
            return fetched;
        // Without an HTTP response, as after a failed TLS handshake, the attribute is not set and
        // converts to 0.
        fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        fetched.contentType = reply->rawHeader("Content-Type");
        fetched.contentLength = reply->rawHeader("Content-Length");
        // Takes the bytes that arrived after the last readyRead was handled.
        fetched.body += reply->readAll();
        return fetched;
    }

    //! The status of a request of the target (a path with its query) on the API.
    int send(const QByteArray &verb, const QString &target, const QByteArray &body, const QByteArray &contentType = {})
    {
        // The target is parsed as a URL with its query, so a value inside the query has to be
        // percent-encoded by the caller.
        QNetworkRequest request(resolved(target));
        if (!contentType.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, verb, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A timeout is not reported separately: the status attribute is then missing, and the 0
        // returned fails the caller's comparison.
        if (!reply->isFinished())
            finished.wait(patience);
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    static QByteArray json(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

private slots:
    // QtTest runs this once before the tests and skips them all if it fails, so they can count on
    // a running server.
    void initTestCase() { QVERIFY(m_standIn.start()); }

    // Runs after each data row, also after one that failed halfway, so a fault left behind by one
    // row cannot spoil the next.
    void cleanup() { server().files().clearFaults(); }

    void servesAndLogsSeededFilesOnEachOrigin_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("typePrefix");

        for (const QString &origin : {u"api"_s, u"storage"_s, u"external"_s}) {
            QTest::addRow("%s image", qPrintable(origin)) << origin << u"image/"_s;
            QTest::addRow("%s PDF", qPrintable(origin)) << origin << u"application/pdf"_s;
        }
    }
    void servesAndLogsSeededFilesOnEachOrigin()
    {
        QFETCH(QString, origin);
        QFETCH(QString, typePrefix);
        const QJsonObject attachment = seededAttachment(origin, typePrefix);
        QVERIFY2(!attachment.isEmpty(), "the seed has no such attachment");
        const QUrl url = resolved(attachment.value(u"url").toString());
        const QString mimeType = attachment.value(u"mimeType").toString();
        // The log outlives the rows, and other tests may have asked for the same path, so the
        // check is for one entry more than before and not for exactly one.
        const qsizetype logged = server().requests().count(url.path());

        const FetchedFile fetched = fetch(url);
        QCOMPARE(fetched.status, 200);
        QCOMPARE(fetched.contentType, mimeType.toUtf8());
        QCOMPARE(fetched.contentLength, QByteArray::number(attachment.value(u"size").toInteger()));
        // The header and the bytes are compared with the seeded size separately, so a right header
        // on a shortened body still fails.
        QCOMPARE(fetched.body.size(), attachment.value(u"size").toInteger());
        QVERIFY(fetched.body.startsWith(signatureOf(mimeType)));

        // One entry per request, with the host the client named, so that origins can be told apart.
        const QList<StandIn::RequestLog::Entry> entries = server().requests().entries(url.path());
        QCOMPARE(entries.size(), logged + 1);
        QCOMPARE(entries.last().method, u"GET"_s);
        QCOMPARE(entries.last().header("Host"), authorityOf(url));

        // Not every attachment has a thumbnail. Where there is one, it has to be a JPEG whatever
        // the type of the file, and to come from the same host and port.
        if (attachment.contains(u"thumbnailUrl")) {
            const QUrl thumbnail = resolved(attachment.value(u"thumbnailUrl").toString());
            QCOMPARE(authorityOf(thumbnail), authorityOf(url));
            const FetchedFile small = fetch(thumbnail);
            QCOMPARE(small.status, 200);
            QCOMPARE(small.contentType, QByteArray("image/jpeg"));
            QVERIFY(small.body.startsWith(jpegSignature));
        }
    }

    // What the client trusts unasked: the storage's files lie below the advertised base, the foreign ones do not.
    void advertisesTheStorageButNotTheForeignSite()
    {
        const FetchedFile info = fetch(m_standIn.url(u"api/v1/app/server-info"_s));
        const QJsonArray bases = QJsonDocument::fromJson(info.body).object().value(u"storagePublicBases").toArray();
        // Exactly one base is expected, and a failed comparison leaves the test here, so first()
        // below is not reached on an empty array.
        QCOMPARE(bases.size(), 1);
        const QString bucket = bases.first().toString();
        for (const QString &type : {u"image/"_s, u"application/pdf"_s}) {
            QVERIFY(seededAttachment(u"storage"_s, type).value(u"url").toString().startsWith(bucket));
            QVERIFY(!seededAttachment(u"external"_s, type).value(u"url").toString().startsWith(bucket));
        }
    }

    // Every address "localhost" has here, and ::1 where the loopback has it, reaches the storage
    // with a certificate valid for the name.
    void localhostReachesTheStorage_data()
    {
        QTest::addColumn<QString>("address");

        QList<QHostAddress> addresses = QHostInfo::fromName(u"localhost"_s).addresses();
        const QHostAddress ipv6(QHostAddress::LocalHostIPv6);
        if (QNetworkInterface::allAddresses().contains(ipv6) && !addresses.contains(ipv6))
            addresses.append(ipv6);
        QVERIFY(!addresses.isEmpty());
        for (const QHostAddress &address : addresses)
            QTest::addRow("%s", qPrintable(address.toString())) << address.toString();
    }
    void localhostReachesTheStorage()
    {
        QFETCH(QString, address);
        const QUrl url(seededAttachment(u"external"_s, u"image/"_s).value(u"url").toString());
        // The server shares this thread: the socket is driven by the event loop, never by a blocking wait.
        QSslSocket socket;
        QByteArray answer;
        // The request waits for the encrypted signal, which comes after the handshake. Nothing
        // here ignores certificate errors, so a certificate that does not fit ends in
        // errorOccurred and no request is written.
        connect(&socket, &QSslSocket::encrypted, this, [&socket, &url] {
            socket.write("GET " + url.path(QUrl::FullyEncoded).toUtf8() + " HTTP/1.1\r\nHost: " + authorityOf(url)
                         + "\r\nConnection: close\r\n\r\n");
        });
        connect(&socket, &QIODevice::readyRead, this, [&socket, &answer] { answer += socket.readAll(); });
        QSignalSpy failed(&socket, &QAbstractSocket::errorOccurred);
        // The socket connects to the row's address, but the last argument has the certificate
        // checked against "localhost", as it would be for a client that used the name.
        socket.connectToHostEncrypted(address, quint16(url.port()), u"localhost"_s);
        // Either the end of the headers or an error ends the wait. After an error the answer is
        // incomplete or empty, and the next check fails with whatever did arrive.
        QVERIFY(
            QTest::qWaitFor([&answer, &failed] { return answer.contains("\r\n\r\n") || !failed.isEmpty(); }, patience));
        QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.left(200).constData());
        QVERIFY(answer.contains("Content-Type: image/jpeg\r\n"));
    }

    void answersNotFoundOnDemand_data()
    {
        QTest::addColumn<bool>("overHttp");

        QTest::newRow("ordered in process") << false;
        QTest::newRow("ordered over HTTP") << true;
    }
    void answersNotFoundOnDemand()
    {
        QFETCH(bool, overHttp);
        const QString address = seededAttachment(u"storage"_s, u"application/pdf"_s).value(u"url").toString();
        if (overHttp) {
            QCOMPARE(send("POST", u"/test/files/faults"_s, json({{u"path"_s, address}, {u"kind"_s, u"notFound"_s}})),
                     200);
        } else {
            server().files().setFault(QUrl(address), FileRoutes::Fault{.kind = FileRoutes::Fault::Kind::notFound});
        }
        // The fault is not used up by one request: this fetch and the next, under the other name,
        // both have to give 404.
        QCOMPARE(fetch(QUrl(address)).status, 404);
        // The same file by the other name of its server.
        QUrl otherName(address);
        // Only the host changes. The port and path stay, so a fault bound to the host name would
        // miss this request.
        otherName.setHost(u"localhost"_s);
        QCOMPARE(fetch(otherName).status, 404);

        if (overHttp)
            QCOMPARE(send("DELETE", u"/test/files/faults"_s, {}), 200);
        else
            server().files().clearFaults();
        QCOMPARE(fetch(QUrl(address)).status, 200);
    }

    void addsFilesAtRunTime_data()
    {
        QTest::addColumn<bool>("overHttp");
        QTest::addColumn<bool>("onStorage");

        QTest::newRow("in process, on the API") << false << false;
        QTest::newRow("in process, on the storage") << false << true;
        QTest::newRow("over HTTP, on the API") << true << false;
        QTest::newRow("over HTTP, on the storage") << true << true;
    }
    void addsFilesAtRunTime()
    {
        QFETCH(bool, overHttp);
        QFETCH(bool, onStorage);
        QByteArray bytes = pngSignature;
        // Running numbers are appended until the size reaches two mebibytes, so a lost or swapped
        // piece changes the content. The last number may go past the mark, which is why the checks
        // use bytes.size().
        for (int index = 0; bytes.size() < 2 * mebibyte; ++index)
            bytes += QByteArray::number(index);
        // The spaces in the name make encoding matter. Name and place together differ in each of
        // the four rows, so no row finds a file that an earlier one left on the shared server.
        const QString name = u"large image %1.png"_s.arg(overHttp ? u"sent"_s : u"added"_s);
        const QString expectedPath = (onStorage ? u"/bucket/runtime/"_s : u"/files/runtime/"_s)
            + QString::fromLatin1(QUrl::toPercentEncoding(name));

        if (overHttp) {
            // The expected path is encoded already and is encoded again as a query value: %20
            // becomes %2520, and decoding the query once gives back %20.
            const QString target = u"/test/files?path="_s + QString::fromLatin1(QUrl::toPercentEncoding(expectedPath));
            QCOMPARE(send("PUT", target, bytes, "image/png"), 201);
        } else {
            const QString path = server().files().add(onStorage ? FileRoutes::Place::storage : FileRoutes::Place::api,
                                                      {u"runtime"_s, name}, {"image/png", bytes});
            QCOMPARE(path, expectedPath);
        }
        const QUrl origin = onStorage ? server().storageUrl() : m_standIn.baseUrl();
        const FetchedFile fetched = fetch(origin.resolved(QUrl(expectedPath)));
        QCOMPARE(fetched.status, 200);
        QCOMPARE(fetched.contentType, QByteArray("image/png"));
        QCOMPARE(fetched.contentLength, QByteArray::number(bytes.size()));
        QVERIFY(fetched.body == bytes);
    }

    void refusesBadControls_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("an unknown fault") << QByteArray("POST") << u"/test/files/faults"_s
                                          << json({{u"path"_s, u"/files/a"_s}, {u"kind"_s, u"slowly"_s}});
        QTest::newRow("a fault without a path")
            << QByteArray("POST") << u"/test/files/faults"_s << json({{u"kind"_s, u"endless"_s}});
        // With no bytes in a piece the body would never come to its end.
        QTest::newRow("pieces of no bytes")
            << QByteArray("POST") << u"/test/files/faults"_s
            << json({{u"path"_s, u"/files/a"_s}, {u"kind"_s, u"slow"_s}, {u"pieceBytes"_s, 0}});
        // 2.5 is a valid JSON number, but the interval has to be a whole number of milliseconds.
        QTest::newRow("a fractional interval")
            << QByteArray("POST") << u"/test/files/faults"_s
            << json({{u"path"_s, u"/files/a"_s}, {u"kind"_s, u"slow"_s}, {u"intervalMs"_s, 2.5}});
        QTest::newRow("a file outside both places")
            << QByteArray("PUT") << u"/test/files?path=/storage/a.png"_s << QByteArray("x");
        QTest::newRow("a place without a file name")
            << QByteArray("PUT") << u"/test/files?path=/bucket/"_s << QByteArray("x");
        QTest::newRow("an empty segment")
            << QByteArray("PUT") << u"/test/files?path=/files/a//b.png"_s << QByteArray("x");
    }
    void refusesBadControls()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QCOMPARE(send(verb, path, body, "image/png"), 400);
    }

    void sendsASlowBodyInPieces()
    {
        const QByteArray bytes(64 * kibibyte, 's');
        const QString path = server().files().add(FileRoutes::Place::storage, {u"slow"_s, u"clip.bin"_s},
                                                  {"application/octet-stream", bytes});
        const QUrl url = server().storageUrl().resolved(QUrl(path));
        // The 64 KiB body goes out in eight pieces of 8 KiB, with seven gaps of 20 ms between
        // them, about 140 ms in all. The client may receive neighbouring pieces together, so the
        // check below asks for three signals and not eight.
        server().files().setFault(
            url, {.kind = FileRoutes::Fault::Kind::slow, .pieceBytes = 8 * kibibyte, .intervalMilliseconds = 20});

        const FetchedFile fetched = fetch(url);
        QCOMPARE(fetched.status, 200);
        QCOMPARE(fetched.contentLength, QByteArray::number(bytes.size()));
        QVERIFY(fetched.body == bytes);
        // Eight pieces a tick apart cannot all arrive at once.
        QVERIFY2(fetched.readyReads >= 3, qPrintable(QString::number(fetched.readyReads)));
    }

    void poursAnEndlessBodyUntilTheClientLeaves()
    {
        const QString address = seededAttachment(u"storage"_s, u"image/"_s).value(u"url").toString();
        server().files().setFault(
            QUrl(address),
            {.kind = FileRoutes::Fault::Kind::endless, .pieceBytes = 64 * kibibyte, .intervalMilliseconds = 1});
        // The request is made by hand because fetch waits for the end of the reply, which does not
        // come here.
        std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(QUrl(address))));
        QByteArray body;
        connect(reply.get(), &QIODevice::readyRead, this, [&body, &reply] { body += reply->readAll(); });
        // At 64 KiB a piece, sixteen pieces make exactly one mebibyte, so it takes a seventeenth
        // to get past the mark.
        QVERIFY(QTest::qWaitFor([&body] { return body.size() > mebibyte; }, patience));
        QVERIFY(!reply->isFinished());
        // A body without an end has no length to announce, though it keeps the type and the first
        // bytes of the real file.
        QVERIFY(!reply->hasRawHeader("Content-Length"));
        QCOMPARE(reply->rawHeader("Content-Type"), QByteArray("image/png"));
        QVERIFY(body.startsWith(pngSignature));
        reply->abort();

        // The server goes on: the same file answers again once the fault is cleared.
        server().files().clearFaults();
        const FetchedFile next = fetch(QUrl(address));
        QCOMPARE(next.status, 200);
        QVERIFY(next.body.startsWith(pngSignature));
    }

    void stopsWithABodyInFlight()
    {
        // The test stops its server, so it uses a fixture of its own and leaves the shared one
        // running for the others.
        StandInFixture standIn;
        QVERIFY(standIn.start());
        const QString path = standIn.server().files().add(FileRoutes::Place::storage, {u"endless.bin"_s},
                                                          {"application/octet-stream", "x"});
        const QUrl url = standIn.server().storageUrl().resolved(QUrl(path));
        standIn.server().files().setFault(
            url, {.kind = FileRoutes::Fault::Kind::endless, .pieceBytes = 16 * kibibyte, .intervalMilliseconds = 1});
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        QSignalSpy readyRead(reply.get(), &QIODevice::readyRead);
        // Waits for the first bytes, so that the server really is in the middle of a body when it
        // is stopped.
        QVERIFY(readyRead.wait(patience));

        standIn.stop();
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // The reply may have finished during stop(), before the spy existed, so its state is asked
        // first and the signal is awaited only if needed.
        QVERIFY(reply->isFinished() || finished.wait(patience));
        // The cut has to show as an error, or a client would take the part it received for the
        // whole file.
        QVERIFY(reply->error() != QNetworkReply::NoError);
    }
};

// A static object at file level, so its constructor runs at program start and hands over the class
// with its name.
static const Kestrio::Testing::Registration<TstStandInFiles> registeredStandInFiles{"StandInFiles"};
#include "tst_StandInFiles.moc"
