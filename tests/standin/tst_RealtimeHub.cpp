#include "RealtimeHub.h"
#include "StandInFixture.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace Qt::Literals::StringLiterals;

namespace {

// Tokens are issued for this workspace, and the raw JSON bodies of the control requests below
// spell the same id out. Change them together, or the frames ordered over HTTP go to a workspace
// this socket is not in.
const QString workspace = u"ws-harbor"_s;
const QString agent = u"agent-1"_s;

// Text that is not a JSON object gives an empty object, so a later field lookup yields an empty
// value and the comparison fails there instead of here.
QJsonObject parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Carries the three fields the filter rows vary: the conversation, the assigned agent and the
// internal flag. The message id is the same for each frame because the tests compare whole frames,
// not ids.
QJsonObject newMessage(const QString &conversationId, const QString &assignedAgentId, bool internal)
{
    return QJsonObject{{u"type"_s, u"message:new"_s},
                       {u"data"_s,
                        QJsonObject{{u"id"_s, u"m"_s},
                                    {u"conversationId"_s, conversationId},
                                    {u"assignedAgentId"_s, assignedAgentId},
                                    {u"isInternal"_s, internal}}}};
}

} // namespace

//! The stand-in's realtime side as a plain WebSocket client sees it.
class TstRealtimeHub : public QObject {
    Q_OBJECT

private:
    // Started once for the whole class, so the hub's state outlives a single test function; only
    // the socket and the queue are renewed.
    Kestrio::Testing::StandInFixture m_standIn;
    std::unique_ptr<QWebSocket> m_socket;
    // Filled by the lambda connected in init() and emptied from the front by nextFrame(). Frames a
    // test leaves unread are cleared before the next one connects.
    QStringList m_frames;

    [[nodiscard]] StandIn::RealtimeHub &hub() { return m_standIn.server().realtime(); }

    //! The next frame the socket received.
    [[nodiscard]] QJsonObject nextFrame()
    {
        // Looks at the queue first, since a frame may have arrived during an earlier wait.
        // Otherwise the event loop runs for up to ten seconds, which is also what lets the socket
        // deliver. On timeout the result is an empty object, which fails the caller's comparison.
        if (m_frames.isEmpty() && !QTest::qWaitFor([this] { return !m_frames.isEmpty(); }, 10000))
            return {};
        return parsed(m_frames.takeFirst());
    }

    //! The status of a POST of the body to a control route.
    int post(const QString &path, const QByteArray &body)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(m_standIn.url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        // Declared after the manager so that it is destroyed first. The manager is the parent of
        // its replies and would otherwise delete this one as well.
        std::unique_ptr<QNetworkReply> reply(network.post(request, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // The spy sees only signals sent after it was made, so waiting on a reply that is already
        // finished would use up the full ten seconds.
        if (!reply->isFinished())
            finished.wait(10000);
        // Without an HTTP answer the attribute is missing and this gives 0, which matches none of
        // the expected statuses.
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    // Sends the subscription and takes the confirming frame off the queue. Waiting for it matters:
    // a frame sent by the hub before the subscription was processed would be filtered by the old
    // settings, and an unread confirmation would be mistaken for the test's first frame.
    void subscribe(const QString &scope, const QJsonValue &active, bool includeInternal)
    {
        m_socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(QJsonObject{{u"type"_s, u"subscribe"_s},
                                                        {u"data"_s,
                                                         QJsonObject{{u"scope"_s, scope},
                                                                     {u"activeConversationId"_s, active},
                                                                     {u"includeInternal"_s, includeInternal}}}})
                                  .toJson(QJsonDocument::Compact)));
        QCOMPARE(nextFrame().value(u"type"_s).toString(), u"subscribed"_s);
    }

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }

    void init()
    {
        // Must come before the new socket opens, or the greeting could be thrown away with the old
        // frames.
        m_frames.clear();
        m_socket = std::make_unique<QWebSocket>();
        // Connected before open(), so the greeting cannot arrive unheard.
        connect(m_socket.get(), &QWebSocket::textMessageReceived, this,
                [this](const QString &text) { m_frames.append(text); });
        QUrl url = m_standIn.webSocketUrl();
        // The token ties the socket to both ids: the workspace decides which frames reach it, and
        // the agent is the one the scope "mine" compares with the assigned agent.
        url.setQuery(u"token="_s + hub().issueToken(workspace, agent));
        m_socket->open(url);
        // Taking the greeting here proves the server has accepted the socket, and leaves the queue
        // empty for the test's own frames.
        const QJsonObject greeting = nextFrame();
        QCOMPARE(greeting.value(u"type"_s).toString(), u"connected"_s);
        QCOMPARE(greeting.value(u"data"_s).toObject().value(u"userId"_s).toString(), agent);
    }

    void cleanup()
    {
        m_socket.reset();
        // The server learns of the closed connection only through the event loop, so the count is
        // polled. Going on too early would let the old socket be counted in the next test, where
        // some checks expect exactly 1.
        QTRY_COMPARE(m_standIn.server().webSocketCount(), 0);
    }

    // The confirmation repeats the three settings as they were sent, so a client can tell which
    // subscription is in force.
    void answersPingsAndEchoesTheSubscription()
    {
        m_socket->sendTextMessage(u"{\"type\":\"ping\"}"_s);
        QCOMPARE(nextFrame(), (QJsonObject{{u"type"_s, u"pong"_s}}));
        m_socket->sendTextMessage(
            uR"({"type":"subscribe","data":{"scope":"all","activeConversationId":"c1","includeInternal":true}})"_s);
        QCOMPARE(nextFrame(),
                 (QJsonObject{{u"type"_s, u"subscribed"_s},
                              {u"data"_s,
                               QJsonObject{{u"scope"_s, u"all"_s},
                                           {u"activeConversationId"_s, u"c1"_s},
                                           {u"includeInternal"_s, true}}}}));
    }

    // Each row gives a subscription, one frame and whether the frame should arrive. The open
    // conversation overrides both limits: with "c1" open under "mine", a message assigned to "a2"
    // arrives, and so does an internal note although includeInternal is false.
    void sendsWhatTheSubscriptionWants_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QJsonValue>("active");
        QTest::addColumn<bool>("includeInternal");
        QTest::addColumn<QJsonObject>("frame");
        QTest::addColumn<bool>("sent");

        // Stands for no open conversation; it goes over the wire as a JSON null, not as a missing
        // field.
        const QJsonValue none(QJsonValue::Null);
        QTest::newRow("mine: own") << u"mine"_s << none << false << newMessage(u"c1"_s, agent, false) << true;
        QTest::newRow("mine: another's") << u"mine"_s << none << false << newMessage(u"c1"_s, u"a2"_s, false) << false;
        QTest::newRow("mine: another's, open")
            << u"mine"_s << QJsonValue(u"c1"_s) << false << newMessage(u"c1"_s, u"a2"_s, false) << true;
        QTest::newRow("all: another's") << u"all"_s << none << false << newMessage(u"c1"_s, u"a2"_s, false) << true;
        // Assigned to the agent itself, so the internal flag alone can be what holds the frame
        // back.
        QTest::newRow("all: note unwanted") << u"all"_s << none << false << newMessage(u"c1"_s, agent, true) << false;
        QTest::newRow("all: note wanted") << u"all"_s << none << true << newMessage(u"c1"_s, agent, true) << true;
        QTest::newRow("note in the open conversation")
            << u"mine"_s << QJsonValue(u"c1"_s) << false << newMessage(u"c1"_s, u"a2"_s, true) << true;
    }

    void sendsWhatTheSubscriptionWants()
    {
        QFETCH(QString, scope);
        QFETCH(QJsonValue, active);
        QFETCH(bool, includeInternal);
        QFETCH(QJsonObject, frame);
        QFETCH(bool, sent);
        subscribe(scope, active, includeInternal);
        hub().send(workspace, frame);
        hub().send(u"ws-lumen"_s, frame); // another workspace never reaches this socket
        // A pong marks the end of what the hub sent before it.
        m_socket->sendTextMessage(u"{\"type\":\"ping\"}"_s);
        // If the frame was wanted it comes first and the pong second. If not, the pong is the
        // first thing to arrive, so a missing frame is proved without waiting for a timeout.
        const QJsonObject first = nextFrame();
        QCOMPARE(first == frame, sent);
        if (sent)
            QCOMPARE(nextFrame().value(u"type"_s).toString(), u"pong"_s);
        else
            QCOMPARE(first.value(u"type"_s).toString(), u"pong"_s);
    }

    // Each call describes a change and the frame is compared as a whole, so an added or lost field
    // fails the test. The scope "all" is needed because these changes name no assigned agent.
    void turnsStoreChangesIntoFrames()
    {
        subscribe(u"all"_s, QJsonValue::Null, false);
        // The message itself does not name its conversation; the hub adds conversationId to the
        // data.
        hub().messageAdded(workspace, u"c1"_s, QJsonObject{{u"id"_s, u"m1"_s}, {u"content"_s, u"Hi"_s}});
        QCOMPARE(
            nextFrame(),
            (QJsonObject{{u"type"_s, u"message:new"_s},
                         {u"data"_s,
                          QJsonObject{{u"id"_s, u"m1"_s}, {u"content"_s, u"Hi"_s}, {u"conversationId"_s, u"c1"_s}}}}));
        hub().messageDeleted(workspace, u"c1"_s, u"m1"_s);
        QCOMPARE(nextFrame(),
                 (QJsonObject{{u"type"_s, u"message:deleted"_s},
                              {u"data"_s, QJsonObject{{u"id"_s, u"m1"_s}, {u"conversationId"_s, u"c1"_s}}}}));
        // The title is given but must not appear in the frame, while the id is added from the
        // argument. The frame therefore holds only the id and the status.
        hub().conversationUpdated(workspace, u"c1"_s, QJsonObject{{u"status"_s, u"RESOLVED"_s}, {u"title"_s, u"x"_s}});
        QCOMPARE(nextFrame(),
                 (QJsonObject{{u"type"_s, u"conversation:updated"_s},
                              {u"data"_s, QJsonObject{{u"id"_s, u"c1"_s}, {u"status"_s, u"RESOLVED"_s}}}}));
        hub().conversationRead(
            workspace, u"c1"_s,
            QJsonObject{{u"messageIds"_s, QJsonArray{u"m1"_s}}, {u"readAt"_s, u"2026-03-02T09:30:00.000Z"_s}});
        QCOMPARE(nextFrame(),
                 (QJsonObject{{u"type"_s, u"conversation:read"_s},
                              {u"data"_s,
                               QJsonObject{{u"conversationId"_s, u"c1"_s},
                                           {u"messageIds"_s, QJsonArray{u"m1"_s}},
                                           {u"readAt"_s, u"2026-03-02T09:30:00.000Z"_s}}}}));
    }

    void controlRoutesDriveTheHubFromOutside()
    {
        QNetworkAccessManager network;
        QNetworkRequest request(m_standIn.url(u"test/realtime/frame"_s));
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        std::unique_ptr<QNetworkReply> reply(
            network.post(request, R"({"workspaceId":"ws-harbor","text":"not json at all"})"));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);
        // Compared as raw text because nextFrame() would turn it into an empty object. The control
        // passes the text on unchanged, which lets a client be tested with frames that are not
        // JSON.
        QTRY_COMPARE(m_frames, QStringList{u"not json at all"_s});

        // The spy is in place before the request leaves. The reply is not awaited first: running
        // the event loop for it could let the disconnect happen early, and wait() below would then
        // look for a second signal.
        QSignalSpy disconnected(m_socket.get(), &QWebSocket::disconnected);
        reply.reset(network.post(QNetworkRequest(m_standIn.url(u"test/realtime/drop"_s)), QByteArray()));
        QVERIFY(disconnected.wait(10000));
        QCOMPARE(m_standIn.server().webSocketCount(), 0);
    }

    // The same close is ordered by a direct call and over HTTP. The number 1011 in the second
    // row's body is CloseCodeBadOperation, so both rows expect the same code and reason.
    void closesEverySocketWithACode_data()
    {
        QTest::addColumn<bool>("overHttp");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");

        QTest::newRow("in process") << false << QByteArray() << int(QWebSocketProtocol::CloseCodeBadOperation)
                                    << u"restarting"_s;
        QTest::newRow("over HTTP") << true << QByteArray(R"({"code":1011,"reason":"restarting"})")
                                   << int(QWebSocketProtocol::CloseCodeBadOperation) << u"restarting"_s;
        // With an empty body the control falls back to the code for going away and gives no
        // reason.
        QTest::newRow("over HTTP, going away")
            << true << QByteArray() << int(QWebSocketProtocol::CloseCodeGoingAway) << QString();
    }
    void closesEverySocketWithACode()
    {
        QFETCH(bool, overHttp);
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, reason);
        QSignalSpy disconnected(m_socket.get(), &QWebSocket::disconnected);
        if (overHttp)
            QCOMPARE(post(u"test/realtime/close"_s, body), 204);
        else
            hub().closeAll(QWebSocketProtocol::CloseCode(code), reason);
        // Over HTTP the socket may already have closed while post() ran the event loop. wait()
        // reports only a new signal, so the spy's record is checked first.
        QVERIFY(!disconnected.isEmpty() || disconnected.wait(10000));
        QCOMPARE(int(m_socket->closeCode()), code);
        QCOMPARE(m_socket->closeReason(), reason);
        QCOMPARE(m_standIn.server().webSocketCount(), 0);
    }

    void controlRoutesOrderTokenAndFrameFaults()
    {
        QCOMPARE(post(u"test/realtime/unauthorized"_s, R"({"workspaceId":"ws-harbor"})"), 204);
        QCOMPARE(nextFrame().value(u"data"_s).toObject().value(u"code"_s).toString(), u"unauthorized"_s);

        // A count of 2 makes exactly two calls of takeTokenRefusal() return true and the third
        // false. Taking all of them also leaves no refusal behind for the tests that follow.
        QCOMPARE(post(u"test/realtime/refuse-tokens"_s, R"({"count":2})"), 204);
        QCOMPARE((QList<bool>{hub().takeTokenRefusal(), hub().takeTokenRefusal(), hub().takeTokenRefusal()}),
                 (QList<bool>{true, true, false}));

        // A token issued before the expiry no longer opens a socket; the open one stays.
        QUrl url = m_standIn.webSocketUrl();
        // Issued before the expiry on purpose; a token issued afterwards would not show that the
        // old ones have lost their value.
        url.setQuery(u"token="_s + hub().issueToken(workspace, agent));
        QCOMPARE(post(u"test/realtime/expire-tokens"_s, {}), 204);
        QWebSocket late;
        QSignalSpy refused(&late, &QWebSocket::disconnected);
        late.open(url);
        QVERIFY(refused.wait(10000));
        // The refusal reaches the client as a close code it can read, not merely as a failed
        // connection.
        QCOMPARE(late.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        // The 1 is the socket from init(), which the expiry did not touch; the late one is no
        // longer counted.
        QCOMPARE(m_standIn.server().webSocketCount(), 1);
    }

    // Each row is a request the control must answer with 400 before it changes anything.
    void refusesBadControls_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("a body that is not JSON") << u"test/realtime/drop"_s << QByteArray("drop");
        QTest::newRow("a frame without a workspace") << u"test/realtime/frame"_s << QByteArray(R"({"text":"x"})");
        // The WebSocket protocol reserves 1006 for a connection lost without a close frame, so it
        // may not be sent in one.
        QTest::newRow("a reserved close code") << u"test/realtime/close"_s << QByteArray(R"({"code":1006})");
        QTest::newRow("a close code out of range") << u"test/realtime/close"_s << QByteArray(R"({"code":70000})");
        // A close frame holds at most 125 bytes, two of them for the code. That leaves 123 for the
        // reason, so 124 is the shortest one that must be refused.
        QTest::newRow("a close reason too long")
            << u"test/realtime/close"_s << QByteArray(R"({"reason":")" + QByteArray(124, 'r') + R"("})");
        QTest::newRow("an error frame without a workspace") << u"test/realtime/unauthorized"_s << QByteArray("{}");
        QTest::newRow("refusals without a count") << u"test/realtime/refuse-tokens"_s << QByteArray("{}");
        QTest::newRow("a negative count") << u"test/realtime/refuse-tokens"_s << QByteArray(R"({"count":-1})");
    }
    void refusesBadControls()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QCOMPARE(post(path, body), 400);
        // Nothing was done: the socket is still open.
        QCOMPARE(m_standIn.server().webSocketCount(), 1);
        // Shows that a rejected refuse-tokens request ordered nothing. It relies on the other
        // tests having taken the refusals they ordered.
        QVERIFY(!hub().takeTokenRefusal());
    }
};

// The include that follows brings in the moc output, which a class with Q_OBJECT needs when it is
// defined in a .cpp file.
static const Kestrio::Testing::Registration<TstRealtimeHub> registeredRealtimeHub{"RealtimeHub"};
#include "tst_RealtimeHub.moc"
