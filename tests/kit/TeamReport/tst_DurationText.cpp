#include "TestRegistry.h"

#include "QuorvelKit/TeamReport/DurationText.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

// The team report's compact texts: durations, averages and counts, and the dash for what cannot be shown.
class TstDurationText : public QObject {
    Q_OBJECT

private slots:
    void compactFromSeconds_data()
    {
        QTest::addColumn<std::optional<double>>("seconds");
        QTest::addColumn<QString>("text");
        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("absent") << std::optional<double>() << u"—"_s;
        QTest::newRow("infinity") << std::optional(infinity) << u"—"_s;
        QTest::newRow("not a number") << std::optional(std::nan("")) << u"—"_s;
        QTest::newRow("negative") << std::optional(-1.0) << u"—"_s;
        QTest::newRow("negative zero") << std::optional(-0.0) << u"0s"_s;
        QTest::newRow("59.4") << std::optional(59.4) << u"59s"_s;
        QTest::newRow("59.5 rounds up") << std::optional(59.5) << u"1m"_s;
        QTest::newRow("89.5 half away from zero") << std::optional(89.5) << u"1m 30s"_s;
        QTest::newRow("200") << std::optional(200.0) << u"3m 20s"_s;
        QTest::newRow("1e300 beyond any whole number") << std::optional(1e300) << u"—"_s;
        QTest::newRow("2^63") << std::optional(9223372036854775808.0) << u"—"_s;
    }
    void compactFromSeconds()
    {
        QFETCH(std::optional<double>, seconds);
        QFETCH(QString, text);
        QCOMPARE(DurationText::compact(seconds), text);
    }

    void compactFromWholeSeconds_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << qint64(-1) << u"—"_s;
        QTest::newRow("0") << qint64(0) << u"0s"_s;
        QTest::newRow("60") << qint64(60) << u"1m"_s;
        QTest::newRow("61") << qint64(61) << u"1m 1s"_s;
        QTest::newRow("3599") << qint64(3599) << u"59m 59s"_s;
        QTest::newRow("3600") << qint64(3600) << u"1h"_s;
        QTest::newRow("3659 drops seconds") << qint64(3659) << u"1h"_s;
        QTest::newRow("3660") << qint64(3660) << u"1h 1m"_s;
        QTest::newRow("a second short of a day") << qint64(86399) << u"23h 59m"_s;
        QTest::newRow("a day") << qint64(86400) << u"1d"_s;
        QTest::newRow("a day and 3599") << qint64(86400 + 3599) << u"1d"_s;
        QTest::newRow("a day and an hour") << qint64(86400 + 3600) << u"1d 1h"_s;
        QTest::newRow("11d 13h and minutes") << qint64(11 * 86400 + 13 * 3600 + 17 * 60) << u"11d 13h"_s;
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << u"106751991167300d 15h"_s;
    }
    void compactFromWholeSeconds()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(DurationText::compactSeconds(seconds), text);
    }

    void ratingsAndCounts_data()
    {
        QTest::addColumn<std::optional<double>>("rating");
        QTest::addColumn<QString>("text");
        QTest::newRow("4.26") << std::optional(4.26) << u"4.3"_s;
        QTest::newRow("4.0") << std::optional(4.0) << u"4.0"_s;
        QTest::newRow("4.64") << std::optional(4.64) << u"4.6"_s;
        QTest::newRow("-1.5") << std::optional(-1.5) << u"-1.5"_s;
        QTest::newRow("absent") << std::optional<double>() << u"—"_s;
        QTest::newRow("not a number") << std::optional(std::nan("")) << u"—"_s;
        QTest::newRow("infinity") << std::optional(std::numeric_limits<double>::infinity()) << u"—"_s;
    }
    void ratingsAndCounts()
    {
        QFETCH(std::optional<double>, rating);
        QFETCH(QString, text);
        QCOMPARE(DurationText::rating(rating), text);
        QCOMPARE(DurationText::count(0), u"0"_s);
        QCOMPARE(DurationText::count(-12), u"-12"_s);
        QCOMPARE(DurationText::count(std::nullopt), u"—"_s);
    }

    void ratingIgnoresTheLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::French));
        const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
        const QString text = DurationText::rating(4.26);
        std::setlocale(LC_NUMERIC, previousC.c_str());
        QLocale::setDefault(previous);
        QCOMPARE(text, u"4.3"_s);
    }
};

static const Kestrio::Testing::Registration<TstDurationText> registeredDurationText{"DurationText"};
#include "tst_DurationText.moc"
