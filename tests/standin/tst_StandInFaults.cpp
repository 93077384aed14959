#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "FaultInjector.h"
#include "RequestLog.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::StandInSeed::patience;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Fetched {
    //! 0 when no status line arrived.
    int status = 0;
    QByteArray retryAfter;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    qint64 elapsedMilliseconds = 0;
};

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// Faults ordered for any route of the stand-in, as a client sees them over HTTPS.
class TstStandInFaults : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    StandIn::FaultInjector &faults() { return m_standIn.server().faults(); }

    Fetched send(const QByteArray &verb, const QString &path, const QByteArray &body = {})
    {
        QNetworkRequest request(m_standIn.url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, verb, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(patience);
        return {.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                .retryAfter = reply->rawHeader("Retry-After"),
                .body = reply->readAll(),
                .error = reply->error(),
                .elapsedMilliseconds = clock.elapsed()};
    }

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }

    void cleanup() { faults().clear(); }

    void answersEachKind_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        //! The connection closes before the answer is whole.
        QTest::addColumn<bool>("cutOff");
        QTest::addColumn<int>("delay");

        const QJsonObject busy{{u"error"_s, QJsonObject{{u"code"_s, u"busy"_s}}}};
        QTest::newRow("a status and body")
            << QJsonObject{{u"status"_s, 503}, {u"body"_s, busy}} << 503 << json(busy) << false << 0;
        QTest::newRow("a late status") << QJsonObject{{u"status"_s, 502}, {u"delayMs"_s, 300}} << 502 << QByteArray()
                                       << false << 300;
        QTest::newRow("the route's answer, late")
            << QJsonObject{{u"kind"_s, u"slow"_s}, {u"delayMs"_s, 300}} << 200 << QByteArray("ok") << false << 300;
        QTest::newRow("a truncated body")
            << QJsonObject{{u"kind"_s, u"truncated"_s}} << 200 << QByteArray() << true << 0;
        // A client may send the request again on a new connection when one closes unanswered.
        QTest::newRow("no answer") << QJsonObject{{u"kind"_s, u"noAnswer"_s}, {u"times"_s, 10}} << 0 << QByteArray()
                                   << true << 0;
    }
    void answersEachKind()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, cutOff);
        QFETCH(int, delay);
        fault.insert(u"path"_s, u"/healthz"_s);
        QCOMPARE(send("POST", u"/test/faults"_s, json(fault)).status, 200);

        const Fetched fetched = send("GET", u"/healthz"_s);
        QCOMPARE(fetched.status, status);
        QVERIFY2(fetched.elapsedMilliseconds >= delay, qPrintable(QString::number(fetched.elapsedMilliseconds)));
        if (cutOff) {
            QCOMPARE(fetched.error, QNetworkReply::RemoteHostClosedError);
        } else {
            QCOMPARE(fetched.body, body);
        }
        // The fault is used up: the server answers as usual, on a new connection if it closed one.
        faults().clear();
        const Fetched next = send("GET", u"/healthz"_s);
        QCOMPARE(next.status, 200);
        QCOMPARE(next.body, QByteArray("ok"));
    }

    void answersASlowRequestForNoRouteWithNotFound()
    {
        const qsizetype logged = m_standIn.server().requests().count(u"/api/v1/nothing-here"_s);
        faults().add({.method = u"GET"_s,
                      .path = u"/api/v1/nothing-here"_s,
                      .body = {},
                      .delayMilliseconds = 50,
                      .kind = StandIn::FaultKind::slow});
        QCOMPARE(send("GET", u"/api/v1/nothing-here"_s).status, 404);
        QCOMPARE(m_standIn.server().requests().count(u"/api/v1/nothing-here"_s), logged + 1);
    }

    void refusesBadFaults_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("reason");

        QTest::newRow("an unknown kind") << QJsonObject{{u"path"_s, u"/a"_s}, {u"kind"_s, u"late"_s}}
                                         << u"\"kind\" must be one of"_s;
        QTest::newRow("slow without a delay")
            << QJsonObject{{u"path"_s, u"/a"_s}, {u"kind"_s, u"slow"_s}} << u"needs a \"delayMs\""_s;
        QTest::newRow("a status that is not sent")
            << QJsonObject{{u"path"_s, u"/a"_s}, {u"kind"_s, u"truncated"_s}, {u"status"_s, 502}}
            << u"\"status\" goes with the kind \"status\" only"_s;
    }
    void refusesBadFaults()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, reason);
        const Fetched fetched = send("POST", u"/test/faults"_s, json(fault));
        QCOMPARE(fetched.status, 400);
        const QString message
            = QJsonDocument::fromJson(fetched.body).object().value(u"error").toObject().value(u"message").toString();
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
};

static const Kestrio::Testing::Registration<TstStandInFaults> registration{"StandInFaults"};
#include "tst_StandInFaults.moc"
