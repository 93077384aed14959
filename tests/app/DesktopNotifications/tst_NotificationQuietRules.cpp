/*
 * Checks NotificationQuietRules::isQuietTime() against a table of windows, zones and moments. Each
 * row gives the window as text and the moment in UTC, and the rule has to convert that moment to
 * the row's zone before comparing.
 */
#include "TestRegistry.h"

#include "DesktopNotifications/NotificationQuietRules.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;
using Kestrio::NotificationQuietRules;

// The daily do-not-disturb window, read in the zone the agent chose.
class TstNotificationQuietRules : public QObject {
    Q_OBJECT

private slots:
    void quietTime_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QTime>("utcTime");
        QTest::addColumn<bool>("quiet");

        QTest::newRow("inside a daytime window") << u"09:00"_s << u"17:00"_s << u"UTC"_s << QTime(12, 0) << true;
        QTest::newRow("at its start") << u"09:00"_s << u"17:00"_s << u"UTC"_s << QTime(9, 0) << true;
        // The start belongs to the window and the end doesn't, so adjoining windows wouldn't
        // overlap.
        QTest::newRow("at its end") << u"09:00"_s << u"17:00"_s << u"UTC"_s << QTime(17, 0) << false;
        QTest::newRow("before midnight in a window across it")
            << u"22:00"_s << u"08:00"_s << u"UTC"_s << QTime(23, 30) << true;
        QTest::newRow("after midnight in a window across it")
            << u"22:00"_s << u"08:00"_s << u"UTC"_s << QTime(7, 59) << true;
        QTest::newRow("outside a window across midnight")
            << u"22:00"_s << u"08:00"_s << u"UTC"_s << QTime(8, 0) << false;
        // 14:00 UTC is 23:00 in Tokyo, which is inside; unconverted, 14:00 would be outside.
        QTest::newRow("read in the agent's zone")
            << u"22:00"_s << u"08:00"_s << u"Asia/Tokyo"_s << QTime(14, 0) << true;
        // 18:00 UTC is 13:00 in New York in December.
        QTest::newRow("the agent's zone is daytime")
            << u"22:00"_s << u"08:00"_s << u"America/New_York"_s << QTime(18, 0) << false;
        QTest::newRow("an unknown zone reads as UTC")
            << u"09:00"_s << u"17:00"_s << u"Nowhere/Land"_s << QTime(12, 0) << true;
        // Equal times mean no window, not a whole day.
        QTest::newRow("an empty window") << u"09:00"_s << u"09:00"_s << u"UTC"_s << QTime(9, 0) << false;
        // A start that can't be parsed turns the window off.
        QTest::newRow("an unreadable time") << u"9 am"_s << u"17:00"_s << u"UTC"_s << QTime(12, 0) << false;
    }

    void quietTime()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, zone);
        QFETCH(QTime, utcTime);
        QFETCH(bool, quiet);

        // The date is fixed because it decides the New York offset: standard time, five hours
        // behind UTC.
        const QDateTime now(QDate(2026, 12, 18), utcTime, QTimeZone::utc());
        QCOMPARE(NotificationQuietRules::isQuietTime(start, end, zone, now), quiet);
    }
};

static const Kestrio::Testing::Registration<TstNotificationQuietRules> registeredNotificationQuietRules{
    "NotificationQuietRules"};
#include "tst_NotificationQuietRules.moc"
