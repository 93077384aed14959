/*
 * Checks how the text of a quiet hour turns into minutes since midnight and back into two-digit
 * hours and minutes. Reading is lenient: pieces that are no number are dropped, and unless exactly
 * two numbers remain the time is 00:00.
 */
#include "TestRegistry.h"

#include "Settings/DndTimeText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace DndTimeText = Kestrio::DndTimeText;

// The quiet hours between the preferences' text and the pickers' time of day.
class TstDndTimeText : public QObject {
    Q_OBJECT

private slots:
    void readsTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        QTest::newRow("one-digit minutes") << u"7:5"_s << u"07:05"_s;
        QTest::newRow("an empty piece") << u"10::20"_s << u"10:20"_s;
        QTest::newRow("a piece that is no number") << u"x:10:20"_s << u"10:20"_s;
        QTest::newRow("hours only") << u"10"_s << u"00:00"_s;
        QTest::newRow("three numbers") << u"10:20:30"_s << u"00:00"_s;
        QTest::newRow("letters") << u"abc"_s << u"00:00"_s;
        QTest::newRow("empty") << QString() << u"00:00"_s;
        // The hours wrap past midnight instead of naming a day, so a daylight-saving day moves nothing.
        QTest::newRow("past midnight") << u"25:00"_s << u"01:00"_s;
        QTest::newRow("22:00 stays 22:00") << u"22:00"_s << u"22:00"_s;
        // Signs are read as part of the numbers: 7 * 60 - 5 is 415 minutes, which is 06:55.
        QTest::newRow("signs") << u"+7:-5"_s << u"06:55"_s;
    }

    void readsTimes()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Goes through both conversions, so a row states the time shown and not a count of
        // minutes.
        QCOMPARE(DndTimeText::text(DndTimeText::minutesFromText(text)), shown);
    }

    void writesPickedTimes()
    {
        QCOMPARE(DndTimeText::text(7 * 60 + 5), u"07:05"_s);
        QCOMPARE(DndTimeText::text(23 * 60 + 30), u"23:30"_s);
        // Negative minutes count back from midnight: 1440 - 30 is 1410, which is 23:30.
        QCOMPARE(DndTimeText::text(-30), u"23:30"_s);
    }
};

static const Kestrio::Testing::Registration<TstDndTimeText> registeredDndTimeText{"DndTimeText"};
#include "tst_DndTimeText.moc"
