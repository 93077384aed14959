/*
 * Checks how a page of inbox rows decodes, compares and encodes. One valid row serves as the base:
 * rowWith changes a single member of it, pageOf wraps the result as a one-row page, and the tests
 * expect either the path of the faulty member or a page that keeps its row. Further slots cover
 * the optional pin lists, ratings shared between copies of a row, and repeated texts that a page
 * stores once.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/ConversationListPage.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Several tests compare against this text, and the first one expects toJson() to give back exactly
// these members, so a new member here must also survive encoding.
const char *const row = R"({"id": "c1", "status": "OPEN", "priority": "NORMAL", "aiHandling": true,
    "lastMessageAt": "2026-03-02T09:00:00.000Z", "lastMessagePreview": "Hello", "unreadCount": 2,
    "tags": ["a", "b"], "contact": {"id": "ct", "online": true},
    "rating": {"status": "RATED", "score": 5}, "title": "Order"})";

// The row above with one member replaced (or removed, for an empty value).
QByteArray rowWith(const QString &key, const QByteArray &value)
{
    QJsonObject object = jsonObject(row);
    // The value is JSON text, so a string needs its own quotes. It is wrapped in brackets because
    // a JSON document is read as an array or object: 3 is parsed as [3] and taken out again at
    // index 0. Text that does not parse yields an undefined value, and inserting that removes the
    // key as well.
    if (value.isEmpty())
        object.remove(key);
    else
        object.insert(key, QJsonDocument::fromJson("[" + value + "]").array().at(0));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray pageOf(const QByteArray &rowJson)
{
    // The row is inserted as it stands and is the only one, so errors in it are reported under
    // conversations[0].
    return R"({"conversations": [)" + rowJson + "]}";
}

} // namespace

class TstConversationListPage : public QObject {
    Q_OBJECT

private slots:
    void decodesARowFieldByField()
    {
        const auto summary = decoded<ConversationSummary>(row);
        QCOMPARE(summary.id, u"c1"_s);
        QVERIFY(summary.status == ConversationStatus::open);
        QVERIFY(summary.priority == ConversationPriority::normal);
        QCOMPARE(summary.aiHandling, true);
        QCOMPARE(summary.lastMessageAt, utc(2026, 3, 2, 9));
        QCOMPARE(summary.lastMessagePreview, u"Hello"_s);
        QCOMPARE(summary.unreadCount, 2);
        QCOMPARE(summary.tags, (QList<QString>{u"a"_s, u"b"_s}));
        QCOMPARE(summary.contact.id, u"ct"_s);
        // Reads the rating without a check, which relies on the base row having one.
        QVERIFY(summary.rating->status == ConversationRating::Status::rated);
        QCOMPARE(summary.title, u"Order"_s);
        // Decoding and encoding give back the same object, with no members added for the optional
        // ones the row leaves out.
        QCOMPARE(summary.toJson(), jsonObject(row));
    }

    // The live merge tells a row changed when it compares unequal: the rating, kept shared by the
    // row's copies, still compares by what it holds.
    void rowsCompareTheirRatingsByValue()
    {
        const auto summary = decoded<ConversationSummary>(row);
        const auto copy = summary; // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
        // Equal addresses show that a copy of the row points to the same rating object instead of
        // holding its own.
        QCOMPARE(&*copy.rating, &*summary.rating);
        // This row is decoded separately, so its equality can't rest on the two sharing a rating
        // object.
        QVERIFY(decoded<ConversationSummary>(row) == summary);
        // A score of 4 instead of 5 is enough to make the rows unequal, and so is a missing rating
        // on the next line.
        QVERIFY(decoded<ConversationSummary>(rowWith(u"rating"_s, R"({"status": "RATED", "score": 4})")) != summary);
        QVERIFY(decoded<ConversationSummary>(rowWith(u"rating"_s, {})) != summary);
        QVERIFY(!decoded<ConversationSummary>(rowWith(u"rating"_s, {})).rating);
    }

    void aPageWithOnlyConversationsHasNoOptionalMembers()
    {
        const auto page = decoded<ConversationListPage>(R"({"conversations": []})");
        QCOMPARE(page.conversations, QList<ConversationSummary>());
        QCOMPARE(page.nextCursor, std::nullopt);
        QCOMPARE(page.pinnedConversations, std::nullopt);
        QCOMPARE(page.pinnedIds, std::nullopt);
        // Members that are absent are left out when writing, not written as null.
        QCOMPARE(page.toJson(), jsonObject(R"({"conversations": []})"));
    }

    void anEmptyPinnedListIsNotAnAbsentOne()
    {
        const auto empty = decoded<ConversationListPage>(R"({"conversations": [], "pinnedIds": []})");
        QCOMPARE(empty.pinnedIds, QList<QString>());
        // A null list decodes as absent, so it must differ from an empty one. Merging the two
        // would lose the difference between no pins and no word about pins.
        QVERIFY(!(empty == decoded<ConversationListPage>(R"({"conversations": [], "pinnedIds": null})")));
        QCOMPARE(empty.toJson(), jsonObject(R"({"conversations": [], "pinnedIds": []})"));
    }

    void aPageRoundTripsWithItsPins()
    {
        // The same row appears in both lists, so the pinned rows pass through the same round trip
        // as the ordinary ones.
        const QByteArray json = R"({"conversations": [)" + QByteArray(row) + R"(], "nextCursor": "abc",
            "pinnedConversations": [)"
            + QByteArray(row) + R"(], "pinnedIds": ["c1"]})";
        const auto page = QuorvelJSON::decode<ConversationListPage>(json);
        QCOMPARE(page.nextCursor, u"abc"_s);
        QCOMPARE(page.pinnedConversations->size(), 1);
        QCOMPARE(page.toJson(), QJsonDocument::fromJson(json).object());
    }

    // Thousands of inbox rows repeat a few tags, platforms and countries: a page holds each once,
    // and its rows read as sent.
    void aPageHoldsItsRepeatedTextsOnce()
    {
        const QByteArray json = R"({"conversations": [
            {"id": "c1", "status": "OPEN", "priority": "NORMAL", "aiHandling": false, "unreadCount": 0,
             "tags": ["vip", "billing"], "contact": {"id": "v1", "online": true, "platform": "web", "country": "SG"}},
            {"id": "c2", "status": "OPEN", "priority": "NORMAL", "aiHandling": false, "unreadCount": 0,
             "tags": ["vip", "billing"], "contact": {"id": "v2", "online": false, "platform": "web", "country": "SG"}},
            {"id": "c3", "status": "OPEN", "priority": "NORMAL", "aiHandling": false, "unreadCount": 0,
             "tags": ["billing"], "contact": {"id": "v3", "online": false, "platform": "ios"}}],
            "pinnedConversations": [
            {"id": "c4", "status": "OPEN", "priority": "NORMAL", "aiHandling": false, "unreadCount": 0,
             "tags": ["vip", "billing"], "contact": {"id": "v4", "online": false, "platform": "web"}},
            {"id": "c5", "status": "OPEN", "priority": "NORMAL", "aiHandling": false, "unreadCount": 0,
             "tags": ["vip", "billing"], "contact": {"id": "v5", "online": false, "platform": "web"}}]})";
        const auto page = QuorvelJSON::decode<ConversationListPage>(json);
        // Sharing the storage must not change what the rows say, so the full content is compared
        // first.
        QCOMPARE(page.toJson(), QJsonDocument::fromJson(json).object());
        const QList<ConversationSummary> &rows = page.conversations;
        // The pointers are compared, not the texts: equal addresses prove that both rows use one
        // buffer, which equal content would not. Rows 0 and 1 have the same tags, so they share
        // the whole list.
        QCOMPARE(rows.at(1).tags.constData(), rows.at(0).tags.constData());
        // Row 2 has a different list, so only the string is shared: its tag 0 and tag 1 of row 0
        // are both "billing".
        QCOMPARE(rows.at(2).tags.at(0).constData(), rows.at(0).tags.at(1).constData());
        QCOMPARE(rows.at(1).contact.platform->constData(), rows.at(0).contact.platform->constData());
        QCOMPARE(rows.at(1).contact.country->constData(), rows.at(0).contact.country->constData());
        // Different texts must stay apart: "ios" in row 2 against "web" in row 0.
        QVERIFY(rows.at(2).contact.platform != rows.at(0).contact.platform);
        // The pinned rows are compared with each other here, so sharing is expected within that
        // list too.
        const QList<ConversationSummary> &pinned = *page.pinnedConversations;
        QCOMPARE(pinned.at(1).tags.constData(), pinned.at(0).tags.constData());
        QCOMPARE(pinned.at(1).contact.platform->constData(), pinned.at(0).contact.platform->constData());
    }

    void oneBadRowFailsThePage_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("path");
        // An empty value makes rowWith remove the member.
        QTest::newRow("row without unreadCount")
            << pageOf(rowWith(u"unreadCount"_s, {})) << u"conversations[0].unreadCount"_s;
        QTest::newRow("tags null") << pageOf(rowWith(u"tags"_s, "null")) << u"conversations[0].tags"_s;
        // The status of a row must be a string; a number is an error here, although unknown text
        // is accepted.
        QTest::newRow("status a number") << pageOf(rowWith(u"status"_s, "3")) << u"conversations[0].status"_s;
        // A count must be a whole number that fits its type. Neither 1.5 nor 1e300 is rounded or
        // clamped; both fail with the path of the count.
        QTest::newRow("unreadCount a fraction")
            << pageOf(rowWith(u"unreadCount"_s, "1.5")) << u"conversations[0].unreadCount"_s;
        QTest::newRow("unreadCount out of range")
            << pageOf(rowWith(u"unreadCount"_s, "1e300")) << u"conversations[0].unreadCount"_s;
        // A rating that is present must be an object or null. Leniency starts with the members
        // inside it, as the rows of the next table show.
        QTest::newRow("rating a string") << pageOf(rowWith(u"rating"_s, "\"good\"")) << u"conversations[0].rating"_s;
        QTest::newRow("rating an array") << pageOf(rowWith(u"rating"_s, "[]")) << u"conversations[0].rating"_s;
        QTest::newRow("contact without online")
            << pageOf(rowWith(u"contact"_s, R"({"id": "ct"})")) << u"conversations[0].contact.online"_s;
        QTest::newRow("pinned id a number")
            << QByteArray(R"({"conversations": [], "pinnedIds": ["a", 2]})") << u"pinnedIds[1]"_s;
        // Several required members are missing here; the path names status, the one reported
        // first.
        QTest::newRow("bad pinned row") << QByteArray(R"({"conversations": [], "pinnedConversations": [{"id": "x"}]})")
                                        << u"pinnedConversations[0].status"_s;
        QTest::newRow("no conversations") << QByteArray(R"({"nextCursor": "a"})") << u"conversations"_s;
    }
    void oneBadRowFailsThePage()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, path);
        QCOMPARE(decodingFailure<ConversationListPage>(page.constData()), path);
    }

    void lenientOrUnknownMembersKeepTheRow_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("unknown status") << u"status"_s << QByteArray("\"ARCHIVED\"");
        // Neither member has a usable type, yet the rating object itself is well formed, so the
        // row is kept.
        QTest::newRow("unusable rating members") << u"rating"_s << QByteArray(R"({"status": 1, "score": "5"})");
        QTest::newRow("rating null") << u"rating"_s << QByteArray("null");
        QTest::newRow("title null") << u"title"_s << QByteArray("null");
    }
    void lenientOrUnknownMembersKeepTheRow()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        const auto page = QuorvelJSON::decode<ConversationListPage>(pageOf(rowWith(key, value)));
        QCOMPARE(page.conversations.size(), 1);
    }

    void anUnknownStatusIsKeptAndWrittenBack()
    {
        const auto summary = QuorvelJSON::decode<ConversationSummary>(rowWith(u"status"_s, "\"ARCHIVED\""));
        QCOMPARE(summary.status.rawValue(), u"ARCHIVED"_s);
        // Writing back the text that was received keeps a status this code doesn't know from being
        // lost or replaced.
        QCOMPARE(summary.toJson().value(u"status"), QJsonValue(u"ARCHIVED"_s));
    }

    void rowsThatDifferOnlyInTitleHaveOneIdentity()
    {
        const auto summary = decoded<ConversationSummary>(row);
        ConversationSummary renamed = summary;
        // The base row has a title, so clearing it makes the two values unequal while the id stays
        // the same.
        renamed.title = std::nullopt;
        QVERIFY(!(renamed == summary));
        QCOMPARE(renamed.id, summary.id);
    }
};

// Constructed at program start; the moc include that follows supplies the meta-object code for the
// class above.
static const Kestrio::Testing::Registration<TstConversationListPage> registeredConversationListPage{
    "ConversationListPage"};
#include "tst_ConversationListPage.moc"
