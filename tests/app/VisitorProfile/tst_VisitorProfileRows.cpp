/*
 * Checks the visitor profile as text: which rows are built from a decoded server response, in what
 * order, and what the header says. JSON snippets are wrapped by profile(), decoded, passed to
 * VisitorProfileRows::build and flattened by described() into one line per row for comparison. The
 * header's title and presence are tested straight on the view model's functions. A fixed now and
 * time zone are shared by the tests, so relative times come out the same on any day and machine.
 */
#include "EnglishTexts.h"
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "Controls/DisplayTexts.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "VisitorProfile/VisitorProfileRows.h"
#include "VisitorProfile/VisitorProfileViewModel.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::VisitorProfileRow;
using Kestrio::VisitorProfileRows;
using Kestrio::Testing::decoded;
using Kestrio::Testing::utc;

namespace {

// The dates in the test data are chosen against this moment: 14:55 on the same day is five minutes
// ago, and 3 March is yesterday.
const QDateTime now = utc(2026, 3, 4, 15, 0);
const QTimeZone zone = QTimeZone::utc();

// Wraps the two JSON parts into a full response; the history defaults to an empty list for tests
// that are about the visitor alone.
Quorvel::VisitorProfileResponse profile(const QByteArray &visitor, const QByteArray &history = "[]")
{
    const QByteArray json = R"({"visitor": )" + visitor + R"(, "history": )" + history + "}";
    return decoded<Quorvel::VisitorProfileResponse>(json.constData());
}

//! Each row as its kind with what it shows: "field:Label=value (note) [copy]", "section:Title",
//! "history:Status|time|preview|current", "rating:[first header][next header|footer]…".
QStringList described(const QList<VisitorProfileRow> &rows)
{
    QStringList lines;
    for (const VisitorProfileRow &row : rows) {
        // Each line starts with kind and label even when the label is empty, hence header: with
        // nothing after it.
        QString line = VisitorProfileRow::kindName(row.kind) + u':' + row.label;
        if (row.kind == VisitorProfileRow::Kind::field) {
            line += u'=' + row.value;
            if (!row.note.isEmpty())
                line += u" ("_s + row.note + u')';
            // Copying is mentioned only where it departs from the usual: nothing is added when the
            // copied text equals the value, the text is spelled out when it differs, and a field
            // without one is marked.
            if (row.copyText && *row.copyText != row.value)
                line += u" [copies "_s + *row.copyText + u']';
            else if (!row.copyText)
                line += u" [no copy]"_s;
        } else if (row.kind == VisitorProfileRow::Kind::rating) {
            // A section without a header shows as empty brackets, so a missing title is visible in
            // the comparison. The score and the other contents of a section are not part of the
            // line.
            for (const Kestrio::RatingSection &section : row.ratingSections)
                line += u'[' + section.header.value_or(QString()) + (section.footer ? u"|footer"_s : QString()) + u']';
        } else if (row.kind == VisitorProfileRow::Kind::history) {
            line += u'|' + row.timeText + u'|' + row.value + (row.isCurrent ? u"|current"_s : QString());
        }
        lines.append(line);
    }
    return lines;
}

} // namespace

// What the visitor profile lists, and the header's name and presence line.
class TstVisitorProfileRows : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // The expected labels are English. QTest runs this function before the data functions, so
        // the timestamps they format are in the same language as the rows.
        Quorvel::AppLocalization::apply(Quorvel::AppLanguage::english);
    }

    void rows_data()
    {
        QTest::addColumn<QByteArray>("visitor");
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("only an id") << QByteArray(R"({"id": "v1", "online": false})") << QByteArray("[]")
                                    << QStringList{u"header:"_s, u"sectionHeader:Identity"_s, u"field:Contact ID=v1"_s};
        // The app embed wraps the browser name but copies it bare, and stands in for a source
        // domain that the data lacks. The source named browser becomes the note From device. The
        // conflict adds the warning below the time zone, ahead of the general footnote. Ready rows
        // win over customAttributes, so the key ignored must not appear.
        QTest::newRow("in-app visitor with a device conflict and ready attribute rows")
            << QByteArray(R"({"id": "v1", "online": false, "email": "a@x.test", "emailVerified": true,
                "browser": "Chrome 143.0", "isAppEmbed": true, "country": "SG", "timezone": "Asia/Tokyo",
                "timezoneSource": "browser", "timezoneCountryConflict": true,
                "customAttributes": {"ignored": true}, "customAttributeRows": [{"key": "Plan", "value": "Pro"}],
                "firstSeenAt": "2026-03-01T10:00:00Z"})")
            << QByteArray("[]")
            << QStringList{
                   u"header:"_s,
                   u"sectionHeader:Identity"_s,
                   u"field:Email=a@x.test (Verified)"_s,
                   u"field:Contact ID=v1"_s,
                   u"sectionHeader:Device"_s,
                   u"field:Browser=In-app WebView (Chrome 143.0) [copies Chrome 143.0]"_s,
                   u"sectionHeader:Location"_s,
                   u"field:Source domain=In-app (embedded) [no copy]"_s,
                   u"field:Country / City=SG"_s,
                   u"field:Time zone=Asia/Tokyo (From device)"_s,
                   u"warning:The visitor's device time zone doesn't match the country guessed from their IP — the IP "
                   u"is most likely a VPN or proxy. Trust the time zone."_s,
                   u"footnote:Location is estimated from the IP address — the visitor may be using a VPN or proxy. "
                   u"Treat it as approximate."_s,
                   u"sectionHeader:Custom attributes"_s,
                   u"field:Plan=Pro"_s,
                   u"sectionHeader:Timestamps"_s,
                   u"field:First seen="_s + Kestrio::DisplayTexts::absoluteTimestampText(utc(2026, 3, 1, 10), zone)
                       + u" [no copy]"_s,
               };
        // What counts is that the list was sent, not that it holds something: an empty one still
        // replaces the raw attributes, so the section is missing altogether.
        QTest::newRow("an empty list of ready rows hides the raw attributes")
            << QByteArray(R"({"id": "v1", "online": false, "customAttributes": {"a": 1}, "customAttributeRows": []})")
            << QByteArray("[]") << QStringList{u"header:"_s, u"sectionHeader:Identity"_s, u"field:Contact ID=v1"_s};
        // A blank time zone counts as absent. With no field left the Location section falls away,
        // and the warning and footnote go with it.
        QTest::newRow("a conflict without location fields shows nothing")
            << QByteArray(R"({"id": "v1", "online": false, "timezone": " ", "timezoneSource": "browser",
                "timezoneCountryConflict": true})")
            << QByteArray("[]") << QStringList{u"header:"_s, u"sectionHeader:Identity"_s, u"field:Contact ID=v1"_s};
        // The rows are built for c1, so that entry is the current one. It has no last message time
        // and falls back on createdAt, 09:00 today. For c0 the last message on 3 March wins over
        // its creation on 1 March and reads Yesterday. A preview of nothing but white space is
        // replaced by a set text, while line breaks between words are kept.
        QTest::newRow("history") << QByteArray(R"({"id": "v1", "online": false})")
                                 << QByteArray(R"([{"id": "c1", "status": "OPEN", "createdAt": "2026-03-04T09:00:00Z",
                "lastMessagePreview": "one\ntwo\nthree"},
                {"id": "c0", "status": "RESOLVED", "createdAt": "2026-03-01T09:00:00Z",
                "lastMessageAt": "2026-03-03T08:00:00Z", "lastMessagePreview": "  \n "}])")
                                 << QStringList{u"header:"_s,
                                                u"sectionHeader:Identity"_s,
                                                u"field:Contact ID=v1"_s,
                                                u"sectionHeader:Chat history"_s,
                                                u"history:Open|"_s
                                                    + Kestrio::DisplayTexts::relativeTimestampText(utc(2026, 3, 4, 9),
                                                                                                   now, zone)
                                                    + u"|one\ntwo\nthree|current"_s,
                                                u"history:Resolved|Yesterday|(no message)"_s};
    }

    // The conversation's rating stands between the visitor's identity and device, compact: one
    // section, headed by the profile's own title, without the times' footer.
    void theRatingStandsBetweenIdentityAndDevice_data()
    {
        QTest::addColumn<QByteArray>("rating");
        QTest::addColumn<QStringList>("expected");
        // The rows around the rating are the same in each case, so the expected lists differ only
        // in what stands between these two parts.
        const QStringList identity{u"header:"_s, u"sectionHeader:Identity"_s, u"field:Contact ID=v1"_s};
        const QStringList device{u"sectionHeader:Device"_s, u"field:Browser=Firefox 132"_s};
        QTest::newRow("no rating") << QByteArray() << identity + device;
        // Both times are given here, so a footer could be made from them; the expected line shows
        // that the profile leaves it out.
        QTest::newRow("rated") << QByteArray(R"({"status": "RATED", "score": 4, "ratedParty": "AI",
                "requestedAt": "2026-03-01T10:00:00Z", "respondedAt": "2026-03-01T10:05:00Z"})")
                               << identity + QStringList{u"rating:[This conversation's rating]"_s} + device;
        // A rating that was asked for but has no score still gets its row, unlike a conversation
        // without any rating.
        QTest::newRow("asked, not answered")
            << QByteArray(R"({"status": "REQUESTED"})")
            << identity + QStringList{u"rating:[This conversation's rating]"_s} + device;
    }
    void theRatingStandsBetweenIdentityAndDevice()
    {
        QFETCH(QByteArray, rating);
        QFETCH(QStringList, expected);
        // Stays nullopt for the empty test value, which is how build is told that the conversation
        // has no rating.
        std::optional<Quorvel::ConversationRating> given;
        if (!rating.isEmpty())
            given = decoded<Quorvel::ConversationRating>(rating.constData());
        const auto rows = VisitorProfileRows::build(
            profile(R"({"id": "v1", "online": false, "browser": "Firefox 132"})"), u"c1"_s, given, now, zone);
        QCOMPARE(described(rows), expected);
    }

    void rows()
    {
        QFETCH(QByteArray, visitor);
        QFETCH(QByteArray, history);
        QFETCH(QStringList, expected);
        // The conversation id c1 is the same for all data rows, so only a history entry with that
        // id can be marked as current.
        QCOMPARE(described(VisitorProfileRows::build(profile(visitor, history), u"c1"_s, std::nullopt, now, zone)),
                 expected);
    }

    void headerTexts_data()
    {
        QTest::addColumn<QByteArray>("visitor");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("presence");

        // These match the lastSeenAt values below: 15:00 less 300 seconds is 14:55, and less 3600
        // seconds is 14:00.
        const QString fiveMinutesAgo = Kestrio::DisplayTexts::absoluteTimestampText(now.addSecs(-300), zone);
        const QString anHourAgo = Kestrio::DisplayTexts::absoluteTimestampText(now.addSecs(-3600), zone);
        // Being online decides the presence alone: the last-seen time from 2020 is not mentioned.
        // The name is trimmed.
        QTest::newRow("online") << QByteArray(R"({"id": "v", "online": true, "name": " Ana ",
            "lastSeenAt": "2020-01-01T00:00:00Z"})")
                                << u"Ana"_s << u"Online"_s;
        // A blank name is passed over and the trimmed email takes its place. Five minutes after
        // the last sign of the visitor still counts as away.
        QTest::newRow("away") << QByteArray(R"({"id": "v", "online": false, "name": "  ", "email": " a@x.test ",
            "lastSeenAt": "2026-03-04T14:55:00Z"})")
                              << u"a@x.test"_s << u"Away (last seen %1)"_s.arg(fiveMinutesAgo);
        // With neither name nor email a set title is used. An hour without a sign counts as
        // offline, so the change from away lies somewhere between the two cases.
        QTest::newRow("offline") << QByteArray(R"({"id": "v", "online": false, "lastSeenAt": "2026-03-04T14:00:00Z"})")
                                 << u"Anonymous visitor"_s << u"Offline (last seen %1)"_s.arg(anHourAgo);
        // One second before 2015 begins. A time that old is not shown, and the text is the bare
        // Offline without a last-seen part.
        QTest::newRow("last seen before 2015") << QByteArray(R"({"id": "v", "online": false,
            "lastSeenAt": "2014-12-31T23:59:59Z"})")
                                               << u"Anonymous visitor"_s << u"Offline"_s;
    }

    void headerTexts()
    {
        QFETCH(QByteArray, visitor);
        QFETCH(QString, title);
        QFETCH(QString, presence);
        const auto decodedVisitor = decoded<Quorvel::Visitor>(visitor.constData());
        // Both functions are called on the class, with the visitor, moment and zone passed in, so
        // no view model or loaded profile is needed.
        QCOMPARE(Kestrio::VisitorProfileViewModel::title(decodedVisitor), title);
        QCOMPARE(Kestrio::VisitorProfileViewModel::presenceText(decodedVisitor, now, zone), presence);
    }
};

static const Kestrio::Testing::Registration<TstVisitorProfileRows> registeredVisitorProfileRows{"VisitorProfileRows"};
#include "tst_VisitorProfileRows.moc"
