/*
 * Runs the quick-reply filter over one small fixed library and compares the ids it returns, in
 * order, with the expected list. The table rows fix how a query is cleaned, how matches are ranked
 * and where the limit cuts. A separate case sets two kinds of several-word match against each
 * other. The last test turns to JSON: the list reader drops broken elements, falls back on
 * defaults for broken optional fields and throws when the list itself is absent.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Composer/CannedResponse.h"
#include "QuorvelKit/Composer/CannedResponseFilter.h"
#include "QuorvelKit/Networking/DecodingError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The default title is empty and the default content is a lone ellipsis, so an entry built from id
// and shortcut alone can match a typed word through its shortcut but not by accident through the
// other fields.
CannedResponse response(const QString &id, const QString &shortcut, const QString &title = {},
                        const QString &content = u"…"_s)
{
    CannedResponse made;
    made.id = id;
    made.shortcut = shortcut;
    made.title = title;
    made.content = content;
    return made;
}

// The order is deliberately not the ranked one. For "ref" the library holds policy, xrefs, refund,
// ref, hello, while the expected ranking is ref, refund, xrefs, policy, hello, so a filter that
// merely kept the input order would fail.
const QList<CannedResponse> library{
    response(u"policy"_s, u"policy"_s, u"Refund policy"_s, u"Our policy is simple."_s),
    response(u"xrefs"_s, u"xrefs"_s),
    response(u"refund"_s, u"refund"_s, u"Money back"_s, u"We sent the money."_s),
    response(u"ref"_s, u"ref"_s),
    response(u"hello"_s, u"hi"_s, u"Greeting"_s, u"Hello, how can I help with your refund?"_s),
    response(u"cafe"_s, u"coffee"_s, u"Café hours"_s, u"Open at eight."_s),
    response(u"wide"_s, u"ｗｉｄｅ"_s),
};

QStringList idsOf(const QList<CannedResponse> &responses)
{
    QStringList ids;
    for (const CannedResponse &item : responses)
        ids.append(item.id);
    return ids;
}

} // namespace

// Ranking quick replies against what the agent typed, and reading them from the server's list.
class TstCannedResponseFilter : public QObject {
    Q_OBJECT

private slots:
    // In the "rfd" row policy matches through its title and refund through its shortcut, yet they
    // come back in library order, so loose matches in the two fields rank alike. The entry hello
    // has those letters in order in its content and is still absent.
    void ranking_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<std::optional<int>>("limit");
        QTest::addColumn<QStringList>("ids");
        const QStringList all = idsOf(library);
        QTest::newRow("empty query keeps the order") << QString() << std::optional<int>() << all;
        QTest::newRow("blanks") << u"   "_s << std::optional<int>() << all;
        // Once the slash is dropped the query is empty, which matches the whole library, and the
        // limit still applies: policy, xrefs and refund remain.
        QTest::newRow("lone slash, limited") << u"/"_s << std::optional(3) << all.first(3);
        // A limit of 0 is a real limit and differs from an unset optional, which means no limit.
        QTest::newRow("limit 0") << u"ref"_s << std::optional(0) << QStringList();
        QTest::newRow("negative limit") << QString() << std::optional(-2) << QStringList();
        // Shortcut equal, prefix, inside; then title, then content.
        QTest::newRow("tiers") << u"ref"_s << std::optional<int>()
                               << QStringList{u"ref"_s, u"refund"_s, u"xrefs"_s, u"policy"_s, u"hello"_s};
        // Ranking comes before the cut. Limiting first would leave policy and xrefs, the first two
        // library entries that match.
        QTest::newRow("leading slashes") << u"//ref"_s << std::optional(2) << QStringList{u"ref"_s, u"refund"_s};
        // Loose matches: the letters in order in the shortcut or the title.
        QTest::newRow("subsequence") << u"rfd"_s << std::optional<int>() << QStringList{u"policy"_s, u"refund"_s};
        // The shortcut here is "coffee", so the match has to come from the title "Café hours" with
        // case and accent ignored.
        QTest::newRow("case and accents") << u"CAFE"_s << std::optional<int>() << QStringList{u"cafe"_s};
        QTest::newRow("width") << u"wide"_s << std::optional<int>() << QStringList{u"wide"_s};
        // Several words: all in the title first, then spread over the fields.
        QTest::newRow("words") << u"refund policy"_s << std::optional<int>() << QStringList{u"policy"_s};
        // "sent" occurs in the content but not in the title "Money back", so the words need not
        // all sit in the title, nor in the typed order.
        QTest::newRow("words across fields") << u"money sent"_s << std::optional<int>() << QStringList{u"refund"_s};
        QTest::newRow("no match") << u"zzz"_s << std::optional<int>() << QStringList();
    }
    void ranking()
    {
        QFETCH(QString, query);
        QFETCH(std::optional<int>, limit);
        QFETCH(QStringList, ids);
        QCOMPARE(idsOf(CannedResponseFilter::filter(library, query, limit)), ids);
    }

    void aWordInTheShortcutAndOneInTheContentRankBelowATitleHoldingBoth()
    {
        // The entry expected last is listed first, so input order cannot produce the right answer.
        const QList<CannedResponse> responses{
            response(u"spread"_s, u"refund"_s, QString(), u"see the policy"_s),
            response(u"title"_s, u"x"_s, u"Refund policy"_s),
        };
        QCOMPARE(idsOf(CannedResponseFilter::filter(responses, u"refund policy"_s)),
                 (QStringList{u"title"_s, u"spread"_s}));
    }

    void theListSkipsOnlyUnreadableElements()
    {
        // Three of the five elements lack a usable string id and are dropped. The one with id "c"
        // has a good id and several bad optional fields, so it must survive with defaults.
        const QByteArray body = R"({"data": [
            {"id": "a", "content": "First"},
            {"content": "No id"},
            {"id": "c", "content": "Third", "usageCount": "many", "shortcut": 3,
             "createdAt": "not a date", "updatedAt": "2026-01-02T03:04:05Z"},
            {"id": 4, "content": "Numeric id"},
            "not an object"
        ]})";
        const QList<CannedResponse> responses
            = CannedResponse::listFromJson(JSONReader(QJsonDocument::fromJson(body).object()));
        QCOMPARE(idsOf(responses), (QStringList{u"a"_s, u"c"_s}));
        const CannedResponse &third = responses.at(1);
        QCOMPARE(third.usageCount, 0);
        QVERIFY(third.shortcut.isEmpty() && third.title.isEmpty());
        QVERIFY(!third.createdAt);
        // The valid date is kept although its neighbour createdAt could not be read: fields fail
        // one by one, not together.
        QCOMPARE(third.updatedAt, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
        // The written form reads back the same.
        QCOMPARE(CannedResponse::fromJson(JSONReader(third.toJson())), third);

        // Tolerance stops at the elements. An object without the "data" list is an error, so a
        // wrong answer from the server is not mistaken for an empty list.
        QVERIFY_THROWS_EXCEPTION(DecodingError,
                                 CannedResponse::listFromJson(JSONReader(QJsonObject{{u"items"_s, QJsonArray()}})));
    }
};

// The constructor of this static object does the registering, so no call is needed here. The moc
// include that follows is required because a Q_OBJECT class is defined in a .cpp file.
static const Kestrio::Testing::Registration<TstCannedResponseFilter> registeredCannedResponseFilter{
    "CannedResponseFilter"};
#include "tst_CannedResponseFilter.moc"
