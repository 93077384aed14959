/*
 * Pins how a visitor's online flag and last-seen date become a state, an age, a refresh interval
 * and label texts. The instant to judge by, the time zone and the locale are handed to the calls
 * that need them, so fixed constants replace the system clock and the expected texts can be
 * literals. A function ending in _data fills a table, and Qt Test then runs the test of the same
 * name once per row.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"
#include "QuorvelKit/Visitor/VisitorPresenceLabelText.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Mid-afternoon matters to the header rows: an hour earlier, 14:00, is still the same day and so
// gets a clock time.
const QDateTime now = utc(2026, 3, 4, 15, 0);
const QTimeZone utcZone = QTimeZone::utc();
const AppLocale unitedStates{.locale = QLocale(QLocale::English, QLocale::UnitedStates),
                             .territory = QLocale::UnitedStates,
                             .hourCycle = AppLocale::HourCycle::twelveHour};

// Counts in milliseconds so that fractions of a second survive: 59.5 becomes 59500 ms and the date
// 14:59:00.500. A negative argument puts the date after now, which the future row relies on.
VisitorPresence offlineSince(double seconds)
{
    return VisitorPresence(false, now.addMSecs(-static_cast<qint64>(seconds * 1000)));
}

} // namespace

class TstVisitorPresence : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the first test; the labels are compared with English literals, so
    // the language has to be applied by then.
    void initTestCase() { AppLocalization::apply(AppLanguage::english); }

    // The floor is inclusive: the constructor drops a date one second before 2015 and keeps
    // midnight on 1 January. A dropped date leaves a plain offline, with no age in the label and
    // nothing to refresh.
    void theFloorDropsOldDates()
    {
        const VisitorPresence before(false, utc(2014, 12, 31, 23, 59, 59));
        QCOMPARE(before.lastSeenAt(), std::nullopt);
        QCOMPARE(before.state(now), VisitorPresenceState::offline);
        QCOMPARE(VisitorPresenceLabelText::fullLabel(before, now, unitedStates), u"Offline"_s);
        QCOMPARE(before.refreshInterval(now), std::nullopt);
        QCOMPARE(VisitorPresence(false, utc(2015, 1, 1)).lastSeenAt(), utc(2015, 1, 1));
        QCOMPARE(VisitorPresence::lastSeenFloor(), utc(2015, 1, 1));
    }

    void fromAContact()
    {
        const auto contact = decoded<Contact>(R"({"id": "c", "online": true, "lastSeenAt": "2026-03-04T14:00:00Z"})");
        QCOMPARE(VisitorPresence(contact), VisitorPresence(true, utc(2026, 3, 4, 14)));
    }

    // An update that stays online leaves the old date alone, so 1 January survives although now is
    // passed in. Going offline stores the given date as it is, even one the constructor would have
    // dropped.
    void updates()
    {
        VisitorPresence presence(true, utc(2026, 1, 1));
        presence.update(true, now);
        QCOMPARE(presence.lastSeenAt(), utc(2026, 1, 1));
        presence.update(false, utc(2010, 1, 1)); // no floor on this path
        QCOMPARE(presence.online(), false);
        QCOMPARE(presence.lastSeenAt(), utc(2010, 1, 1));
    }

    void rules_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("refresh"); // -1: none
        QTest::addColumn<QString>("label");
        const int away = int(VisitorPresenceState::away);
        const int offline = int(VisitorPresenceState::offline);
        // Minutes are cut, not rounded: 899 / 60 is 14.98 and reads 14m. One second later away
        // turns into offline.
        QTest::newRow("899 s") << 899.0 << away << 899.0 << 30.0 << u"Away · 14m ago"_s;
        QTest::newRow("900 s") << 900.0 << offline << 900.0 << 30.0 << u"Last seen 15m ago"_s;
        // The label acts on the age rounded to whole seconds: 59.4 gives 59, just now, while 59.5
        // gives 60, 1m. The refresh interval goes by the unrounded age, so both rows still ask for
        // 15 s.
        QTest::newRow("59.4 s") << 59.4 << away << 59.4 << 15.0 << u"Away · just now"_s;
        QTest::newRow("59.5 s") << 59.5 << away << 59.5 << 15.0 << u"Away · 1m ago"_s;
        // A date after now counts as an age of 0, not -10.
        QTest::newRow("10 s in the future") << -10.0 << away << 0.0 << 15.0 << u"Away · just now"_s;
        QTest::newRow("3599 s") << 3599.0 << offline << 3599.0 << 30.0 << u"Last seen 59m ago"_s;
        QTest::newRow("3600 s") << 3600.0 << offline << 3600.0 << 300.0 << u"Last seen 1h ago"_s;
        QTest::newRow("a second under a day") << 86399.0 << offline << 86399.0 << 300.0 << u"Last seen 23h ago"_s;
        // From 86400 s on the label counts days and no refresh is asked for; at 30 of them,
        // 2592000 s, it gives up the number too.
        QTest::newRow("a day") << 86400.0 << offline << 86400.0 << -1.0 << u"Last seen 1d ago"_s;
        QTest::newRow("a second under 30 days") << 2591999.0 << offline << 2591999.0 << -1.0 << u"Last seen 29d ago"_s;
        QTest::newRow("30 days") << 2592000.0 << offline << 2592000.0 << -1.0 << u"Last seen a long time ago"_s;
    }
    void rules()
    {
        QFETCH(double, elapsed);
        QFETCH(int, state);
        QFETCH(double, seconds);
        QFETCH(double, refresh);
        QFETCH(QString, label);
        const VisitorPresence presence = offlineSince(elapsed);
        QCOMPARE(int(presence.state(now)), state);
        // Dereferenced without a check: each row is offline with a date well after the floor, so
        // there is an age to read.
        QCOMPARE(*presence.secondsSinceLastSeen(now), seconds);
        QCOMPARE(presence.refreshInterval(now).value_or(-1), refresh);
        QCOMPARE(VisitorPresenceLabelText::fullLabel(presence, now, unitedStates), label);
    }

    void online()
    {
        // The stored date is an hour old, yet being online wins: no age, no refresh and no date in
        // the label.
        const VisitorPresence presence(true, utc(2026, 3, 4, 14));
        QCOMPARE(presence.state(now), VisitorPresenceState::online);
        QCOMPARE(presence.secondsSinceLastSeen(now), std::nullopt);
        QCOMPARE(presence.refreshInterval(now), std::nullopt);
        const auto header = VisitorPresenceLabelText::headerLabel(presence, now, utcZone, unitedStates);
        QCOMPARE(header.full, u"Online"_s);
        QCOMPARE(header.shortText, u"Online"_s);
    }

    void states()
    {
        QCOMPARE(rawValue(VisitorPresenceState::away), u"away"_s);
        QCOMPARE(visitorPresenceState(u"offline"), VisitorPresenceState::offline);
        QCOMPARE(visitorPresenceState(u"Online"), std::nullopt);
        QCOMPARE(VisitorPresenceLabelText::stateLabel(VisitorPresenceState::away), u"Away"_s);
    }

    // The full label changes form with age and calendar: a relative age within the first hour,
    // then the time alone for today, "yesterday" with a time, month and day within the year, and a
    // numeric date for an earlier year. The short text carries the state alone.
    void headerLabels_data()
    {
        QTest::addColumn<QDateTime>("lastSeen"); // invalid: none
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortText");
        QTest::newRow("59 minutes") << now.addSecs(-3540) << now << u"Last seen 59m ago"_s << u"Offline"_s;
        // 3600 s is already past the relative form: 15:00 less an hour is 14:00, shown as 2:00 PM.
        // fullLabel, in the rules table, keeps to "1h ago" for the same age.
        QTest::newRow("exactly an hour, today") << now.addSecs(-3600) << now << u"Last seen 2:00 PM"_s << u"Offline"_s;
        QTest::newRow("22:50 yesterday at 00:30")
            << utc(2026, 3, 3, 22, 50) << utc(2026, 3, 4, 0, 30) << u"Last seen yesterday, 10:50 PM"_s << u"Offline"_s;
        // Only 40 minutes offline: the first hour shows the relative age, even across midnight.
        QTest::newRow("23:50 yesterday at 00:30")
            << utc(2026, 3, 3, 23, 50) << utc(2026, 3, 4, 0, 30) << u"Last seen 40m ago"_s << u"Offline"_s;
        QTest::newRow("3 September, this year")
            << utc(2026, 9, 3, 8) << utc(2026, 9, 6, 8) << u"Last seen Sep 3"_s << u"Offline"_s;
        // Only four months apart, but the year differs, and that brings in the numeric form.
        QTest::newRow("an earlier year") << utc(2025, 9, 3, 8) << utc(2026, 1, 6, 8) << u"Last seen 9/3/2025"_s
                                         << u"Offline"_s;
        QTest::newRow("away") << now.addSecs(-300) << now << u"Away · 5m ago"_s << u"Away"_s;
        QTest::newRow("no date") << QDateTime() << now << u"Offline"_s << u"Offline"_s;
    }
    void headerLabels()
    {
        QFETCH(QDateTime, lastSeen);
        QFETCH(QDateTime, at);
        QFETCH(QString, full);
        QFETCH(QString, shortText);
        // An invalid QDateTime marks the row without a date; it is turned into an empty optional
        // before the constructor sees it.
        const VisitorPresence presence(false, lastSeen.isValid() ? std::optional(lastSeen) : std::nullopt);
        const auto header = VisitorPresenceLabelText::headerLabel(presence, at, utcZone, unitedStates);
        QCOMPARE(header.full, full);
        QCOMPARE(header.shortText, shortText);
    }

    // Stamps are taken at 22:00 UTC on 6 September 2026. The date called today is 55 minutes old
    // and still yields a clock time: lastSeenStamp has no relative form, so the first-hour rule
    // belongs to headerLabel.
    void stampsFollowTheLocaleAndTheClock_data()
    {
        QTest::addColumn<QDateTime>("lastSeen");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<QString>("stamp");
        const QDateTime today = utc(2026, 9, 6, 21, 5);
        const QDateTime thisYear = utc(2026, 9, 3, 21, 5);
        const QDateTime lastYear = utc(2025, 9, 3, 21, 5);
        QTest::newRow("en_US, 24-hour clock") << today << u"en_US"_s << false << u"21:05"_s;
        QTest::newRow("de_DE") << today << u"de_DE"_s << false << u"21:05"_s;
        // The hour cycle overrides the locale's own habit, while the locale still places the day
        // period: after the time here, before it in Chinese.
        QTest::newRow("de_DE, 12-hour clock") << today << u"de_DE"_s << true << u"9:05 PM"_s;
        QTest::newRow("en_GB, 12-hour clock") << today << u"en_GB"_s << true << u"9:05 PM"_s;
        QTest::newRow("zh_CN, 12-hour clock") << today << u"zh_CN"_s << true << u"下午9:05"_s;
        QTest::newRow("zh_TW") << today << u"zh_TW"_s << true << u"下午9:05"_s;
        QTest::newRow("zh_TW, 24-hour clock") << today << u"zh_TW"_s << false << u"21:05"_s;
        QTest::newRow("ko_KR, 24-hour clock") << today << u"ko_KR"_s << false << u"21:05"_s;
        QTest::newRow("de_DE month and day") << thisYear << u"de_DE"_s << false << u"3. Sept."_s;
        QTest::newRow("zh_CN month and day") << thisYear << u"zh_CN"_s << false << u"9月3日"_s;
        QTest::newRow("ko_KR month and day") << thisYear << u"ko_KR"_s << false << u"9월 3일"_s;
        QTest::newRow("es_ES month and day") << thisYear << u"es_ES"_s << false << u"3 de sept"_s;
        QTest::newRow("de_DE numeric") << lastYear << u"de_DE"_s << false << u"03.09.2025"_s;
        QTest::newRow("zh_CN numeric") << lastYear << u"zh_CN"_s << false << u"2025/9/3"_s;
    }
    void stampsFollowTheLocaleAndTheClock()
    {
        QFETCH(QDateTime, lastSeen);
        QFETCH(QString, locale);
        QFETCH(bool, twelveHour);
        QFETCH(QString, stamp);
        const QLocale qtLocale(locale);
        const AppLocale appLocale{.locale = qtLocale,
                                  .territory = qtLocale.territory(),
                                  .hourCycle = twelveHour ? AppLocale::HourCycle::twelveHour
                                                          : AppLocale::HourCycle::twentyFourHour};
        QCOMPARE(VisitorPresenceLabelText::lastSeenStamp(lastSeen, utc(2026, 9, 6, 22), utcZone, appLocale), stamp);
    }

    void stampsUseTheTimeZone()
    {
        // 23:30 UTC on 5 September is 01:30 on the 6th in Berlin: today there, yesterday in UTC.
        const QDateTime lastSeen = utc(2026, 9, 5, 23, 30);
        // Noon UTC is 14:00 in Berlin, so both zones agree that today is the 6th and only the
        // last-seen date changes its day.
        const QDateTime at = utc(2026, 9, 6, 12);
        QCOMPARE(VisitorPresenceLabelText::lastSeenStamp(lastSeen, at, QTimeZone("Europe/Berlin"), unitedStates),
                 u"1:30 AM"_s);
        QCOMPARE(VisitorPresenceLabelText::lastSeenStamp(lastSeen, at, utcZone, unitedStates),
                 u"yesterday, 11:30 PM"_s);
    }
};

// Registers the class from a static constructor, so nothing here calls it. The moc include must
// follow the class, because Q_OBJECT in a .cpp file needs its generated code compiled along with
// it.
static const Kestrio::Testing::Registration<TstVisitorPresence> registeredVisitorPresence{"VisitorPresence"};
#include "tst_VisitorPresence.moc"
