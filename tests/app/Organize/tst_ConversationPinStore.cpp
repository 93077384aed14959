/*
 * Checks how ConversationPinStore keeps its set of pinned conversations as pin requests and server
 * lists are answered in different orders. PinServer supplies the request function that the store
 * calls, records the calls and decides the answers; waitForTask runs the store's coroutines to
 * their end. Lists go in through applyServerPins() with a stamp from requestStamp(), which tells
 * the store whether the answer is older than a confirmed change or belongs to another server. The
 * tests then read the keys, revision, counts and page order back from the store.
 */
#include "AccountTestSupport.h"
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Organize/ConversationPinErrorMessage.h"
#include "Organize/ConversationPinStore.h"
#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Inbox/ConversationPinError.h"
#include "Session/UserFacingMessage.h"

#include <QCoroFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <variant>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ConversationPinStore;
using Kestrio::Testing::waitForTask;
using Quorvel::ConversationPinError;
using Quorvel::ConversationSummary;
using Quorvel::QuorvelError;

namespace {

//! The server side of pinning: records every request and answers each with the outcome set for it;
//! while held, answers wait until the test releases them.
class PinServer {
public:
    // One recorded request. The defaulted comparison lets whole lists of calls be compared in a
    // test.
    struct Call {
        QString conversationId;
        bool pinned = false;
        bool operator==(const Call &) const = default;
    };
    using Outcome = std::variant<bool, std::exception_ptr>;

    //! How the next requests are answered; by default with the state asked for.
    void answerWith(std::optional<Outcome> outcome) { m_outcome = std::move(outcome); }
    // Affects requests made from now on; those already answered are not held back.
    void hold() { m_holding = true; }
    // Holding ends and the list is emptied before the first gate is finished. Finishing one can
    // resume waiting code that sends another request, and that request must be answered at once
    // without changing the list being walked.
    void release()
    {
        m_holding = false;
        for (const auto &gate : std::exchange(m_gates, {}))
            gate->finish();
    }

    // The returned function keeps a pointer to this server, so the server has to live as long as
    // the function may be called.
    [[nodiscard]] ConversationPinStore::PinRequest request()
    {
        return [this](QString conversationId, bool pinned) {
            // Recorded at the moment of the call, before any waiting, so a held request already
            // shows in calls().
            m_calls.append({std::move(conversationId), pinned});
            // Shared between the waiting coroutine and, while holding, the list of gates, so it
            // lives until both are done with it.
            auto gate = std::make_shared<QPromise<void>>();
            gate->start();
            if (m_holding)
                m_gates.append(gate);
            else
                gate->finish();
            // The outcome is fixed when the request is made: a later answerWith() does not alter a
            // held one. With none set, the answer repeats the state asked for.
            return answer(gate, m_outcome.value_or(Outcome(pinned)));
        };
    }

    [[nodiscard]] const QList<Call> &calls() const { return m_calls; }

private:
    // Static and with its parameters taken by value, so the coroutine keeps its own gate and
    // outcome and needs nothing from the server after it is suspended.
    static QCoro::Task<bool> answer(std::shared_ptr<QPromise<void>> gate, Outcome outcome)
    {
        co_await gate->future();
        // Thrown after the wait, so a failure reaches the awaiting store at the same point as an
        // ordinary answer.
        if (const auto *failure = std::get_if<std::exception_ptr>(&outcome))
            std::rethrow_exception(*failure);
        co_return std::get<bool>(outcome);
    }

    QList<Call> m_calls;
    QList<std::shared_ptr<QPromise<void>>> m_gates;
    std::optional<Outcome> m_outcome;
    bool m_holding = false;
};

ConversationSummary row(const QString &id)
{
    ConversationSummary summary;
    summary.id = id;
    return summary;
}

QList<ConversationSummary> rows(const QStringList &ids)
{
    QList<ConversationSummary> list;
    for (const QString &id : ids)
        list.append(row(id));
    return list;
}

//! The rows as the inbox holds them.
QList<Quorvel::InboxRow> inboxRows(const QStringList &ids)
{
    return Quorvel::sharedValues(rows(ids));
}

QSet<QString> keys(std::initializer_list<QString> texts)
{
    return QSet<QString>(texts);
}

} // namespace

// The one record of pinned conversations: only the server's answers change it, and answers that
// started before a newer change, or for another server, cannot undo it.
class TstConversationPinStore : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void aSecondTapWhileTheFirstRunsSendsNothing()
    {
        ConversationPinStore store;
        PinServer server;
        // Keeps the first request unanswered while the second tap arrives.
        server.hold();
        auto first = store.togglePin(u"c1"_s, server.request(), nullptr);
        auto second = store.togglePin(u"c1"_s, server.request(), nullptr);
        // Waited for before the release, so the second tap must end by itself and not queue behind
        // the first. An empty result means there is no error text to show.
        QCOMPARE(waitForTask(std::move(second)), std::nullopt);
        server.release();
        QCOMPARE(waitForTask(std::move(first)), std::nullopt);

        QCOMPARE(server.calls(), (QList<PinServer::Call>{{u"c1"_s, true}}));
        QVERIFY(store.isPinned(u"c1"_s));
        // Once answered, the conversation takes requests again: the next tap unpins it.
        QCOMPARE(waitForTask(store.togglePin(u"c1"_s, server.request(), nullptr)), std::nullopt);
        QCOMPARE(server.calls().last(), (PinServer::Call{u"c1"_s, false}));
        QVERIFY(!store.isPinned(u"c1"_s));
        // One step for the pin and one for the unpin; the ignored tap adds none.
        QCOMPARE(store.setChange().localRevision, 2);
    }

    void theServersAnswerDecides()
    {
        ConversationPinStore store;
        PinServer server;
        // The server answers "not pinned" to a request to pin, and the store has to follow the
        // answer rather than the request.
        server.answerWith(false);
        QSignalSpy changes(&store, &ConversationPinStore::pinnedKeysChanged);
        QCOMPARE(waitForTask(store.setPinned(true, u"c1"_s, server.request())), std::optional(false));
        QVERIFY(!store.isPinned(u"c1"_s));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(store.setChange().localRevision, 1); // a confirmed answer all the same
    }

    void aFailedRequestChangesNothingAndFreesTheConversation()
    {
        ConversationPinStore store;
        PinServer server;
        const ConversationPinError limit(ConversationPinError::LimitReached{3});
        server.answerWith(std::make_exception_ptr(limit));
        // setPinned() passes the error on to its caller, unlike togglePin(), which turns it into a
        // text.
        try {
            waitForTask(store.setPinned(true, u"c1"_s, server.request()));
            QFAIL("the pin error was not passed on");
        } catch (const ConversationPinError &error) {
            QCOMPARE(error, limit);
        }
        QVERIFY(store.pinnedKeys().isEmpty());
        // A failure confirms nothing, so the revision stays at 0, whereas a refused pin answered
        // with false raises it.
        QCOMPARE(store.setChange().localRevision, 0);

        // Goes back to answering with the state asked for. The second recorded call shows that the
        // failure did not leave the conversation blocked as if a request were still running.
        server.answerWith(std::nullopt);
        QCOMPARE(waitForTask(store.setPinned(true, u"c1"_s, server.request())), std::optional(true));
        QCOMPARE(server.calls().size(), 2);
    }

    // An empty expected value means the failure is passed over silently, as for something the
    // agent cancelled.
    void toggleFailuresAreWordedForTheAgent_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<std::optional<QString>>("expected");

        QTest::newRow("cancelled") << std::make_exception_ptr(Quorvel::CancellationError()) << std::optional<QString>();
        // The cancellation sits two levels deep, as a transport error inside a pin error, and
        // still must produce no text.
        const QuorvelError cancelledLoad(QuorvelError::Transport{Quorvel::URLErrorCode::cancelled, {}});
        QTest::newRow("cancelled load inside the pin error")
            << std::make_exception_ptr(ConversationPinError(ConversationPinError::Other{cancelledLoad}))
            << std::optional<QString>();
        QTest::newRow("limit") << std::make_exception_ptr(ConversationPinError(ConversationPinError::LimitReached{20}))
                               << std::optional(u"You can pin up to 20 conversations. Unpin one to make room."_s);
        // Without a number from the server, the wording that names no limit is used.
        QTest::newRow("limit unknown")
            << std::make_exception_ptr(ConversationPinError(ConversationPinError::LimitReached{}))
            << std::optional(u"You've pinned as many conversations as you can. Unpin one to make room."_s);
        QTest::newRow("no pinning on the server")
            << std::make_exception_ptr(ConversationPinError(ConversationPinError::Unavailable{}))
            << std::optional(Kestrio::featureNotEnabledText());
        const QuorvelError notFound(QuorvelError::NotFound{});
        QTest::newRow("other") << std::make_exception_ptr(ConversationPinError(ConversationPinError::Other{notFound}))
                               << std::optional(Kestrio::userFacingMessage(notFound));
        // An error of an unrelated type gets the generic text, and its own "boom" is not shown.
        QTest::newRow("not a pin error") << std::make_exception_ptr(std::runtime_error("boom"))
                                         << std::optional(Kestrio::genericErrorText());
    }
    void toggleFailuresAreWordedForTheAgent()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(std::optional<QString>, expected);
        QVERIFY(m_texts.isInstalled());

        ConversationPinStore store;
        PinServer server;
        server.answerWith(failure);
        // The text comes back as the result of the task; nothing is thrown, whatever kind of error
        // the request ended with.
        QCOMPARE(waitForTask(store.togglePin(u"c1"_s, server.request(), nullptr)), expected);
        QVERIFY(store.pinnedKeys().isEmpty());
    }

    void anExpiredSignInDuringAPinReachesTheSessionsErrorRouting()
    {
        auto transport = std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>();
        auto vault = std::make_shared<Quorvel::InMemoryAccountVault>();
        const Quorvel::AgentAccount account = AccountTest::account(u"a"_s);
        // The account and its tokens are stored before the session is restored, so that restore()
        // finds them.
        waitForTask(vault->saveRegistry(Quorvel::AccountRegistry({account}, account.id)));
        // The access token is valid for another year, so the expired sign-in in this test comes
        // from the scripted Unauthorized errors and not from the clock.
        waitForTask(vault->tokenStore(account.id)
                        ->save({.accessToken = u"access"_s,
                                .refreshToken = u"refresh"_s,
                                .accessTokenExpiresAt = QDateTime::currentDateTimeUtc().addYears(1),
                                .refreshEndpoint = std::nullopt}));
        AppTest::SessionFixture fixture(transport, vault);
        // Queued before restore() runs, because that is the call whose request takes this answer.
        transport->enqueue(QuorvelError(QuorvelError::NotFound{})); // the restore's workspace refresh
        waitForTask(fixture.session->restore());
        QVERIFY(fixture.settle());
        // Counted after the session has settled, so requests belonging to the restore are not
        // mistaken for the check made later.
        const qsizetype requestsBefore = transport->requests().size();

        // The session checks the sign-in with a request of its own.
        transport->enqueue(QuorvelError(QuorvelError::Unauthorized{}));
        ConversationPinStore store;
        PinServer server;
        server.answerWith(std::make_exception_ptr(
            ConversationPinError(ConversationPinError::Other{QuorvelError(QuorvelError::Unauthorized{})})));
        // Passing the session, where other tests pass a null pointer, is what lets the error go
        // further than the returned text.
        QCOMPARE(waitForTask(store.togglePin(u"c1"_s, server.request(), fixture.session.get())),
                 std::optional(Kestrio::userFacingMessage(QuorvelError(QuorvelError::Unauthorized{}))));
        // The check may still be on its way when the toggle has returned, so the test polls for up
        // to 20 seconds until the request count grows.
        QVERIFY(QTest::qWaitFor([&] { return transport->requests().size() > requestsBefore; }, 20000));
    }

    void aListAnswerFromBeforeAConfirmedPinDoesNotUndoIt()
    {
        ConversationPinStore store;
        PinServer server;
        // Taken before the pin, as for a list request that was sent first but answered last.
        const auto olderStamp = store.requestStamp();
        QCOMPARE(waitForTask(store.setPinned(true, u"c1"_s, server.request())), std::optional(true));

        // This answer lists c2 alone. Taken as current, it would drop the c1 just confirmed;
        // because of its older stamp, c1 stays and c2 is not added.
        store.applyServerPins(rows({u"c2"_s}), QList<QString>{u"c2"_s}, olderStamp, true);
        QCOMPARE(store.pinnedKeys(), keys({u"c1"_s}));
        // Its count and its full-load record are taken all the same.
        QCOMPARE(store.firstPagePinnedCount(), 1);
        QVERIFY(store.setChange().hasFullLoad);
        QVERIFY(store.isSupported());

        // The same answer with a fresh stamp is taken in full: c2 replaces c1.
        store.applyServerPins(rows({u"c2"_s}), QList<QString>{u"c2"_s}, store.requestStamp(), true);
        QCOMPARE(store.pinnedKeys(), keys({u"c2"_s}));
    }

    void aListAnswerForAnotherServerChangesNothing()
    {
        ConversationPinStore store;
        store.applyServerPins(rows({u"c1"_s}), QList<QString>{u"c1"_s}, store.requestStamp(), true);
        // Taken while the first server is still active, so the answer below belongs to that server
        // although it arrives after the switch.
        const auto stamp = store.requestStamp();
        store.setServer(AccountTest::customServer());

        // An answer without rows or ids is what switches pinning off in the next test, so the
        // unchanged count, support flag and keys show that it was ignored.
        store.applyServerPins(std::nullopt, std::nullopt, stamp, true);
        QCOMPARE(store.firstPagePinnedCount(), 1);
        QVERIFY(store.isSupported());
        QCOMPARE(store.pinnedKeys(), keys({u"c1"_s}));
        QCOMPARE(store.setChange().cursorPinnedIds, keys({u"c1"_s}));
    }

    void aServerWithoutPinsSwitchesPinningOff()
    {
        ConversationPinStore store;
        store.applyServerPins(rows({u"c1"_s}), QList<QString>{u"c1"_s}, store.requestStamp(), true);
        QCOMPARE(store.orderedFirstPage(inboxRows({u"c0"_s, u"c1"_s})).pinned(), inboxRows({u"c1"_s}));

        // No rows and no ids at all is how a server without pinning looks; an empty list instead
        // means a server that supports pins but has none.
        store.applyServerPins(std::nullopt, std::nullopt, store.requestStamp(), false);
        QVERIFY(!store.isSupported());
        QVERIFY(store.pinnedKeys().isEmpty());
        QCOMPARE(store.firstPagePinnedCount(), 0);
        // With pinning off, the page that was split before now keeps both rows in the ordinary
        // part.
        const auto arranged = store.orderedFirstPage(inboxRows({u"c0"_s, u"c1"_s}));
        QVERIFY(arranged.pinned().isEmpty());
        QCOMPARE(arranged.rest().size(), 2);
    }

    void aPageIsArrangedByTheActiveServersPinsOnly()
    {
        ConversationPinStore store;
        PinServer server;
        // An empty id list, not an absent one, so pinning stays on for the arrangements below.
        store.applyServerPins(std::nullopt, QList<QString>{}, store.requestStamp(), true);
        QCOMPARE(waitForTask(store.setPinned(true, u"c1"_s, server.request())), std::optional(true));
        store.setServer(AccountTest::customServer());
        QCOMPARE(waitForTask(store.setPinned(true, u"c9"_s, server.request())), std::optional(true));
        const QList<Quorvel::InboxRow> page = inboxRows({u"c0"_s, u"c1"_s, u"c9"_s});
        // The page holds both c1 and c9, each pinned on a different server; while the custom
        // server is active, c9 alone moves to the pinned part.
        QCOMPARE(store.orderedFirstPage(page).pinned(), inboxRows({u"c9"_s}));

        // Switching back brings c1 forward again without a new request, so the store kept the
        // first server's pin throughout.
        store.setServer(Quorvel::ServerProfile::product());
        QCOMPARE(store.orderedFirstPage(page).pinned(), inboxRows({u"c1"_s}));
    }

    void anUnchangedPinnedSetAnnouncesNothing()
    {
        ConversationPinStore store;
        QSignalSpy changes(&store, &ConversationPinStore::pinnedKeysChanged);
        QSignalSpy support(&store, &ConversationPinStore::isSupportedChanged);
        store.applyServerPins(std::nullopt, QList<QString>{u"a"_s, u"b"_s}, store.requestStamp(), true);
        // The same two ids in another order make the same set, so pinnedKeysChanged stays at the
        // one signal from the first answer. The support signal is likewise expected once over both
        // calls.
        store.applyServerPins(std::nullopt, QList<QString>{u"b"_s, u"a"_s}, store.requestStamp(), false);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(support.count(), 1);
    }

    void keysAreScopedToTheServer()
    {
        ConversationPinStore store;
        PinServer server;
        QCOMPARE(waitForTask(store.setPinned(true, u"c1"_s, server.request())), std::optional(true));
        // On the product's own server a key is the plain conversation id; on a custom server the
        // host and a # come before it, so equal ids on two servers do not clash.
        QCOMPARE(store.pinnedKeys(), keys({u"c1"_s}));

        const Quorvel::ServerProfile custom = AccountTest::customServer();
        store.setServer(custom);
        QVERIFY(!store.isPinned(u"c1"_s)); // the product's pin stays, matching nothing here
        store.applyServerPins(std::nullopt, QList<QString>{u"c9"_s}, store.requestStamp(), true);
        // A list that is applied replaces the whole set, so the product's c1 is gone as well and
        // not just the custom server's earlier keys.
        QCOMPARE(store.pinnedKeys(), keys({u"help.example.com#c9"_s}));
        QVERIFY(store.isPinned(u"c9"_s));

        // A single confirmed pin, in contrast, adds its key beside the ones already there.
        QCOMPARE(waitForTask(store.setPinned(true, u"c2"_s, server.request())), std::optional(true));
        QCOMPARE(store.pinnedKeys(), keys({u"help.example.com#c9"_s, u"help.example.com#c2"_s}));
    }
};

// Nothing here uses the variable again; constructing it is what registers the test class under
// this name.
static const Kestrio::Testing::Registration<TstConversationPinStore> registeredConversationPinStore{
    "ConversationPinStore"};
#include "tst_ConversationPinStore.moc"
