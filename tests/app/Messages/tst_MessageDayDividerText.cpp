/*
 * Checks the text that names a calendar day relative to a given moment and time zone. A data table
 * feeds names(), which fixes the clock and looks for fragments the text must contain or lack,
 * while onlyDaysHaveALabel() asks a created object and relies on the real current date. The
 * English texts have to be in place first, since the expected words are English.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "Messages/MessageDayDividerText.h"

#include <QTest>

using Kestrio::MessageDayDividerText;

// How a day divider names its day, seen at half past midnight in a zone an hour ahead of UTC.
class TstMessageDayDividerText : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void names_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("contains");
        QTest::addColumn<QStringList>("lacks");

        QTest::newRow("today") << QDate(2026, 3, 10) << QStringList{"Today"} << QStringList();
        QTest::newRow("yesterday") << QDate(2026, 3, 9) << QStringList{"Yesterday"} << QStringList();
        // 2 January 2026 is a Friday, so this row also shows that the weekday stays out.
        QTest::newRow("earlier this year: month and day")
            << QDate(2026, 1, 2) << QStringList{"2"} << QStringList{"2026", "Today", "Friday"};
        QTest::newRow("later this year too") << QDate(2026, 3, 11) << QStringList{"11"} << QStringList{"2026"};
        QTest::newRow("another year: with the year, without the weekday")
            << QDate(2024, 12, 31) << QStringList{"31", "2024"} << QStringList{"Tuesday"};
    }

    void names()
    {
        QFETCH(QDate, day);
        QFETCH(QStringList, contains);
        QFETCH(QStringList, lacks);

        // The zone is 3600 seconds ahead of UTC: 00:30 on 10 March here is 23:30 on 9 March in
        // UTC, so taking today from UTC would name the 9th "Today".
        const QTimeZone zone(3600);
        const QString text = MessageDayDividerText::text(day, QDateTime(QDate(2026, 3, 10), QTime(0, 30), zone), zone);
        for (const QString &part : contains)
            QVERIFY2(text.contains(part), qPrintable(text));
        for (const QString &part : lacks)
            QVERIFY2(!text.contains(part), qPrintable(text));
    }

    void onlyDaysHaveALabel()
    {
        const MessageDayDividerText *texts = MessageDayDividerText::create(nullptr, nullptr);
        QCOMPARE(texts->label(QStringLiteral("not a day")), QString());
        QCOMPARE(texts->label(QDate::currentDate().toString(Qt::ISODate)), QStringLiteral("Today"));
    }
};

static const Kestrio::Testing::Registration<TstMessageDayDividerText> registeredMessageDayDividerText{
    "MessageDayDividerText"};
#include "tst_MessageDayDividerText.moc"
