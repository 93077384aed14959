/*
 * Drives MessageScrollController with a list model, a script engine and hand-advanced timing, and
 * checks which scroll requests it emits. A test builds a Recorded, changes the model or a
 * controller property, lets queued work run through settle(), and compares the lines that the
 * connected signals left in the log. Since settle() also empties the log, a comparison covers what
 * happened after the previous one. Waits are tested by advancing the manual timing, which lets
 * limits be checked to the millisecond.
 */
#include "Messages/ManualViewTiming.h"
#include "Messages/TimelineModel.h"
#include "TestRegistry.h"

#include "Messages/MessageScrollController.h"

#include <QJSEngine>
#include <QTest>

using namespace std::chrono_literals;
using AppTest::ManualViewTiming;
using AppTest::RestoreViewTiming;
using AppTest::TimelineModel;
using Kestrio::MessageScrollController;

namespace {

//! The controller with every request it makes written down in a line of its own.
struct Recorded {
    // Members are destroyed in reverse order of declaration, so this first one goes last, after
    // the controller and the timing it used.
    RestoreViewTiming restore;
    // Installed while the members are being initialised and ahead of the controller, so the manual
    // timing is in place before the controller is constructed.
    std::shared_ptr<ManualViewTiming> timing = ManualViewTiming::install();
    // Model and engine are declared before the controller so that they outlive it: it is given a
    // pointer to the one and a function evaluated in the other.
    TimelineModel model;
    QJSEngine engine;
    MessageScrollController controller;
    QStringList log;

    Recorded()
    {
        // The screen's view model hands its scroll anchor over once.
        engine.globalObject().setProperty(QStringLiteral("anchor"), QString());
        // The script function returns the global anchor and empties it in the same call, so a
        // second call gets an empty string until setAnchor() stores a new id.
        controller.setTakeScrollAnchor(
            engine.evaluate(QStringLiteral("(function () { const id = anchor; anchor = ''; return id; })")));
        QObject::connect(&controller, &MessageScrollController::scrollToBottomRequested, &controller,
                         [this](bool animated) {
                             log << (animated ? QStringLiteral("bottom animated") : QStringLiteral("bottom"));
                         });
        // The id fills %1 first and the row then fills %2, which gives lines such as "keep m20 at
        // row 10".
        QObject::connect(
            &controller, &MessageScrollController::keepPlaceRequested, &controller,
            [this](int row, const QString &id) { log << QStringLiteral("keep %1 at row %2").arg(id).arg(row); });
        QObject::connect(&controller, &MessageScrollController::centreOnRowRequested, &controller,
                         [this](int row) { log << QStringLiteral("centre row %1").arg(row); });
        QObject::connect(&controller, &MessageScrollController::noticeRaised, &controller,
                         [this](const QString &text) { log << QStringLiteral("notice ") + text; });
        // The model is attached after the connections, so a request made while attaching would be
        // logged as well.
        controller.setModel(&model);
    }

    // Writes the global that the script function reads. Set it before the model change that is
    // meant to use it.
    void setAnchor(const QString &id) { engine.globalObject().setProperty(QStringLiteral("anchor"), id); }

    //! The requests the controller makes once the model's change has settled.
    QStringList settle()
    {
        // The controller acts after the change has settled, so the event loop has to run once
        // before the log is complete.
        QCoreApplication::processEvents();
        return std::exchange(log, {});
    }

    // Hiding the bottom is not enough by itself. The view counts as scrolled away once the bottom
    // has been hidden for the whole of this time, so the clock has to move too.
    void scrollAway()
    {
        controller.setBottomAnchorVisible(false);
        timing->advance(MessageScrollController::scrolledAwayAfter);
    }
};

} // namespace

// Where the list goes when messages come or go: the rules run once the change has settled, so a
// change of many rows asks for one scroll.
class TstMessageScrollController : public QObject {
    Q_OBJECT

private slots:
    // The ids follow the numbers given to the model, with the end of a range left out: 20 loaded
    // messages are m20 to m39. Prepending 10 to 20 adds m10 to m19 and moves m20 to row 10.
    void countChanges_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<bool>("scrolledAway");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");

        const QStringList bottom{QStringLiteral("bottom")};
        QTest::newRow("first messages open at the newest") << 0 << "" << false << "append" << bottom;
        QTest::newRow("a new message at the bottom follows it") << 20 << "" << false << "append" << bottom;
        QTest::newRow("a deletion at the bottom stays there") << 20 << "" << false << "remove" << bottom;
        QTest::newRow("reading further up, a new message still brings the newest into view")
            << 20 << "" << true << "append" << bottom;
        QTest::newRow("reading further up, a deletion too") << 20 << "" << true << "remove" << bottom;
        QTest::newRow("an older page keeps the previously oldest in place")
            << 20 << "m20" << false << "prepend" << QStringList{QStringLiteral("keep m20 at row 10")};
        QTest::newRow("an older page keeps the place while reading further up too")
            << 20 << "m20" << true << "prepend" << QStringList{QStringLiteral("keep m20 at row 10")};
        // An anchor that matches no row still replaces the usual scroll to the bottom, so the log
        // stays empty.
        QTest::newRow("an anchor no longer in the list scrolls nowhere")
            << 20 << "gone" << false << "prepend" << QStringList();
        QTest::newRow("emptied, nothing to scroll to") << 1 << "" << false << "remove" << QStringList();
    }

    void countChanges()
    {
        QFETCH(int, loaded);
        QFETCH(QString, anchor);
        QFETCH(bool, scrolledAway);
        QFETCH(QString, change);
        QFETCH(QStringList, expected);

        Recorded recorded;
        recorded.model.append(20, 20 + loaded);
        // Drops the request caused by loading the first messages, so the comparison below sees the
        // tested change alone.
        recorded.settle();
        if (scrolledAway)
            recorded.scrollAway();
        // Set after the first load has settled. Since the anchor is handed over once, the load
        // could otherwise use it up before the change under test.
        recorded.setAnchor(anchor);
        // Appending adds two messages, m100 and m101, and still one "bottom" is expected.
        if (change == u"append")
            recorded.model.append(100, 102);
        else if (change == u"prepend")
            recorded.model.prepend(10, 20);
        else
            recorded.model.removeAt(recorded.model.rowCount() - 1);
        QCOMPARE(recorded.settle(), expected);
    }

    // The older page uses up the anchor. The message appended afterwards finds it empty and falls
    // back to the ordinary scroll to the bottom.
    void anchorIsTakenOnce()
    {
        Recorded recorded;
        recorded.model.append(20, 40);
        recorded.settle();
        recorded.setAnchor(QStringLiteral("m20"));
        recorded.model.prepend(10, 20);
        QCOMPARE(recorded.settle(), QStringList{QStringLiteral("keep m20 at row 10")});
        recorded.model.append(40, 41);
        QCOMPARE(recorded.settle(), QStringList{QStringLiteral("bottom")});
    }

    void focusMessageIsCentredAndHighlightedOnce()
    {
        Recorded recorded;
        // Set while the list is still empty. The jump is made when the first messages arrive, and
        // it takes the place of the scroll to the bottom they would otherwise cause.
        recorded.controller.setFocusMessageId(QStringLiteral("m7"));
        recorded.model.append(0, 20);
        QCOMPARE(recorded.settle(), QStringList{QStringLiteral("centre row 7")});
        QCOMPARE(recorded.controller.highlightedMessageId(), QStringLiteral("m7"));

        // One millisecond short of the duration the highlight must still be there; the next
        // millisecond ends it.
        recorded.timing->advance(MessageScrollController::highlightDuration - 1ms);
        QCOMPARE(recorded.controller.highlightedMessageId(), QStringLiteral("m7"));
        recorded.timing->advance(1ms);
        QCOMPARE(recorded.controller.highlightedMessageId(), QString());

        // The jump is made once; the next message goes to the bottom as any other.
        recorded.model.append(20, 21);
        QCOMPARE(recorded.settle(), QStringList{QStringLiteral("bottom")});
    }

    void focusMessageNotLoadedRaisesTheNoticeOnce()
    {
        Recorded recorded;
        recorded.controller.setFocusMessageId(QStringLiteral("m3"));
        // Loads m10 to m19, so m3 is older than everything in the list. The notice comes first and
        // the ordinary scroll to the bottom follows.
        recorded.model.append(10, 20);
        QCOMPARE(recorded.settle(),
                 (QStringList{QStringLiteral("notice ") + MessageScrollController::focusTooOldText(),
                              QStringLiteral("bottom")}));
        QCOMPARE(recorded.controller.highlightedMessageId(), QString());

        // Even once the message is loaded, the jump is not tried again.
        recorded.model.prepend(0, 10);
        QCOMPARE(recorded.settle(), QStringList{QStringLiteral("bottom")});
    }

    // The rows sit on both sides of each limit. A reply 1499 ms old still blocks the scroll and
    // one 1500 ms old does not; a bottom hidden for 800 ms blocks it and one hidden for 799 ms
    // does not.
    void composerFocus_data()
    {
        QTest::addColumn<bool>("hasDetail");
        //! Milliseconds before the focus at which a reply was chosen; negative for none.
        QTest::addColumn<int>("replyBefore");
        //! Milliseconds before the focus at which the bottom left the view; negative while in view.
        QTest::addColumn<int>("bottomHiddenBefore");
        //! Milliseconds after the focus at which it is lost; negative when it stays.
        QTest::addColumn<int>("focusLostAfter");
        QTest::addColumn<bool>("scrolls");

        QTest::newRow("focus at the bottom scrolls after the wait") << true << -1 << -1 << -1 << true;
        QTest::newRow("without the conversation nothing scrolls") << false << -1 << -1 << -1 << false;
        QTest::newRow("a reply chosen just before keeps its message in view") << true << 1499 << -1 << -1 << false;
        QTest::newRow("a reply chosen long before does not") << true << 1500 << -1 << -1 << true;
        QTest::newRow("reading further up keeps the place") << true << -1 << 800 << -1 << false;
        QTest::newRow("the bottom only just left the view") << true << -1 << 799 << -1 << true;
        QTest::newRow("focus lost before the wait ends") << true << -1 << -1 << 449 << false;
    }

    void composerFocus()
    {
        QFETCH(bool, hasDetail);
        QFETCH(int, replyBefore);
        QFETCH(int, bottomHiddenBefore);
        QFETCH(int, focusLostAfter);
        QFETCH(bool, scrolls);

        Recorded recorded;
        recorded.controller.setHasDetail(hasDetail);
        recorded.model.append(0, 20);
        recorded.settle();

        // Reply and scroll happen in their order before the focus, which comes at 2000 ms.
        std::vector<std::pair<int, std::function<void()>>> steps;
        if (replyBefore >= 0)
            steps.emplace_back(2000 - replyBefore, [&] { recorded.controller.setReplyTargetId(QStringLiteral("m3")); });
        if (bottomHiddenBefore >= 0)
            steps.emplace_back(2000 - bottomHiddenBefore, [&] { recorded.controller.setBottomAnchorVisible(false); });
        steps.emplace_back(2000, [&] { recorded.controller.setComposerFocused(true); });
        if (focusLostAfter >= 0)
            steps.emplace_back(2000 + focusLostAfter, [&] { recorded.controller.setComposerFocused(false); });
        // The steps are added by kind, so they have to be sorted by time; steps with equal times
        // keep the order they were added in.
        std::stable_sort(steps.begin(), steps.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        int at = 0;
        for (const auto &[time, step] : steps) {
            // The clock takes differences, not absolute times. With the bottom hidden 800 ms
            // before the focus, it advances 1200 ms, runs that step, then advances 800 ms to the
            // focus.
            recorded.timing->advance(std::chrono::milliseconds(time - at));
            at = time;
            step();
        }

        // Moves to 449 ms after the focus, where nothing may have been requested yet. If the focus
        // was lost at that very moment, the difference is 0. The next millisecond completes the
        // 450 ms wait.
        recorded.timing->advance(std::chrono::milliseconds(2000 + 449 - at));
        QCOMPARE(recorded.settle(), QStringList());
        recorded.timing->advance(1ms);
        QCOMPARE(recorded.settle(), scrolls ? QStringList{QStringLiteral("bottom animated")} : QStringList());
    }

    void clearedReplyTargetLetsTheFocusScroll()
    {
        Recorded recorded;
        recorded.controller.setHasDetail(true);
        recorded.model.append(0, 5);
        recorded.settle();
        recorded.controller.setReplyTargetId(QStringLiteral("m3"));
        // No time passes between choosing the reply, clearing it and focusing, so a reply that
        // still counted would block the scroll here.
        recorded.controller.setReplyTargetId(QString());
        recorded.controller.setComposerFocused(true);
        recorded.timing->advance(MessageScrollController::focusScrollDelay);
        QCOMPARE(recorded.settle(), QStringList{QStringLiteral("bottom animated")});
    }
};

static const Kestrio::Testing::Registration<TstMessageScrollController> registeredMessageScrollController{
    "MessageScrollController"};
#include "tst_MessageScrollController.moc"
