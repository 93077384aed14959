#include "HarborSession.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "CannedResponseRoutes.h"
#include "RequestLog.h"

#include "Composer/ComposerAccessories.h"
#include "Composer/ComposerModel.h"
#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ComposerAccessories;
using Kestrio::ComposerModel;
using Kestrio::Testing::StandInSeed::patience;

namespace {

// The tests of the quote depend on just two of these values: the id, by which a quote is
// recognised, and whether the message is an internal note.
Quorvel::Message message(const QString &id, bool isInternal)
{
    Quorvel::Message made;
    made.id = id;
    made.content = u"Where is my order?"_s;
    made.isInternal = isInternal;
    return made;
}

} // namespace

// What the composer stacks above its box for quick replies, against the stand-in: the chip row's
// rule, inserting a picked reply, reporting the replies a sent message carried, and the quote's
// checks.
class TstComposerAccessories : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    // Declared before the composer and the accessories, so that it is destroyed after them. Both
    // work on this session through plain pointers.
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<ComposerModel> m_composer;
    std::unique_ptr<ComposerAccessories> m_accessories;

    // Asks the server rather than the client, so a use counts here once its report has really
    // arrived.
    [[nodiscard]] int uses(const QString &id)
    {
        return m_standIn.server().cannedResponses().useCount(u"ws-harbor"_s, id);
    }

    //! The send as the conversation's actions run it: a success takes the sent text off the draft.
    void send(bool succeeds, const QString &typedMeanwhile = {})
    {
        // The text is remembered before anything else changes, because the draft may grow during
        // the send and just the part that was sent is to be removed.
        const QString sent = m_composer->draft();
        m_composer->setSending(true);
        m_composer->setDraft(sent + typedMeanwhile);
        // Happens while the composer is still marked as sending. A failed send skips it and leaves
        // the draft as it is, which is how the two outcomes differ for the accessories.
        if (succeeds)
            m_composer->removeSentText(sent);
        m_composer->setSending(false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // The server must be running before the session is made, since the session is given its
        // address.
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
    }

    void init()
    {
        m_composer = std::make_unique<ComposerModel>();
        // The session goes in before the accessories are attached, so they find a composer that
        // can already load quick replies.
        m_composer->setSession(m_fixture->session.get());
        m_accessories = std::make_unique<ComposerAccessories>();
        m_accessories->setComposer(m_composer.get());
        // Loading is asynchronous. Without this wait a test could insert a reply or ask for
        // suggestions while the list is still empty.
        QTRY_COMPARE_WITH_TIMEOUT(m_accessories->quickReplies()->phaseKind(),
                                  Kestrio::CannedResponseStore::Phase::Loaded, patience);
    }

    void cleanup()
    {
        // Lets reports still under way arrive now, so that they cannot change a count the next
        // test has already read.
        QVERIFY(m_fixture->settle());
        // The accessories hold a plain pointer to the composer and therefore go first.
        m_accessories.reset();
        m_composer.reset();
    }

    void cleanupTestCase()
    {
        // Signing out needs both the session and the server, so it is waited for before the
        // session is destroyed.
        Kestrio::Testing::waitForTask(m_fixture->session->signOutAll());
        m_fixture.reset();
    }

    void chipRow_data()
    {
        QTest::addColumn<bool>("heightTight");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("translating");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<bool>("shown");
        // The base case: every later row that shows the chips turns on one condition, so each
        // condition is proved to be enough by itself.
        QTest::newRow("nothing going on") << false << false << QString() << false << false << false << false;
        QTest::newRow("focused") << false << true << QString() << false << false << false << true;
        // The draft is not trimmed here: a single blank already counts as text.
        QTest::newRow("a single space") << false << false << u" "_s << false << false << false << true;
        QTest::newRow("a translation to undo") << false << false << QString() << true << false << false << true;
        QTest::newRow("translating") << false << false << QString() << false << true << false << true;
        QTest::newRow("internal note") << false << false << QString() << false << false << true << true;
        // Every reason to show the row is present, yet the lack of height outweighs them.
        QTest::newRow("short of height, even for a note") << true << true << u"Hi"_s << true << true << true << false;
    }
    void chipRow()
    {
        QFETCH(bool, heightTight);
        QFETCH(bool, focused);
        QFETCH(QString, draft);
        QFETCH(bool, canUndo);
        QFETCH(bool, translating);
        QFETCH(bool, internal);
        QFETCH(bool, shown);
        QCOMPARE(ComposerAccessories::showsChipRow(heightTight, focused, draft, canUndo, translating, internal), shown);
    }

    void suggestionsFollowTheShortcutBeingTyped_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("ids");
        // This is the order without a search term. The next row can be read against it.
        QTest::newRow("a lone slash: the first eight")
            << u"/"_s << true << QStringList{u"cr-policy"_s, u"cr-xrefs"_s,  u"cr-refund"_s, u"cr-ref"_s,
                                             u"cr-greet"_s,  u"cr-thanks"_s, u"cr-ship"_s,   u"cr-size"_s};
        // The term reverses the four matches, from policy, xrefs, refund, ref to ref, refund,
        // xrefs, policy, and leaves out the other four. The text before the slash plays no part.
        QTest::newRow("ranked") << u"Hi /ref"_s << true
                                << QStringList{u"cr-ref"_s, u"cr-refund"_s, u"cr-xrefs"_s, u"cr-policy"_s};
        QTest::newRow("a space after it") << u"/ref "_s << false << QStringList();
        // The slash has to start a word. Otherwise text such as "and/or" would open the list in
        // the middle of typing.
        QTest::newRow("glued to a word") << u"and/ref"_s << false << QStringList();
    }
    void suggestionsFollowTheShortcutBeingTyped()
    {
        QFETCH(QString, draft);
        QFETCH(bool, shown);
        QFETCH(QStringList, ids);
        m_composer->setDraft(draft);
        QCOMPARE(m_accessories->showsSuggestions(), shown);
        // The rows are compared just for a visible list, so a hidden one may hold anything.
        if (shown)
            QCOMPARE(m_accessories->suggestions()->rows()->ids(), ids);
    }

    // Coming on screen again brings the list up to date: a list that failed is asked for anew,
    // without the agent's Retry.
    void theConversationAppearingAgainLoadsTheList()
    {
        using Phase = Kestrio::CannedResponseStore::Phase;
        // The list was loaded in `init`. Without dropping it, the new accessories could be served
        // from the cache and the fault would never be met.
        m_fixture->session->clients().cannedResponses.invalidateCache();
        // Lasts for one request: the first load fails with status 500 and the next one, started by
        // `appear`, gets the real list.
        m_standIn.server().faults().add({.method = u"GET"_s,
                                         .path = u"/api/v1/canned-responses"_s,
                                         .times = 1,
                                         .status = 500,
                                         .body = {},
                                         .delayMilliseconds = 0});
        ComposerModel composer;
        composer.setSession(m_fixture->session.get());
        ComposerAccessories accessories;
        accessories.setComposer(&composer);
        QTRY_COMPARE_WITH_TIMEOUT(accessories.quickReplies()->phaseKind(), Phase::Failed, patience);
        // The failure has to be seen before this call, or the later wait could be met by a first
        // load that simply succeeded.
        composer.appear();
        QTRY_COMPARE_WITH_TIMEOUT(accessories.quickReplies()->phaseKind(), Phase::Loaded, patience);
    }

    void picksGoIntoTheDraft()
    {
        m_composer->setDraft(u"Hi /ref"_s);
        // Replaces the shortcut being typed, here "/ref", and keeps the "Hi " before it.
        m_accessories->insertSuggestion(u"cr-ref"_s);
        QCOMPARE(m_composer->draft(), u"Hi Could you send me your order reference number?"_s);
        QVERIFY(!m_accessories->showsSuggestions());
        // With no shortcut in the draft, the reply is added at the end with a space between.
        m_accessories->insertPicked(u"cr-bye"_s);
        QCOMPARE(m_composer->draft(), u"Hi Could you send me your order reference number? Have a lovely day!"_s);
        QCOMPARE(m_accessories->usage().pendingIds(), (QStringList{u"cr-ref"_s, u"cr-bye"_s}));
        // An id that is not in the list is ignored, so there are still two replies waiting to be
        // reported.
        m_accessories->insertPicked(u"unknown"_s);
        QCOMPARE(m_accessories->usage().pendingIds().size(), 2);
    }

    // Reported on the send's success: text typed during the send stays in the draft, so an empty
    // draft cannot be what tells.
    void aSentReplysQuickRepliesAreReportedOnce()
    {
        // The server keeps its counts across tests, so the difference is checked and not the
        // number itself.
        const int before = uses(u"cr-thanks"_s);
        m_composer->setDraft(u"/thanks"_s);
        m_accessories->insertSuggestion(u"cr-thanks"_s);
        // The same reply goes in twice, yet the count may rise by one: uses are reported once per
        // reply and message.
        m_accessories->insertPicked(u"cr-thanks"_s);
        send(true, u" More to say"_s);
        // The blank that separated the new words from the sent text is removed along with it.
        QCOMPARE(m_composer->draft(), u"More to say"_s);
        QTRY_COMPARE_WITH_TIMEOUT(uses(u"cr-thanks"_s), before + 1, patience);
        // The wait above ends at the first report. A second one sent by mistake would arrive
        // during this settling and show in the next comparison.
        QVERIFY(m_fixture->settle());
        QCOMPARE(uses(u"cr-thanks"_s), before + 1);
        QVERIFY(m_accessories->usage().pendingIds().isEmpty());
    }

    void aFailedSendKeepsThemAndAClearedDraftForgetsThem()
    {
        const int before = uses(u"cr-ship"_s);
        m_accessories->insertPicked(u"cr-ship"_s);
        send(false);
        QVERIFY(m_fixture->settle());
        QCOMPARE(uses(u"cr-ship"_s), before);
        QCOMPARE(m_accessories->usage().pendingIds(), QStringList{u"cr-ship"_s});
        // Emptying the draft by hand means the reply was discarded, so its use must not be
        // reported with whatever is sent next.
        m_composer->setDraft({});
        QVERIFY(m_accessories->usage().pendingIds().isEmpty());
        m_composer->setDraft(u"typed anew"_s);
        // This send succeeds, but its text has nothing to do with the forgotten reply, so the
        // count stays at `before`.
        send(true);
        QVERIFY(m_fixture->settle());
        QCOMPARE(uses(u"cr-ship"_s), before);
    }

    void aPublicReplyDropsAQuotedInternalNote()
    {
        QSignalSpy notices(m_composer.get(), &ComposerModel::noticeRaised);
        m_composer->setReplyTarget(message(u"m-public"_s, false));
        // Switching to a note and back is harmless for a quoted public message: the quote stays
        // and no notice appears.
        m_composer->setInternalNote(true);
        m_composer->setInternalNote(false);
        QCOMPARE(m_composer->replyTargetId(), u"m-public"_s);
        QVERIFY(notices.isEmpty());

        m_composer->setInternalNote(true);
        m_composer->setReplyTarget(message(u"m-note"_s, true));
        // Leaving the note mode is the moment of the check, as the reply would now be public while
        // it quotes an internal note.
        m_composer->setInternalNote(false);
        QCOMPARE(m_composer->replyTargetId(), QString());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(),
                 u"Internal notes can only be quoted in another internal note, so the quote was removed."_s);
    }

    void onlyADeletedMessageTakesItsQuote()
    {
        QSignalSpy notices(m_composer.get(), &ComposerModel::noticeRaised);
        m_composer->setReplyTarget(message(u"m-1"_s, false));
        // Another message's deletion must leave the quote alone, so the id has to be compared. The
        // single notice at the end confirms that this call raised none.
        m_composer->messageDeleted(u"m-2"_s);
        QCOMPARE(m_composer->replyTargetId(), u"m-1"_s);
        m_composer->messageDeleted(u"m-1"_s);
        QCOMPARE(m_composer->replyTargetId(), QString());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(),
                 u"The message you were replying to is no longer here, so the reply won’t quote it."_s);
    }

    // On the conversation screen: a message hidden while its deletion runs, or one whose deletion
    // failed, keeps its quote; a deletion that went through, or a live event saying so, takes it.
    void theScreenTellsTheComposerOfDeletedMessagesOnly()
    {
        Kestrio::ConversationScreen screen;
        ComposerModel &composer = *screen.composer();
        Kestrio::ConversationViewModel &model = *screen.model();
        composer.setReplyTarget(message(u"m-1"_s, false));
        // Hiding and showing again is what a failed deletion looks like from here.
        model.setHiddenMessageIds({u"m-1"_s});
        model.setHiddenMessageIds({});
        QCOMPARE(composer.replyTargetId(), u"m-1"_s);
        model.setHiddenMessageIds({u"m-1"_s});
        // This call is what marks the deletion as done. The hidden ids are changed in the same way
        // as before, so they cannot be the cause.
        model.removeDeletedMessage(u"m-1"_s);
        model.setHiddenMessageIds({});
        QCOMPARE(composer.replyTargetId(), QString());
        // The notice the composer raises has to reach the view model, which is where it is read
        // here.
        QCOMPARE(model.notice(),
                 std::optional(u"The message you were replying to is no longer here, so the reply won’t quote it."_s));

        // Deleted by someone else, while not among the loaded messages.
        composer.setReplyTarget(message(u"m-old"_s, false));
        // The message was never loaded on this screen, so the event's id must be passed on even
        // though there is no row to remove.
        screen.liveEvents()->apply({Quorvel::RealtimeEvent::MessageDeleted{u"m-old"_s, u"c-1"_s}}, u"c-1"_s);
        QCOMPARE(composer.replyTargetId(), QString());
    }

    void aNewQuoteBringsTheFocusBack()
    {
        QSignalSpy focus(m_composer.get(), &ComposerModel::focusRequested);
        m_composer->setReplyTarget(message(u"m-1"_s, false));
        // The request is not made within the call but after control returns to the event loop, so
        // right now nothing has been signalled.
        QVERIFY(focus.isEmpty());
        QTRY_COMPARE(focus.size(), 1);
        // The same message again (updated) is no new quote; another one is.
        Quorvel::Message updated = message(u"m-1"_s, false);
        updated.content = u"Edited"_s;
        m_composer->setReplyTarget(updated);
        m_composer->setReplyTarget(message(u"m-2"_s, false));
        // Three quotes were set but the count is 2, because a changed text under the same id asks
        // for no focus.
        QTRY_COMPARE(focus.size(), 2);
        // Cancelling forgets the id, so quoting m-2 once more counts as new.
        m_composer->cancelReply();
        m_composer->setReplyTarget(message(u"m-2"_s, false));
        QTRY_COMPARE(focus.size(), 3);
    }
};

static const Kestrio::Testing::Registration<TstComposerAccessories> registeredComposerAccessories{
    "ComposerAccessories"};
#include "tst_ComposerAccessories.moc"
