/*
 * Checks three readings of an HTTPResponse: whether the status means success, header lookup by
 * name, and the delay asked for by Retry-After. That delay is computed against a moment passed in
 * by the caller, so the tests use a fixed one and do not depend on the clock.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/HTTPResponse.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC);

// The C locale keeps day and month names English on any system. Conversion to UTC comes first
// because the format writes "GMT" as fixed text; the moment above gives "Wed, 01 May 2024 08:30:00
// GMT".
QString httpDate(const QDateTime &date)
{
    return QLocale::c().toString(date.toUTC(), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s);
}

} // namespace

class TstHTTPResponse : public QObject {
    Q_OBJECT

private slots:
    // 199 and 300 lie just outside the range, 200 and 299 are its ends.
    void successIsExactly2xx_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::newRow("199") << 199 << false;
        QTest::newRow("200") << 200 << true;
        QTest::newRow("299") << 299 << true;
        QTest::newRow("300") << 300 << false;
        QTest::newRow("404") << 404 << false;
    }
    void successIsExactly2xx()
    {
        QFETCH(int, status);
        QFETCH(bool, success);
        QCOMPARE(HTTPResponse{.statusCode = status}.isSuccess(), success);
    }

    void findsHeadersWhateverTheirCase()
    {
        const HTTPResponse response{.statusCode = 429, .headers = {{u"retry-after"_s, u"5"_s}}};
        QCOMPARE(response.header(u"Retry-After"), u"5"_s);
        QCOMPARE(response.header(u"RETRY-AFTER"), u"5"_s);
        QCOMPARE(response.header(u"Content-Type"), std::nullopt);
    }

    void readsRetryAfter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::optional<double>>("seconds");
        QTest::newRow("whole seconds") << u"120"_s << std::optional(120.0);
        QTest::newRow("blanks around") << u" \t7 "_s << std::optional(7.0);
        QTest::newRow("fraction") << u"2.5"_s << std::optional(2.5);
        QTest::newRow("plus sign and exponent") << u"+1e2"_s << std::optional(100.0);
        // A negative delay is raised to 0 and not rejected.
        QTest::newRow("negative is now") << u"-3"_s << std::optional(0.0);
        QTest::newRow("empty") << u""_s << std::optional<double>();
        QTest::newRow("blank") << u" \t "_s << std::optional<double>();
        QTest::newRow("a word") << u"soon"_s << std::optional<double>();
        // Only blanks and tabs are trimmed, so the line break makes the whole value unreadable.
        QTest::newRow("line break is not trimmed") << u"7\n"_s << std::optional<double>();
        QTest::newRow("trailing text") << u"7s"_s << std::optional<double>();
        QTest::newRow("infinite") << u"inf"_s << std::optional<double>();
        QTest::newRow("not a number") << u"nan"_s << std::optional<double>();
        // 1e400 does not fit in a double and gives no delay, whereas the finite 999999999999 is
        // cut to one day, 86400 seconds.
        QTest::newRow("overflowing") << u"1e400"_s << std::optional<double>();
        QTest::newRow("beyond a day is a day") << u"999999999999"_s << std::optional(86400.0);
        QTest::newRow("date ten minutes ahead") << httpDate(now.addSecs(600)) << std::optional(600.0);
        QTest::newRow("date in the past") << httpDate(now.addSecs(-600)) << std::optional(0.0);
        // Seven days are 604800 seconds; the limit of a day holds for dates as for numbers.
        QTest::newRow("date a week ahead") << httpDate(now.addDays(7)) << std::optional(86400.0);
        // 10:30 CEST is the same instant as the fixed moment, so reading it would give 0. The
        // expected result is none, because the zone is not GMT.
        QTest::newRow("date in another zone") << u"Wed, 01 May 2024 10:30:00 CEST"_s << std::optional<double>();
    }
    void readsRetryAfter()
    {
        QFETCH(QString, value);
        QFETCH(std::optional<double>, seconds);
        const HTTPResponse response{.statusCode = 503, .headers = {{u"Retry-After"_s, value}}};
        QCOMPARE(response.retryAfter(now), seconds);
    }

    // No header means no value, which callers can tell apart from a delay of 0.
    void hasNoRetryAfterWithoutTheHeader() { QCOMPARE(HTTPResponse{.statusCode = 503}.retryAfter(now), std::nullopt); }
};

static const Kestrio::Testing::Registration<TstHTTPResponse> registeredHTTPResponse{"HTTPResponse"};
#include "tst_HTTPResponse.moc"
