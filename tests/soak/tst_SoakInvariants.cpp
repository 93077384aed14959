/*
 * Feeds hand-built run records to the soak checks, so the checks are tested without a soak.
 * cleanRun supplies a record that satisfies them; the tests alter it and read the resulting
 * breaches, which fail a run, or findings, which are only reported. The fault table carries each
 * alteration as a function, next to the name of the check that must object and a piece of text its
 * breach must contain. One test fills the warnings from a live WarningWatch instead of planting
 * them.
 */
#include "TestRegistry.h"

#include "SoakInvariants.h"
#include "WarningWatch.h"

#include <QLoggingCategory>
#include <QTest>

#include <functional>
#include <utility>

using namespace Kestrio::Soak;
using namespace Qt::Literals::StringLiterals;
using Outcome = SentReply::Outcome;

namespace {

// Two categories, one for the program and one for the kit; their names come back as prefixes of
// the recorded warnings.
Q_LOGGING_CATEGORY(lcSoakProgram, "kestrio.soaktest")
Q_LOGGING_CATEGORY(lcSoakKit, "quorvel.soaktest")

using Plant = std::function<void(SoakObservations &)>;

//! A run in which everything went as it must: one reply delivered, one refused with the failure
//! shown, one cut short by a teardown and kept in the composer, one cut short after it got there.
SoakObservations cleanRun()
{
    SoakObservations run;
    // The order counts: planted faults reach into these lists by index, replies[2] being #r3#, so
    // a row put in between would move a fault to another reply.
    run.replies = {
        {u"c-1"_s, u"#r1#"_s, Outcome::delivered, false},
        {u"c-2"_s, u"#r2#"_s, Outcome::failedShown, false},
        {u"c-2"_s, u"#r3#"_s, Outcome::interrupted, true},
        {u"c-3"_s, u"#r4#"_s, Outcome::interrupted, false},
    };
    // #r3# has no entry, as if its request never arrived; it passes because it was kept after the
    // restart. #r4# is the reverse, not kept but stored. An interrupted reply that is neither
    // counts as lost.
    run.server = {
        {u"#r1#"_s, {.inConversation = 1, .elsewhere = 0, .sends = 1}},
        {u"#r2#"_s, {.inConversation = 0, .elsewhere = 0, .sends = 1}},
        {u"#r4#"_s, {.inConversation = 1, .elsewhere = 0, .sends = 1}},
    };
    // The first draft comes back as the earlier of its two texts and still holds, so the latest
    // text is not demanded. The second, a lone space, may come back as no draft at all.
    run.drafts = {{u"c-1"_s, {u"Your parcel"_s, u"Your parcel left"_s}, u"Your parcel"_s, 1},
                  {u"c-2"_s, {u" "_s}, QString(), 1}};
    run.expectedInbox
        = {{u"c-3"_s, u"OPEN"_s, 0, true}, {u"c-1"_s, u"PENDING"_s, 2, false}, {u"c-2"_s, u"RESOLVED"_s, 0, false}};
    // A copy by value: faults that swap or drop shown rows leave the expected ones as they were.
    run.shownInbox = run.expectedInbox;
    run.inboxLoadedToEnd = true;
    // The total is not the sum of the rows' counts: those make 0 + 2 + 0 = 2, while both totals
    // are 1 and the check holds.
    run.shownUnreadTotal = 1;
    run.expectedUnreadTotal = 1;
    run.openConversation = OpenConversation{
        u"c-1"_s, {u"m-1"_s, u"m-2"_s, u"m-3"_s, u"m-4"_s}, {u"m-1"_s, u"m-2"_s, u"m-3"_s, u"m-4"_s}, true};
    // Growth of 1,000 on 20,000, or 5%, still passes the memory check.
    run.programHeapAfterFirstMinuteKb = 20'000;
    run.programHeapAtEndKb = 21'000;
    // The whole process grows with the stand-in's store and the sanitizers: not the program's.
    run.pssAfterFirstMinuteKb = 200'000;
    // Half as much again, and the check holds all the same.
    run.pssAtEndKb = 300'000;
    run.quietRequests = 0;
    run.quietSeconds = 30;
    run.allowedRequestsPerMinute = 1;
    return run;
}

} // namespace

// Lets a table column hold a Plant and QFETCH read it back. The macro specializes a Qt template,
// so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Plant)

// The soak run's checks over planted states: a clean run holds every check, and each planted
// fault breaches its own check alone, in words that name what went wrong.
class TstSoakInvariants : public QObject {
    Q_OBJECT

private slots:
    void aCleanRunHoldsEveryCheck()
    {
        // QVERIFY2 leaves the test at the first check that fails, hence the message with its name
        // and breaches. The record passed to all() may be gone before the first pass of the loop,
        // so a check must own its texts.
        for (const SoakCheck &check : SoakInvariants::all(cleanRun()))
            QVERIFY2(check.held(), qPrintable(check.name + u": "_s + check.breaches.join(u"; "_s)));
    }

    // A reply whose connection dropped once the stand-in had stored it is shown as failed: told in
    // the report, never a failure of the run, since the program cannot know the server had it.
    void aStoredReplyShownAsFailedIsAFinding()
    {
        SoakObservations run = cleanRun();
        // #r2# already has an entry with one request, so only the stored count changes, from 0 to
        // 1.
        run.server[u"#r2#"_s].inConversation = 1;
        const SoakCheck check = SoakInvariants::replies(run);
        QVERIFY(check.held());
        QCOMPARE(check.findings,
                 QStringList{u"#r2# in c-2: stored on the stand-in, but the composer showed it as failed"_s});
    }

    // A reply whose answer was lost is said to have maybe gone out: stored or not, nothing to report.
    void aReplySaidToHaveMaybeGoneIsNoFinding_data()
    {
        QTest::addColumn<int>("stored");
        QTest::newRow("stored") << 1;
        QTest::newRow("not stored") << 0;
    }

    void aReplySaidToHaveMaybeGoneIsNoFinding()
    {
        QFETCH(int, stored);
        SoakObservations run = cleanRun();
        // Only the outcome differs from a failure that was shown: with 1 stored, that one yields a
        // finding and this one none.
        run.replies[1].outcome = Outcome::uncertainShown;
        run.server[u"#r2#"_s].inConversation = stored;
        const SoakCheck check = SoakInvariants::replies(run);
        QVERIFY(check.held());
        QCOMPARE(check.findings, QStringList());
    }

    void eachPlantedFaultBreachesItsCheck_data()
    {
        // The lambdas are wrapped in Plant because Qt Test matches the type of a value with its
        // column, and a bare lambda has a type of its own.
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("mentions");

        QTest::newRow("a delivered reply the stand-in lacks")
            << Plant([](SoakObservations &run) { run.server.remove(u"#r1#"_s); }) << u"replies"_s << u"#r1#"_s;
        QTest::newRow("a reply stored twice")
            << Plant([](SoakObservations &run) { run.server[u"#r1#"_s].inConversation = 2; }) << u"replies"_s
            << u"2 times"_s;
        // Nothing of #r2# is stored, so the count of requests alone must give the resend away.
        QTest::newRow("a reply the program sent again")
            << Plant([](SoakObservations &run) { run.server[u"#r2#"_s].sends = 2; }) << u"replies"_s << u"2 requests"_s;
        QTest::newRow("a reply in another conversation")
            << Plant([](SoakObservations &run) { run.server[u"#r1#"_s].elsewhere = 1; }) << u"replies"_s
            << u"other conversation"_s;
        QTest::newRow("a failed reply with no failure shown")
            << Plant([](SoakObservations &run) { run.replies[1].outcome = Outcome::failedUnseen; }) << u"replies"_s
            << u"#r2#"_s;
        // With no entry on the server and no copy in the composer, #r3# is gone.
        QTest::newRow("a cut-short reply lost with the restart")
            << Plant([](SoakObservations &run) { run.replies[2].keptAfterRestart = false; }) << u"replies"_s
            << u"#r3#"_s;
        // The server has #r1# stored once, yet an outcome left at sending is a breach by itself.
        QTest::newRow("a reply still sending at the end")
            << Plant([](SoakObservations &run) { run.replies[0].outcome = Outcome::sending; }) << u"replies"_s
            << u"still sending"_s;

        QTest::newRow("a draft typed in time, read back older")
            << Plant([](SoakObservations &run) { run.drafts[0].restored = u"Your"_s; }) << u"drafts"_s
            << u"\"Your parcel\""_s;
        QTest::newRow("a draft typed in time, read back as none")
            << Plant([](SoakObservations &run) { run.drafts[0].restored.clear(); }) << u"drafts"_s << u"c-1"_s;

        QTest::newRow("a restart that came back signed out")
            << Plant([](SoakObservations &run) { run.restartFailures.append(u"restart 2: not signed in"_s); })
            << u"restarts"_s << u"restart 2"_s;

        QTest::newRow("inbox rows in another order")
            << Plant([](SoakObservations &run) { run.shownInbox.swapItemsAt(0, 1); }) << u"inbox"_s << u"row 0"_s;
        QTest::newRow("an inbox row with another unread count")
            << Plant([](SoakObservations &run) { run.shownInbox[1].unreadCount = 0; }) << u"inbox"_s << u"row 1"_s;
        QTest::newRow("an inbox row with another status")
            << Plant([](SoakObservations &run) { run.shownInbox[1].status = u"OPEN"_s; }) << u"inbox"_s << u"PENDING"_s;
        QTest::newRow("an inbox row pinned only on one side")
            << Plant([](SoakObservations &run) { run.shownInbox[0].pinned = false; }) << u"inbox"_s << u"pinned"_s;
        QTest::newRow("an inbox row the stand-in does not have") << Plant([](SoakObservations &run) {
            run.shownInbox.append({u"c-9"_s, u"OPEN"_s, 0, false});
        }) << u"inbox"_s << u"c-9"_s;
        // Rows are counted from zero, so the last of three is row 2.
        QTest::newRow("a missing tail row") << Plant([](SoakObservations &run) { run.shownInbox.removeLast(); })
                                            << u"inbox"_s << u"row 2, c-2 (RESOLVED, 0 unread), is missing"_s;
        // The rows still match one for one; stopping before the end is a breach on its own.
        QTest::newRow("an inbox not loaded to its end")
            << Plant([](SoakObservations &run) { run.inboxLoadedToEnd = false; }) << u"inbox"_s << u"its end"_s;
        QTest::newRow("another unread total")
            << Plant([](SoakObservations &run) { run.shownUnreadTotal = 2; }) << u"inbox"_s << u"unread"_s;

        QTest::newRow("a message missing from the open conversation")
            << Plant([](SoakObservations &run) { run.openConversation->shownIds.removeAt(1); })
            << u"open conversation"_s << u"misses m-2"_s;
        QTest::newRow("the oldest loaded message missing")
            << Plant([](SoakObservations &run) { run.openConversation->shownIds.removeFirst(); })
            << u"open conversation"_s << u"misses m-1"_s;
        QTest::newRow("a conversation not paged back to its beginning")
            << Plant([](SoakObservations &run) { run.openConversation->loadedToBeginning = false; })
            << u"open conversation"_s << u"beginning"_s;
        QTest::newRow("a message shown twice")
            << Plant([](SoakObservations &run) { run.openConversation->shownIds.append(u"m-4"_s); })
            << u"open conversation"_s << u"more than once"_s;
        // Gives m-1, m-3, m-2, m-4: nothing missing and nothing twice, so only the order can be
        // blamed.
        QTest::newRow("messages out of order")
            << Plant([](SoakObservations &run) { run.openConversation->shownIds.swapItemsAt(1, 2); })
            << u"open conversation"_s << u"order"_s;
        // Having no conversation to compare is a breach, not a reason to skip the check.
        QTest::newRow("no conversation open") << Plant([](SoakObservations &run) { run.openConversation.reset(); })
                                              << u"open conversation"_s << u"none"_s;

        QTest::newRow("a Qt warning") << Plant(
            [](SoakObservations &run) { run.warnings.append(u"QObject::connect: No such signal"_s); })
                                      << u"Qt and program warnings"_s << u"No such signal"_s;
        // 10,000 on 100,000 is 10.0%.
        QTest::newRow("a large heap grown by a tenth") << Plant([](SoakObservations &run) {
            run.programHeapAfterFirstMinuteKb = 100'000;
            run.programHeapAtEndKb = 110'000;
        }) << u"memory"_s << u"10.0%"_s;
        // 8 MiB is 8192 KiB; on 20,000 that is 40.96%, printed as 41.0%.
        QTest::newRow("a small heap grown by 8 MiB")
            << Plant([](SoakObservations &run) { run.programHeapAtEndKb = 20'000 + 8 * 1024; }) << u"memory"_s
            << u"41.0%"_s;
        // The whole process grows with the stand-in's store and the sanitizers: not the program's.
        QTest::newRow("the program's heap not measured")
            << Plant([](SoakObservations &run) { run.programHeapAtEndKb.reset(); }) << u"memory"_s << u"not measured"_s;
        // One request in the 30 quiet seconds makes 1 × 60 / 30 = 2.0 a minute, above the 1 that
        // cleanRun allows.
        QTest::newRow("requests while nothing happens")
            << Plant([](SoakObservations &run) { run.quietRequests = 1; }) << u"quiet requests"_s << u"2.0 a minute"_s;
    }

    // The program's own warnings fail a run as Qt's do; what it says below a warning does not.
    void keepsEveryWarningOfQtAndOfTheProgram()
    {
        SoakObservations run = cleanRun();
        {
            // The messages must be logged while the watch is alive, and the list is taken from it
            // before the block ends. The ignoreMessage calls come first because Qt Test has to
            // know a message before it arrives; it also fails the test if an announced one never
            // does.
            WarningWatch watch;
            QTest::ignoreMessage(QtWarningMsg, "A detached task failed: boom");
            QTest::ignoreMessage(QtWarningMsg, "The drafts file could not be read");
            QTest::ignoreMessage(QtWarningMsg, "QObject::connect: No such signal");
            QTest::ignoreMessage(QtInfoMsg, "A request failed; it is tried again");
            qCWarning(lcSoakKit) << "A detached task failed: boom";
            qCWarning(lcSoakProgram) << "The drafts file could not be read";
            qWarning() << "QObject::connect: No such signal";
            qCInfo(lcSoakProgram) << "A request failed; it is tried again";
            run.warnings = watch.warnings();
            // This category logs one warning and one info message; the count of 1 shows that the
            // info message is left out.
            QCOMPARE(watch.programWarnings().value(u"kestrio.soaktest"_s), 1);
        }
        const SoakCheck check = SoakInvariants::warnings(run);
        // Breaches keep the order of logging, and a plain qWarning goes under Qt's "default"
        // category. The extra parentheses stop the macro from splitting the list at its commas.
        QCOMPARE(check.breaches,
                 (QStringList{u"quorvel.soaktest: A detached task failed: boom"_s,
                              u"kestrio.soaktest: The drafts file could not be read"_s,
                              u"default: QObject::connect: No such signal"_s}));
    }

    void eachPlantedFaultBreachesItsCheck()
    {
        QFETCH(Plant, plant);
        QFETCH(QString, check);
        QFETCH(QString, mentions);
        // Each row starts from a fresh record, so faults do not add up.
        SoakObservations run = cleanRun();
        plant(run);

        for (const SoakCheck &result : SoakInvariants::all(run)) {
            const QString breaches = result.breaches.join(u"; "_s);
            // The other checks must still hold, which shows that the fault touches one check
            // alone. It also catches a wrong name in the table: the breached check then counts as
            // one of the others and fails here.
            if (result.name != check) {
                QVERIFY2(result.held(), qPrintable(result.name + u": "_s + breaches));
                continue;
            }
            QVERIFY2(!result.held(), qPrintable(check));
            // A breach for another reason is not enough; its text has to name what was planted.
            QVERIFY2(breaches.contains(mentions), qPrintable(breaches));
        }
    }
};

static const Kestrio::Testing::Registration<TstSoakInvariants> registeredSoakInvariants{"SoakInvariants"};
#include "tst_SoakInvariants.moc"
