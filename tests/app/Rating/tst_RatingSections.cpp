/*
 * Checks how a rating is laid out as form sections by turning both the input and the result into
 * short text. A table row gives JSON, rating() puts the fixed times in and parses it,
 * Kestrio::ratingSections builds the sections, and lines() flattens them for comparison with the
 * expected list. Expected times come from shown(), which uses UTC just as the calls under test do,
 * so the machine's time zone doesn't matter. A second, smaller table looks at the header alone and
 * bypasses lines().
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "Controls/DisplayTexts.h"
#include "QuorvelKit/Networking/JSONReader.h"
#include "Rating/RatingSections.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::RatingRow;
using Kestrio::RatingSection;

namespace {

// Whole seconds in UTC, so nothing is lost when rating() writes them out as ISO text. They differ
// from each other, so swapped rows would be noticed.
const QDateTime requested = QDateTime::fromString(u"2026-03-02T09:15:00Z"_s, Qt::ISODate);
const QDateTime responded = QDateTime::fromString(u"2026-03-02T10:40:00Z"_s, Qt::ISODate);

// Uses the app's own formatter, so the rows check which moment is shown and in which zone, not how
// a timestamp is worded.
QString shown(const QDateTime &moment)
{
    return Kestrio::DisplayTexts::absoluteTimestampText(moment, QTimeZone::utc());
}

QString symbolName(RatingRow::Symbol symbol)
{
    // There is no default case, so a compiler that checks enum switches can point out a symbol
    // added later. The value none leaves the switch and shares the final return.
    switch (symbol) {
    case RatingRow::Symbol::paperplane:
        return u"paperplane"_s;
    case RatingRow::Symbol::xmarkCircle:
        return u"xmark.circle"_s;
    case RatingRow::Symbol::bubbles:
        return u"bubbles"_s;
    case RatingRow::Symbol::clockBadgeXmark:
        return u"clock.badge.xmark"_s;
    case RatingRow::Symbol::questionmarkCircle:
        return u"questionmark.circle"_s;
    case RatingRow::Symbol::none:
        break;
    }
    return u"none"_s;
}

//! The sections as lines a reader can check: "# header", one line per row, "footer: …", and
//! "--" between sections.
QStringList lines(const QList<RatingSection> &sections)
{
    QStringList lines;
    for (const RatingSection &section : sections) {
        // The separator goes before a section once something has been written, so there is none at
        // the start or the end. A list without "--" therefore means a single section.
        if (!lines.isEmpty())
            lines.append(u"--"_s);
        // Tests whether a header is present, not whether it has text: an empty one still gives "#
        // ", a missing one gives no line.
        if (section.header)
            lines.append(u"# "_s + *section.header);
        for (const RatingRow &row : section.rows) {
            switch (row.kind) {
            case RatingRow::Kind::status:
                // The second part is left out when the text is empty, so an unknown status reads
                // "questionmark.circle | Rating status: ESCALATED" with no trailing bar.
                lines.append(symbolName(row.symbol) + u" | "_s + row.title
                             + (row.text.isEmpty() ? QString() : u" | "_s + row.text));
                break;
            case RatingRow::Kind::score:
                // Only a missing score gives "no stars"; a score of 0 is a value and gives "0
                // stars". The title and the stars label go in through one arg() call, so a percent
                // sign followed by a digit in the title isn't taken for a place to fill.
                lines.append(row.score ? u"%1 stars | %2 | %3"_s.arg(*row.score).arg(row.title, row.starsLabel)
                                       : u"no stars | "_s + row.title);
                break;
            case RatingRow::Kind::comment:
                // The mark tells the fallback text apart from a visitor's comment that happens to
                // use the same words.
                lines.append(row.title + u": "_s + row.text + (row.isPlaceholder ? u" (placeholder)"_s : QString()));
                break;
            case RatingRow::Kind::detail:
                lines.append(row.title + u" = "_s + row.text);
                break;
            }
        }
        if (section.footer)
            lines.append(u"footer: "_s + *section.footer);
    }
    return lines;
}

// Turns a row's JSON into a rating. Text that doesn't parse becomes an empty object, so a typing
// slip in a row shows up as a rating without its fields, not as a parse error.
Quorvel::ConversationRating rating(const QByteArray &json)
{
    QJsonObject object = QJsonDocument::fromJson(json).object();
    for (const auto &[key, moment] : {std::pair(u"requestedAt"_s, requested), std::pair(u"respondedAt"_s, responded)}) {
        // Only a literal true is replaced by the fixed time. A key that is absent stays absent,
        // which is how rows ask for a rating with one time or none.
        if (object.value(key) == QJsonValue(true))
            object.insert(key, moment.toString(Qt::ISODate));
    }
    return Quorvel::ConversationRating::fromJson(Quorvel::JSONReader(object));
}

} // namespace

// The rating as form sections, by status and layout: which sections, which rows, the footer, and
// the fallbacks for missing or unknown values. Times are "true" in the JSON and fixed here.
class TstRatingSections : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void sectionsByStatus_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QStringList>("expected");

        // Expected as the last line wherever the full layout has a time to show; rows without
        // times have neither this footer nor a section for it.
        const QString times = u"footer: Times are shown in your local time zone."_s;
        // Spaces and line breaks around the comment and the agent's name are trimmed: " Mira " is
        // shown as "Mira".
        QTest::newRow("rated in full") << QByteArray(
            R"({"status":"RATED","score":4,"comment":"  Quick and kind \n","ratedParty":"AGENT",
                              "ratedAgentName":" Mira ","source":"AGENT_CARD","requestedAt":true,"respondedAt":true})")
                                       << false
                                       << QStringList{u"# Ada"_s,
                                                      u"4 stars | 4 out of 5 | 4 out of 5 stars"_s,
                                                      u"--"_s,
                                                      u"Comment: Quick and kind"_s,
                                                      u"Rated = Mira"_s,
                                                      u"Source = Rating card sent by an agent"_s,
                                                      u"--"_s,
                                                      u"Requested = "_s + shown(requested),
                                                      u"Responded = "_s + shown(responded),
                                                      times};
        // The comment, party and source rows stay even when their values are missing; they show a
        // placeholder or a dash.
        QTest::newRow("rated without score, nothing else")
            << QByteArray(R"({"status":"RATED"})") << false
            << QStringList{u"# Ada"_s,     u"no stars | Rated, but the score couldn’t be read."_s,
                           u"--"_s,        u"Comment: No comment left (placeholder)"_s,
                           u"Rated = —"_s, u"Source = —"_s};
        // Zero counts as a score, while a comment of only white space counts as none. One time is
        // enough for the times section, which then has a single row.
        QTest::newRow("score 0, blank comment, nobody rated, only a response time")
            << QByteArray(
                   R"({"status":"RATED","score":0,"comment":" \n ","ratedParty":"NONE","source":"VISITOR_SELF","respondedAt":true})")
            << false
            << QStringList{u"# Ada"_s,
                           u"0 stars | 0 out of 5 | 0 out of 5 stars"_s,
                           u"--"_s,
                           u"Comment: No comment left (placeholder)"_s,
                           u"Rated = No one (no agent handled it)"_s,
                           u"Source = Visitor ended the chat"_s,
                           u"--"_s,
                           u"Responded = "_s + shown(responded),
                           times};
        // A score above five is shown as sent, in the title and in the stars label alike.
        QTest::newRow("score 7 unclamped, AI, automatic card")
            << QByteArray(R"({"status":"RATED","score":7,"ratedParty":"AI","source":"AUTO_CARD"})") << false
            << QStringList{u"# Ada"_s,
                           u"7 stars | 7 out of 5 | 7 out of 5 stars"_s,
                           u"--"_s,
                           u"Comment: No comment left (placeholder)"_s,
                           u"Rated = AI Assistant"_s,
                           u"Source = Automatic rating card"_s};
        // A name of two spaces is treated as missing, so the general wording stands in. The
        // unknown source keeps its raw text.
        QTest::newRow("agent without a name, unknown source")
            << QByteArray(R"({"status":"RATED","score":2,"ratedParty":"AGENT","ratedAgentName":"  ","source":"EMAIL"})")
            << false
            << QStringList{u"# Ada"_s,
                           u"2 stars | 2 out of 5 | 2 out of 5 stars"_s,
                           u"--"_s,
                           u"Comment: No comment left (placeholder)"_s,
                           u"Rated = An agent"_s,
                           u"Source = EMAIL"_s};
        // With no party given, the name alone decides the row. In the next row a party is given
        // but unknown, and there the name Sam is passed over in favour of the party.
        QTest::newRow("no rated party but a name; unknown party elsewhere")
            << QByteArray(R"({"status":"RATED","score":5,"ratedAgentName":"  Sam "})") << false
            << QStringList{u"# Ada"_s,       u"5 stars | 5 out of 5 | 5 out of 5 stars"_s,
                           u"--"_s,          u"Comment: No comment left (placeholder)"_s,
                           u"Rated = Sam"_s, u"Source = —"_s};
        QTest::newRow("unknown rated party as sent")
            << QByteArray(R"({"status":"RATED","score":3,"ratedParty":"BOT","ratedAgentName":"Sam"})") << false
            << QStringList{u"# Ada"_s,       u"3 stars | 3 out of 5 | 3 out of 5 stars"_s,
                           u"--"_s,          u"Comment: No comment left (placeholder)"_s,
                           u"Rated = Bot"_s, u"Source = —"_s};
        // The status decides what is shown: the score, comment and party are present in the JSON
        // but must not appear. The request time still does.
        QTest::newRow("requested with a score and a comment: no rated block")
            << QByteArray(
                   R"({"status":"REQUESTED","score":4,"comment":"Great","ratedParty":"AGENT","requestedAt":true})")
            << false
            << QStringList{u"# Ada"_s, u"paperplane | Rating card sent | Waiting for the visitor to respond."_s,
                           u"--"_s, u"Requested = "_s + shown(requested), times};
        QTest::newRow("ended without rating, no times: one section")
            << QByteArray(R"({"status":"ENDED_WITHOUT_RATING"})") << false
            << QStringList{u"# Ada"_s,
                           u"xmark.circle | Not rated | The visitor ended the conversation without rating it."_s};
        QTest::newRow("dismissed")
            << QByteArray(R"({"status":"DISMISSED"})") << false
            << QStringList{u"# Ada"_s,
                           u"bubbles | Not rated | The visitor chose to keep chatting instead of rating."_s};
        QTest::newRow("expired")
            << QByteArray(R"({"status":"EXPIRED"})") << false
            << QStringList{
                   u"# Ada"_s,
                   u"clock.badge.xmark | Rating card expired | The visitor didn’t respond before the card expired."_s};
        // Score and comment are left out here too, and without times the status section stands
        // alone.
        QTest::newRow("unknown status: its raw text, no rated block")
            << QByteArray(R"({"status":"ESCALATED","score":2,"comment":"Hidden"})") << false
            << QStringList{u"# Ada"_s, u"questionmark.circle | Rating status: ESCALATED"_s};
        // The same rows in the same order as in the full layout, but with no "--" between them.
        QTest::newRow("compact: one section, times inside, no footer")
            << QByteArray(R"({"status":"RATED","score":4,"comment":"Fine","ratedParty":"AGENT","ratedAgentName":"Mira",
                              "source":"AGENT_CARD","requestedAt":true,"respondedAt":true})")
            << true
            << QStringList{u"# Ada"_s,
                           u"4 stars | 4 out of 5 | 4 out of 5 stars"_s,
                           u"Comment: Fine"_s,
                           u"Rated = Mira"_s,
                           u"Source = Rating card sent by an agent"_s,
                           u"Requested = "_s + shown(requested),
                           u"Responded = "_s + shown(responded)};
    }
    void sectionsByStatus()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, compact);
        QFETCH(QStringList, expected);

        // Comparing whole lists also catches extra, missing or reordered rows, and a failure names
        // the first index that differs.
        QCOMPARE(lines(Kestrio::ratingSections(rating(json), u"Ada"_s, compact, QTimeZone::utc())), expected);
    }

    // The header is a name, never a key or a format.
    void theHeaderIsShownAsGiven_data()
    {
        QTest::addColumn<QString>("header");
        // An empty name must still give a header that is present, since an optional holding an
        // empty string isn't equal to one holding nothing.
        QTest::newRow("empty") << QString();
        QTest::newRow("looks like a key") << u"rating.sheet.sourceVisitor"_s;
        // If the name were used as a format, the score of 1 could turn it into "1 out of 5"; it
        // has to keep its markers.
        QTest::newRow("looks like a format") << u"%1 out of 5 %2"_s;
    }
    void theHeaderIsShownAsGiven()
    {
        QFETCH(QString, header);
        const QList<RatingSection> sections
            = Kestrio::ratingSections(rating(R"({"status":"RATED","score":1})"), header, false, QTimeZone::utc());
        // Reads the section directly, so the optional itself is compared, not a line made from it.
        QCOMPARE(sections.constFirst().header, std::optional(header));
    }
};

static const Kestrio::Testing::Registration<TstRatingSections> registeredRatingSections{"RatingSections"};
#include "tst_RatingSections.moc"
