#include "KitTestValues.h"
#include "ModelTestSupport.h"
#include "ScriptedAccountClient.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/SavedMessages/SavedMessagesAPI.h"

#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>

Q_DECLARE_METATYPE(Quorvel::SavedMessageStatusFilter)

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime now = utc(2026, 3, 2, 9);
constexpr auto minimalJson
    = R"({"id": "s1", "messageId": "m1", "conversationId": "c1", "status": "OPEN", "createdAt": "2026-03-01T08:00:00Z"})";

HTTPResponse answer(const QByteArray &body)
{
    return {.statusCode = 200, .headers = {}, .body = body};
}

SavedMessage withContent(std::optional<QString> content,
                         MessageContentType type = MessageContentType(MessageContentType::text))
{
    SavedMessage message = decoded<SavedMessage>(minimalJson);
    message.messageContent = std::move(content);
    message.messageContentType = std::move(type);
    return message;
}

} // namespace

class TstSavedMessages : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    std::optional<SavedMessagesAPI> m_api;

private slots:
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        m_api.emplace(scriptedAccountClient(m_transport, now));
    }

    void aMinimalFlagTakesItsDefaultsAndWritesNoNulls()
    {
        const auto message = decoded<SavedMessage>(minimalJson);
        QCOMPARE(message.note, std::nullopt);
        QCOMPARE(message.messageSenderType.rawValue(), QString());
        QVERIFY(message.messageContentType == MessageContentType::text);
        QCOMPARE(message.createdAt, utc(2026, 3, 1, 8));
        const QJsonObject written = message.toJson();
        QCOMPARE(written.keys(),
                 (QStringList{u"conversationId"_s, u"createdAt"_s, u"id"_s, u"messageContentType"_s, u"messageId"_s,
                              u"messageSenderType"_s, u"status"_s}));
        QCOMPARE(decoded<SavedMessage>(QJsonDocument(written).toJson().constData()), message);

        const auto unknown = decoded<SavedMessage>(R"({"id": "s1", "messageId": "m1", "conversationId": "c1",
            "status": "open", "createdAt": "2026-03-01T08:00:00Z", "messageSenderType": "BOT"})");
        QVERIFY(!unknown.status.known());
        QCOMPARE(unknown.toJson().value(u"status"_s).toString(), u"open"_s);
        QCOMPARE(unknown.messageSenderType.rawValue(), u"BOT"_s);
    }

    void aBadFlagFailsItsPage_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("no createdAt") << uR"({"items": [{"id": "s1", "messageId": "m1", "conversationId": "c1",
            "status": "OPEN"}]})"_s;
        QTest::newRow("null status") << uR"({"items": [{"id": "s1", "messageId": "m1", "conversationId": "c1",
            "status": null, "createdAt": "2026-03-01T08:00:00Z"}]})"_s;
        QTest::newRow("note of the wrong type") << uR"({"items": [{"id": "s1", "messageId": "m1",
            "conversationId": "c1", "status": "OPEN", "createdAt": "2026-03-01T08:00:00Z", "note": 3}]})"_s;
        QTest::newRow("no items") << uR"({"nextCursor": "x"})"_s;
    }
    void aBadFlagFailsItsPage()
    {
        QFETCH(QString, json);
        QVERIFY(decodingFailure<SavedMessagePage>(json.toUtf8().constData()).has_value());
        const auto empty = decoded<SavedMessagePage>(R"({"items": [], "nextCursor": null})");
        QVERIFY(empty.items.isEmpty() && !empty.nextCursor);
    }

    void previewAndContactTexts()
    {
        QCOMPARE(withContent(u"  hello \n"_s).previewText(), u"hello"_s);
        QCOMPARE(withContent(u" \n "_s).previewText(), std::nullopt);
        QCOMPARE(withContent(std::nullopt).previewText(), std::nullopt);
        QCOMPARE(withContent(u"joined"_s, MessageContentType(MessageContentType::systemEvent)).previewText(),
                 std::nullopt);
        QCOMPARE(withContent(u"joined"_s, MessageContentType(u"SYSTEM_EVENT"_s)).previewText(), std::nullopt);

        SavedMessage message = decoded<SavedMessage>(minimalJson);
        message.contactName = u" \t"_s;
        message.contactEmail = u"ana@example.com"_s;
        QCOMPARE(message.contactDisplayName(), u"ana@example.com"_s);
        message.contactName = u" Ana "_s;
        QCOMPARE(message.contactDisplayName(), u" Ana "_s);
        message.contactName.reset();
        message.contactEmail = u"  "_s;
        QCOMPARE(message.contactDisplayName(), std::nullopt);
    }

    void listQueries_data()
    {
        QTest::addColumn<SavedMessageStatusFilter>("filter");
        QTest::addColumn<std::optional<int>>("limit");
        QTest::addColumn<std::optional<QString>>("cursor");
        QTest::addColumn<QString>("query");
        QTest::newRow("nothing") << SavedMessageStatusFilter::all << std::optional<int>() << std::optional<QString>()
                                 << QString();
        QTest::newRow("all of it") << SavedMessageStatusFilter::done << std::optional(30) << std::optional(u"c/2 &x"_s)
                                   << u"status=DONE&limit=30&cursor=c%2F2%20%26x"_s;
        QTest::newRow("clamped low, empty cursor") << SavedMessageStatusFilter::open << std::optional(0)
                                                   << std::optional(QString()) << u"status=OPEN&limit=1"_s;
        QTest::newRow("clamped high") << SavedMessageStatusFilter::all << std::optional(250) << std::optional<QString>()
                                      << u"limit=100"_s;
    }
    void listQueries()
    {
        QFETCH(SavedMessageStatusFilter, filter);
        QFETCH(std::optional<int>, limit);
        QFETCH(std::optional<QString>, cursor);
        QFETCH(QString, query);
        m_transport->enqueue(answer(R"({"items": []})"));
        waitForTask(m_api->list(filter, limit, cursor));
        const QUrl url = m_transport->requests().at(0).url;
        QCOMPARE(url.path(), u"/api/v1/inbox/saved-messages"_s);
        QCOMPARE(url.query(QUrl::FullyEncoded), query);
    }

    void writesEachChangeAsItsOneKey()
    {
        m_transport->enqueue(answer(R"({"ok": true, "saved": false})"));
        m_transport->enqueue(answer(R"({"ok": true, "id": "s/1"})"));
        m_transport->enqueue(answer(R"({"ok": true, "id": "s1", "status": "DONE"})"));
        QCOMPARE(waitForTask(m_api->toggle(u"m1"_s)), (SavedMessageToggleResult{true, false}));
        QCOMPARE(waitForTask(m_api->updateNote(u"s/1"_s, QString())).note, std::nullopt);
        QCOMPARE(waitForTask(m_api->updateStatus(u"s1"_s, SavedMessageStatus(SavedMessageStatus::done))).status,
                 SavedMessageStatus::done);

        const auto &requests = m_transport->requests();
        QCOMPARE(requests.at(0).url.path(), u"/api/v1/inbox/saved-messages/toggle"_s);
        QCOMPARE(requests.at(0).body, QByteArray(R"({"messageId":"m1"})"));
        QCOMPARE(requests.at(1).url.path(QUrl::FullyEncoded), u"/api/v1/inbox/saved-messages/s%2F1/note"_s);
        QCOMPARE(requests.at(1).body, QByteArray(R"({"note":""})"));
        QCOMPARE(requests.at(2).method, u"POST"_s);
        QCOMPARE(requests.at(2).body, QByteArray(R"({"status":"DONE"})"));
    }

    void refusesBeforeSending()
    {
        const auto note = failureOf<QuorvelError>(m_api->updateNote(u"s1"_s, QString(2001, u'n')));
        QVERIFY(note && note->as<QuorvelError::Validation>());
        QCOMPARE(note->as<QuorvelError::Validation>()->field, u"note"_s);

        const auto status = failureOf<QuorvelError>(m_api->updateStatus(u"s1"_s, SavedMessageStatus(u"ARCHIVED"_s)));
        QVERIFY(status && status->as<QuorvelError::Validation>());
        QCOMPARE(status->as<QuorvelError::Validation>()->field, u"status"_s);
        QVERIFY(status->as<QuorvelError::Validation>()->message.contains(u"ARCHIVED"));

        // Ids that would move the request elsewhere.
        QVERIFY(failureOf<QuorvelError>(m_api->updateNote(QString(), u"x"_s)));
        QVERIFY(failureOf<QuorvelError>(m_api->updateStatus(u".."_s, SavedMessageStatus(SavedMessageStatus::open))));
        QVERIFY(m_transport->requests().isEmpty());
    }

    void notesAreCountedInUtf16Units()
    {
        m_transport->enqueue(answer(R"({"ok": true, "id": "s1", "note": "n"})"));
        m_transport->enqueue(answer(R"({"ok": true, "id": "s1", "note": "n"})"));
        QString astral;
        for (int index = 0; index < 1000; ++index)
            astral += QString::fromUcs4(U"\U0001F600", 1);
        waitForTask(m_api->updateNote(u"s1"_s, QString(2000, u'n')));
        waitForTask(m_api->updateNote(u"s1"_s, astral));
        QCOMPARE(m_transport->requests().size(), 2);
    }
};

static const Kestrio::Testing::Registration<TstSavedMessages> registeredSavedMessages{"SavedMessages"};
#include "tst_SavedMessages.moc"
