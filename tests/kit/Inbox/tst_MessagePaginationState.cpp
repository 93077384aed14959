/*
 * Exercises the state behind paging back through a conversation, without any network. A latest
 * window initialises the state, beginning an older page hands out a ticket of serial and cursor,
 * and that ticket is then applied, failed, cancelled or recovered. Tickets that no longer match
 * the running request must leave the state as it was. The tests also follow the header shown above
 * the list and the merging of older pages with the latest window.
 */
#include "MessageIds.h"
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Inbox/MessagePaginationState.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

using State = MessagePaginationState;
using Kind = State::Header::Kind;

// Takes ids separated by spaces, so "m5 m6 m7" gives three messages in that order.
QList<Message> messages(QStringView ids)
{
    return messagesWithIds(ids);
}

const MessagesPageInfo more{true};
const MessagesPageInfo noMore{false};

//! A state showing the latest window "m5 m6 m7" with older pages available.
State initialised()
{
    // The first argument of applyLatestWindow is what was shown before, empty here since nothing
    // was.
    State state;
    state.applyLatestWindow({}, messages(u"m5 m6 m7"), more);
    return state;
}

} // namespace

class TstMessagePaginationState : public QObject {
    Q_OBJECT

private slots:
    void pageInfoReadsOnlyATrueAsMore_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("true") << uR"({"hasMore": true})"_s << true;
        QTest::newRow("false") << uR"({"hasMore": false})"_s << false;
        // The string "true" is not the boolean true. Everything but a real true reads as no more
        // pages, without a decoding error.
        QTest::newRow("string") << uR"({"hasMore": "true"})"_s << false;
        QTest::newRow("null") << uR"({"hasMore": null})"_s << false;
        QTest::newRow("empty") << u"{}"_s << false;
    }
    void pageInfoReadsOnlyATrueAsMore()
    {
        QFETCH(QString, json);
        QFETCH(bool, hasMore);
        QCOMPARE(decoded<MessagesPageInfo>(json.toUtf8().constData()).hasMore, hasMore);
        // The leniency covers the value of hasMore only; a top-level array instead of an object
        // still fails to decode.
        QVERIFY(decodingFailure<MessagesPageInfo>("[]").has_value());
    }

    void theHeaderFollowsTheFirstWindowAndThePhase()
    {
        State fresh;
        QCOMPARE(fresh.header().kind, Kind::hidden);

        State withMore = initialised();
        QCOMPARE(withMore.header().kind, Kind::more);
        State atBeginning;
        atBeginning.applyLatestWindow({}, messages(u"m1"), noMore);
        QCOMPARE(atBeginning.header().kind, Kind::beginning);
        State unpaged;
        // A window without page info is applied, but paging stays off: the header is hidden rather
        // than "beginning", and no older page may start.
        unpaged.applyLatestWindow({}, messages(u"m1"), std::nullopt);
        QCOMPARE(unpaged.header().kind, Kind::hidden);
        QVERIFY(!unpaged.beginOlderPage(u"m1"_s, false));

        const auto ticket = withMore.beginOlderPage(u"m5"_s, false);
        QVERIFY(ticket);
        QCOMPARE(withMore.header().kind, Kind::loading);
        withMore.failOlderPage(*ticket, u"Offline"_s);
        QCOMPARE(withMore.header(), (State::Header{Kind::failed, u"Offline"_s}));
    }

    void olderPagesStartOnlyWhenAllowed()
    {
        State notInitialised;
        // Compared after the refused call to show that a refusal changes nothing, the serial
        // included.
        const State untouched = notInitialised;
        QVERIFY(!notInitialised.beginOlderPage(u"m1"_s, false));
        QCOMPARE(notInitialised, untouched);

        State state = initialised();
        // A missing and an empty cursor are both refused, and the serial stays 0, so the first
        // accepted request below gets serial 1.
        QVERIFY(!state.beginOlderPage(std::nullopt, false));
        QVERIFY(!state.beginOlderPage(QString(), false));
        QCOMPARE(state.serial(), 0);

        const auto first = state.beginOlderPage(u"m5"_s, false);
        QCOMPARE(first, (State::Ticket{1, u"m5"_s}));
        QVERIFY(!state.beginOlderPage(u"m5"_s, true)); // loading refuses even a retry
        state.failOlderPage(*first, u"Offline"_s);
        // After a failure the same cursor starts again only with the retry flag set, so an
        // ordinary call cannot repeat a failing request.
        QVERIFY(!state.beginOlderPage(u"m5"_s, false));
        const auto retry = state.beginOlderPage(u"m5"_s, true);
        // A retry gets a higher serial even for the same cursor, which lets a late answer to the
        // first attempt be told from the current one.
        QVERIFY(retry && retry->serial > first->serial);

        State finished;
        finished.applyLatestWindow({}, messages(u"m1"), noMore);
        QVERIFY(!finished.beginOlderPage(u"m1"_s, false));
    }

    void aPageGoesInFrontOnceAndLeavesAnAnchor()
    {
        State state = initialised();
        const auto ticket = state.beginOlderPage(u"m5"_s, false);
        // A duplicate inside the page and a message already shown are both dropped.
        QCOMPARE(state.applyOlderPage(*ticket, messages(u"m2 m3 m3 m4 m5"), more, idSet(u"m5 m6 m7")), 3);
        // The older part m2 m3 m4 stands in front of the window, and m5 appears once although the
        // page held it too.
        QCOMPARE(idsOf(state.combinedMessages(messages(u"m5 m6 m7"))), u"m2 m3 m4 m5 m6 m7"_s);
        QVERIFY(state.hasMore());
        // The anchor is m5, the message that was on top before the page arrived. Taking it also
        // clears it, so the second call returns nothing.
        QCOMPARE(state.takePendingScrollAnchor(), u"m5"_s);
        QCOMPARE(state.takePendingScrollAnchor(), std::nullopt);

        // The same ticket again is stale now.
        QCOMPARE(state.applyOlderPage(*ticket, messages(u"m1"), more, {}), 0);
        QCOMPARE(idsOf(state.older()), u"m2 m3 m4"_s);

        const auto next = state.beginOlderPage(u"m2"_s, false);
        // A page without page info still adds its message, but counts as the last one: the header
        // moves to "beginning".
        QCOMPARE(state.applyOlderPage(*next, messages(u"m1"), std::nullopt, idSet(u"m2 m3 m4 m5 m6 m7")), 1);
        QCOMPARE(idsOf(state.older()), u"m1 m2 m3 m4"_s);
        QCOMPARE(state.header().kind, Kind::beginning);
    }

    void aPageThatAddsNothingEndsThePaging()
    {
        State state = initialised();
        const auto ticket = state.beginOlderPage(u"m5"_s, false);
        // The page claims more, yet both ids are already shown. Paging must end here, because the
        // oldest shown message would stay m5 and the next request would use the same cursor again.
        QCOMPARE(state.applyOlderPage(*ticket, messages(u"m5 m6"), more, idSet(u"m5 m6 m7")), 0);
        QVERIFY(!state.hasMore());
        QCOMPARE(state.header().kind, Kind::beginning);
        QCOMPARE(state.pendingScrollAnchorId(), std::nullopt);
    }

    void aReloadedWindowKeepsWhatSlidOut()
    {
        State state = initialised();
        const auto ticket = state.beginOlderPage(u"m5"_s, false);
        state.applyOlderPage(*ticket, messages(u"m3 m4"), more, idSet(u"m5 m6 m7"));

        // Three new messages push m5…m7 out except m7, which the new window still holds.
        state.applyLatestWindow(messages(u"m3 m4 m5 m6 m7"), messages(u"m7 m8 m9 m10"), noMore);
        // m5 and m6 were shown before but are missing from the new window, so they move to the
        // older part. m7 stays out of it because the window still holds it.
        QCOMPARE(idsOf(state.older()), u"m3 m4 m5 m6"_s);
        QVERIFY(state.hasMore()); // an overlapping window leaves the older paging as it was
        QCOMPARE(idsOf(state.combinedMessages(messages(u"m7 m8 m9 m10"))), u"m3 m4 m5 m6 m7 m8 m9 m10"_s);

        const State before = state;
        // An empty window is ignored altogether; even its page info must not touch the state.
        state.applyLatestWindow(messages(u"m3 m4 m5 m6 m7 m8 m9 m10"), {}, more);
        QCOMPARE(state, before);
    }

    void aWindowWithoutOverlapStartsAfreshAndOrphansTheRequest()
    {
        State state = initialised();
        const auto ticket = state.beginOlderPage(u"m5"_s, false);
        // No id is shared with what was shown, so there may be a gap between the two. The older
        // part is dropped, the running request is abandoned, and paging follows the new page info.
        state.applyLatestWindow(messages(u"m5 m6 m7"), messages(u"x1 x2"), noMore);
        QCOMPARE(state.older(), QList<Message>());
        QVERIFY(!state.isLoading());
        // The serial moves on during the reset, which is what makes the outstanding ticket stale.
        QVERIFY(state.serial() > ticket->serial);
        QCOMPARE(state.header().kind, Kind::beginning);

        const State reset = state;
        // Both late outcomes of the abandoned request, a page and a failure, must be without
        // effect.
        QCOMPARE(state.applyOlderPage(*ticket, messages(u"m1 m2"), more, {}), 0);
        state.failOlderPage(*ticket, u"late"_s);
        QCOMPARE(state, reset);
    }

    void combinedMessagesShowsEachIdOnceInItsLatestForm()
    {
        State state = initialised();
        const auto ticket = state.beginOlderPage(u"m5"_s, false);
        state.applyOlderPage(*ticket, messages(u"m3 m4"), more, idSet(u"m5"));
        QList<Message> latest = messages(u"m4 m5");
        // m4 now exists in the older part and, edited, in the window. The window's copy must win,
        // at the place the message already had.
        latest[0].content = u"edited"_s;
        const auto combined = state.combinedMessages(latest);
        QCOMPARE(idsOf(combined), u"m3 m4 m5"_s);
        QCOMPARE(combined.at(1).content, u"edited"_s);
    }

    void aStaleCursorReloadsOnceThenFails()
    {
        const auto stale = std::make_exception_ptr(QuorvelError(QuorvelError::Validation{u"before"_s, u"stale"_s}));
        QVERIFY(State::isStaleCursorError(stale));
        // Only a validation error about "before" counts as a stale cursor; one about another
        // field, or an error of another kind, does not.
        QVERIFY(!State::isStaleCursorError(
            std::make_exception_ptr(QuorvelError(QuorvelError::Validation{u"content"_s, u"x"_s}))));
        QVERIFY(!State::isStaleCursorError(std::make_exception_ptr(QuorvelError(QuorvelError::Conflict{u"x"_s}))));

        State state = initialised();
        auto ticket = state.beginOlderPage(u"m5"_s, false);
        // The running ticket has serial 1, so serial 99 does not match and the request stays open
        // for the next line.
        QCOMPARE(state.recoverFromStaleCursor(State::Ticket{99, u"m5"_s}, u"x"_s), State::StaleCursorRecovery::ignored);
        // The first stale cursor puts the state back to uninitialised and asks the caller to load
        // the latest window, which has to be applied before paging can begin again.
        QCOMPARE(state.recoverFromStaleCursor(*ticket, u"Gone"_s), State::StaleCursorRecovery::reloadLatest);
        QVERIFY(!state.isInitialized());
        QCOMPARE(state.header().kind, Kind::hidden);

        state.applyLatestWindow({}, messages(u"m5 m6 m7"), more);
        ticket = state.beginOlderPage(u"m5"_s, false);
        // The same cursor m5 is stale again after the reload. Failing now prevents an endless
        // cycle of reloading and asking.
        QCOMPARE(state.recoverFromStaleCursor(*ticket, u"Gone"_s), State::StaleCursorRecovery::failed);
        QCOMPARE(state.header(), (State::Header{Kind::failed, u"Gone"_s}));

        // A page that arrives clears the memory of the stale cursor.
        ticket = state.beginOlderPage(u"m5"_s, true);
        state.applyOlderPage(*ticket, messages(u"m4"), more, idSet(u"m5 m6 m7"));
        QCOMPARE(state.lastStaleCursor(), std::nullopt);
    }

    void aCancelledPageLeavesTheStateIdleWithoutMessage()
    {
        State state = initialised();
        const auto ticket = state.beginOlderPage(u"m5"_s, false);
        // The serial matches but the cursor does not, so the cancel is ignored: a ticket is valid
        // only when both parts agree.
        state.cancelOlderPage(State::Ticket{ticket->serial, u"other"_s});
        QVERIFY(state.isLoading());
        state.cancelOlderPage(*ticket);
        // Cancelling returns to "more", not "failed", so the next page can be started without the
        // retry flag.
        QCOMPARE(state.header().kind, Kind::more);
    }
};

static const Kestrio::Testing::Registration<TstMessagePaginationState> registeredMessagePaginationState{
    "MessagePaginationState"};
#include "tst_MessagePaginationState.moc"
