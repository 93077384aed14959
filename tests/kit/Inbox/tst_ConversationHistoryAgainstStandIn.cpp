/*
 * Drives the inbox and saved-message calls through a real network manager against a server object
 * held by the test itself, then checks what the paging, backfill and flag logic makes of the
 * replies. The server must be started before the client is built, and the tests then share both,
 * so messages and flags written by one test are still there for the next. Expected ids and counts
 * are read straight from the server's store, while the actual ones come back through the client.
 * The store is also written to directly, to stage messages and flags the client has not yet seen.
 */
#include "MessageIds.h"
#include "StandInAgentClient.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "ConversationStore.h"
#include "QuorvelKit/Inbox/ConversationBackfill.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Inbox/MessagePaginationState.h"
#include "QuorvelKit/SavedMessages/SavedMessagesAPI.h"
#include "SavedMessageRoutes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString workspace = u"ws-harbor"_s;
constexpr int pageSize = 50;

// A set drops repeats, so comparing its size with that of the list shows whether an id occurs
// twice. It also serves as the set of known ids when an older page is applied.
QSet<QString> idsIn(const QList<Message> &messages)
{
    QSet<QString> ids;
    for (const Message &message : messages)
        ids.insert(message.id);
    return ids;
}

} // namespace

//! A conversation's history, its gaps and its flags, read the way the conversation screen reads them.
class TstConversationHistoryAgainstStandIn : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    // Empty until initTestCase() has started the server, because the client is built from the
    // running fixture. inbox() dereferences it without a check, so it can't be called earlier. As
    // the last member it is destroyed first, before the network manager and the server.
    std::optional<APIClient> m_client;

    [[nodiscard]] InboxAPI inbox() const { return InboxAPI(*m_client); }

    //! The seeded conversation with the longest history.
    [[nodiscard]] const StandIn::ConversationStore::Conversation &longest()
    {
        // The list is a local, but it holds pointers, so the returned reference is to the
        // conversation itself and outlives the list. At least one conversation must be seeded,
        // since the result of max_element is dereferenced unchecked. With equal sizes the first
        // one wins.
        const auto conversations = m_standIn.server().conversations().conversations(workspace);
        return **std::max_element(conversations.begin(), conversations.end(), [](const auto *left, const auto *right) {
            return left->messages.size() < right->messages.size();
        });
    }

    //! Adds `count` visitor messages to a conversation, as if they arrived while the client was away.
    void addMissed(const QString &conversationId, int count)
    {
        // The added messages have the same text and differ by the id drawn from the store for
        // each, so a merge has to tell them apart by id.
        auto &store = m_standIn.server().conversations();
        for (int index = 0; index < count; ++index) {
            store.addMessage(
                workspace, conversationId,
                QJsonObject{{u"id"_s, store.nextMessageId()},
                            {u"senderType"_s, u"CONTACT"_s},
                            {u"content"_s, u"Still there?"_s},
                            {u"contentType"_s, u"TEXT"_s},
                            {u"attachments"_s, QJsonArray()},
                            {u"isInternal"_s, false},
                            {u"createdAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}});
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.start());
        m_client.emplace(standInAgentClient(m_standIn, m_network, u"tomas@harbor.test"_s));
    }

    void pagesBackToTheBeginningWithoutLosingAMessage()
    {
        const auto &conversation = longest();
        // Guarantees many round trips: even 1001 messages at 50 a page need 20 older pages after
        // the latest window.
        QVERIFY(conversation.messages.size() > 1000);
        const InboxAPI api = inbox();
        MessagePaginationState state;
        const ConversationMessagesWindow latest = waitForTask(api.messagesWindow(conversation.id, pageSize));
        const QList<Message> window = latest.conversation.messages;
        state.applyLatestWindow({}, window, latest.messagesPage);
        QVERIFY(latest.hasOlderMessages());

        int pages = 0;
        // The cursor is the id of the oldest message shown so far, taken afresh on each round. The
        // loop ends when the state hands out no further ticket.
        while (const auto ticket = state.beginOlderPage(state.combinedMessages(window).first().id, false)) {
            const ConversationMessagesWindow page
                = waitForTask(api.messagesWindow(conversation.id, pageSize, ticket->before));
            // Taken before the page is applied, so these are the ids known up to now. Each page
            // must add at least one message, otherwise the check ends the test instead of letting
            // the loop ask again without progress.
            const QList<Message> shown = state.combinedMessages(window);
            QVERIFY(state.applyOlderPage(*ticket, page.conversation.messages, page.messagesPage, idsIn(shown)) > 0);
            // The anchor is the message that was the oldest before the page went in above it.
            QCOMPARE(state.takePendingScrollAnchor(), ticket->before);
            ++pages;
        }
        const QList<Message> all = state.combinedMessages(window);
        QCOMPARE(all.size(), conversation.messages.size());
        QCOMPARE(all.first().id, conversation.messages.first().value(u"id").toString());
        QCOMPARE(idsIn(all).size(), all.size());
        // The latest window takes the first 50, and subtracting one keeps an exact multiple from
        // counting a page too many. With 1050 messages, 1000 remain, which is 20 pages, and 1049 /
        // 50 gives 20, where 1050 / 50 would give 21.
        QCOMPARE(pages, (conversation.messages.size() - 1) / pageSize);
        QCOMPARE(state.header().kind, MessagePaginationState::Header::Kind::beginning);
    }

    void aStaleCursorReloadsTheLatestWindowOnceThenFails()
    {
        const auto &conversation = longest();
        const InboxAPI api = inbox();
        MessagePaginationState state;
        auto latest = waitForTask(api.messagesWindow(conversation.id, pageSize));
        state.applyLatestWindow({}, latest.conversation.messages, latest.messagesPage);

        // The same failure is staged twice on one state. The second round must end in failure
        // although a fresh latest window was applied in between, so a successful reload does not
        // restore the single recovery.
        for (const auto expected : {MessagePaginationState::StaleCursorRecovery::reloadLatest,
                                    MessagePaginationState::StaleCursorRecovery::failed}) {
            // A cursor the server no longer knows, as after the message was deleted elsewhere.
            const auto ticket = state.beginOlderPage(u"m-gone"_s, true);
            QVERIFY(ticket);
            // Holds the exception whatever its type, so that the classification is left to
            // isStaleCursorError() and not to the catch clause.
            std::exception_ptr failure;
            try {
                waitForTask(api.messagesWindow(conversation.id, pageSize, ticket->before));
            } catch (...) {
                failure = std::current_exception();
            }
            QVERIFY(MessagePaginationState::isStaleCursorError(failure));
            QCOMPARE(state.recoverFromStaleCursor(*ticket, u"Gone"_s), expected);
            // The state only decides that a reload is due. Fetching the window and applying it is
            // up to the caller, as done here.
            if (expected == MessagePaginationState::StaleCursorRecovery::reloadLatest) {
                latest = waitForTask(api.messagesWindow(conversation.id, pageSize));
                state.applyLatestWindow({}, latest.conversation.messages, latest.messagesPage);
            }
        }
        QCOMPARE(state.header().kind, MessagePaginationState::Header::Kind::failed);
    }

    void backFillsWhatWasMissedAndReportsAGapItCannotClose()
    {
        const QString id = m_standIn.server().conversations().conversations(workspace).at(3)->id;
        const ConversationBackfill backfill(inbox());
        const std::optional<ConversationDetail> opened = waitForTask(backfill.loadDetail(id, pageSize));
        QVERIFY(opened);
        // This snapshot stays unchanged for the whole test. Whatever is found later gathers in
        // `live`, and each merge judges the fetched messages against both.
        const QList<Message> loaded = opened->messages;
        LiveMessageMerge live;

        addMissed(id, 3);
        auto fetched = waitForTask(backfill.loadDetail(id, ConversationBackfill::windowSize));
        QCOMPARE(ConversationBackfill::merge(fetched->messages, live, loaded), (ConversationBackfillResult{3, false}));
        // Merging the same window again must add nothing, because the three messages are already
        // in `live`.
        QCOMPARE(ConversationBackfill::merge(fetched->messages, live, loaded), (ConversationBackfillResult{0, false}));

        // Ten more than one window can hold. The fetch returns only unknown messages and never
        // reaches a known one, so all of them are added and a gap is reported.
        addMissed(id, ConversationBackfill::windowSize + 10);
        fetched = waitForTask(backfill.loadDetail(id, ConversationBackfill::windowSize));
        QCOMPARE(ConversationBackfill::merge(fetched->messages, live, loaded),
                 (ConversationBackfillResult{ConversationBackfill::windowSize, true}));
        // The ten messages that fell into the gap are absent from the sum: only the first three
        // and one full window were added.
        QCOMPARE(live.apply(loaded).size(), loaded.size() + 3 + ConversationBackfill::windowSize);

        QCOMPARE(waitForTask(backfill.loadDetail(u"no-such-conversation"_s, pageSize)), std::nullopt);
    }

    void flagsAMessageAndWorksItThrough()
    {
        const SavedMessagesAPI saved(*m_client);
        const auto &conversation = longest();
        const QString messageId = conversation.messages.at(10).value(u"id").toString();

        QVERIFY(waitForTask(saved.toggle(messageId)).saved);
        SavedMessagePage open = waitForTask(saved.list(SavedMessageStatusFilter::open, 100));
        // The iterator points into `open.items`, so `open` must not be reassigned before the last
        // use of `flag`.
        const auto flag = std::find_if(open.items.cbegin(), open.items.cend(),
                                       [&](const SavedMessage &item) { return item.messageId == messageId; });
        QVERIFY(flag != open.items.cend());
        QCOMPARE(flag->conversationId, conversation.id);
        QVERIFY(flag->contactDisplayName());

        QCOMPARE(waitForTask(saved.updateNote(flag->id, u"Call back"_s)).note, u"Call back"_s);
        QCOMPARE(waitForTask(saved.updateStatus(flag->id, SavedMessageStatus(SavedMessageStatus::done))).status,
                 SavedMessageStatus::done);
        const SavedMessagePage done = waitForTask(saved.list(SavedMessageStatusFilter::done));
        QVERIFY(std::any_of(done.items.cbegin(), done.items.cend(), [&](const SavedMessage &item) {
            return item.id == flag->id && item.note == u"Call back"_s && item.completedByName && item.completedAt;
        }));

        // A second toggle removes the flag even though it is marked done by now. The list is
        // therefore read with the filter for all states, as the open one would not show a done
        // flag anyway.
        QVERIFY(!waitForTask(saved.toggle(messageId)).saved);
        open = waitForTask(saved.list(SavedMessageStatusFilter::all, 100));
        QVERIFY(std::none_of(open.items.cbegin(), open.items.cend(),
                             [&](const SavedMessage &item) { return item.messageId == messageId; }));

        // Pages meet without a repeat or a gap.
        for (int index = 0; index < 5; ++index)
            m_standIn.server().savedMessages().flag(workspace, u"agent-tomas"_s,
                                                    conversation.messages.at(20 + index).value(u"id").toString());
        // Pages of two over at least five flags take three requests or more. A repeat is caught by
        // the set, a gap by the final count, which holds as long as all flags fit into one list of
        // 100.
        QSet<QString> seen;
        std::optional<QString> cursor;
        do {
            const SavedMessagePage page = waitForTask(saved.list(SavedMessageStatusFilter::all, 2, cursor));
            for (const SavedMessage &item : page.items) {
                QVERIFY(!seen.contains(item.id));
                seen.insert(item.id);
            }
            cursor = page.nextCursor;
        } while (cursor);
        QCOMPARE(seen.size(), waitForTask(saved.list(SavedMessageStatusFilter::all, 100)).items.size());
    }
};

// The static object is constructed at program start and registers the class under this name. The
// .moc include has to come after the class, because Q_OBJECT is used in a source file.
static const Kestrio::Testing::Registration<TstConversationHistoryAgainstStandIn>
    registeredConversationHistoryAgainstStandIn{"ConversationHistoryAgainstStandIn"};
#include "tst_ConversationHistoryAgainstStandIn.moc"
