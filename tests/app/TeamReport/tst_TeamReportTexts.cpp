/*
 * Checks the wording derived from a server's team report figures by calling the TeamReportTexts
 * functions on hand-built values, with no server or model involved. Names and avatar addresses run
 * as data tables, in which each _data method fills the columns its namesake fetches by name. The
 * other figures, the footnote and the footer are checked in sequence, often by changing one field
 * of the same object between two checks.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "TeamReport/TeamReportTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio;
using Quorvel::TeamReport;

namespace {

// Leaving the count out keeps it absent, which is not the same as zero: ratings(4.64) is an
// average sent without a count.
TeamReport::RatingStats ratings(std::optional<double> average, std::optional<qint64> count = {})
{
    TeamReport::RatingStats stats;
    stats.avg = average;
    stats.count = count;
    return stats;
}

} // namespace

// What the team report's rows and tiles say for the figures a server sends, missing ones included.
class TstTeamReportTexts : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    // The name wins if it has visible text and keeps its own case; otherwise the trimmed e-mail is
    // shown, and without either a placeholder, whose opening bracket then becomes the avatar
    // letter.
    void namesAndAvatars_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<QString>>("email");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("letter");
        const std::optional<QString> none;
        QTest::newRow("name") << std::optional(u"ana Ruiz"_s) << none << u"ana Ruiz"_s << u"A"_s;
        QTest::newRow("blank name, padded e-mail")
            << std::optional(u" \n"_s) << std::optional(u" bo@example.com "_s) << u"bo@example.com"_s << u"B"_s;
        QTest::newRow("neither") << none << std::optional(u"  "_s) << u"(unnamed)"_s << u"("_s;
        // Upper-casing can lengthen the text, so an avatar has to take more than one character.
        QTest::newRow("a letter that upper-cases to two") << std::optional(u"ßen"_s) << none << u"ßen"_s << u"SS"_s;
        // The joined emoji is five UTF-16 units but one visible character; cutting after the first
        // unit would leave half a surrogate pair.
        QTest::newRow("an emoji cluster") << std::optional(u"\U0001F469\u200D\U0001F4BB dev"_s) << none
                                          << u"\U0001F469\u200D\U0001F4BB dev"_s << u"\U0001F469\u200D\U0001F4BB"_s;
    }
    void namesAndAvatars()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(std::optional<QString>, email);
        QFETCH(QString, shown);
        QFETCH(QString, letter);
        TeamReport::Row row;
        row.userId = u"u1"_s;
        row.name = name;
        row.email = email;
        QCOMPARE(TeamReportTexts::displayName(row), shown);
        // Takes the letter from the displayed name, not from row.name, so the fallbacks are
        // covered too.
        QCOMPARE(TeamReportTexts::initials(TeamReportTexts::displayName(row)), letter);
        QCOMPARE(TeamReportTexts::initials(QString()), u"?"_s);
    }

    // Only http and https addresses with a host give a source, after trimming; the others give an
    // empty QUrl.
    void avatarsLoadOnlyFromTheWeb_data()
    {
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<QUrl>("source");
        QTest::newRow("https") << std::optional(u" https://cdn.example.com/a.png "_s)
                               << QUrl(u"https://cdn.example.com/a.png"_s);
        // QUrl lower-cases the scheme when parsing, hence the lower-case address expected here.
        QTest::newRow("http, upper-case scheme")
            << std::optional(u"HTTP://cdn.example.com/a.png"_s) << QUrl(u"http://cdn.example.com/a.png"_s);
        QTest::newRow("file") << std::optional(u"file:///etc/passwd"_s) << QUrl();
        QTest::newRow("no host") << std::optional(u"https:///a.png"_s) << QUrl();
        QTest::newRow("relative") << std::optional(u"/avatars/a.png"_s) << QUrl();
        QTest::newRow("qrc") << std::optional(u"qrc:/icons/a.png"_s) << QUrl();
        QTest::newRow("blank") << std::optional(u"  "_s) << QUrl();
        QTest::newRow("absent") << std::optional<QString>() << QUrl();
    }
    void avatarsLoadOnlyFromTheWeb()
    {
        QFETCH(std::optional<QString>, address);
        QFETCH(QUrl, source);
        QCOMPARE(TeamReportTexts::avatarSource(address), source);
    }

    void figures()
    {
        TeamReport::Row empty;
        empty.userId = u"u1"_s;
        // A missing figure shows as a dash, so it cannot be mistaken for a real zero.
        QCOMPARE(TeamReportTexts::memberLine(empty), u"— replies · — resolved · FRT —"_s);
        TeamReport::Row busy = empty;
        busy.replies = 12;
        busy.resolved = 3;
        // 200 seconds are 3 × 60 + 20, shown as 3m 20s.
        busy.firstResponseMedianSeconds = 200;
        QCOMPARE(TeamReportTexts::memberLine(busy), u"12 replies · 3 resolved · FRT 3m 20s"_s);

        QCOMPARE(TeamReportTexts::averageRatingLabel(12), u"Avg. rating (12)"_s);
        // A count of zero and an absent one both drop the brackets.
        QCOMPARE(TeamReportTexts::averageRatingLabel(0), u"Avg. rating"_s);
        QCOMPARE(TeamReportTexts::averageRatingLabel(std::nullopt), u"Avg. rating"_s);

        const auto none = TeamReportTexts::ratingSummary(std::nullopt);
        QCOMPARE(none.value, u"—"_s);
        QVERIFY(!none.hasAverage && none.count.isEmpty());
        QCOMPARE(none.accessibleText, u"No ratings yet"_s);
        // An average without a count still counts as rated: 4.64 is cut to one decimal, the
        // visible count stays empty, and the spoken text says 0 ratings.
        const auto uncounted = TeamReportTexts::ratingSummary(ratings(4.64));
        QCOMPARE(uncounted.value, u"4.6"_s);
        QVERIFY(uncounted.hasAverage && uncounted.count.isEmpty());
        QCOMPARE(uncounted.accessibleText, u"Average rating 4.6 from 0 ratings"_s);
        QCOMPARE(TeamReportTexts::ratingSummary(ratings(4.0, 7)).count, u"(7)"_s);
    }

    void footnoteAndFooter()
    {
        TeamReport report;
        // The note needs a window that is present, above zero and different from the report's own
        // days: against 365 days, 90 gives a note, while an absent window, 365 and 0 give none.
        report.days = 365;
        QCOMPARE(TeamReportTexts::firstResponseWindowNote(report), QString());
        report.frtWindowDays = 90;
        QCOMPARE(TeamReportTexts::firstResponseWindowNote(report),
                 u"First response is measured over the last 90 days."_s);
        report.frtWindowDays = 365;
        QCOMPARE(TeamReportTexts::firstResponseWindowNote(report), QString());
        report.frtWindowDays = 0;
        QCOMPARE(TeamReportTexts::firstResponseWindowNote(report), QString());
        QCOMPARE(TeamReportTexts::updatedFooter(std::nullopt), u"Press Ctrl+R to refresh."_s);
        // Only the start is compared, because the rest depends on the current time.
        QVERIFY(TeamReportTexts::updatedFooter(QDateTime::currentDateTimeUtc()).startsWith(u"Updated "_s));
    }
};

static const Kestrio::Testing::Registration<TstTeamReportTexts> registeredTeamReportTexts{"TeamReportTexts"};
#include "tst_TeamReportTexts.moc"
