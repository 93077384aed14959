#include "Inbox/ConversationBadgeRowFit.h"
#include "TestRegistry.h"

#include <QTest>

using Kestrio::ConversationBadgeRowFit;

// Which origin chips an inbox row keeps as its width shrinks: the platform gives way first, then the
// country; the other badges always stay.
class TstConversationBadgeRowFit : public QObject {
    Q_OBJECT

private slots:
    void originChipsGiveWayInOrder_data()
    {
        QTest::addColumn<double>("platform");
        QTest::addColumn<double>("country");
        QTest::addColumn<double>("available");
        QTest::addColumn<ConversationBadgeRowFit::Variant>("expected");
        // Other badges 80 wide, spacing 6: all three need 40 + 6 + 30 + 6 + 80 = 162.
        QTest::newRow("wide: every chip") << 40.0 << 30.0 << 300.0 << ConversationBadgeRowFit::AllTags;
        QTest::newRow("exactly wide enough keeps every chip")
            << 40.0 << 30.0 << 162.0 << ConversationBadgeRowFit::AllTags;
        QTest::newRow("a point short drops the platform")
            << 40.0 << 30.0 << 161.0 << ConversationBadgeRowFit::CountryOnly;
        QTest::newRow("the country alone fits exactly")
            << 40.0 << 30.0 << 116.0 << ConversationBadgeRowFit::CountryOnly;
        QTest::newRow("narrower drops the country too") << 40.0 << 30.0 << 115.0 << ConversationBadgeRowFit::NoTags;
        QTest::newRow("too narrow for anything still shows the badges")
            << 40.0 << 30.0 << 20.0 << ConversationBadgeRowFit::NoTags;
        // Without a platform chip the first two choices are the same line.
        QTest::newRow("country only, fits") << 0.0 << 30.0 << 116.0 << ConversationBadgeRowFit::AllTags;
        QTest::newRow("country only, too narrow") << 0.0 << 30.0 << 115.0 << ConversationBadgeRowFit::NoTags;
        // Without a country, dropping the platform leaves the bare line; no spacing is counted for a
        // missing chip.
        QTest::newRow("platform only, fits") << 40.0 << 0.0 << 126.0 << ConversationBadgeRowFit::AllTags;
        QTest::newRow("platform only, too narrow") << 40.0 << 0.0 << 125.0 << ConversationBadgeRowFit::CountryOnly;
    }

    void originChipsGiveWayInOrder()
    {
        QFETCH(double, platform);
        QFETCH(double, country);
        QFETCH(double, available);
        QFETCH(ConversationBadgeRowFit::Variant, expected);
        const ConversationBadgeRowFit::Variant chosen = ConversationBadgeRowFit::choose(
            {.platform = platform, .country = country, .others = 80, .spacing = 6}, available);
        QCOMPARE(chosen, expected);
    }
};

static const Kestrio::Testing::Registration<TstConversationBadgeRowFit> registeredConversationBadgeRowFit{
    "ConversationBadgeRowFit"};
#include "tst_ConversationBadgeRowFit.moc"
