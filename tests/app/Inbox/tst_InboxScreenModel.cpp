#include "HarborSession.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FaultInjector.h"
#include "RequestLog.h"

#include "Inbox/BulkResolveModel.h"
#include "Inbox/InboxScreenModel.h"
#include "Inbox/InboxSelectionMemory.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::InboxScreenModel;
using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::waitForTask;

namespace {

// Beyond the search delay, with room for a busy machine's timers.
constexpr int pastSearchDelay = 600; // ms

// The bulk path begins with the list path, yet the two are counted apart: when the server fails,
// the bulk request is logged and the list count must still stand still.
const auto screenListPath = u"/api/v1/inbox/conversations"_s;
const auto bulkResolvePath = u"/api/v1/inbox/conversations/bulk-resolve"_s;

} // namespace

// The inbox screen's own state against the stand-in: the search field's debounce, the selection the
// menu bar moves, and resolving the whole workspace.
class TstInboxScreenModel : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    // Works on the session held by m_fixture, so it is declared after it and reset before it.
    std::unique_ptr<InboxScreenModel> m_screen;

    StandIn::StandInServer &server() { return m_standIn.server(); }
    // This accessor and the next dereference what init builds, so they are valid only between init
    // and cleanup.
    Kestrio::AppSession &session() { return *m_fixture->session; }
    Kestrio::InboxViewModel &inbox() { return *m_screen->inbox(); }

    //! Shows the screen and waits for its first page.
    void appear(InboxScreenModel &screen) { waitForTask(screen.appear()); }

    // Waits for the first page to stop loading, then for the session to settle. If the first wait
    // runs out of patience the second is skipped and the result is false.
    [[nodiscard]] bool settled()
    {
        return QTest::qWaitFor([this] { return !inbox().isLoadingFirstPage(); }, patience) && m_fixture->settle();
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        // An account can be active while its workspace name is still empty, so both are awaited;
        // the account is tested first because the name is read through it.
        QVERIFY(QTest::qWaitFor(
            [this] { return session().activeAccount() && session().activeAccount()->workspaceName.has_value(); },
            patience));
        QVERIFY(m_fixture->settle());
        // The second argument is the realtime store. None is given, so these tests run without
        // live refresh marks.
        m_screen = std::make_unique<InboxScreenModel>(session(), nullptr);
    }

    void cleanup()
    {
        // Work still under way ends while the screen, the session and the server it may need are
        // all alive.
        QVERIFY(m_fixture->settle());
        m_screen.reset();
        m_fixture.reset();
        m_standIn.stop();
    }

    void searchReachesTheFilterAfterThePause_data()
    {
        // inForce is a search already applied before the typing starts. queryAtOnce is the
        // filter's query straight after the last keystroke, the two AfterPause columns are read
        // once the delay is over, and filterChanges counts only the changes the keystrokes cause.
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QStringList>("keystrokes");
        QTest::addColumn<QString>("queryAtOnce");
        QTest::addColumn<QString>("queryAfterPause");
        QTest::addColumn<QString>("fieldAfterPause");
        QTest::addColumn<int>("filterChanges");
        const QStringList mira{u"m"_s, u"mi"_s, u"mir"_s, u"mira"_s};
        QTest::newRow("a burst of typing changes the filter once")
            << QString() << mira << QString() << u"mira"_s << u"mira"_s << 1;
        // Only the query is trimmed; the field keeps the text as typed, so the user's cursor and
        // spaces are not disturbed.
        QTest::newRow("spaces around the word are dropped")
            << QString() << QStringList{u" mira "_s} << QString() << u"mira"_s << u" mira "_s << 1;
        QTest::newRow("the same word again changes nothing")
            << u"mira"_s << QStringList{u"mira "_s, u"mira"_s} << u"mira"_s << u"mira"_s << u"mira"_s << 0;
        QTest::newRow("a letter typed and deleted changes nothing")
            << QString() << QStringList{u"m"_s, QString()} << QString() << QString() << QString() << 0;
        QTest::newRow("spaces over a search in force clear it at once")
            << u"mira"_s << QStringList{u"   "_s} << QString() << QString() << QString() << 1;
        // Differs from the row above in having no search in force: the query is empty before and
        // after, so no change is signalled and the two spaces stay in the field instead of being
        // wiped.
        QTest::newRow("spaces alone stay in the field")
            << QString() << QStringList{u"  "_s} << QString() << QString() << u"  "_s << 0;
        QTest::newRow("clearing the field clears the search at once")
            << u"mira"_s << QStringList{QString()} << QString() << QString() << QString() << 1;
    }

    void searchReachesTheFilterAfterThePause()
    {
        QFETCH(QString, inForce);
        QFETCH(QStringList, keystrokes);
        QFETCH(QString, queryAtOnce);
        QFETCH(QString, queryAfterPause);
        QFETCH(QString, fieldAfterPause);
        QFETCH(int, filterChanges);
        // The starting search goes through the same delay, and its load must finish too. The spy
        // is created only afterwards, so this change is not counted.
        if (!inForce.isEmpty()) {
            m_screen->setSearchText(inForce);
            QTRY_COMPARE_WITH_TIMEOUT(inbox().filter().query, inForce, patience);
            QVERIFY(settled());
        }
        QSignalSpy changes(&inbox(), &Kestrio::InboxViewModel::filterChanged);

        // The loop never returns to the event loop, so no timer can fire between keystrokes. After
        // "m", "mi", "mir", "mira" the query is therefore still empty, and the pause then brings
        // "mira" with a single change.
        for (const QString &text : keystrokes)
            m_screen->setSearchText(text);
        QCOMPARE(inbox().filter().query, queryAtOnce);
        // A fixed wait rather than a poll for the result: rows that expect no change have nothing
        // to poll for, and a late second change would go unnoticed.
        QTest::qWait(pastSearchDelay);
        QCOMPARE(inbox().filter().query, queryAfterPause);
        QCOMPARE(m_screen->searchText(), fieldAfterPause);
        QCOMPARE(changes.size(), filterChanges);
        QVERIFY(settled());
    }

    void clearingTheFiltersEmptiesTheSearchField()
    {
        m_screen->setSearchText(u"mira"_s);
        m_screen->tapStatusChip(1);
        // Waits until the typed search is in force as well, so that clearing has both a query and
        // a status to undo.
        QTRY_COMPARE_WITH_TIMEOUT(inbox().filter().query, u"mira"_s, patience);
        QVERIFY(!m_screen->filterIsDefault());

        m_screen->clearFilters();
        QVERIFY(m_screen->filterIsDefault());
        QCOMPARE(m_screen->searchText(), QString());
        // Gives a search still waiting on its delay the time to fire, which would bring the
        // cleared query back.
        QTest::qWait(pastSearchDelay);
        QVERIFY(m_screen->filterIsDefault());

        // Without a search in force, another filter leaves what the field holds.
        m_screen->setSearchText(u"  "_s);
        m_screen->tapStatusChip(1);
        QCOMPARE(m_screen->searchText(), u"  "_s);
        QVERIFY(settled());
    }

    void movesFollowTheListOrder_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("step");
        //! Row of the list that ends up selected; -1 for the selection left as it was.
        QTest::addColumn<int>("expectedRow");
        QTest::newRow("next with nothing selected takes the first row") << QString() << 1 << 0;
        // In expectedRow, -2 means the last row, because -1 already means no move. In selected it
        // is row:-1 that names the last row.
        QTest::newRow("previous with nothing selected takes the last row") << QString() << -1 << -2;
        QTest::newRow("next") << u"row:3"_s << 1 << 4;
        QTest::newRow("previous") << u"row:3"_s << -1 << 2;
        QTest::newRow("next on the last row does nothing") << u"row:-1"_s << 1 << -1;
        QTest::newRow("previous on the first row does nothing") << u"row:0"_s << -1 << -1;
        // An id the list does not hold gives no place to step from, so the move acts as if nothing
        // were selected.
        QTest::newRow("a selection not in the list goes to the first row") << u"elsewhere"_s << 1 << 0;
        QTest::newRow("or, backwards, to the last row") << u"elsewhere"_s << -1 << -2;
    }

    void movesFollowTheListOrder()
    {
        QFETCH(QString, selected);
        QFETCH(int, step);
        QFETCH(int, expectedRow);
        appear(*m_screen);
        const QStringList ids = m_screen->orderedConversationIds();
        // With at least six rows, rows 2 to 4 are neither the first nor the last, so a step from
        // row 3 cannot be mistaken for a jump to either end.
        QVERIFY(ids.size() > 5);
        // "row:N" names the N-th row, from the end when negative.
        const auto idAt = [&ids](int row) { return ids.at(row < 0 ? ids.size() + row : row); };
        // "row:-1" loses its first four characters and becomes -1, which idAt turns into the last
        // id. An empty text and "elsewhere" pass through as they are.
        if (selected.startsWith(u"row:"_s))
            selected = idAt(selected.mid(4).toInt());
        m_screen->selectConversation(selected);

        m_screen->move(step);
        // An expectedRow of -1 gives the id selected before the move, -2 goes through idAt(-1) to
        // the last row, and 4 is simply the fifth id.
        const QString expected = expectedRow == -1 ? selected : idAt(expectedRow == -2 ? -1 : expectedRow);
        QCOMPARE(m_screen->selectedConversationIdText(), expected);
    }

    // The detail column: conversations opened over the selected one stack up; choosing the selected
    // one again goes back to it, choosing another starts afresh. The list marks the one shown.
    void navigationKeepsTheDetailPath_data()
    {
        // Each step is a verb with an argument after the colon: select, over, or a bare back. The
        // ids are made up, which works because selecting and stacking do not look the conversation
        // up in the list.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("open over the selection")
            << QStringList{u"select:a"_s, u"over:b"_s, u"over:c"_s} << u"a"_s << QStringList{u"b"_s, u"c"_s} << u"c"_s;
        QTest::newRow("the selected one again goes back to it")
            << QStringList{u"select:a"_s, u"over:b"_s, u"select:a"_s} << u"a"_s << QStringList() << u"a"_s;
        QTest::newRow("the selected one again, nothing over it")
            << QStringList{u"select:a"_s, u"select:a"_s} << u"a"_s << QStringList() << u"a"_s;
        // b is shown but a is still the selected one, so choosing b counts as another selection
        // and empties the path. The shown id stays b throughout, so this last step must not signal
        // a change.
        QTest::newRow("the one shown on top is chosen afresh")
            << QStringList{u"select:a"_s, u"over:b"_s, u"select:b"_s} << u"b"_s << QStringList() << u"b"_s;
        QTest::newRow("another selection drops the path")
            << QStringList{u"select:a"_s, u"over:b"_s, u"select:c"_s} << u"c"_s << QStringList() << u"c"_s;
        QTest::newRow("back") << QStringList{u"select:a"_s, u"over:b"_s, u"over:c"_s, u"back"_s} << u"a"_s
                              << QStringList{u"b"_s} << u"b"_s;
        QTest::newRow("back with nothing over the selection")
            << QStringList{u"select:a"_s, u"back"_s} << u"a"_s << QStringList() << u"a"_s;
        QTest::newRow("clearing the selection drops the path")
            << QStringList{u"select:a"_s, u"over:b"_s, u"select:"_s} << QString() << QStringList() << QString();
    }

    void navigationKeepsTheDetailPath()
    {
        QFETCH(QStringList, steps);
        QSignalSpy shownChanges(m_screen.get(), &InboxScreenModel::shownConversationIdChanged);
        QString lastShown;
        int expectedChanges = 0;
        for (const QString &step : steps) {
            // Takes everything after the first colon, so "select:" yields an empty id, which
            // clears the selection, and "back" yields an argument that is not used.
            const QString argument = step.section(u':', 1);
            if (step.startsWith(u"select:"_s))
                m_screen->selectConversation(argument);
            else if (step.startsWith(u"over:"_s))
                m_screen->openOver(argument);
            else
                m_screen->goBack();
            // Expects one signal for each step that really changes the shown id. Selecting a, then
            // opening b and c over it, makes three; going back with nothing over the selection
            // adds none.
            expectedChanges += m_screen->shownConversationId() != lastShown ? 1 : 0;
            lastShown = m_screen->shownConversationId();
        }
        QTEST(m_screen->selectedConversationIdText(), "selected");
        QTEST(m_screen->detailPath(), "path");
        QTEST(m_screen->shownConversationId(), "shown");
        QCOMPARE(shownChanges.size(), expectedChanges);
        // The selection is remembered for the account beyond this screen, so the made-up id is not
        // left behind.
        m_screen->selectConversation(QString());
    }

    // A message chosen in "Flagged" opens its conversation at that message with nothing over it,
    // as a new screen even when the conversation is selected; choosing the selected row again
    // only drops what is over it, and another row opens at the latest messages.
    void routesOpenAtTheirMessage_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("a route") << QStringList{u"route:a@m1"_s} << u"a"_s << u"m1"_s << QStringList() << 1;
        // Selecting a is the first rebuild, opening b over it is none, and the route to a is the
        // second, although a was selected already.
        QTest::newRow("the selected conversation at a message")
            << QStringList{u"select:a"_s, u"over:b"_s, u"route:a@m1"_s} << u"a"_s << u"m1"_s << QStringList() << 2;
        // Neither the conversation nor the message differs the second time. Only the route serial
        // tells the two apart, and it has to change for the second rebuild to count.
        QTest::newRow("the same route again")
            << QStringList{u"route:a@m1"_s, u"route:a@m1"_s} << u"a"_s << u"m1"_s << QStringList() << 2;
        QTest::newRow("its row again keeps the message, drops the path")
            << QStringList{u"route:a@m1"_s, u"over:b"_s, u"select:a"_s} << u"a"_s << u"m1"_s << QStringList() << 1;
        QTest::newRow("another row opens at the latest")
            << QStringList{u"route:a@m1"_s, u"select:c"_s} << u"c"_s << QString() << QStringList() << 2;
    }
    void routesOpenAtTheirMessage()
    {
        QFETCH(QStringList, steps);
        // The detail column builds a conversation screen for each new selection or route.
        int rebuilds = 0;
        // The id and the route serial together stand for one screen in the detail column. The
        // starting value is taken before the first step, so that step counts as a rebuild when it
        // changes either part.
        QString key = m_screen->selectedConversationIdText() + u'\n' + QString::number(m_screen->selectedRouteSerial());
        for (const QString &step : steps) {
            // For a route the argument still holds both parts: "a@m1" is split at the @ into
            // conversation a and message m1.
            const QString argument = step.section(u':', 1);
            if (step.startsWith(u"select:"_s))
                m_screen->selectConversation(argument);
            else if (step.startsWith(u"over:"_s))
                m_screen->openOver(argument);
            else
                m_screen->openRoute(argument.section(u'@', 0, 0), argument.section(u'@', 1));
            const QString now
                = m_screen->selectedConversationIdText() + u'\n' + QString::number(m_screen->selectedRouteSerial());
            // Opening a conversation over the selection or choosing the selected row again leaves
            // the key alone, so neither adds to the count.
            rebuilds += now != key ? 1 : 0;
            key = now;
        }
        QTEST(m_screen->selectedConversationIdText(), "selected");
        QTEST(m_screen->selectedFocusMessageId(), "focus");
        QTEST(m_screen->detailPath(), "path");
        QTEST(rebuilds, "rebuilds");
        m_screen->selectConversation(QString());
    }

    // The menu bar's next and previous start from the conversation shown.
    void movesStartFromTheConversationShown()
    {
        appear(*m_screen);
        const QStringList ids = m_screen->orderedConversationIds();
        QVERIFY(ids.size() > 5);
        m_screen->selectConversation(ids.at(0));
        // Row 0 is selected while row 3 is shown. A step of 1 must land on row 4; starting from
        // the selection would give row 1. The move is a new selection, so the path empties.
        m_screen->openOver(ids.at(3));
        m_screen->move(1);
        QCOMPARE(m_screen->selectedConversationIdText(), ids.at(4));
        QCOMPARE(m_screen->detailPath(), QStringList());
    }

    void aRebuiltScreenSelectsTheSameConversationForTheSameAccountOnly()
    {
        appear(*m_screen);
        const QString chosen = m_screen->orderedConversationIds().at(2);
        m_screen->selectConversation(chosen);
        // The old screen is gone before the new one is built, so the selection can only come from
        // what was remembered outside it.
        m_screen.reset();

        m_screen = std::make_unique<InboxScreenModel>(session(), nullptr);
        appear(*m_screen);
        QCOMPARE(m_screen->selectedConversationIdText(), chosen);
        // Reloads and filters leave the selection alone, even when its row goes.
        m_screen->tapStatusChip(3);
        QVERIFY(settled());
        QCOMPARE(m_screen->selectedConversationIdText(), chosen);

        // A selection cleared for another account leaves this one's in place.
        Kestrio::InboxSelectionMemory::shared().remember(std::nullopt, u"another-account"_s);
        // Here the new screen is built while the old one still exists, as the assignment destroys
        // the old one afterwards.
        m_screen = std::make_unique<InboxScreenModel>(session(), nullptr);
        appear(*m_screen);
        QCOMPARE(m_screen->selectedConversationIdText(), chosen);
        // An explicit clearing is remembered as well: the next screen for this account must start
        // with no selection rather than bring back the earlier one.
        m_screen->selectConversation(QString());
        m_screen = std::make_unique<InboxScreenModel>(session(), nullptr);
        appear(*m_screen);
        QCOMPARE(m_screen->selectedConversationIdText(), QString());
    }

    void bulkResolveReportsThenReloads_data()
    {
        // A status of 0 adds no fault, so the server really resolves the conversations and the
        // test works out the message itself. With 200 the answer is canned and nothing is
        // resolved, yet the list must still reload. With 500 it must not.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("resolved some") << 0 << QByteArray() << QString() << true;
        QTest::newRow("nothing to resolve")
            << 200 << QByteArray(R"({"ok":true,"count":0})") << u"No conversations needed resolving."_s << true;
        QTest::newRow("the server fails") << 500 << QByteArray() << QString() << false;
    }

    void bulkResolveReportsThenReloads()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QFETCH(bool, reloads);
        appear(*m_screen);
        // One use is enough, because only one request may reach this path; the count further down
        // checks that.
        if (status != 0)
            server().faults().add({.method = u"POST"_s,
                                   .path = bulkResolvePath,
                                   .times = 1,
                                   .status = status,
                                   .body = answer,
                                   .delayMilliseconds = 0});
        // Counted before the run, which changes these statuses; the success message must name this
        // number.
        qsizetype unresolved = 0;
        for (const auto *conversation : server().conversations().conversations(harbor))
            unresolved += conversation->status != u"RESOLVED"_s ? 1 : 0;
        // Taken once the first page is in, so that only requests made by the run raise the count.
        const qsizetype listRequests = server().requests().count(screenListPath);
        Kestrio::BulkResolveModel &model = *m_screen->bulkResolve();

        // A second run while the first is under way sends nothing.
        QCoro::Task<> first = model.run();
        // A QCoro task runs to its first suspension when called, so the model is working already,
        // before the event loop has turned. That is what makes the next call a second run during
        // the first.
        QVERIFY(model.isWorking());
        waitForTask(model.run());
        waitForTask(std::move(first));
        QVERIFY(!model.isWorking());
        QCOMPARE(server().requests().count(bulkResolvePath), 1);

        if (status == 0)
            message = u"Marked %1 conversations as resolved."_s.arg(unresolved);
        // The wording of a failure is not pinned down, only that the user is told something.
        if (status == 500)
            QVERIFY(!model.resultMessageText().isEmpty());
        else
            QCOMPARE(model.resultMessageText(), message);
        // Compares for growth rather than an exact number: a reload may take more than one
        // request, but where none is due the count must not move.
        QCOMPARE(server().requests().count(screenListPath) > listRequests, reloads);
        // Checked only for the real run, since the canned answer leaves the server's statuses
        // untouched. The rows shown now come from the reload.
        if (status == 0) {
            for (const Quorvel::InboxRow &row : m_screen->conversations()->shownRows())
                QCOMPARE(row->status.rawValue(), u"RESOLVED"_s);
        }
        model.dismissResult();
        QCOMPARE(model.resultMessage(), std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstInboxScreenModel> registeredInboxScreenModel{"InboxScreenModel"};
#include "tst_InboxScreenModel.moc"
