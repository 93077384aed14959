/*
 * Checks the composer's layout rules through tables of inputs and expected results. Qt Test calls
 * a slot ending in _data first, then runs its namesake once per row; the namesake fetches the row
 * by column name and compares the result of one static call. The rules keep no state between
 * calls, so the rows are independent and their order does not matter. The scroll rule has no
 * table: its test loops over the possible flag combinations itself. Boundary rows sit on both
 * sides of a limit, so changing < to <= in a rule makes a row fail.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Composer/ComposerBottomSpacing.h"
#include "QuorvelKit/Composer/ComposerFocusScroll.h"
#include "QuorvelKit/Composer/ComposerHeightBudget.h"

#include <QTest>

#include <limits>

using namespace Quorvel;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Ordered comparisons with NaN are false, so these rows show which way a rule falls when its range
// checks do not hold.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// How the composer fits the room it is given: its reach into the bottom inset, when a measurement
// is taken over, when it is short of height, how many lines it shows, and when focus scrolls.
class TstComposerLayoutPolicies : public QObject {
    Q_OBJECT

private slots:
    // The expected overlap is what the inset has beyond 16, at most 22, and nothing while the
    // keyboard is shown. An inset of 34 gives 34 - 16 = 18; one of 10 would give -6 and yields 0
    // instead.
    void overlap_data()
    {
        QTest::addColumn<bool>("keyboardVisible");
        QTest::addColumn<double>("inset");
        QTest::addColumn<double>("overlap");
        QTest::newRow("keyboard shown") << true << 34.0 << 0.0;
        QTest::newRow("no inset") << false << 0.0 << 0.0;
        QTest::newRow("small inset") << false << 10.0 << 0.0;
        QTest::newRow("inset kept whole") << false << 16.0 << 0.0;
        QTest::newRow("20") << false << 20.0 << 4.0;
        QTest::newRow("34") << false << 34.0 << 18.0;
        QTest::newRow("capped") << false << 38.0 << 22.0;
        // 40 - 16 would be 24, so the cap of 22 applies. Just past 40 the result drops to 0
        // instead of staying at the cap: larger insets are not handled at all.
        QTest::newRow("largest handled") << false << 40.0 << 22.0;
        QTest::newRow("beyond the largest") << false << 40.01 << 0.0;
        QTest::newRow("negative") << false << -5.0 << 0.0;
        QTest::newRow("infinite") << false << infinity << 0.0;
        QTest::newRow("nan") << false << notANumber << 0.0;
    }
    void overlap()
    {
        QFETCH(bool, keyboardVisible);
        QFETCH(double, inset);
        QFETCH(double, overlap);
        QCOMPARE(ComposerBottomSpacing::overlap(keyboardVisible, inset), overlap);
    }

    // A proposal replaces the current value only when it is finite and at least 0.5 away: 100.4
    // leaves 100 in place, 100.5 is taken over. This keeps small measurement changes from being
    // stored again and again.
    void settled_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("proposed");
        QTest::addColumn<double>("stored");
        QTest::newRow("jitter up") << 100.0 << 100.4 << 100.0;
        QTest::newRow("half a point") << 100.0 << 100.5 << 100.5;
        QTest::newRow("jitter down") << 100.0 << 99.6 << 100.0;
        QTest::newRow("infinite") << 100.0 << infinity << 100.0;
        QTest::newRow("nan") << 100.0 << notANumber << 100.0;
        // A current value that is NaN must give way to a finite one; a plain distance check would
        // compare with NaN and keep it for good.
        QTest::newRow("from nan") << notANumber << 50.0 << 50.0;
    }
    void settled()
    {
        QFETCH(double, current);
        QFETCH(double, proposed);
        QFETCH(double, stored);
        QCOMPARE(ComposerBottomSpacing::settled(current, proposed), stored);
    }

    // The limit is 300, or 420 with an accessibility text size, and the limit itself is not tight.
    // A height of 300 is therefore roomy at ordinary sizes and tight at accessibility sizes. Zero,
    // negative and non-finite heights count as not measured and are never tight.
    void tightness_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("accessibilitySize");
        QTest::addColumn<bool>("tight");
        QTest::newRow("unmeasured") << 0.0 << false << false;
        QTest::newRow("299.9") << 299.9 << false << true;
        QTest::newRow("299.9 large text") << 299.9 << true << true;
        QTest::newRow("300") << 300.0 << false << false;
        QTest::newRow("300 large text") << 300.0 << true << true;
        QTest::newRow("419 large text") << 419.0 << true << true;
        QTest::newRow("420 large text") << 420.0 << true << false;
        QTest::newRow("420") << 420.0 << false << false;
        QTest::newRow("infinite") << infinity << false << false;
        QTest::newRow("negative") << -10.0 << false << false;
        QTest::newRow("nan") << notANumber << true << false;
    }
    void tightness()
    {
        QFETCH(double, height);
        QFETCH(bool, accessibilitySize);
        QFETCH(bool, tight);
        QCOMPARE(ComposerHeightBudget::isTight(height, accessibilitySize), tight);
    }

    // The rows fix the precedence: tight (1 to 2 lines) beats compact or accessibility size (1 to
    // 3), which beats large text (2 to 4), and 2 to 6 is left for the rest. The accessibility row
    // sets largeText too and still expects 3 as its maximum.
    void lineLimits_data()
    {
        QTest::addColumn<bool>("tight");
        QTest::addColumn<bool>("compactVertical");
        QTest::addColumn<bool>("accessibilitySize");
        QTest::addColumn<bool>("largeText");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("ordinary") << false << false << false << false << 2 << 6;
        QTest::newRow("large text") << false << false << false << true << 2 << 4;
        QTest::newRow("compact") << false << true << false << false << 1 << 3;
        QTest::newRow("accessibility size") << false << false << true << true << 1 << 3;
        QTest::newRow("tight") << true << false << false << false << 1 << 2;
        QTest::newRow("tight wins") << true << true << true << true << 1 << 2;
    }
    void lineLimits()
    {
        QFETCH(bool, tight);
        QFETCH(bool, compactVertical);
        QFETCH(bool, accessibilitySize);
        QFETCH(bool, largeText);
        QFETCH(int, min);
        QFETCH(int, max);
        const ComposerHeightBudget::LineLimits expected{.min = min, .max = max};
        QCOMPARE(ComposerHeightBudget::lineLimits(tight, compactVertical, accessibilitySize, largeText), expected);
    }

    // A visible end counts as near whatever the time says. A hidden one counts only from 0 up to,
    // but not including, 0.8 seconds, so a negative time or a missing one is not near.
    void nearBottom_data()
    {
        QTest::addColumn<bool>("visible");
        // Qt Test requires a row's values to have exactly the column's type, hence the explicit
        // std::optional in the rows below.
        QTest::addColumn<std::optional<double>>("secondsHidden");
        QTest::addColumn<bool>("near");
        QTest::newRow("visible, long hidden") << true << std::optional(30.0) << true;
        QTest::newRow("visible, never hidden") << true << std::optional<double>() << true;
        QTest::newRow("just hidden") << false << std::optional(0.0) << true;
        QTest::newRow("0.79 s") << false << std::optional(0.79) << true;
        QTest::newRow("0.8 s") << false << std::optional(0.8) << false;
        QTest::newRow("clock went back") << false << std::optional(-0.1) << false;
        QTest::newRow("no time") << false << std::optional<double>() << false;
    }
    void nearBottom()
    {
        QFETCH(bool, visible);
        QFETCH(std::optional<double>, secondsHidden);
        QFETCH(bool, near);
        QCOMPARE(ComposerFocusScroll::wasNearBottom(visible, secondsHidden), near);
    }

    void scrollOnFocusOnlyForAFocusedComposerNearTheEndOfALoadedConversation()
    {
        // Of all sixteen combinations, only (no reply window, focused, near, loaded) scrolls.
        for (int flags = 0; flags < 16; ++flags) {
            // Each bit of the counter is one argument, from replyWindow in bit 0 to noConversation
            // in bit 3. The expected 0b0110 thus means focused and near set, the other two clear.
            const bool replyWindow = flags & 1, focused = flags & 2, near = flags & 4, noConversation = flags & 8;
            QCOMPARE(ComposerFocusScroll::shouldScrollOnFocus(replyWindow, focused, near, noConversation),
                     flags == 0b0110);
        }
    }
};

static const Kestrio::Testing::Registration<TstComposerLayoutPolicies> registeredComposerLayoutPolicies{
    "ComposerLayoutPolicies"};
#include "tst_ComposerLayoutPolicies.moc"
