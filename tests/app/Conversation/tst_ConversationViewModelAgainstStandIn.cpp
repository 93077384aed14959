/*
 * Drives a conversation screen and its parts over HTTP against a server running in the same
 * process, then compares what the view model shows with what the server's store holds and with its
 * request log. Before a test function or data row runs, init starts the server, signs in a session
 * and builds a screen; cleanup takes them down in reverse. Tests find their conversation by its
 * properties, load it with refresh, and then run actions whose results land in the model as
 * notices, alerts, overrides and changed messages. Most actions are awaited with waitForTask, so
 * each check sees a finished action; the tests of overlap and of early closing deliberately start
 * work without waiting.
 */
#include "HarborSession.h"
#include "MessageIds.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FaultInjector.h"
#include "RequestLog.h"

#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::ConversationAlert;
using Kestrio::ConversationViewModel;
using Kestrio::Testing::idListOf;
using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::waitForTask;
using Quorvel::ConversationStatus;
using Quorvel::Message;

// The conversation's view model against the stand-in: a day's work on one conversation, moderation
// that ends after its screen went, and paging back through a long history.
class TstConversationViewModelAgainstStandIn : public QObject {
    Q_OBJECT

    StandInFixture m_standIn;
    // The tests compare notices and alerts with literal English sentences, so these texts have to
    // be in place before any test runs.
    AppTest::EnglishTexts m_texts;
    // Declared before the session that is given it: members are destroyed in reverse order, so the
    // session goes first.
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    //! Holds the view model with the parts it works with, unshown.
    std::unique_ptr<Kestrio::ConversationScreen> m_screen;

    // Reads the server's own data directly, without a request, so a check made through it does not
    // depend on what the client loaded and adds nothing to the request log.
    StandIn::ConversationStore &store() { return m_standIn.server().conversations(); }
    // Valid between init and cleanup, while m_fixture holds a session.
    Kestrio::AppSession &session() { return *m_fixture->session; }
    // This and the next three accessors dereference m_screen, so they must not be called once a
    // test has reset the screen.
    ConversationViewModel &model() { return *m_screen->model(); }
    Kestrio::ConversationActions &actions() { return *m_screen->actions(); }
    Kestrio::ComposerModel &composer() { return *m_screen->composer(); }
    Kestrio::ConversationFlags &flags() { return *m_screen->flags(); }
    Quorvel::InboxAPI api() { return session().clients().api; }

    //! An open conversation of the harbor workspace that the AI handles and that has a short history.
    QString conversationHandledByAI()
    {
        const QList<const StandIn::ConversationStore::Conversation *> all = store().conversations(harbor);
        const auto found = std::find_if(all.cbegin(), all.cend(), [](const auto *conversation) {
            // The size limit matters to worksAConversation, which expects a single refresh to
            // bring every message the server holds. A conversation of 39 messages qualifies, one
            // of 40 does not.
            return conversation->status == u"OPEN" && conversation->aiHandling && conversation->messages.size() < 40;
        });
        // An empty id means that nothing matched; the caller has to check for it before loading.
        return found == all.cend() ? QString() : (*found)->id;
    }

    //! The message ids the server holds for a conversation, oldest first.
    QStringList serverMessageIds(const QString &conversationId)
    {
        QStringList ids;
        // The conversation is dereferenced without a check, so the id must be one the store knows.
        for (const QJsonObject &message : store().conversation(harbor, conversationId)->messages)
            ids.append(message.value(u"id").toString());
        return ids;
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        // The server has to be running before its base URL is handed to the session. A failed
        // check here ends init, and Qt Test then skips the test function.
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        // Sign-in finishes asynchronously, so the event loop has to run until an account is
        // active, for at most the shared patience limit.
        QVERIFY(QTest::qWaitFor([this] { return session().activeAccount().has_value(); }, patience));
        QVERIFY(m_fixture->settle());
        m_screen = std::make_unique<Kestrio::ConversationScreen>();
    }

    void cleanup()
    {
        // The screen may hold a pointer to the session, so it goes first, and the server stops
        // last. After a test that already closed its screen this reset does nothing.
        m_screen.reset();
        m_fixture.reset();
        m_standIn.stop();
    }

    // Blocking flips the menu's item before any reload, and the reload then carries the same
    // state; unblocking undoes it; a visitor's message is reported, then deleted.
    void moderatesAndDeletes()
    {
        const QList<const StandIn::ConversationStore::Conversation *> all = store().conversations(harbor);
        const auto found = std::find_if(all.cbegin(), all.cend(), [](const auto *conversation) {
            // Compared with an explicit false, so a visitor without a "blocked" field is not
            // picked: a missing value is undefined, which is unequal to false.
            return conversation->visitor.value(u"blocked"_s) == QJsonValue(false)
                && std::any_of(conversation->messages.cbegin(), conversation->messages.cend(),
                               [](const QJsonObject &message) {
                                   // A message without "isInternal" counts as visible, because
                                   // toBool falls back to false.
                                   return message.value(u"senderType"_s) == u"CONTACT"_s
                                       && !message.value(u"isInternal"_s).toBool();
                               });
        });
        QVERIFY(found != all.cend());
        const QString id = (*found)->id;
        waitForTask(model().refresh(id, api(), session()));
        Kestrio::ConversationModeration &moderation = *m_screen->moderation();
        QCOMPARE(moderation.blockMenuItemName(), u"block"_s);

        // Taken after the first load and compared again after blocking. If it is 1 here it must
        // still be 1 then, which shows that the menu changed without fetching the conversation
        // again.
        const qsizetype loads = m_standIn.server().requests().count(u"/api/v1/inbox/conversations/"_s + id);
        waitForTask(moderation.setVisitorBlocked(true, session().clients().moderation, session()));
        // The item names the action on offer, not the current state, so a blocked visitor gives
        // "unblock".
        QCOMPARE(moderation.blockMenuItemName(), u"unblock"_s);
        QCOMPARE(model().noticeText(), u"Visitor blocked. They can’t send new messages to this workspace."_s);
        QCOMPARE(m_standIn.server().requests().count(u"/api/v1/inbox/conversations/"_s + id), loads);
        waitForTask(model().refresh(id, api(), session()));
        // The refresh has dropped the local override, so the "unblock" checked next comes from the
        // loaded data.
        QCOMPARE(model().overrides().contactBlocked, std::nullopt);
        QCOMPARE(moderation.blockMenuItemName(), u"unblock"_s);

        waitForTask(moderation.setVisitorBlocked(false, session().clients().moderation, session()));
        QCOMPARE(moderation.blockMenuItemName(), u"block"_s);
        QCOMPARE(model().noticeText(), u"Visitor unblocked."_s);

        const auto visitorMessage
            = std::find_if(model().messages().cbegin(), model().messages().cend(), [](const Message &message) {
                  return message.senderType.rawValue() == u"CONTACT"_s && !message.isInternal;
              });
        QVERIFY(visitorMessage != model().messages().cend());
        // A copy: deleting the message replaces the list it comes from.
        const Message reported = *visitorMessage; // NOLINT(performance-unnecessary-copy-initialization)
        // Awaited directly with a typed reason, whereas the test that closes the screen uses the
        // overload that takes text and returns without waiting.
        waitForTask(moderation.reportMessage(reported.id, Quorvel::MessageReportReason::harassment,
                                             session().clients().moderation, session()));
        QCOMPARE(model().noticeText(), u"Report received. Our team will review it."_s);
        QVERIFY(!model().hasAlert());

        Kestrio::ConversationRowActions &rows = *m_screen->rowActions();
        // Asking for a deletion just records it as pending. Taking it out and passing it to
        // confirmDeletion plays the part of the user's confirmation.
        rows.requestDelete(reported.id);
        const std::optional<Kestrio::PendingMessageDeletion> pending = rows.takePendingDeletion();
        QVERIFY(pending);
        waitForTask(rows.confirmDeletion(*pending, session().clients().messageDelete, session()));
        QCOMPARE(model().noticeText(), u"Message deleted."_s);
        // Checked on both sides: the message must leave the shown list without a refresh, and the
        // server must have dropped it too.
        QVERIFY(!idListOf(model().messages()).contains(reported.id));
        QVERIFY(!serverMessageIds(id).contains(reported.id));
    }

    // A deletion, a block or a report confirmed just before the conversation is closed still
    // reaches the server, and its answer lands on nothing that went with the screen (the
    // sanitizers watch).
    void moderationEndsAfterTheScreenWent_data()
    {
        // The column's name and type must match the QFETCH in the test function. Each row runs
        // with its own init and cleanup.
        QTest::addColumn<QString>("operation");
        QTest::newRow("delete") << u"delete"_s;
        QTest::newRow("block") << u"block"_s;
        QTest::newRow("report") << u"report"_s;
    }

    void moderationEndsAfterTheScreenWent()
    {
        QFETCH(QString, operation);
        const QList<const StandIn::ConversationStore::Conversation *> all = store().conversations(harbor);
        const auto found = std::find_if(all.cbegin(), all.cend(), [](const auto *conversation) {
            // A short history keeps the visitor's message within what one refresh loads, since the
            // test then looks for it in the model.
            return conversation->visitor.value(u"blocked"_s) == QJsonValue(false) && conversation->messages.size() < 40
                && std::any_of(conversation->messages.cbegin(), conversation->messages.cend(),
                               [](const QJsonObject &message) {
                                   return message.value(u"senderType"_s) == u"CONTACT"_s
                                       && !message.value(u"isInternal"_s).toBool();
                               });
        });
        QVERIFY(found != all.cend());
        const QString id = (*found)->id;
        // Blocking is addressed to the contact rather than to the conversation, so its path needs
        // this id.
        const QString visitorId = (*found)->visitor.value(u"id"_s).toString();
        // The confirm calls below take no session or conversation, so the screen has to know both
        // beforehand.
        m_screen->setSession(&session());
        m_screen->setConversationId(id);
        waitForTask(model().refresh(id, api(), session()));
        const auto visitorMessage
            = std::find_if(model().messages().cbegin(), model().messages().cend(), [](const Message &message) {
                  return message.senderType.rawValue() == u"CONTACT"_s && !message.isInternal;
              });
        QVERIFY(visitorMessage != model().messages().cend());
        // Copied, because the model and its messages are destroyed with the screen while the id is
        // still needed.
        const QString messageId = visitorMessage->id;

        // The same path selects the request to delay and later counts it. For a message "m1", a
        // report goes to /api/v1/messages/m1/report and a deletion to /api/v1/messages/m1.
        const QString path = operation == u"block"_s ? u"/api/v1/inbox/contacts/"_s + visitorId + u"/block"_s
            : operation == u"report"_s               ? u"/api/v1/messages/"_s + messageId + u"/report"_s
                                                     : u"/api/v1/messages/"_s + messageId;
        // Holds back the answer to one matching request for 300 ms, long enough for the screen to
        // go first. The final checks expect the deletion and the block to take effect, so this
        // entry is here for its delay, not its status.
        m_standIn.server().faults().add({.method = operation == u"delete"_s ? u"DELETE"_s : u"POST"_s,
                                         .path = path,
                                         .times = 1,
                                         .status = 500,
                                         .body = {},
                                         .delayMilliseconds = 300,
                                         .kind = StandIn::FaultKind::slow});
        // None of these calls is awaited. The test runs no event loop between them and the reset,
        // so the answer cannot be handled while the screen still exists.
        if (operation == u"delete"_s) {
            m_screen->rowActions()->requestDelete(messageId);
            m_screen->rowActions()->confirmDeletion();
        } else if (operation == u"block"_s) {
            m_screen->moderation()->requestBlock();
            m_screen->moderation()->confirmBlock();
        } else {
            m_screen->moderation()->reportMessage(messageId, u"spam"_s);
        }
        // Gone while the request waits for its answer.
        m_screen.reset();
        // Shows that closing the screen did not cancel the request; one that was never sent would
        // run out the wait.
        QVERIFY(QTest::qWaitFor([&] { return m_standIn.server().requests().count(path) == 1; }, patience));
        // Lets the delayed answer arrive with the screen gone, which is the moment this test is
        // about, and before the store is read.
        QVERIFY(m_fixture->settle());
        // A report has no matching check of the store; for that row the counted request is the
        // evidence.
        if (operation == u"delete"_s)
            QVERIFY(!serverMessageIds(id).contains(messageId));
        if (operation == u"block"_s)
            QCOMPARE(store().conversation(harbor, id)->visitor.value(u"blocked"_s), QJsonValue(true));
    }

    void worksAConversation()
    {
        const QString id = conversationHandledByAI();
        QVERIFY(!id.isEmpty());
        // This test never gives the screen a session or conversation, so each call receives what
        // it needs as arguments.
        waitForTask(model().refresh(id, api(), session()));
        waitForTask(flags().loadFlags(id, session().clients().saved));
        waitForTask(actions().loadTeamMembers(api()));
        QCOMPARE(idListOf(model().messages()), serverMessageIds(id));
        QVERIFY(model().effectiveAIHandling());
        QCOMPARE(actions().handler(std::nullopt)->kind(), Quorvel::ConversationHandler::Kind::ai);
        QVERIFY(!actions().teamMembers().isEmpty());

        // A visible reply takes the conversation over from the AI.
        composer().setDraft(u"  Thanks, I'm looking into it.\n"_s);
        waitForTask(actions().sendReply(id, {}, api(), session(), nullptr));
        QCOMPARE(model().noticeText(), u"AI auto-handling is now off for this conversation."_s);
        QCOMPARE(composer().draft(), QString());
        // The draft's leading spaces and trailing newline are gone from the sent message, while
        // the text between them is unchanged.
        QCOMPARE(model().messages().constLast().content, std::optional(u"Thanks, I'm looking into it."_s));
        QVERIFY(!model().effectiveAIHandling());

        composer().setInternalNote(true);
        composer().setDraft(u"Refund approved by finance"_s);
        // Clears the notice left by the visible reply; otherwise the next check could not tell
        // whether the internal note raised one.
        model().dismissNotice();
        waitForTask(actions().sendReply(id, {}, api(), session(), nullptr));
        QCOMPARE(model().notice(), std::nullopt);
        QVERIFY(model().messages().constLast().isInternal);
        // After two sends without a refresh the ids still match the server's in number and order,
        // so no sent message is missing, doubled or under a temporary id.
        QCOMPARE(idListOf(model().messages()), serverMessageIds(id));

        waitForTask(actions().updateStatus(ConversationStatus(ConversationStatus::pending), id, api(), session()));
        QCOMPARE(model().noticeText(), u"Marked as Pending."_s);
        QCOMPARE(model().statusText(), u"PENDING"_s);

        waitForTask(actions().assign(u"agent-tomas"_s, id, api(), session()));
        QCOMPARE(model().noticeText(), u"Assigned to Tomás Reyes."_s);
        QCOMPARE(actions().handler(std::nullopt), Quorvel::ConversationHandler::teammate(u"agent-tomas"_s));
        // Passing no agent removes the assignment. The later check for a dropped assignment relies
        // on the conversation being unassigned from here on.
        waitForTask(actions().assign(std::nullopt, id, api(), session()));
        QCOMPARE(model().noticeText(), u"Unassigned."_s);
        QCOMPARE(actions().handler(std::nullopt)->kind(), Quorvel::ConversationHandler::Kind::unassigned);

        waitForTask(actions().resumeAI(id, api(), session()));
        QCOMPARE(model().noticeText(),
                 u"AI is handling this conversation again. New messages get an AI reply first."_s);
        // Handling by the AI was switched off by the first reply, so this shows a real change
        // back.
        QVERIFY(model().effectiveAIHandling());

        // One action at a time: the assignment asked for while the status changes is dropped.
        QCoro::Task<> resolving
            = actions().updateStatus(ConversationStatus(ConversationStatus::resolved), id, api(), session());
        // A QCoro task starts running when it is called, so the status change is already under way
        // here. Awaiting it before this line would remove the overlap being tested.
        waitForTask(actions().assign(u"agent-mira"_s, id, api(), session()));
        waitForTask(std::move(resolving));
        QCOMPARE(model().noticeText(), u"Marked as Resolved."_s);
        // The conversation was unassigned before the overlap, so an empty agent on the server
        // proves that the request for agent-mira had no effect.
        QCOMPARE(store().conversation(harbor, id)->assignedAgentId, std::nullopt);

        // The server refuses the AI for a resolved conversation: retrying cannot help.
        waitForTask(actions().resumeAI(id, api(), session()));
        QCOMPARE(model().alert(),
                 std::optional(ConversationAlert{
                     u"Can't do that yet"_s,
                     u"AI replies aren’t available for this workspace right now. Ask your workspace admin."_s,
                     u"Got it"_s}));
        // A refused action must also clear the running one, or the rule of one action at a time
        // would keep dropping whatever is asked for next.
        QCOMPARE(actions().runningAction(), std::nullopt);

        // Flags.
        const Message first = model().messages().constFirst();
        // The same call adds or removes the flag depending on the current state, so the second
        // toggle below undoes this one.
        waitForTask(flags().toggleFlag(first, id, session().clients().saved, session()));
        QCOMPARE(model().noticeText(), u"Flagged for follow-up. It's now in Flagged messages."_s);
        QVERIFY(flags().flaggedMessageIds().contains(first.id));
        QVERIFY(flags().flagsByMessageId().contains(first.id));
        waitForTask(flags().toggleFlag(first, id, session().clients().saved, session()));
        QCOMPARE(model().noticeText(), u"Flag removed."_s);
        QVERIFY(!flags().flaggedMessageIds().contains(first.id));

        // The reload after all this agrees with what was shown.
        waitForTask(model().refresh(id, api(), session()));
        QCOMPARE(model().statusText(), u"RESOLVED"_s);
        QCOMPARE(model().assignedAgentIdText(), QString());
        // With the resolved status now in the loaded data, the local override is gone and the
        // status text rests on the server's answer.
        QCOMPARE(model().overrides().status, std::nullopt);
    }

    void pagesBackThroughALongHistory()
    {
        const QList<const StandIn::ConversationStore::Conversation *> all = store().conversations(harbor);
        const auto longest = std::max_element(all.cbegin(), all.cend(), [](const auto *one, const auto *other) {
            return one->messages.size() < other->messages.size();
        });
        const QString id = (*longest)->id;
        const QStringList expected = serverMessageIds(id);
        // The page count further down is worked out from this number, so a change in the seeded
        // history should fail here first.
        QCOMPARE(expected.size(), 2000);

        waitForTask(model().refresh(id, api(), session()));
        QCOMPARE(model().messageCount(), ConversationViewModel::windowSize);
        QCOMPARE(model().olderMessagesState(), u"more"_s);
        int pages = 0;
        // The limit of 100 pages ends the loop if the state never leaves "more".
        while (model().olderMessagesState() == u"more" && pages < 100) {
            // Read before loading, because the older page goes in front and changes which message
            // is first.
            const QString oldest = model().messages().constFirst().id;
            const int shown = model().messageCount();
            waitForTask(model().loadOlderMessages(id, api(), session(), false));
            ++pages;
            // Expects every page to be full, so the window size has to divide 2000 evenly.
            QCOMPARE(model().messageCount(), shown + ConversationViewModel::windowSize);
            // The list keeps its place at the message that was oldest before the page.
            QCOMPARE(model().takePendingScrollAnchor(), oldest);
        }
        // The refresh already showed the first window. With a window of 50, for instance, 2000 /
        // 50 - 1 leaves 39 pages to load.
        QCOMPARE(pages, 2000 / ConversationViewModel::windowSize - 1);
        QCOMPARE(model().olderMessagesState(), u"beginning"_s);
        const QStringList shown = idListOf(model().messages());
        // A set drops repeats, so equal sizes mean that no message was loaded twice where two
        // pages meet.
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
        // Also proves the order, oldest first, and that no message is missing between pages.
        QCOMPARE(shown, expected);

        // No more pages are asked for at the beginning.
        waitForTask(model().loadOlderMessages(id, api(), session(), false));
        // The extra call must leave the complete list as it was, neither growing nor losing
        // messages.
        QCOMPARE(model().messageCount(), 2000);
    }
};

// Constructing this static object registers the test class under the given name, so no main
// function is needed here.
static const Kestrio::Testing::Registration<TstConversationViewModelAgainstStandIn>
    registeredConversationViewModelAgainstStandIn{"ConversationViewModelAgainstStandIn"};
#include "tst_ConversationViewModelAgainstStandIn.moc"
