#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "FaultInjector.h"
#include "SeedConversations.h"

#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Models/ConversationListPage.h"
#include "QuorvelKit/Models/InboxActionResults.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Models/SystemEvent.h"
#include "QuorvelKit/Models/TeamMember.h"
#include "QuorvelKit/Models/VisitorProfileResponse.h"
#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Translation/MessageTranslationAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <functional>

using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::StandInSeed::harbor;
using StandIn::ConversationStore;

namespace {

// Status 0 means that no HTTP answer came in time. The body is an empty object when the answer is
// not a JSON object, while raw keeps the bytes as they arrived.
struct InboxAnswer {
    int status = 0;
    QJsonObject body;
    QByteArray raw;
};

// The agent whose session init opens. The "mine" filter must therefore select conversations
// assigned to this id, and replies must carry it as their sender.
const QString tomas = QStringLiteral("agent-tomas");

using RowCheck = std::function<bool(const QJsonObject &row)>;

// States in the test what the server's search should match: the title, the contact's name and
// e-mail address, and the preview of the last message, in any letter case. A missing field reads
// as an empty string and matches no search text.
bool containsText(const QJsonObject &row, const QString &text)
{
    const QJsonObject contact = row.value(u"contact").toObject();
    for (const QString &field : {row.value(u"title").toString(), contact.value(u"name").toString(),
                                 contact.value(u"email").toString(), row.value(u"lastMessagePreview").toString()}) {
        if (field.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

//! Empty when the JSON decodes as T with the kit's own decoder, else the decoder's complaint.
template<typename T>
QString decodingFailure(const QJsonObject &object)
{
    // The object is written back to bytes because the decoder takes bytes. The decoded value is
    // dropped, since only success matters here, and an exception of another type than
    // DecodingError is passed on to the caller.
    try {
        (void)Quorvel::QuorvelJSON::decode<T>(QJsonDocument(object).toJson(QJsonDocument::Compact));
        return QString();
    } catch (const Quorvel::DecodingError &error) {
        return error.description();
    }
}

} // namespace

// QtTest keeps the values of a data table by meta type, so a column of functions needs this
// declaration. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RowCheck)

// The inbox of the stand-in as a client sees it over HTTPS: its pages, its changes, its refusals,
// and answers that the kit's decoders accept.
class TstStandInInbox : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    QByteArray m_token;

    ConversationStore &store() { return m_standIn.server().conversations(); }

    // The token has three forms: the word "default" is replaced by the token of init's session, an
    // empty one leaves the Authorization header out, and anything else is sent as given. The path
    // may carry a query, which has to be encoded already.
    InboxAnswer send(const QByteArray &method, const QString &path, const QJsonValue &body = {},
                     const QByteArray &token = QByteArrayLiteral("default"))
    {
        // The text is split at the first question mark: "/a?x=1" gives the path "/a" and the query
        // "x=1".
        QUrl url = m_standIn.url(path.section(u'?', 0, 0));
        // Strict mode takes the query as it is and repairs nothing, so what the caller encoded is
        // what goes out.
        url.setQuery(path.section(u'?', 1), QUrl::StrictMode);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const QByteArray bearer = token == "default" ? m_token : token;
        if (!bearer.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + bearer);
        // The payload stays empty unless the body is an object. The default body is a JSON null,
        // so a plain GET is sent without content.
        QByteArray payload;
        if (body.isObject())
            payload = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, payload));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // The wait turns the event loop, in which the server answers too. After 20 seconds it
        // gives up and the status stays 0.
        if (!reply->isFinished())
            finished.wait(20000);
        InboxAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.raw = reply->readAll();
        answer.body = QJsonDocument::fromJson(answer.raw).object();
        return answer;
    }

    //! Every row of the list for a query, following the cursor to the end.
    QList<QJsonObject> allRows(const QString &query, int limit)
    {
        QList<QJsonObject> rows;
        QString cursor;
        // The bound keeps a cursor that never ends from hanging the test. With pages of 7 it
        // allows 700 rows, and beyond that the result is an empty list.
        for (int page = 0; page < 100; ++page) {
            // Each page starts again from the filter, so the same filter goes along with every
            // cursor.
            QUrlQuery items(query);
            items.addQueryItem(QStringLiteral("limit"), QString::number(limit));
            if (!cursor.isEmpty())
                items.addQueryItem(QStringLiteral("cursor"), cursor);
            const InboxAnswer answer
                = send("GET", QStringLiteral("/api/v1/inbox/conversations?") + items.toString(QUrl::FullyEncoded));
            // A failed page discards the rows collected so far, so the caller sees an empty list
            // and not a shortened one that might look right.
            if (answer.status != 200)
                return {};
            for (const QJsonValue row : answer.body.value(u"conversations").toArray())
                rows.append(row.toObject());
            // A missing or null cursor converts to an empty string, which marks the last page.
            cursor = answer.body.value(u"nextCursor").toString();
            if (cursor.isEmpty())
                return rows;
        }
        return {};
    }

    QString conversationWithAI()
    {
        // The conversation is picked by its state and not by a fixed id: the first in list order
        // that the AI handles and that is not resolved. The empty string for no match has to be
        // checked by the caller.
        for (const ConversationStore::Conversation *conversation : store().conversations(harbor)) {
            if (conversation->aiHandling && conversation->status != u"RESOLVED")
                return conversation->id;
        }
        return QString();
    }

    // Builds the list's summary of a conversation straight from the store, without a request, so
    // it shows the state even when an answer is in doubt. The id must exist in the harbor
    // workspace, because the pointer is followed unchecked.
    QJsonObject row(const QString &id) { return ConversationStore::summaryJson(*store().conversation(harbor, id)); }

private slots:
    void init()
    {
        // If the start fails, this leaves init and QtTest does not run the test function for that
        // row.
        QVERIFY(m_standIn.start());
        // The session is opened inside the process, so no login request is needed and each row has
        // a token of its own.
        m_token = m_standIn.server().sessions().open(tomas, harbor).accessToken.toUtf8();
    }

    void refusesWithoutBearer_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");

        QTest::newRow("list") << QByteArray("GET") << QStringLiteral("/api/v1/inbox/conversations");
        QTest::newRow("detail") << QByteArray("GET") << QStringLiteral("/api/v1/inbox/conversations/c-harbor-0001");
        QTest::newRow("reply") << QByteArray("POST")
                               << QStringLiteral("/api/v1/inbox/conversations/c-harbor-0001/reply");
        QTest::newRow("pin") << QByteArray("POST") << QStringLiteral("/api/v1/inbox/conversations/c-harbor-0001/pin");
        QTest::newRow("bulk resolve") << QByteArray("POST")
                                      << QStringLiteral("/api/v1/inbox/conversations/bulk-resolve");
        // The refusal has to come before the message is looked up, so the row does not depend on a
        // message with this id.
        QTest::newRow("message delete") << QByteArray("DELETE") << QStringLiteral("/api/v1/messages/m-1");
        QTest::newRow("translate") << QByteArray("POST") << QStringLiteral("/api/v1/messages/m-1/translate");
    }

    void refusesWithoutBearer()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        // The reply row targets this conversation, so a message stored in spite of the refusal
        // would change the count.
        const qsizetype messages = store().conversation(harbor, QStringLiteral("c-harbor-0001"))->messages.size();
        QCOMPARE(
            send(method, path, QJsonObject{{QStringLiteral("content"), QStringLiteral("hi")}}, QByteArray()).status,
            401);
        QCOMPARE(store().conversation(harbor, QStringLiteral("c-harbor-0001"))->messages.size(), messages);
    }

    void listsFilteredPagesToTheEnd_data()
    {
        // Each row pairs a query with a predicate that says in the test's own terms which rows the
        // query should leave.
        QTest::addColumn<QString>("query");
        QTest::addColumn<RowCheck>("check");

        QTest::newRow("everything") << QString() << RowCheck([](const QJsonObject &) { return true; });
        QTest::newRow("open") << QStringLiteral("status=OPEN") << RowCheck([](const QJsonObject &row) {
            return row.value(u"status").toString() == u"OPEN";
        });
        QTest::newRow("mine") << QStringLiteral(
            "assignment=me") << RowCheck([](const QJsonObject &row) { return row.value(u"assignedAgentId") == tomas; });
        // isNull() is true for an explicit null but not for a missing key, so a row without an
        // assignee has to carry the field as null.
        QTest::newRow("unassigned") << QStringLiteral("assignment=unassigned") << RowCheck([](const QJsonObject &row) {
            return row.value(u"assignedAgentId").isNull();
        });
        QTest::newRow("unread") << QStringLiteral(
            "unread=1") << RowCheck([](const QJsonObject &row) { return row.value(u"unreadCount").toInteger() > 0; });
        // The query is in capitals and the check in small letters, so the search must ignore case
        // to give the same rows.
        QTest::newRow("search, any letter case")
            << QStringLiteral("q=HANNAH")
            << RowCheck([](const QJsonObject &row) { return containsText(row, QStringLiteral("hannah")); });
        // The query is the percent-encoded UTF-8 form of the word in the check, as a client would
        // put it into an address.
        QTest::newRow("search in a right-to-left script")
            << QStringLiteral("q=%D9%81%D8%A7%D8%B7%D9%85%D8%A9")
            << RowCheck([](const QJsonObject &row) { return containsText(row, QStringLiteral("فاطمة")); });
        // Two filters in one query have to hold together: a row that meets only one of them does
        // not belong in the result.
        QTest::newRow("open and unassigned")
            << QStringLiteral("status=OPEN&assignment=unassigned") << RowCheck([](const QJsonObject &row) {
                   return row.value(u"status").toString() == u"OPEN" && row.value(u"assignedAgentId").isNull();
               });
    }

    void listsFilteredPagesToTheEnd()
    {
        QFETCH(QString, query);
        QFETCH(RowCheck, check);

        // The unfiltered list is the reference from which the expected ids are picked. Its size is
        // checked first, because allRows gives an empty list after a failure and the comparison
        // below would then mean nothing.
        const QList<QJsonObject> everything = allRows(QString(), 100);
        QCOMPARE(everything.size(), StandIn::SeedConversations::conversationsPerWorkspace);
        QStringList expected;
        for (const QJsonObject &row : everything) {
            if (check(row))
                expected.append(row.value(u"id").toString());
        }
        QStringList paged;
        QSet<QString> seen;
        // Pages of seven split the result many times, so rows lost or repeated where two pages
        // meet come to light. With 20 matches the pages would hold 7, 7 and 6.
        for (const QJsonObject &row : allRows(query, 7)) {
            QVERIFY2(!seen.contains(row.value(u"id").toString()), "a row came twice");
            seen.insert(row.value(u"id").toString());
            paged.append(row.value(u"id").toString());
        }
        // With no expected rows, an empty answer would pass without showing that the filter works.
        QVERIFY(!expected.isEmpty());
        // Lists are compared, not sets, so a filtered result must also keep the order of the
        // unfiltered one.
        QCOMPARE(paged, expected);
    }

    void refusesAForeignCursor()
    {
        // The list did not hand out this cursor. It must be refused with the field named, not
        // taken for a request for the first page.
        const InboxAnswer answer = send("GET", QStringLiteral("/api/v1/inbox/conversations?cursor=bm90LW91cnM"));
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.body.value(u"error").toObject().value(u"field").toString(), QStringLiteral("cursor"));
    }

    void pagesAConversationsHistoryBackwards()
    {
        // This conversation holds the long history of the seed, which takes more than one page to
        // read.
        const QString id = QStringLiteral("c-harbor-0005");
        QStringList ids;
        QString before;
        bool more = true;
        while (more) {
            // Asks for 500 messages on purpose, above the 200 that a page may hold, so the cap is
            // tested as well. A history of 450 messages would need at least three such pages.
            const QString path = QStringLiteral("/api/v1/inbox/conversations/%1?messages=500").arg(id)
                + (before.isEmpty() ? QString() : QStringLiteral("&before=") + before);
            const InboxAnswer answer = send("GET", path);
            QCOMPARE(answer.status, 200);
            const QJsonArray messages = answer.body.value(u"conversation").toObject().value(u"messages").toArray();
            // An empty page would leave page.first() below without an element, so the test ends
            // here instead.
            QVERIFY(!messages.isEmpty());
            QVERIFY(messages.size() <= 200);
            QStringList page;
            for (const QJsonValue message : messages)
                page.append(message.toObject().value(u"id").toString());
            // Pages come from the newest to the oldest, but the messages inside a page run from
            // old to new. Putting each page in front keeps the whole list in order of time.
            ids = page + ids;
            // The oldest message of this page becomes the limit for the next request, which has to
            // return only what lies before it.
            before = page.first();
            more = answer.body.value(u"messagesPage").toObject().value(u"hasMore").toBool();
            // The answer says twice whether older messages remain, in the page information and in
            // the conversation, and the two must agree.
            QCOMPARE(answer.body.value(u"conversation").toObject().value(u"hasMoreMessages").toBool(), more);
        }
        QCOMPARE(ids.size(), StandIn::SeedConversations::longHistoryLength);
        // The total alone would not notice one message repeated and another lost; a set of the
        // same size shows that every id is distinct.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());

        // An id that is not in the conversation gives no place to page from, so it is refused and
        // not ignored.
        const InboxAnswer stale = send("GET", QStringLiteral("/api/v1/inbox/conversations/%1?before=m-gone").arg(id));
        QCOMPARE(stale.status, 400);
        QCOMPARE(stale.body.value(u"error").toObject().value(u"field").toString(), QStringLiteral("before"));
    }

    void replyShowsInDetailAndList_data()
    {
        QTest::addColumn<bool>("internal");
        QTest::addColumn<bool>("flipsAI");

        QTest::newRow("visible reply takes over from the AI") << false << true;
        QTest::newRow("internal note leaves the AI and the preview alone") << true << false;
    }

    void replyShowsInDetailAndList()
    {
        QFETCH(bool, internal);
        QFETCH(bool, flipsAI);
        const QString id = conversationWithAI();
        QVERIFY(!id.isEmpty());
        // Kept for the internal note, which must leave the preview as it was.
        const QString previewBefore = row(id).value(u"lastMessagePreview").toString();
        // The conversation must not be at the top yet, or the check below that the reply moves it
        // there would prove nothing.
        QVERIFY(store().conversations(harbor).constFirst()->id != id);
        // The spy stands before the request, so it sees whatever the reply sets off.
        QSignalSpy added(&store(), &ConversationStore::messageAdded);
        // Mixes right-to-left letters with Latin text and a link, to show that the content comes
        // back unchanged.
        const QString content = QStringLiteral("שלום! Your parcel left the warehouse: https://track.example.com/1");

        const InboxAnswer reply
            = send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/reply").arg(id),
                   QJsonObject{{QStringLiteral("content"), content}, {QStringLiteral("isInternal"), internal}});
        QCOMPARE(reply.status, 201);
        QCOMPARE(reply.body.value(u"aiHandlingFlipped").toBool(), flipsAI);

        const InboxAnswer detail = send("GET", QStringLiteral("/api/v1/inbox/conversations/%1").arg(id));
        const QJsonObject conversation = detail.body.value(u"conversation").toObject();
        const QJsonObject last = conversation.value(u"messages").toArray().last().toObject();
        // The id in the answer must be that of the last message in the detail, so the reply was
        // stored at the end of the history.
        QCOMPARE(last.value(u"id"), reply.body.value(u"messageId"));
        QCOMPARE(last.value(u"content").toString(), content);
        QCOMPARE(last.value(u"isInternal").toBool(), internal);
        QCOMPARE(last.value(u"senderId").toString(), tomas);
        // The conversation was chosen with the AI in charge, so a visible reply must turn the flag
        // off and an internal note must leave it on.
        QCOMPARE(conversation.value(u"aiHandling").toBool(), !flipsAI);
        QCOMPARE(row(id).value(u"lastMessagePreview").toString(), internal ? previewBefore : content);
        // Its latest activity takes it to the top of the list.
        QCOMPARE(store().conversations(harbor).constFirst()->id, id);
        // Exactly one signal is expected, and its third argument has to be the same JSON that the
        // detail answer gives, so a listener and a client that loads the conversation see one and
        // the same message.
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().at(2).toJsonObject(), last);
    }

    void refusesQuotesItCannotKeep_data()
    {
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("reason");

        QTest::newRow("unknown message") << QStringLiteral("m-gone") << QStringLiteral("quoted_message_not_found");
        // The word "note" is a marker and not an id: the test replaces it with the id of an
        // internal message from the seed.
        QTest::newRow("internal note quoted to the visitor")
            << QStringLiteral("note") << QStringLiteral("quoted_message_internal");
    }

    void refusesQuotesItCannotKeep()
    {
        QFETCH(QString, quoted);
        QFETCH(QString, reason);
        const QString id = QStringLiteral("c-harbor-0001");
        if (quoted == u"note") {
            // The loop does not stop at a match, so the last internal note of the conversation is
            // the one quoted.
            for (const QJsonObject &message : store().conversation(harbor, id)->messages) {
                if (message.value(u"isInternal").toBool())
                    quoted = message.value(u"id").toString();
            }
        }
        const qsizetype before = store().conversation(harbor, id)->messages.size();
        // The reply has no isInternal field and so goes to the visitor, which is why quoting an
        // internal note in it has to be refused.
        const InboxAnswer answer = send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/reply").arg(id),
                                        QJsonObject{{QStringLiteral("content"), QStringLiteral("see above")},
                                                    {QStringLiteral("quotedMessageId"), quoted}});
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.body.value(u"error").toObject().value(u"details").toObject().value(u"reason").toString(),
                 reason);
        // A refused quote must not leave the reply behind without it.
        QCOMPARE(store().conversation(harbor, id)->messages.size(), before);
    }

    void enforcesThePinLimit()
    {
        // The limit is lowered to two, so three conversations are enough to reach it and go
        // beyond.
        store().setPinLimit(2);
        const QStringList ids{QStringLiteral("c-harbor-0010"), QStringLiteral("c-harbor-0011"),
                              QStringLiteral("c-harbor-0012")};
        // Pins or unpins one conversation with the default token, so each change counts for the
        // agent of init's session.
        auto pin = [&](const QString &id, bool pinned) {
            return send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/pin").arg(id),
                        QJsonObject{{QStringLiteral("pinned"), pinned}});
        };
        QCOMPARE(pin(ids.at(0), true).body.value(u"pinnedCount").toInteger(), 1);
        QCOMPARE(pin(ids.at(1), true).body.value(u"pinnedCount").toInteger(), 2);

        // Two pins are in place, so the third must be refused with 409, and the error names the
        // limit for the client to show.
        const InboxAnswer refused = pin(ids.at(2), true);
        QCOMPARE(refused.status, 409);
        QCOMPARE(refused.body.value(u"error").toObject().value(u"details").toObject().value(u"limit").toInteger(), 2);

        // Taking the first pin away brings the count from two to one, which makes room for the
        // conversation refused before.
        QCOMPARE(pin(ids.at(0), false).body.value(u"pinned").toBool(), false);
        QCOMPARE(pin(ids.at(2), true).status, 200);

        // Pins are the agent's own: another agent of the workspace sees none of them.
        const QByteArray mira
            = m_standIn.server().sessions().open(QStringLiteral("agent-mira"), harbor).accessToken.toUtf8();
        // The token of the second agent replaces the default one, and the empty braces before it
        // mean that no body is sent.
        const InboxAnswer miraFirstPage = send("GET", QStringLiteral("/api/v1/inbox/conversations?pinned=1"), {}, mira);
        QCOMPARE(miraFirstPage.body.value(u"pinnedIds").toArray(), QJsonArray());

        const InboxAnswer firstPage = send("GET", QStringLiteral("/api/v1/inbox/conversations?pinned=1&limit=100"));
        // The ids come in the order of pinning: the second conversation was pinned before the
        // third, and the first is no longer among them.
        QCOMPARE(firstPage.body.value(u"pinnedIds").toArray(), QJsonArray({ids.at(1), ids.at(2)}));
        QStringList pinnedRows;
        for (const QJsonValue entry : firstPage.body.value(u"pinnedConversations").toArray())
            pinnedRows.append(entry.toObject().value(u"id").toString());
        // Sorted because the order of the pinned rows is not what this check is about; only the
        // set of them is.
        pinnedRows.sort();
        QCOMPARE(pinnedRows, QStringList({ids.at(1), ids.at(2)}));
        // A pinned conversation is given in its own list and must not appear a second time among
        // the ordinary rows.
        for (const QJsonValue entry : firstPage.body.value(u"conversations").toArray())
            QVERIFY(!pinnedRows.contains(entry.toObject().value(u"id").toString()));
    }

    void setsAndClearsTitles_data()
    {
        QTest::addColumn<QJsonValue>("title");
        QTest::addColumn<int>("status");
        // An undefined value in this column means that the stored summary has no title key at all.
        QTest::addColumn<QJsonValue>("stored");

        // One family is drawn as a single character but takes eight UTF-16 units: three people of
        // two units each and two joiners of one.
        const QString family = QStringLiteral("👨‍👩‍👧");
        // No-break spaces and the tab count as white space too: each run inside shrinks to one
        // space, and those at both ends go away.
        QTest::newRow("white space runs fold") << QJsonValue(QStringLiteral("  Refund\u00A0\u00A0for\torder 42 \r\n"))
                                               << 200 << QJsonValue(QStringLiteral("Refund for order 42"));
        // U+FEFF has to count as white space here, although QChar::isSpace says it is not.
        QTest::newRow("only white space clears")
            << QJsonValue(QStringLiteral(" \t\uFEFF ")) << 200 << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("null clears") << QJsonValue(QJsonValue::Null) << 200 << QJsonValue(QJsonValue::Undefined);
        // Sixty families are 480 UTF-16 units but 60 characters as a reader counts them, so the
        // title just fits. A limit on units would refuse it.
        QTest::newRow("sixty characters, counted as seen")
            << QJsonValue(family.repeated(60)) << 200 << QJsonValue(family.repeated(60));
        // One character above the limit is refused as a whole and not cut, so the title set before
        // stays.
        QTest::newRow("sixty-one characters")
            << QJsonValue(QString(61, u'x')) << 400 << QJsonValue(QStringLiteral("Old"));
    }

    void setsAndClearsTitles()
    {
        QFETCH(QJsonValue, title);
        QFETCH(int, status);
        QFETCH(QJsonValue, stored);
        const QString id = QStringLiteral("c-harbor-0020");
        // An old title is set first, so that clearing has something to remove and a refusal has
        // something to leave in place.
        QCOMPARE(send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/title").arg(id),
                      QJsonObject{{QStringLiteral("title"), QStringLiteral("Old")}})
                     .status,
                 200);

        const InboxAnswer answer = send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/title").arg(id),
                                        QJsonObject{{QStringLiteral("title"), title}});
        QCOMPARE(answer.status, status);
        // A refusal tells the client the limit of 60. A success returns the stored title, or an
        // explicit null where it was cleared.
        if (status == 400)
            QCOMPARE(answer.body.value(u"error").toObject().value(u"details").toObject().value(u"max").toInteger(), 60);
        else
            QCOMPARE(answer.body.value(u"title"), stored.isUndefined() ? QJsonValue(QJsonValue::Null) : stored);
        // The summary differs from the answer in one point: a cleared title is left out here, not
        // given as null.
        QCOMPARE(row(id).value(u"title"), stored);
    }

    void deletesAMessage()
    {
        const QString id = QStringLiteral("c-harbor-0002");
        const QString messageId = store().conversation(harbor, id)->messages.first().value(u"id").toString();
        // Set up before the deletion, so that its count covers the first request and the repeated
        // one can be told apart from it.
        QSignalSpy deleted(&store(), &ConversationStore::messageDeleted);

        const InboxAnswer answer = send("DELETE", QStringLiteral("/api/v1/messages/") + messageId);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, QJsonObject({{QStringLiteral("ok"), true}, {QStringLiteral("conversationId"), id}}));
        const QJsonArray messages = send("GET", QStringLiteral("/api/v1/inbox/conversations/") + id)
                                        .body.value(u"conversation")
                                        .toObject()
                                        .value(u"messages")
                                        .toArray();
        for (const QJsonValue message : messages)
            QVERIFY(message.toObject().value(u"id").toString() != messageId);
        QCOMPARE(deleted.size(), 1);
        // The signal names workspace, conversation and message in that order, which is enough for
        // a listener to find what went away.
        QCOMPARE(deleted.first(), QVariantList({harbor, id, messageId}));
        // The message is gone after the first deletion, so a second one finds nothing and gets
        // 404.
        QCOMPARE(send("DELETE", QStringLiteral("/api/v1/messages/") + messageId).status, 404);

        // A message of another workspace is out of reach.
        const QString lumenMessage = store()
                                         .conversation(QStringLiteral("ws-lumen"), QStringLiteral("c-lumen-0001"))
                                         ->messages.first()
                                         .value(u"id")
                                         .toString();
        // The session belongs to harbor, so a message of another workspace gets the same 404 as
        // one that does not exist.
        QCOMPARE(send("DELETE", QStringLiteral("/api/v1/messages/") + lumenMessage).status, 404);
    }

    void aVisitorMessageIsUnreadUntilTheAgentReadsIt()
    {
        const QString id = QStringLiteral("c-harbor-0002");
        // Reading the conversation first brings its count to zero, so the two messages below must
        // give exactly 2.
        QCOMPARE(send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/read").arg(id), QJsonObject()).status,
                 200);
        // Created after the read request, so an update caused by that request is not counted among
        // the two expected below.
        QSignalSpy updated(&store(), &ConversationStore::conversationUpdated);
        const QJsonObject message{
            {QStringLiteral("id"), store().nextMessageId()},
            {QStringLiteral("senderType"), QStringLiteral("CONTACT")},
            {QStringLiteral("contentType"), QStringLiteral("TEXT")},
            {QStringLiteral("content"), QStringLiteral("Any news on my parcel?")},
            {QStringLiteral("attachments"), QJsonArray()},
            {QStringLiteral("isInternal"), false},
            {QStringLiteral("createdAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};

        // The same object is added twice under one id, and each addition counts as an unread
        // message of its own.
        QVERIFY(store().addVisitorMessage(harbor, id, message));
        QVERIFY(store().addVisitorMessage(harbor, id, message));
        QCOMPARE(row(id).value(u"unreadCount").toInteger(), 2);
        // What the change announces carries the count already.
        QCOMPARE(updated.size(), 2);
        QCOMPARE(updated.last().at(2).toJsonObject().value(u"unreadCount").toInteger(), 2);
        // A conversation that does not exist is reported by the return value, with nothing to add
        // the message to.
        QVERIFY(!store().addVisitorMessage(harbor, QStringLiteral("c-harbor-none"), message));

        QCOMPARE(send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/read").arg(id), QJsonObject()).status,
                 200);
        QCOMPARE(row(id).value(u"unreadCount").toInteger(), 0);
    }

    void injectsFailures_data()
    {
        QTest::addColumn<bool>("overHttp");

        QTest::newRow("ordered in process") << false;
        QTest::newRow("ordered over HTTP") << true;
    }

    void injectsFailures()
    {
        QFETCH(bool, overHttp);
        const QString id = QStringLiteral("c-harbor-0003");
        const QJsonObject errorBody{
            {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), QStringLiteral("busy")}}}};
        // The star covers the rest of the path, so the reply address below matches. The fault is
        // for POST alone and is spent after two requests.
        const QJsonObject fault{{QStringLiteral("method"), QStringLiteral("POST")},
                                {QStringLiteral("path"), QStringLiteral("/api/v1/inbox/conversations/*")},
                                {QStringLiteral("times"), 2},
                                {QStringLiteral("status"), 503},
                                {QStringLiteral("body"), errorBody}};
        if (overHttp) {
            // The empty token leaves the Authorization header out: the test controls answer
            // without a session.
            QCOMPARE(send("POST", QStringLiteral("/test/faults"), fault, QByteArray()).status, 200);
        } else {
            // The in-process way reads the same JSON with the server's own parser, so both rows
            // order an identical fault, and a parse error is shown in its own words.
            QString error;
            const std::optional<StandIn::FaultInjector::Fault> parsed
                = StandIn::FaultInjector::Fault::fromJson(fault, error);
            QVERIFY2(parsed, qPrintable(error));
            m_standIn.server().faults().add(*parsed);
        }
        const qsizetype before = store().conversation(harbor, id)->messages.size();
        const QJsonObject reply{{QStringLiteral("content"), QStringLiteral("Hello again")}};
        const QString path = QStringLiteral("/api/v1/inbox/conversations/%1/reply").arg(id);

        // This GET matches the path but not the method, so it must succeed and must not use up one
        // of the two failures.
        QCOMPARE(send("GET", QStringLiteral("/api/v1/inbox/conversations/") + id).status, 200);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const InboxAnswer failed = send("POST", path, reply);
            QCOMPARE(failed.status, 503);
            QCOMPARE(failed.body, errorBody);
        }
        // An injected failure has to come before the reply is stored; otherwise a client that
        // tries again would leave the message twice.
        QCOMPARE(store().conversation(harbor, id)->messages.size(), before);
        // The third attempt finds the fault spent and goes through.
        QCOMPARE(send("POST", path, reply).status, 201);

        StandIn::FaultInjector::Fault pending;
        pending.path = QStringLiteral("/api/v1/inbox/conversations");
        // Five uses are ordered and none is spent before the clearing request, so the list can
        // answer 200 only if the clearing removed them.
        pending.times = 5;
        m_standIn.server().faults().add(pending);
        QCOMPARE(send("DELETE", QStringLiteral("/test/faults"), {}, QByteArray()).status, 200);
        QCOMPARE(send("GET", QStringLiteral("/api/v1/inbox/conversations")).status, 200);
    }

    void answersDecodeWithTheKitsModels()
    {
        // Pinned first, so that the list answer decoded below has a pinned row in it and not just
        // an empty array.
        QCOMPARE(send("POST", QStringLiteral("/api/v1/inbox/conversations/c-harbor-0001/pin"),
                      QJsonObject{{QStringLiteral("pinned"), true}})
                     .status,
                 200);
        // The id is fetched once and kept, because the requests below resolve this conversation
        // and a second search would find another.
        const QString open = conversationWithAI();
        // The elements of a braced list are evaluated from left to right, so the requests run in
        // the order written: the conversation gets its reply before it is resolved and then
        // unassigned.
        const QList<QPair<QString, QString>> decoded{
            {decodingFailure<Quorvel::ConversationListPage>(
                 send("GET", QStringLiteral("/api/v1/inbox/conversations?pinned=1&limit=100")).body),
             QStringLiteral("list")},
            {decodingFailure<Quorvel::VisitorProfileResponse>(
                 send("GET", QStringLiteral("/api/v1/inbox/conversations/c-harbor-0001/visitor")).body),
             QStringLiteral("visitor")},
            {decodingFailure<Quorvel::TeamMembersResponse>(
                 send("GET", QStringLiteral("/api/v1/inbox/team-members")).body),
             QStringLiteral("team")},
            {decodingFailure<Quorvel::ReplyResult>(
                 send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/reply").arg(open),
                      QJsonObject{{QStringLiteral("content"), QStringLiteral("Hi")}})
                     .body),
             QStringLiteral("reply")},
            {decodingFailure<Quorvel::StatusUpdateResult>(
                 send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/status").arg(open),
                      QJsonObject{{QStringLiteral("status"), QStringLiteral("RESOLVED")}})
                     .body),
             QStringLiteral("status")},
            {decodingFailure<Quorvel::AssignResult>(
                 send("POST", QStringLiteral("/api/v1/inbox/conversations/%1/assign").arg(open),
                      QJsonObject{{QStringLiteral("agentId"), QJsonValue::Null}})
                     .body),
             QStringLiteral("assign")},
            {decodingFailure<Quorvel::MarkReadResult>(
                 send("POST", QStringLiteral("/api/v1/inbox/conversations/c-harbor-0001/read")).body),
             QStringLiteral("read")},
            {decodingFailure<Quorvel::ResumeAIResult>(
                 send("POST", QStringLiteral("/api/v1/inbox/conversations/c-harbor-0001/resume-ai")).body),
             QStringLiteral("resume AI")},
            {decodingFailure<Quorvel::BulkResolveResult>(
                 send("POST", QStringLiteral("/api/v1/inbox/conversations/bulk-resolve")).body),
             QStringLiteral("bulk resolve")},
        };
        // The failures are looked at after all requests are done, and each message starts with the
        // name of the answer that did not decode.
        for (const auto &[failure, what] : decoded)
            QVERIFY2(failure.isEmpty(), qPrintable(what + QStringLiteral(": ") + failure));

        // Every conversation of every workspace, and the kinds of message the seed promises.
        QSet<QString> seen;
        // A session belongs to one workspace, so each conversation is read with a token opened for
        // its own workspace.
        for (const QString &workspace : {harbor, QStringLiteral("ws-lumen"), QStringLiteral("ws-cove")}) {
            for (const ConversationStore::Conversation *conversation : store().conversations(workspace)) {
                const InboxAnswer answer
                    = send("GET", QStringLiteral("/api/v1/inbox/conversations/") + conversation->id, {},
                           m_standIn.server().sessions().open(tomas, workspace).accessToken.toUtf8());
                const QString failure = decodingFailure<Quorvel::ConversationDetailResponse>(answer.body);
                QVERIFY2(failure.isEmpty(), qPrintable(conversation->id + QStringLiteral(": ") + failure));
                // The kinds are gathered from the messages in the store and not from the answer,
                // which holds just one page of a long history.
                for (const QJsonObject &json : conversation->messages)
                    seen.unite(kindsOf(Quorvel::QuorvelJSON::decode<Quorvel::Message>(QJsonDocument(json).toJson())));
            }
        }
        // The names come from several sources: kinds of system event, values of autoKind, words
        // that kindsOf gives itself, and the first half of an attachment's type.
        const QSet<QString> promised{
            QStringLiteral("agent_joined"),
            QStringLiteral("agent_transferred"),
            QStringLiteral("visitor_ended"),
            QStringLiteral("conversation_rated"),
            QStringLiteral("rating_request"),
            QStringLiteral("rating_card_dismissed"),
            QStringLiteral("KEYWORD"),
            QStringLiteral("OFFLINE"),
            QStringLiteral("FAQ"),
            QStringLiteral("trace"),
            QStringLiteral("skip"),
            QStringLiteral("note"),
            QStringLiteral("quote"),
            QStringLiteral("image"),
            QStringLiteral("audio"),
            QStringLiteral("video"),
            QStringLiteral("application"),
            QStringLiteral("transcript"),
        };
        // The difference holds the promised kinds that no message showed. Kinds beyond the promise
        // drop out of it and do no harm.
        QCOMPARE(promised - seen, QSet<QString>());
    }

private:
    // One message can give several kinds: an internal note that quotes another message and carries
    // a PNG gives "note", "quote" and "image". The words used here must match those in the
    // promised set above.
    static QSet<QString> kindsOf(const Quorvel::Message &message)
    {
        QSet<QString> kinds;
        if (const std::optional<Quorvel::SystemEvent> event = message.systemEvent())
            kinds.insert(event->kind.rawValue());
        if (message.autoKind)
            kinds.insert(*message.autoKind);
        if (message.aiTrace)
            kinds.insert(QStringLiteral("trace"));
        if (message.aiSkip)
            kinds.insert(QStringLiteral("skip"));
        if (message.isInternal)
            kinds.insert(QStringLiteral("note"));
        if (message.quotedMessage)
            kinds.insert(QStringLiteral("quote"));
        // A transcripts field without entries does not count; at least one attachment must have a
        // transcript.
        if (message.transcripts && !message.transcripts->byAttachmentIndex.isEmpty())
            kinds.insert(QStringLiteral("transcript"));
        // Only the part before the slash is kept, so "application/pdf" counts as "application".
        for (const Quorvel::Attachment &attachment : message.attachments)
            kinds.insert(attachment.mimeType.section(u'/', 0, 0));
        return kinds;
    }
    // Translations as the kit reads them: a seeded line in another language into English (from the
    // cache the second time), anything in the message's own language as such, and refusals of an
    // unknown message or locale.
    void translatesMessages()
    {
        const QString id = QStringLiteral("c-harbor-0003");
        const auto visitorSays = [this, &id](const QString &content) {
            const QString messageId = store().nextMessageId();
            const bool added = store().addVisitorMessage(
                harbor, id,
                {{QStringLiteral("id"), messageId},
                 {QStringLiteral("senderType"), QStringLiteral("CONTACT")},
                 {QStringLiteral("contentType"), QStringLiteral("TEXT")},
                 {QStringLiteral("content"), content},
                 {QStringLiteral("attachments"), QJsonArray()},
                 {QStringLiteral("isInternal"), false},
                 {QStringLiteral("createdAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}});
            return added ? messageId : QString();
        };
        const QString french = visitorSays(QStringLiteral("Combien de temps faut-il compter ?"));
        const QString english = visitorSays(QStringLiteral("Where is my parcel?"));
        QVERIFY(!french.isEmpty() && !english.isEmpty());
        const auto translate = [this](const QString &messageId, const QJsonValue &locale) {
            return send("POST", QStringLiteral("/api/v1/messages/%1/translate").arg(messageId),
                        QJsonObject{{QStringLiteral("targetLocale"), locale}});
        };
        using Outcome = Quorvel::MessageTranslationOutcome;
        const auto outcomeOf
            = [](const InboxAnswer &answer) { return Quorvel::MessageTranslationAPI::outcomeOf(answer.raw); };

        InboxAnswer answer = translate(french, QStringLiteral("en"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(outcomeOf(answer),
                 Outcome(Outcome::Translated{QStringLiteral("How long should I expect it to take?"), false}));
        QCOMPARE(outcomeOf(translate(french, QStringLiteral("en"))),
                 Outcome(Outcome::Translated{QStringLiteral("How long should I expect it to take?"), true}));
        QCOMPARE(outcomeOf(translate(french, QStringLiteral("fr"))), Outcome(Outcome::SameLanguage{}));
        QCOMPARE(outcomeOf(translate(english, QStringLiteral("en"))), Outcome(Outcome::SameLanguage{}));
        QCOMPARE(outcomeOf(translate(english, QStringLiteral("es"))),
                 Outcome(Outcome::Translated{QStringLiteral("[es] Where is my parcel?"), false}));

        QCOMPARE(translate(QStringLiteral("m-none"), QStringLiteral("en")).status, 404);
        answer = translate(french, QStringLiteral("de"));
        QCOMPARE(answer.status, 400);
        QCOMPARE(Quorvel::MessageTranslationAPI::errorForResponse(
                     Quorvel::HTTPResponse{.statusCode = answer.status, .headers = {}, .body = answer.raw}),
                 Quorvel::MessageTranslationError(Quorvel::MessageTranslationError::UnsupportedLocale{}));
        QCOMPARE(translate(french, 5).status, 400);
    }
};

// Nothing else uses this object; constructing it at program start is its whole purpose.
static const Kestrio::Testing::Registration<TstStandInInbox> registeredStandInInbox{"StandInInbox"};
#include "tst_StandInInbox.moc"
