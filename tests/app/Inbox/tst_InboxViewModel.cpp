#include "ModelTester.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "FaultInjector.h"
#include "RequestLog.h"

#include "Inbox/InboxFirstPage.h"
#include "Inbox/InboxLiveRefresh.h"
#include "Inbox/InboxViewModel.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using AppTest::SessionFixture;
using Kestrio::InboxConversationList;
using Kestrio::InboxLiveRefresh;
using Kestrio::InboxViewModel;
using Kestrio::Testing::ModelTester;
using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::waitForTask;
using Quorvel::ConversationStatus;
using Quorvel::ConversationSummary;

namespace {

// The paths for one conversation's status and pin are built on this one and go on after it, so a
// test on the end of a path tells list requests from those.
const auto inboxListPath = u"/api/v1/inbox/conversations"_s;

//! Which kind of inbox list request a query is.
enum class ListKind { firstPage, nextPage, unreadTotal };

//! Passes requests on and keeps the query of every inbox list request, since the stand-in's log
//! keeps paths only.
class ListRequestLog final : public Quorvel::HTTPTransport {
public:
    explicit ListRequestLog(std::shared_ptr<Quorvel::HTTPTransport> inner) : m_inner(std::move(inner)) { }

    // Not a coroutine: the query is noted at the call itself and the inner transport's task is
    // returned as it is. A request therefore counts from its sending, answered or not, and tests
    // can wait for a count to learn that a slow request is under way.
    QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest request, std::stop_token stop) override
    {
        if (request.url.path().endsWith(inboxListPath))
            m_queries.append(QUrlQuery(request.url));
        // The request is moved away here, so its URL has to be read before this line.
        return m_inner->send(std::move(request), std::move(stop));
    }

    // Sorts the kept queries anew at each call. Requests that failed or got a prepared answer
    // count like the others.
    [[nodiscard]] qsizetype count(ListKind kind) const
    {
        return std::count_if(m_queries.cbegin(), m_queries.cend(),
                             [kind](const QUrlQuery &query) { return kindOf(query) == kind; });
    }
    // A request still under way was noted when it was sent, so clearing now leaves it out of later
    // counts.
    void clear() { m_queries.clear(); }

private:
    // A cursor is looked for first and means a later page, whatever else the query holds. Without
    // one, pinned=1 means a first page, and everything left counts as the unread total, so a list
    // request that a test sends with a limit alone would land there too.
    static ListKind kindOf(const QUrlQuery &query)
    {
        if (query.hasQueryItem(u"cursor"_s))
            return ListKind::nextPage;
        return query.queryItemValue(u"pinned"_s) == u"1" ? ListKind::firstPage : ListKind::unreadTotal;
    }

    std::shared_ptr<Quorvel::HTTPTransport> m_inner;
    QList<QUrlQuery> m_queries;
};

//! The realtime store's refresh marks, as the inbox sees them.
class RefreshMarks : public QObject {
    Q_OBJECT

public:
    // The whole set goes out at each change, not just the new id. Raising an id that is already
    // marked leaves the set as it was but still emits.
    void raise(const QString &id)
    {
        m_marks.insert(id);
        emit changed(m_marks);
    }
    // Ids that are not in the set are ignored. In the tests this runs inside the refresher's
    // marksTaken signal, and the emission below goes straight back into its handle() with the
    // marks that are left.
    void remove(const QSet<QString> &ids)
    {
        m_marks.subtract(ids);
        emit changed(m_marks);
    }
    [[nodiscard]] const QSet<QString> &marks() const { return m_marks; }

signals:
    void changed(const QSet<QString> &marks);

private:
    QSet<QString> m_marks;
};

//! The screen's refresh: the inbox's own.
InboxLiveRefresh::Refresh refreshOf(InboxViewModel &inbox)
{
    // The inbox is captured by reference and has to outlive the refresher that holds this
    // function. In the tests the refresher is a local, gone before cleanup() resets the inbox.
    return [&inbox](QSet<QString> ids) { return inbox.refreshLive(std::move(ids)); };
}

// Order and repeats are kept, so comparing two results also catches a row that is out of place or
// shown twice.
QStringList idsOf(const QList<Quorvel::InboxRow> &rows)
{
    QStringList ids;
    for (const Quorvel::InboxRow &row : rows)
        ids.append(row->id);
    return ids;
}

} // namespace

// The inbox list against the stand-in: pages, filters, the unread total, local marks, resolve, pins,
// titles, live refreshes, and a sign-in the server no longer accepts.
class TstInboxViewModel : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    // Shared by the transports of all tests, since it cannot be copied; it lives as long as the
    // test class, beyond each session.
    QNetworkAccessManager m_network;
    // Owned together with the session's side, which sends through it while the tests read its
    // counts. It stays after cleanup() until the next init() replaces it.
    std::shared_ptr<ListRequestLog> m_log;
    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<InboxViewModel> m_inbox;
    // Made from the list model of m_inbox, so it goes before the inbox does, also when a test
    // replaces the inbox midway.
    std::unique_ptr<ModelTester> m_tester;

    StandIn::StandInServer &server() { return m_standIn.server(); }
    StandIn::ConversationStore &store() { return server().conversations(); }
    Kestrio::AppSession &session() { return *m_fixture->session; }
    InboxConversationList &list() { return *m_inbox->conversations(); }
    // A snapshot: a list kept from an earlier call does not change with later loads, which lets
    // tests compare before and after.
    QStringList shownIds() { return idsOf(list().shownRows()); }

    //! The harbor workspace's conversations, newest first, as the stand-in lists them.
    QStringList serverIds()
    {
        QStringList ids;
        for (const auto *conversation : store().conversations(harbor))
            ids.append(conversation->id);
        return ids;
    }

    // The id is looked up at each call, so the answer follows a row that has moved, as one does to
    // the top after a pin.
    QVariant role(const QString &conversationId, InboxConversationList::Role role)
    {
        return list().data(list().index(static_cast<int>(list().indexOf(conversationId))), role);
    }

    // Signs the test user in to one workspace and returns once the session has come to rest. A
    // second call with another slug adds an account and makes it the active one, next to the
    // first.
    void signIn(const QString &slug)
    {
        waitForTask(session().signIn(u"mira@harbor.test"_s, password, slug, std::nullopt,
                                     Quorvel::ServerProfile::fallbackCustom(m_standIn.baseUrl())));
        // The workspace name may come after the sign-in's own task has ended, so it is waited for
        // separately. Settling afterwards keeps leftover requests of the sign-in out of what a
        // test counts next.
        QVERIFY(QTest::qWaitFor(
            [this] { return session().activeAccount() && session().activeAccount()->workspaceName.has_value(); },
            patience));
        QVERIFY(m_fixture->settle());
    }

    // Puts a changed copy back under the same id and leaves its other fields alone. The id has to
    // exist in harbor, as the store's pointer is read unchecked. The inbox learns of the change
    // with its next list answer.
    void setUnread(const QString &conversationId, qint64 unread)
    {
        StandIn::ConversationStore::Conversation changed = *store().conversation(harbor, conversationId);
        changed.unreadCount = unread;
        store().insert(harbor, changed);
    }

    //! The next `times` inbox list requests get this page, after `delay` ms.
    void answerListWith(const QJsonObject &page, int times, int delay = 0)
    {
        // Matched by method and path, not by query, so a first page, a later page and an unread
        // total each use up one of the `times`. A reload asks for a page and a total, hence the 2
        // that its callers pass. The body is fixed now: later changes in the store do not show in
        // it.
        server().faults().add({.method = u"GET"_s,
                               .path = inboxListPath,
                               .times = times,
                               .status = 200,
                               .body = QJsonDocument(page).toJson(QJsonDocument::Compact),
                               .delayMilliseconds = delay});
    }
    void failListRequests(int times, int delay = 0)
    {
        server().faults().add({.method = u"GET"_s,
                               .path = inboxListPath,
                               .times = times,
                               .status = 500,
                               .body = {},
                               .delayMilliseconds = delay});
    }

    //! The page the inbox would get now.
    QJsonObject currentFirstPage()
    {
        // Goes through the session and thus through the request log, where it counts as a first
        // page. Tests that count requests clear the log after calling this, not before.
        const Quorvel::InboxAPI api = session().clients().api;
        return waitForTask(api.listConversations({.limit = InboxViewModel::pageSize, .pinned = true})).toJson();
    }

    void waitForQuiet()
    {
        // The scheduler's windows run on timers, beyond what the transport sees.
        QTest::qWait(800);
        // Has to follow the pause: a window that closes during it sends requests which still need
        // their answers. Settling first could return while a window is open and nothing has been
        // sent yet.
        QVERIFY(m_fixture->settle());
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    // The order matters: the server runs before anyone signs in, the log wraps the transport
    // before the session gets it, and the inbox is made for a session that already has its
    // account.
    void init()
    {
        QVERIFY(m_standIn.start());
        m_log = std::make_shared<ListRequestLog>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        m_fixture = std::make_unique<SessionFixture>(m_log);
        waitForTask(session().restore());
        signIn(u"harbor"_s);
        // Made but not loaded, so a test can set pins, filters or faults before the first request.
        m_inbox = std::make_unique<InboxViewModel>(session());
        m_tester = std::make_unique<ModelTester>(list());
        // Drops what the sign-in may have asked for, so that a test's counts start at zero.
        m_log->clear();
    }

    // What uses something goes before what it uses: the tester before the list, the inbox before
    // the session, the session before the server it talks to.
    void cleanup()
    {
        m_tester.reset();
        m_inbox.reset();
        m_fixture.reset();
        m_standIn.stop();
    }

    void pinnedFirstThenPagesNearTheEnd()
    {
        // Read before anything is pinned, as the plain order from which the expected list is
        // built.
        const QStringList ordinary = serverIds();
        // Pinned newest-pinned last at the server; the page lists them by activity.
        store().setPinned(harbor, mira, ordinary.at(25), true);
        store().setPinned(harbor, mira, ordinary.at(10), true);
        QStringList expected{ordinary.at(10), ordinary.at(25)};
        for (const QString &id : ordinary) {
            if (!expected.contains(id))
                expected.append(id);
        }

        waitForTask(m_inbox->reload(false));
        // With a page size of 30 this is 32 rows: positions 10 and 25 first, then 0 to 31 without
        // those two. Pinned rows come on top of a page and take no place in it.
        QCOMPARE(shownIds(), expected.mid(0, 2 + InboxViewModel::pageSize));
        QCOMPARE(role(ordinary.at(10), InboxConversationList::IsPinnedRole), QVariant(true));
        QCOMPARE(role(ordinary.at(25), InboxConversationList::IsPinnedRole), QVariant(true));
        QCOMPARE(role(ordinary.at(0), InboxConversationList::IsPinnedRole), QVariant(false));

        // Only the last five rows ask for the next page.
        waitForTask(m_inbox->loadMore(shownIds().at(shownIds().size() - 6)));
        // Of the 32 rows, counted from 0, row 26 is the sixth from the end and asks for nothing;
        // row 27 is the fifth from the end and does.
        QCOMPARE(m_log->count(ListKind::nextPage), 0);
        waitForTask(m_inbox->loadMore(shownIds().at(shownIds().size() - 5)));
        QCOMPARE(m_log->count(ListKind::nextPage), 1);
        QCOMPARE(shownIds(), expected.mid(0, 2 + 2 * InboxViewModel::pageSize));

        // Two pages are loaded by now, so counting starts at 3. The bound of 7 ends the loop if
        // the end is never reported, and the comparison after it then shows what is missing.
        for (int page = 3; page <= 7 && !m_inbox->hasReachedEnd(); ++page)
            waitForTask(m_inbox->loadMore(shownIds().constLast()));
        QCOMPARE(shownIds(), expected);
        QVERIFY(!m_inbox->isLoadingMore());
        // Even the last row asks for nothing once the end is known, so this count must not grow.
        const qsizetype pages = m_log->count(ListKind::nextPage);
        waitForTask(m_inbox->loadMore(shownIds().constLast()));
        QCOMPARE(m_log->count(ListKind::nextPage), pages);
    }

    // Without a restart, a second reload joins the one under way and two calls cost one request.
    // With a restart the load under way is given up and two calls cost two.
    void reloadJoinsOrRestarts_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<qsizetype>("firstPageRequests");
        QTest::newRow("joined") << false << qsizetype{1};
        QTest::newRow("restarted") << true << qsizetype{2};
    }

    void reloadJoinsOrRestarts()
    {
        QFETCH(bool, restart);
        QFETCH(qsizetype, firstPageRequests);
        waitForTask(m_inbox->reload(false));
        m_log->clear();

        // A QCoro task starts running at the call, so the checks below see the inbox as it is once
        // the load has begun, before an answer can arrive.
        QCoro::Task<> first = m_inbox->reload(restart);
        // A restart empties the list at once and shows the first-page spinner; a reload over rows does not.
        QCOMPARE(list().rowCount() == 0, restart);
        QCOMPARE(m_inbox->isLoadingFirstPage(), restart);
        // The event loop has not run since the first call, so that load is certainly still under
        // way here.
        QCoro::Task<> second = m_inbox->reload(restart);
        waitForTask(std::move(first));
        waitForTask(std::move(second));
        // In the restarted case the abandoned load counts as well, since its request had been
        // sent.
        QCOMPARE(m_log->count(ListKind::firstPage), firstPageRequests);
        QCOMPARE(list().rowCount(), InboxViewModel::pageSize);
        QVERIFY(!m_inbox->isLoadingFirstPage());
    }

    void answersOfASupersededFilterAreDropped()
    {
        Kestrio::InboxFilter resolved;
        resolved.status = ConversationStatus(ConversationStatus::resolved);
        Kestrio::InboxFilter open;
        open.status = ConversationStatus(ConversationStatus::open);
        // The older answer comes last.
        failListRequests(2, 1500);

        m_inbox->setFilter(resolved);
        // Left running on purpose: the filter changes while this load waits for its answer.
        QCoro::Task<> older = m_inbox->reload(true);
        // Lets the older load's page and total reach the server and use up both failures. Were one
        // left over, the newer load would fail in its place.
        QTest::qWait(300);
        m_inbox->setFilter(open);
        waitForTask(m_inbox->reload(true));
        // The newer load is done long before the 1500 ms are over. Waiting for the older one makes
        // sure that its late failure has arrived when the checks run.
        waitForTask(std::move(older));

        // The older load failed, but late: nothing of it shows.
        QCOMPARE(m_inbox->loadError(), std::nullopt);
        // An empty list would pass the loop below without a single comparison.
        QVERIFY(list().rowCount() > 0);
        for (const Quorvel::InboxRow &row : list().shownRows())
            QCOMPARE(row->status.rawValue(), u"OPEN"_s);
        QVERIFY(!m_inbox->isLoadingFirstPage());
    }

    // Up to 100 the number is exact, and beyond it stays at 100 with the flag set. At exactly 100
    // the flag must stay off, so a count of 100 alone does not tell that there are more.
    void unreadTotalIsCapped_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("capped");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("a few") << 7 << 7 << false;
        QTest::newRow("exactly the cap") << 100 << 100 << false;
        QTest::newRow("more than the cap") << 150 << 100 << true;
    }

    void unreadTotalIsCapped()
    {
        QFETCH(int, unread);
        QFETCH(int, shown);
        QFETCH(bool, capped);
        const QStringList ids = serverIds();
        // Each unread conversation gets two messages, so a total that added up messages would show
        // 14 instead of 7. The others are set to 0 to clear what the seed data brought.
        for (qsizetype index = 0; index < ids.size(); ++index)
            setUnread(ids.at(index), index < unread ? 2 : 0);
        // The total ignores the filter.
        Kestrio::InboxFilter resolvedOnly;
        // setUnread() leaves the statuses alone, so a total that followed this filter would miss
        // the unread conversations that are not resolved.
        resolvedOnly.status = ConversationStatus(ConversationStatus::resolved);
        m_inbox->setFilter(resolvedOnly);

        waitForTask(m_inbox->refreshUnreadTotal());
        QCOMPARE(m_inbox->unreadConversationCount(), shown);
        QCOMPARE(m_inbox->unreadCountIsCapped(), capped);

        // A failed count keeps the previous one and shows nothing.
        failListRequests(1);
        waitForTask(m_inbox->refreshUnreadTotal());
        QCOMPARE(m_inbox->unreadConversationCount(), shown);
        QCOMPARE(m_inbox->unreadCountIsCapped(), capped);
        QCOMPARE(m_inbox->loadError(), std::nullopt);
    }

    void localReadMarksAndStatusesLastUntilTheServerCatchesUp()
    {
        const QStringList ids = serverIds();
        const QString &unread = ids.at(0);
        const QString &read = ids.at(1);
        setUnread(unread, 3);
        setUnread(read, 0);
        waitForTask(m_inbox->reload(false));
        const int total = m_inbox->unreadConversationCount();
        QVERIFY(total > 0);

        // Attached after the reload, whose own change of the total is not meant to count here.
        QSignalSpy totals(m_inbox.get(), &InboxViewModel::unreadTotalChanged);
        m_inbox->markReadLocally(unread);
        m_inbox->markReadLocally(unread);
        m_inbox->markReadLocally(read);
        m_inbox->markReadLocally(u"not-loaded"_s);
        // Of the four calls the first alone has an effect: the second repeats it, the third names
        // a row that was read already, and the fourth an id that is not in the list. The total
        // falls by one and is announced once.
        QCOMPARE(m_inbox->unreadConversationCount(), total - 1);
        QCOMPARE(totals.size(), 1);
        QCOMPARE(role(unread, InboxConversationList::UnreadCountRole), QVariant(qint64{0}));
        m_inbox->setStatusOverride(read, ConversationStatus(ConversationStatus::snoozed));
        QCOMPARE(role(read, InboxConversationList::StatusRole), QVariant(u"SNOOZED"_s));

        // An in-place refresh brings the server's rows, which still say otherwise.
        QVERIFY(waitForTask(m_inbox->refreshLive({unread})));
        QCOMPARE(role(unread, InboxConversationList::UnreadCountRole), QVariant(qint64{3}));
        // The refresh named the other conversation, but this one is on the same first page, so its
        // local status gives way too.
        QCOMPARE(role(read, InboxConversationList::StatusRole), QVariant(store().conversation(harbor, read)->status));
        // Marks go when an answer carries their conversation. No answer brought this id, so its
        // mark is kept.
        QCOMPARE(list().locallyRead(), QSet<QString>{u"not-loaded"_s});
        QVERIFY(list().statusOverrides().isEmpty());
    }

    void resolveShowsTheStatusTheServerAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("resolved") << QByteArray() << u"RESOLVED"_s;
        QTest::newRow("the server keeps it pending")
            << QByteArray(R"({"ok":true,"id":"%1","status":"PENDING"})") << u"PENDING"_s;
    }

    void resolveShowsTheStatusTheServerAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        waitForTask(m_inbox->reload(false));
        const QString id = list().at(0)->id;
        const QString statusPath = inboxListPath + u"/"_s + id + u"/status"_s;
        if (!answer.isEmpty())
            server().faults().add({.method = u"POST"_s,
                                   .path = statusPath,
                                   .times = 1,
                                   .status = 200,
                                   .body = QString::fromUtf8(answer).arg(id).toUtf8(),
                                   .delayMilliseconds = 0});
        // Taken from the server's own log, because the transport's log keeps list requests alone.
        // Clearing the latter does not touch this count, so the test compares a difference.
        const qsizetype before = server().requests().count(statusPath);

        // A second resolve while the first runs sends nothing.
        QCoro::Task<> first = m_inbox->resolve(id);
        QCoro::Task<> second = m_inbox->resolve(id);
        waitForTask(std::move(first));
        waitForTask(std::move(second));
        QCOMPARE(server().requests().count(statusPath) - before, 1);
        // The row follows the answer, not the wish: resolving was asked for in both cases, yet
        // with the prepared body the row says PENDING.
        QCOMPARE(role(id, InboxConversationList::StatusRole), QVariant(shown));
        QCOMPARE(m_inbox->errorMessage(), std::nullopt);
    }

    void aFailedResolveShowsWhyAndKeepsTheRow()
    {
        waitForTask(m_inbox->reload(false));
        // A copy, so that the status from before the failure is still at hand after the list has
        // changed.
        const ConversationSummary row = *list().at(0);
        server().faults().add({.method = u"POST"_s,
                               .path = inboxListPath + u"/"_s + row.id + u"/status"_s,
                               .times = 1,
                               .status = 500,
                               .body = {},
                               .delayMilliseconds = 0});

        waitForTask(m_inbox->resolve(row.id));
        QVERIFY(m_inbox->errorMessage().has_value());
        QVERIFY(!m_inbox->errorMessage()->isEmpty());
        QCOMPARE(role(row.id, InboxConversationList::StatusRole), QVariant(row.status.rawValue()));
        // The failure is over: resolving again is possible.
        waitForTask(m_inbox->resolve(row.id));
        QCOMPARE(role(row.id, InboxConversationList::StatusRole), QVariant(u"RESOLVED"_s));
    }

    void pinsChangeAsTheServerConfirms()
    {
        waitForTask(m_inbox->reload(false));
        // Taken from further down the list, so that a move to the top can be seen.
        const QString id = list().at(3)->id;
        const QString pinPath = inboxListPath + u"/"_s + id + u"/pin"_s;
        // The list as it is before the pin, answered after the pin was confirmed.
        answerListWith(currentFirstPage(), 2, 1500);

        // Starts before the pin and gets its answer after it. That answer was put together while
        // the row was unpinned, so applying it as it stands would undo the pin.
        QCoro::Task<> staleLoad = m_inbox->reload(false);
        QCoro::Task<> click = m_inbox->togglePin(id);
        QCoro::Task<> doubleClick = m_inbox->togglePin(id);
        waitForTask(std::move(click));
        waitForTask(std::move(doubleClick));
        // The second toggle came while the first was under way and was dropped. Had it been
        // carried out, it would have taken the pin off again.
        QCOMPARE(server().requests().count(pinPath), 1);
        QCOMPARE(role(id, InboxConversationList::IsPinnedRole), QVariant(true));

        waitForTask(std::move(staleLoad));
        // The late answer has been applied by now, and the confirmed pin holds against it, in the
        // role as well as in the row's place at the top.
        QCOMPARE(role(id, InboxConversationList::IsPinnedRole), QVariant(true));
        QCOMPARE(shownIds().constFirst(), id);
        QVERIFY(m_fixture->pins.isPinned(id));
        QCOMPARE(store().pinnedIds(harbor, mira), QStringList{id});

        // The next list answer carries the pin, and the row moves to the top.
        waitForTask(m_inbox->reload(false));
        QCOMPARE(shownIds().constFirst(), id);
        QCOMPARE(m_inbox->errorMessage(), std::nullopt);
    }

    void aRefusedPinShowsWhy()
    {
        // A limit of 0 makes the very first pin one too many, so no other pins have to be set up.
        store().setPinLimit(0);
        waitForTask(m_inbox->reload(false));
        const QString id = list().at(0)->id;

        waitForTask(m_inbox->togglePin(id));
        QVERIFY(m_inbox->errorMessage().has_value());
        QCOMPARE(role(id, InboxConversationList::IsPinnedRole), QVariant(false));
    }

    void localTitlesShowUntilAListAnswerCarriesThem()
    {
        waitForTask(m_inbox->reload(false));
        const QString id = list().at(2)->id;
        // Shows that recording a title reaches the views as a data change of the list, without a
        // new list request.
        QSignalSpy changes(&list(), &QAbstractItemModel::dataChanged);

        // As the rename sheet does: the server stores it, the title store remembers the answer.
        const Quorvel::InboxAPI api = session().clients().api;
        // The title is sent with spaces around it, while the one recorded is the one in the
        // answer, without them. A row therefore shows what the server keeps and not what was
        // typed.
        const auto saved = waitForTask(api.setTitle(id, u"  Refund for order 1182 "_s));
        m_fixture->titles.recordTitle(id, saved.title);
        QCOMPARE(role(id, InboxConversationList::TitleRole), QVariant(u"Refund for order 1182"_s));
        QVERIFY(!changes.isEmpty());

        // Renamed elsewhere meanwhile: the list's title wins once it carries the conversation.
        store().setTitle(harbor, id, u"Refund, second attempt"_s, u"Lena"_s);
        QCOMPARE(role(id, InboxConversationList::TitleRole), QVariant(u"Refund for order 1182"_s));
        QVERIFY(waitForTask(m_inbox->refreshLive({id})));
        // The override is dropped because the answer carried the conversation, although its text
        // differs. Kept until the texts agree, it would hide the newer title.
        QVERIFY(m_fixture->titles.overrides().isEmpty());
        QCOMPARE(role(id, InboxConversationList::TitleRole), QVariant(u"Refund, second attempt"_s));
    }

    void liveEventsAreCoalesced()
    {
        waitForTask(m_inbox->reload(false));
        RefreshMarks marks;
        // Declared after the marks and so destroyed before them. The two connections below form
        // the loop: changes go to handle(), and taken marks come back to remove().
        InboxLiveRefresh live(refreshOf(*m_inbox));
        connect(&marks, &RefreshMarks::changed, &live, &InboxLiveRefresh::handle);
        connect(&live, &InboxLiveRefresh::marksTaken, &marks, &RefreshMarks::remove);
        const QStringList ids = serverIds();
        // Nothing but a list answer can bring this status to the row, so it proves that the one
        // refresh really delivered.
        store().setStatus(harbor, ids.at(0), u"PENDING"_s);
        m_log->clear();

        // The event loop does not run between these, so all ten marks fall into one window.
        for (int event = 0; event < 10; ++event)
            marks.raise(ids.at(event));
        QVERIFY(QTest::qWaitFor([&] { return marks.marks().isEmpty(); }, patience));
        waitForQuiet();
        // Ten events cost one refresh, that is one first page and one unread total. The wait
        // before this gives a surplus refresh time to show up.
        QCOMPARE(m_log->count(ListKind::firstPage), 1);
        QCOMPARE(m_log->count(ListKind::unreadTotal), 1);
        QCOMPARE(role(ids.at(0), InboxConversationList::StatusRole), QVariant(u"PENDING"_s));

        // Handled and removed, then marked again: refreshed again.
        marks.raise(ids.at(0));
        QVERIFY(QTest::qWaitFor([&] { return marks.marks().isEmpty(); }, patience));
        waitForQuiet();
        QCOMPARE(m_log->count(ListKind::firstPage), 2);
    }

    void aMarkRaisedDuringARefreshStartsAnotherWindow()
    {
        waitForTask(m_inbox->reload(false));
        RefreshMarks marks;
        InboxLiveRefresh live(refreshOf(*m_inbox));
        connect(&marks, &RefreshMarks::changed, &live, &InboxLiveRefresh::handle);
        connect(&live, &InboxLiveRefresh::marksTaken, &marks, &RefreshMarks::remove);
        const QStringList ids = serverIds();
        // Holds a list request of the first refresh back for 1.5 s, which leaves time to raise the
        // mark again while that refresh runs.
        answerListWith(currentFirstPage(), 1, 1500);
        m_log->clear();

        marks.raise(ids.at(0));
        // The window closed and its refresh is waiting for the server: the mark is out of the store.
        QVERIFY(QTest::qWaitFor([&] { return m_log->count(ListKind::firstPage) == 1; }, patience));
        QVERIFY(marks.marks().isEmpty());
        // The same id, but a new mark: the first was taken out when its window closed, so this one
        // cannot be mistaken for work already under way.
        marks.raise(ids.at(0));
        QVERIFY(QTest::qWaitFor([&] { return m_log->count(ListKind::firstPage) == 2; }, patience));
        waitForQuiet();
        // Two marks, two refreshes. After the quiet spell this also rules out a third, which marks
        // handed back by mistake would cause.
        QCOMPARE(m_log->count(ListKind::firstPage), 2);
        QVERIFY(marks.marks().isEmpty());
    }

    void marksOutliveARefreshThatDidNotHappen_data()
    {
        QTest::addColumn<bool>("refreshFails");
        QTest::newRow("failed") << true;
        QTest::newRow("skipped while a first page loads") << false;
    }

    void marksOutliveARefreshThatDidNotHappen()
    {
        QFETCH(bool, refreshFails);
        waitForTask(m_inbox->reload(false));
        RefreshMarks marks;
        InboxLiveRefresh live(refreshOf(*m_inbox));
        connect(&marks, &RefreshMarks::changed, &live, &InboxLiveRefresh::handle);
        connect(&live, &InboxLiveRefresh::marksTaken, &marks, &RefreshMarks::remove);
        const QString changed = serverIds().at(0);

        // Stays empty in the failing case, where no first page is being loaded.
        std::optional<QCoro::Task<>> slowLoad;
        if (refreshFails) {
            failListRequests(1);
            m_log->clear();
        } else {
            // Over an empty list, so the live refresh stands aside until it has loaded.
            answerListWith(currentFirstPage(), 2, 1500);
            // Cleared before the slow load starts, so that its request is part of the count at the
            // end.
            m_log->clear();
            slowLoad.emplace(m_inbox->reload(true));
            QVERIFY(m_inbox->isLoadingFirstPage());
        }
        // The slow page was put together before this change and still has the old status. The new
        // one can only come from a refresh that follows the failed or skipped one.
        store().setStatus(harbor, changed, u"SNOOZED"_s);
        marks.raise(changed);
        if (slowLoad)
            waitForTask(std::move(*slowLoad));
        // No further mark is raised, so the refresh awaited here has to come from the refresher
        // itself, which must not forget what it has taken.
        QVERIFY(QTest::qWaitFor(
            [&] { return role(changed, InboxConversationList::StatusRole) == QVariant(u"SNOOZED"_s); }, patience));
        waitForQuiet();
        QVERIFY(marks.marks().isEmpty());
        // In the failing case these are the failed refresh and its repeat; in the other, the slow
        // load's own page and the refresh after it. A refresh that stands aside sends no request.
        QCOMPARE(m_log->count(ListKind::firstPage), 2);
    }

    void aLiveMergeKeepsLaterPagesWhenPinnedRowsRepeat()
    {
        // A server that lists the pinned conversations among the ordinary rows too: the first page
        // holds fewer distinct rows than its pinned count plus a page.
        const Quorvel::InboxAPI api = session().clients().api;
        const Quorvel::ConversationListPage head = waitForTask(api.listConversations({.limit = 28}));
        // The copy keeps the rest of the answer, so paging goes on after its 28 rows, at position
        // 28.
        Quorvel::ConversationListPage repeating = head;
        repeating.pinnedConversations = head.conversations.mid(0, 2);
        repeating.pinnedIds = QList<QString>{head.conversations.at(0).id, head.conversations.at(1).id};
        answerListWith(repeating.toJson(), 2);
        waitForTask(m_inbox->reload(false));
        // Two rows are listed twice but shown once: 28 rows and not 30.
        QCOMPARE(list().rowCount(), 28);

        waitForTask(m_inbox->loadMore(shownIds().constLast()));
        const QStringList loaded = shownIds();
        QCOMPARE(loaded.size(), 28 + InboxViewModel::pageSize);
        // The pinned two are the newest anyway, so listing them first leaves the server's order
        // unchanged.
        QCOMPARE(loaded, serverIds().mid(0, loaded.size()));

        answerListWith(repeating.toJson(), 2);
        QVERIFY(waitForTask(m_inbox->refreshLive({loaded.constFirst()})));
        // Were the first page taken to cover its 2 pinned rows plus 30, so 32 places, the rows at
        // 28 to 31 would be replaced along with it and lost.
        QCOMPARE(shownIds(), loaded);
    }

    void aRefreshAfterMissedEventsStartsAgainFromTheFirstPage()
    {
        waitForTask(m_inbox->reload(false));
        waitForTask(m_inbox->loadMore(shownIds().constLast()));
        const QStringList loaded = shownIds();
        // With no second page loaded, cutting the list back to one page would prove nothing.
        QVERIFY(loaded.size() > InboxViewModel::pageSize);

        // Events were missed: the rows of the second page cannot be trusted any more.
        m_inbox->distrustLaterPages();
        // An ordinary refresh keeps the later pages; this one replaces the list, which shrinks to
        // its first 30 rows.
        QVERIFY(waitForTask(m_inbox->refreshLive({loaded.constFirst()})));
        QCOMPARE(shownIds(), loaded.mid(0, InboxViewModel::pageSize));
        // Paging goes on from the fresh page, and the refreshes after it merge again.
        waitForTask(m_inbox->loadMore(shownIds().constLast()));
        QCOMPARE(shownIds(), loaded);
        // The refresh above used up the distrust, so this one leaves the second page in place.
        QVERIFY(waitForTask(m_inbox->refreshLive({loaded.constFirst()})));
        QCOMPARE(shownIds(), loaded);
    }

    // Live refreshes lay the fresh first page over the rows in the server's order, whatever order
    // the list shows them in: rows of the next page stay, however often the list is refreshed.
    void liveRefreshesKeepTheNextPage_data()
    {
        QTest::addColumn<QList<int>>("undated");
        QTest::addColumn<QList<int>>("pinned");
        // A position as well, with -1 for none.
        QTest::addColumn<int>("datedLongAgo");
        // Positions in the server's list; the first page holds 0 to 29.
        QTest::newRow("undated rows on the first page") << QList<int>{0, 1, 2} << QList<int>{} << -1;
        // Row 5 stands on the first page but is dated before the whole next page. A merge that
        // went by date would look for it in the wrong place.
        QTest::newRow("a first-page row older than the next page") << QList<int>{} << QList<int>{} << 5;
        // Position 2 is on the first page as well, and 45 comes again with the next one, so either
        // row reaches the inbox twice.
        QTest::newRow("pinned rows listed in both") << QList<int>{} << QList<int>{2, 45} << -1;
        QTest::newRow("pinned and undated rows") << QList<int>{7, 45} << QList<int>{7, 45} << 3;
    }

    void liveRefreshesKeepTheNextPage()
    {
        QFETCH(QList<int>, undated);
        QFETCH(QList<int>, pinned);
        QFETCH(int, datedLongAgo);
        const Quorvel::InboxAPI api = session().clients().api;
        // Two pages' worth of rows, changed here alone. The server keeps its own version and sends
        // that for the next page, so position 45 arrives changed as a pinned row and unchanged as
        // an ordinary one.
        QList<ConversationSummary> rows
            = waitForTask(api.listConversations({.limit = 2 * InboxViewModel::pageSize})).conversations;
        for (const int position : undated)
            rows[position].lastMessageAt.reset();
        if (datedLongAgo >= 0)
            rows[datedLongAgo].lastMessageAt = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        // A real first page supplies the rest of the answer, such as where paging goes on; its
        // rows are then replaced by the changed ones.
        Quorvel::ConversationListPage first
            = waitForTask(api.listConversations({.limit = InboxViewModel::pageSize, .pinned = true}));
        first.conversations = rows.mid(0, InboxViewModel::pageSize);
        if (!pinned.isEmpty()) {
            // Starts from an empty list, whatever the server's answer held.
            first.pinnedConversations.emplace();
            first.pinnedIds.emplace();
            for (const int position : pinned) {
                first.pinnedConversations->append(rows.at(position));
                first.pinnedIds->append(rows.at(position).id);
            }
        }
        // The first page, then the unread total, get the changed page each time.
        answerListWith(first.toJson(), 2);
        waitForTask(m_inbox->reload(false));
        waitForTask(m_inbox->loadMore(shownIds().constLast()));
        const QStringList loaded = shownIds();
        // All 60 rows, each once. They are compared sorted, because undated or long past rows may
        // be shown elsewhere than the server lists them.
        QStringList expected = idsOf(Quorvel::sharedValues(rows));
        std::sort(expected.begin(), expected.end());
        const auto sorted = [](QStringList ids) {
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QCOMPARE(sorted(loaded), expected);

        // Repeated, because a merge that loses or moves a row may do so only on top of an earlier
        // merge.
        for (int refresh = 1; refresh <= 3; ++refresh) {
            answerListWith(first.toJson(), 2);
            QVERIFY(waitForTask(m_inbox->refreshLive({loaded.constFirst()})));
            // Compared without order first, so that a lost or doubled row is told apart from one
            // that merely moved.
            QCOMPARE(sorted(shownIds()), expected);
            QCOMPARE(shownIds(), loaded);
        }
        for (const int position : pinned)
            QCOMPARE(role(rows.at(position).id, InboxConversationList::IsPinnedRole), QVariant(true));
    }

    void aRefusedTokenRefreshEndsInTheSessionCheck()
    {
        // Joins the harbor account from init() and becomes the active one, so there is an account
        // to fall back to.
        signIn(u"lumen"_s);
        QCOMPARE(session().activeAccount()->workspaceSlug, u"lumen"_s);
        const QString lumen = session().activeAccountId();
        // The server ended lumen's sign-in: its access token expires and cannot be renewed.
        const auto tokens = waitForTask(m_fixture->vault->tokenStore(lumen)->load());
        QVERIFY(tokens.has_value());
        server().sessions().revoke(tokens->refreshToken);
        // Names no sign-in, while the line before revokes lumen's refresh token alone. Harbor can
        // renew its access, lumen cannot.
        server().sessions().expireAccessTokens();

        waitForTask(m_inbox->reload(false));
        QVERIFY(m_inbox->loadError().has_value());
        // The reload ends with its error first, and the session's change to the remaining account
        // follows in its own time.
        QVERIFY(QTest::qWaitFor(
            [this] { return session().activeAccount() && session().activeAccount()->workspaceSlug == u"harbor"_s; },
            patience));
        QVERIFY(m_fixture->settle());
        QCOMPARE(session().accounts().size(), 1);
        QVERIFY(session().workspaceNoticeText().contains(u"Lumen Books"_s));
    }

    void theFirstPageAskedForAtStartIsTakenOnce_data()
    {
        QTest::addColumn<bool>("sameFilter");
        QTest::addColumn<int>("firstPagesAsked");
        QTest::newRow("the inbox's own filter: taken") << true << 1;
        QTest::newRow("another filter: the inbox asks for its own") << false << 2;
    }

    void theFirstPageAskedForAtStartIsTakenOnce()
    {
        QFETCH(bool, sameFilter);
        QFETCH(int, firstPagesAsked);
        // A start with Mira still signed in: the page is asked for while the session restores.
        m_tester.reset();
        m_inbox.reset();
        // The inbox and its tester were built on the session of the earlier start, so they are
        // gone before the fixture starts anew.
        m_fixture->restart();
        // Has to exist before restore(), during which it sends its request. It stays alive to the
        // end of the test, so the last check also covers what it does on a later sign-in.
        Kestrio::InboxFirstPage early(session());
        waitForTask(session().restore());
        // Sent although there is no inbox yet, so this request can only be the early one.
        QCOMPARE(m_log->count(ListKind::firstPage), 1);

        m_inbox = std::make_unique<InboxViewModel>(session());
        if (!sameFilter) {
            Kestrio::InboxFilter filter;
            filter.query = u"Tomas"_s;
            m_inbox->setFilter(filter);
        }
        waitForTask(m_inbox->reload(false));
        // With its own filter the inbox takes the page that is there and the count stays at 1. The
        // early page does not fit the other filter, so the inbox sends a request of its own and
        // the count is 2.
        QCOMPARE(m_log->count(ListKind::firstPage), firstPagesAsked);
        QVERIFY(!m_inbox->loadError().has_value());
        if (sameFilter)
            QCOMPARE(shownIds(), serverIds().mid(0, InboxViewModel::pageSize));

        // Once: a later load, and a sign-in after the start, ask the server themselves.
        waitForTask(m_inbox->reload(false));
        // An early page handed out a second time would leave this count unchanged and show old
        // rows.
        QCOMPARE(m_log->count(ListKind::firstPage), firstPagesAsked + 1);
        m_tester.reset();
        m_inbox.reset();
        signIn(u"lumen"_s);
        // No inbox exists during this sign-in, so a higher count would mean that the early page
        // had been asked for again.
        QCOMPARE(m_log->count(ListKind::firstPage), firstPagesAsked + 1);
    }
};

// A static object, so the class is registered as the program starts, under the name given here.
static const Kestrio::Testing::Registration<TstInboxViewModel> registeredInboxViewModel{"InboxViewModel"};
#include "tst_InboxViewModel.moc"
