/*
 * Checks how the age of a conversation's last activity becomes a short label such as 5m or a
 * numeric date. The tests use a fixed now, time zone and locale, so the results do not depend on
 * the machine or the day.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/ConversationListTime.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime now = utc(2026, 3, 4, 15, 0);
const AppLocale unitedStates{.locale = QLocale(QLocale::English, QLocale::UnitedStates),
                             .territory = QLocale::UnitedStates,
                             .hourCycle = AppLocale::HourCycle::twelveHour};

} // namespace

class TstConversationListTime : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The expected labels are English, so the language has to be set
    // first.
    void initTestCase() { AppLocalization::apply(AppLanguage::english); }

    // The rows sit on both sides of each limit: 60, 3600, 86400, 604800 and 2419200 seconds, the
    // last being 28 days. Counts round down, so 3599 s gives 59 minutes. Dates ahead of now count
    // as now.
    void buckets_data()
    {
        QTest::addColumn<double>("age");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("label");
        using Kind = ConversationListTime::Bucket::Kind;
        QTest::newRow("59.9 s") << 59.9 << int(Kind::now) << qint64(0) << u"now"_s;
        QTest::newRow("60 s") << 60.0 << int(Kind::minutes) << qint64(1) << u"1m"_s;
        QTest::newRow("3599 s") << 3599.0 << int(Kind::minutes) << qint64(59) << u"59m"_s;
        QTest::newRow("3600 s") << 3600.0 << int(Kind::hours) << qint64(1) << u"1h"_s;
        QTest::newRow("86399 s") << 86399.0 << int(Kind::hours) << qint64(23) << u"23h"_s;
        QTest::newRow("86400 s") << 86400.0 << int(Kind::days) << qint64(1) << u"1d"_s;
        QTest::newRow("604799 s") << 604799.0 << int(Kind::days) << qint64(6) << u"6d"_s;
        QTest::newRow("604800 s") << 604800.0 << int(Kind::weeks) << qint64(1) << u"1w"_s;
        QTest::newRow("2419199 s") << 2419199.0 << int(Kind::weeks) << qint64(3) << u"3w"_s;
        // 28 days before 4 March 2026 is 4 February, and the row below goes back 40 days to 23
        // January.
        QTest::newRow("2419200 s") << 2419200.0 << int(Kind::date) << qint64(0) << u"2/4/2026"_s;
        QTest::newRow("40 days, same year") << 40.0 * 86400 << int(Kind::date) << qint64(0) << u"1/23/2026"_s;
        QTest::newRow("10 s ahead") << -10.0 << int(Kind::now) << qint64(0) << u"now"_s;
        QTest::newRow("half a second ahead") << -0.5 << int(Kind::now) << qint64(0) << u"now"_s;
        QTest::newRow("a day ahead") << -86400.0 << int(Kind::now) << qint64(0) << u"now"_s;
    }
    void buckets()
    {
        QFETCH(double, age);
        QFETCH(int, kind);
        QFETCH(qint64, count);
        QFETCH(QString, label);
        // The age is subtracted in milliseconds, so -0.5 becomes a date 500 ms after now.
        const QDateTime date = now.addMSecs(-static_cast<qint64>(age * 1000));
        const ConversationListTime::Bucket bucket = ConversationListTime::bucket(date, now);
        QCOMPARE(int(bucket.kind()), kind);
        QCOMPARE(bucket.count(), count);
        // True for now, minutes, hours and days; weeks and dates are older.
        QCOMPARE(bucket.isWithinWeek(),
                 kind != int(ConversationListTime::Bucket::Kind::weeks)
                     && kind != int(ConversationListTime::Bucket::Kind::date));
        QCOMPARE(ConversationListTime::label(date, now, QTimeZone::utc(), unitedStates), label);
    }

    void theDateBucketCarriesTheDate()
    {
        // 23:30 UTC is 08:30 the next morning in Tokyo, so the label shows 4 September, not the
        // 3rd.
        const QDateTime date = utc(2025, 9, 3, 23, 30);
        QCOMPARE(ConversationListTime::bucket(date, now), ConversationListTime::Bucket::date(date));
        // The numeric date is the date in the given time zone.
        QCOMPARE(ConversationListTime::label(date, now, QTimeZone("Asia/Tokyo"), unitedStates), u"9/4/2025"_s);
    }

    void noDateGivesTheEmptyText()
    {
        // A missing date gives empty text rather than a label for now.
        QCOMPARE(ConversationListTime::label(std::nullopt, now, QTimeZone::utc(), unitedStates), QString());
    }
};

// Constructed at program start, like the registrations of the other test classes.
static const Kestrio::Testing::Registration<TstConversationListTime> registeredConversationListTime{
    "ConversationListTime"};
#include "tst_ConversationListTime.moc"
