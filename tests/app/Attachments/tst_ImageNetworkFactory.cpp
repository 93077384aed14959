#include "LocalHTTPServer.h"
#include "TestRegistry.h"

#include "Attachments/ImageNetworkFactory.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using AttachmentsTest::Answer;
using AttachmentsTest::LocalHTTPServer;
using Kestrio::ImageNetworkFactory;

Q_DECLARE_METATYPE(AttachmentsTest::Answer)

// The pictures QML loads from the web: each address is fetched once for every session of the
// factory (rows and the viewer load through the engine's picture loader, which makes its own), and
// a body past the cap fails instead of filling memory.
class TstImageNetworkFactory : public QObject {
    Q_OBJECT

    static QNetworkReply *get(QNetworkAccessManager &network, const QUrl &url)
    {
        return network.get(QNetworkRequest(url));
    }

private slots:
    void fetchesEachAddressOnce()
    {
        LocalHTTPServer server;
        const QByteArray picture("\x89PNG\r\n\x1a\n picture", 17);
        server.answer("/a.png", Answer::withLength(picture, "Content-Type: image/png\r\n"));
        server.answer("/b.png", Answer::withLength("other"));
        ImageNetworkFactory factory;
        QObject owner;
        QNetworkAccessManager *rows = factory.create(&owner);
        QNetworkAccessManager *viewer = factory.create(&owner);

        // Two rows ask side by side: one fetch, both get the body.
        QNetworkReply *first = get(*rows, server.url(u"/a.png"_s));
        QNetworkReply *second = get(*rows, server.url(u"/a.png"_s));
        QTRY_VERIFY(first->isFinished() && second->isFinished());
        QCOMPARE(first->error(), QNetworkReply::NoError);
        QCOMPARE(first->readAll(), picture);
        QCOMPARE(second->readAll(), picture);
        QCOMPARE(second->header(QNetworkRequest::ContentTypeHeader).toString(), u"image/png"_s);
        QCOMPARE(second->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

        // Scrolled back to, and opened in the viewer: no fetch. Another address is its own.
        QNetworkReply *again = get(*rows, server.url(u"/a.png"_s));
        QNetworkReply *opened = get(*viewer, server.url(u"/a.png"_s));
        QNetworkReply *other = get(*viewer, server.url(u"/b.png"_s));
        QTRY_VERIFY(again->isFinished() && opened->isFinished() && other->isFinished());
        QCOMPARE(again->readAll(), picture);
        QCOMPARE(opened->readAll(), picture);
        QCOMPARE(other->readAll(), QByteArray("other"));
        QCOMPARE(server.requests().size(), 2);
    }

    void cutsOffABodyPastTheCap_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("announced") << Answer::withLength(QByteArray(4096, 'x'));
        QTest::newRow("running on without a length") << Answer::runningOn(qint64{64} * 1024 * 1024);
    }
    void cutsOffABodyPastTheCap()
    {
        QFETCH(Answer, answer);
        LocalHTTPServer server;
        server.answer("/big.png", answer);
        ImageNetworkFactory factory({.bodyCap = 1000, .cacheBytes = qint64{1024} * 1024});
        QObject owner;
        QNetworkAccessManager *network = factory.create(&owner);

        QNetworkReply *reply = get(*network, server.url(u"/big.png"_s));
        QTRY_VERIFY(reply->isFinished());
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().isEmpty());
        // Nothing was kept: the next request fetches again, and fails again.
        QNetworkReply *again = get(*network, server.url(u"/big.png"_s));
        QTRY_VERIFY(again->isFinished());
        QVERIFY(again->error() != QNetworkReply::NoError);
        QCOMPARE(server.requests().size(), 2);
    }
};

static const Kestrio::Testing::Registration<TstImageNetworkFactory> registeredImageNetworkFactory{
    "ImageNetworkFactory"};
#include "tst_ImageNetworkFactory.moc"
