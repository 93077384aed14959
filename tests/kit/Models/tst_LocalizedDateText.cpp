#include "TestRegistry.h"

#include "QuorvelKit/Models/LocalizedDateText.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

// The date with its year (a day divider of another year) in each locale's own order, words and
// units; the weekday of the long pattern never shows. Late on 31 December in UTC is already the
// next year in Tokyo.
class TstLocalizedDateText : public QObject {
    Q_OBJECT

private slots:
    void abbreviatedDateKeepsTheYear_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << u"en_US"_s << QByteArray("UTC") << u"Dec 31, 2024"_s;
        QTest::newRow("en_GB") << u"en_GB"_s << QByteArray("UTC") << u"31 Dec 2024"_s;
        QTest::newRow("de_DE") << u"de_DE"_s << QByteArray("UTC") << u"31. Dez. 2024"_s;
        QTest::newRow("zh_CN") << u"zh_CN"_s << QByteArray("UTC") << u"2024年12月31日"_s;
        QTest::newRow("ko_KR") << u"ko_KR"_s << QByteArray("UTC") << u"2024년 12월 31일"_s;
        QTest::newRow("en_US in Tokyo") << u"en_US"_s << QByteArray("Asia/Tokyo") << u"Jan 1, 2025"_s;
    }
    void abbreviatedDateKeepsTheYear()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        const QLocale qtLocale(locale);
        const AppLocale appLocale{.locale = qtLocale, .territory = qtLocale.territory()};
        const QDateTime lateOnNewYearsEve(QDate(2024, 12, 31), QTime(22, 0), QTimeZone::utc());
        QCOMPARE(LocalizedDateText::abbreviatedDate(lateOnNewYearsEve, QTimeZone(zone), appLocale), text);
    }

    // This year's dates in lists: the locale's numeric order and separators, no year, no padding.
    void numericMonthDayDropsTheYear_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << u"en_US"_s << u"3/7"_s;
        QTest::newRow("en_GB") << u"en_GB"_s << u"7/3"_s;
        QTest::newRow("de_DE") << u"de_DE"_s << u"7.3"_s;
        QTest::newRow("ja_JP") << u"ja_JP"_s << u"3/7"_s;
        QTest::newRow("ko_KR") << u"ko_KR"_s << u"3. 7."_s;
    }
    void numericMonthDayDropsTheYear()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        const QLocale qtLocale(locale);
        const AppLocale appLocale{.locale = qtLocale, .territory = qtLocale.territory()};
        const QDateTime seventhOfMarch(QDate(2026, 3, 7), QTime(9, 0), QTimeZone::utc());
        QCOMPARE(LocalizedDateText::numericMonthDay(seventhOfMarch, QTimeZone::utc(), appLocale), text);
    }
};

static const Kestrio::Testing::Registration<TstLocalizedDateText> registeredLocalizedDateText{"LocalizedDateText"};
#include "tst_LocalizedDateText.moc"
