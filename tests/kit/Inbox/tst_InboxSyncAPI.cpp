/*
 * Runs the inbox sync call against a scripted HTTP transport and checks the request it sends, the
 * pages it accepts and the error it reports for a broken page. The JSON builders supply one
 * complete conversation, message and page, and the tests change single keys of these to get their
 * variants. A test queues its answer on the transport first, then runs the call to its end, then
 * looks at the recorded request, the decoded page or the failure.
 */
#include "Inbox/ScriptedInboxClient.h"
#include "KitTestValues.h"
#include "TaskFailure.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Inbox/InboxSyncAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace InboxTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;
using Scope = RealtimeSubscription::Scope;

// Has to stand at global scope with the fully qualified name, since the macro specialises a Qt
// template. The scope column of the request test uses this type.
Q_DECLARE_METATYPE(Quorvel::RealtimeSubscription::Scope)

namespace {

QJsonObject contactJson()
{
    return QJsonObject{{u"id"_s, u"v1"_s}, {u"online"_s, true}};
}

QJsonObject conversationJson()
{
    // Leaves out assignedAgentId and lastMessageAt on purpose: a later test expects both to decode
    // as nullopt. updatedAt must stay, because a conversation without it makes the whole page
    // fail.
    return QJsonObject{{u"id"_s, u"c1"_s},
                       {u"status"_s, u"OPEN"_s},
                       {u"priority"_s, u"HIGH"_s},
                       {u"aiHandling"_s, false},
                       {u"unreadCount"_s, 2},
                       {u"tags"_s, QJsonArray{u"vip"_s}},
                       {u"contact"_s, contactJson()},
                       {u"updatedAt"_s, u"2026-03-02T09:30:00Z"_s}};
}

QJsonObject messageJson()
{
    // readAt carries milliseconds while the other two dates have none, so both date forms go
    // through the decoder in every test that uses this message.
    return QJsonObject{{u"id"_s, u"m1"_s},
                       {u"conversationId"_s, u"c1"_s},
                       {u"senderType"_s, u"AGENT"_s},
                       {u"contentType"_s, u"TEXT"_s},
                       {u"isInternal"_s, false},
                       {u"readAt"_s, u"2026-03-02T09:31:00.250Z"_s},
                       {u"createdAt"_s, u"2026-03-02T09:30:00Z"_s},
                       {u"updatedAt"_s, u"2026-03-02T09:30:00Z"_s}};
}

QJsonObject pageJson(const QJsonObject &conversation, const QJsonObject &message)
{
    // cursor, truncated and hasMore are all required; dropping any one of them turns a good page
    // into a decoding failure.
    return QJsonObject{{u"cursor"_s, u"41"_s},
                       {u"truncated"_s, false},
                       {u"hasMore"_s, false},
                       {u"conversations"_s, QJsonArray{conversation}},
                       {u"messages"_s, QJsonArray{message}}};
}

QByteArray bytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TstInboxSyncAPI : public QObject {
    Q_OBJECT

private:
    // Held here as well as handed to the client, so that a test can queue answers before the call
    // and read the recorded requests after it.
    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    // The returned object is a temporary that lives until the end of the full expression, which is
    // why the tests wait for the task inside the same expression that calls api().
    [[nodiscard]] InboxSyncAPI api() const { return InboxSyncAPI(scriptedClient(m_transport)); }

private slots:
    // QtTest calls this before every test function and every data row. The fresh transport is what
    // makes a count of exactly one request valid for each row.
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    void sendsTheScopeAndANonEmptyCursor_data()
    {
        QTest::addColumn<std::optional<QString>>("since");
        QTest::addColumn<Scope>("scope");
        QTest::addColumn<QString>("target");
        QTest::newRow("first sync") << std::optional<QString>() << Scope::mine << u"/api/v1/inbox/sync?scope=mine"_s;
        // A cursor that is present but empty. The optional column keeps it apart from "no cursor",
        // yet the target must come out the same way, without a since parameter.
        QTest::newRow("empty cursor") << std::optional(QString()) << Scope::all << u"/api/v1/inbox/sync?scope=all"_s;
        // Plus and slash have to be percent-encoded: c+7/x goes out as c%2B7%2Fx. A bare plus in a
        // query is often read back as a space.
        QTest::newRow("cursor") << std::optional(u"c+7/x"_s) << Scope::mine
                                << u"/api/v1/inbox/sync?scope=mine&since=c%2B7%2Fx"_s;
    }

    void sendsTheScopeAndANonEmptyCursor()
    {
        QFETCH(std::optional<QString>, since);
        QFETCH(Scope, scope);
        QFETCH(QString, target);
        m_transport->enqueue(answer(200, bytes(pageJson(conversationJson(), messageJson()))));
        [[maybe_unused]] const InboxSyncPage page = waitForTask(api().sync(since, scope));
        QCOMPARE(m_transport->requests().size(), 1);
        QCOMPARE(m_transport->requests().constFirst().method, u"GET"_s);
        // The qualification is needed because the fetched local variable target hides the helper
        // function of the same name.
        QCOMPARE(InboxTest::target(m_transport->requests().constFirst()), target);
    }

    void decodesOrRefusesTheWholePage_data()
    {
        QTest::addColumn<QJsonObject>("page");
        QTest::addColumn<bool>("decodes");
        const QJsonObject full = pageJson(conversationJson(), messageJson());
        QTest::newRow("full") << full << true;
        QJsonObject empty = full;
        empty.insert(u"conversations"_s, QJsonArray());
        empty.insert(u"messages"_s, QJsonArray());
        QTest::newRow("empty lists") << empty << true;
        for (const QString &key : {u"hasMore"_s, u"truncated"_s, u"cursor"_s}) {
            // Copied anew for each key, so a row lacks exactly one key and its failure can be put
            // down to that key.
            QJsonObject missing = full;
            missing.remove(key);
            QTest::addRow("no %s", qPrintable(key)) << missing << false;
        }
        QJsonObject unassigned = conversationJson();
        // An explicit null must be accepted just like the missing key in the plain conversation.
        unassigned.insert(u"assignedAgentId"_s, QJsonValue::Null);
        QTest::newRow("null assignee") << pageJson(unassigned, messageJson()) << true;
        // One bad item refuses the whole page; it is not skipped while the rest decodes.
        QJsonObject undated = conversationJson();
        undated.remove(u"updatedAt"_s);
        QTest::newRow("conversation without updatedAt") << pageJson(undated, messageJson()) << false;
        QJsonObject noteless = messageJson();
        noteless.remove(u"isInternal"_s);
        QTest::newRow("message without isInternal") << pageJson(conversationJson(), noteless) << false;
    }

    void decodesOrRefusesTheWholePage()
    {
        QFETCH(QJsonObject, page);
        QFETCH(bool, decodes);
        m_transport->enqueue(answer(200, bytes(page)));
        const std::optional<QuorvelError> error = failureOf<QuorvelError>(api().sync(std::nullopt, Scope::mine));
        // No error counts as decoded, so one comparison covers both kinds of row: an unexpected
        // failure and an unexpected success both break it.
        QCOMPARE(!error, decodes);
        if (error) {
            QVERIFY(error->as<QuorvelError::Decoding>());
            // Only the prefix naming the method and path is compared, as the detail after the
            // colon differs with the key that is missing.
            QVERIFY2(
                error->as<QuorvelError::Decoding>()->message.startsWith(u"解析 GET api/v1/inbox/sync 的响应失败: "_s),
                error->what());
        }
    }

    void keepsUnknownValuesAndMakesABareMessage()
    {
        QJsonObject message = messageJson();
        // A content type the kit does not know must keep its raw text through decoding and
        // conversion instead of failing the page.
        message.insert(u"contentType"_s, u"HOLOGRAM"_s);
        // Attachments and metadata in the JSON must neither break decoding nor reach the converted
        // message, which is expected to stay bare.
        message.insert(u"attachments"_s, QJsonArray{QJsonObject{{u"id"_s, u"a1"_s}}});
        message.insert(u"metadata"_s, QJsonObject{{u"model"_s, u"x"_s}});
        m_transport->enqueue(answer(200, bytes(pageJson(conversationJson(), message))));
        const InboxSyncPage page = waitForTask(api().sync(std::nullopt, Scope::mine));
        QCOMPARE(page.cursor, u"41"_s);
        QCOMPARE(page.conversations.constFirst().assignedAgentId, std::nullopt);
        QCOMPARE(page.conversations.constFirst().lastMessageAt, std::nullopt);
        const SyncedMessage &synced = page.messages.constFirst();
        QCOMPARE(synced.contentType.rawValue(), u"HOLOGRAM"_s);
        const Message converted = synced.message();
        QCOMPARE(converted.id, u"m1"_s);
        QCOMPARE(converted.contentType.rawValue(), u"HOLOGRAM"_s);
        QCOMPARE(converted.readAt, synced.readAt);
        QVERIFY(converted.attachments.isEmpty());
        QVERIFY(!converted.quotedMessage && !converted.transcripts && !converted.aiTrace);
        // False although the JSON held metadata: the flag tells users of the message that its
        // metadata was not carried over.
        QVERIFY(!converted.metadataIncluded);
        // The page writes back what it read.
        QCOMPARE(QuorvelJSON::decode<InboxSyncPage>(bytes(page.toJson())), page);
    }
};

// Constructed during static initialisation, before main runs. The moc include that follows is
// needed because the Q_OBJECT class is defined in a .cpp file.
static const Kestrio::Testing::Registration<TstInboxSyncAPI> registeredInboxSyncAPI{"InboxSyncAPI"};
#include "tst_InboxSyncAPI.moc"
