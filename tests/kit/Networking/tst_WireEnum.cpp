/*
 * Checks a fixed table that pairs enum cases with their wire texts, in both directions. Writing is
 * compared case by case in one function. Reading is data-driven: Qt Test runs the function ending
 * in _data first, then the test body once per row, and a text without an exact match has to read
 * as an empty optional.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Networking/WireEnum.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

enum class Shade { light, dark, system };

constexpr WireEnum<Shade, 3> shadeTexts({
    {Shade::light, u"light"},
    {Shade::dark, u"dark"},
    {Shade::system, u"system"},
});

} // namespace

// Data columns store their values by metatype, so addColumn and QFETCH can carry the optional.
Q_DECLARE_METATYPE(std::optional<Shade>)

class TstWireEnum : public QObject {
    Q_OBJECT

private slots:
    void writesEachCaseAsItsText()
    {
        QCOMPARE(shadeTexts.toWire(Shade::light), u"light"_s);
        QCOMPARE(shadeTexts.toWire(Shade::dark), u"dark"_s);
        QCOMPARE(shadeTexts.toWire(Shade::system), u"system"_s);
    }

    void readsOnlyTheExactTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Shade>>("expected");

        QTest::newRow("first") << u"light"_s << std::optional(Shade::light);
        QTest::newRow("last") << u"system"_s << std::optional(Shade::system);
        // Matching is by exact text, with no case folding and no trimming: neither this row nor
        // the next may find Shade::dark.
        QTest::newRow("other letter case") << u"Dark"_s << std::optional<Shade>();
        QTest::newRow("surrounding space") << u" dark"_s << std::optional<Shade>();
        QTest::newRow("empty") << QString() << std::optional<Shade>();
        QTest::newRow("unknown") << u"dim"_s << std::optional<Shade>();
    }
    void readsOnlyTheExactTexts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Shade>, expected);
        QCOMPARE(shadeTexts.fromWire(text), expected);
    }
};

static const Kestrio::Testing::Registration<TstWireEnum> registeredWireEnum{"WireEnum"};
#include "tst_WireEnum.moc"
