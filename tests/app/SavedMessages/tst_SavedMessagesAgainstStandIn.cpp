#include "HarborSession.h"
#include "ModelTester.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "FaultInjector.h"
#include "RequestLog.h"

#include "SavedMessages/SavedMessagesViewModel.h"
#include "SavedMessages/SavedNoteEditorModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::SavedMessagesViewModel;
using Kestrio::Testing::waitForTask;
using Quorvel::SavedMessageStatus;
using Quorvel::SavedMessageStatusFilter;

namespace {

// Serves to match faults and count requests, and is the prefix of the status and note paths of a
// single item.
const QString listPath = u"/api/v1/inbox/saved-messages"_s;
// Handed to the model as its clock, so the time of a local completion can be compared exactly.
const QDateTime clockTime = QDateTime(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc());

} // namespace

// The "Flagged" list against the stand-in's backlog of flags: pages of 30, loads that overtake one
// another, and the status and note changes made in the list.
class TstSavedMessagesAgainstStandIn : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    // Held by pointer so that init() can build them anew for each test. The model keeps a raw
    // pointer to the session in here, so the fixture must outlive it.
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<SavedMessagesViewModel> m_model;
    std::unique_ptr<Kestrio::Testing::ModelTester> m_tester;

    // Reads through m_fixture, so it may be called only between init() and cleanup().
    [[nodiscard]] Quorvel::SavedMessagesAPI api() const { return m_fixture->session->clients().saved; }
    [[nodiscard]] Kestrio::AppSession &session() const { return *m_fixture->session; }

    //! The next `times` list requests answer after a delay.
    void delayLists(int milliseconds, int times = 1)
    {
        // With the default of one, the fault is used up by the load started next, and a load
        // started after that overtakes it.
        m_standIn.server().faults().add({.method = u"GET"_s,
                                         .path = listPath,
                                         .times = times,
                                         .status = 200,
                                         .body = {},
                                         .delayMilliseconds = milliseconds,
                                         .kind = StandIn::FaultKind::slow});
    }

    [[nodiscard]] QStringList statusesShown() const
    {
        // Asks the model for each status instead of reading the item's field, so changes made in
        // this list are included. The raw value keeps unknown statuses distinguishable.
        QStringList statuses;
        for (int row = 0; row < m_model->rowCount(); ++row)
            statuses.append(m_model->status(m_model->at(row)).rawValue());
        return statuses;
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        // The server has to run first because the session is built on its base URL.
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
        m_model = std::make_unique<SavedMessagesViewModel>([] { return clockTime; }, nullptr);
        // Attached before the session is set, so that it watches the model from its first change.
        m_tester = std::make_unique<Kestrio::Testing::ModelTester>(*m_model);
        m_model->setSession(m_fixture->session.get());
    }

    void cleanup()
    {
        // Users go before what they use: the tester refers to the model, the model to the session,
        // and the session to the server.
        m_tester.reset();
        m_model.reset();
        m_fixture.reset();
        m_standIn.stop();
    }

    void pagesOfThirtyUpToTheEnd()
    {
        m_model->setFilter(SavedMessageStatusFilter::all);
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        QCOMPARE(m_model->rowCount(), SavedMessagesViewModel::pageSize);
        // The log already holds the first page's request, so later checks compare with this
        // baseline.
        const qsizetype before = m_standIn.server().requests().count(listPath);
        // Row 24 is six from the end: too early; row 25 asks for the next page.
        waitForTask(m_model->loadMoreIfNeeded(m_model->at(24).id, api(), session()));
        QCOMPARE(m_standIn.server().requests().count(listPath), before);
        waitForTask(m_model->loadMoreIfNeeded(m_model->at(25).id, api(), session()));
        QCOMPARE(m_standIn.server().requests().count(listPath), before + 1);
        QCOMPARE(m_model->rowCount(), 2 * SavedMessagesViewModel::pageSize);
        // Paged to the end, later rows ask for nothing more.
        while (m_standIn.server().requests().count(listPath) < before + 10) {
            // Asking from the last row loads a page per pass; an unchanged row count means the end
            // is reached. The bound on requests keeps the loop finite: it starts at before + 1,
            // which leaves room for nine more.
            const int shown = m_model->rowCount();
            waitForTask(m_model->loadMoreIfNeeded(m_model->at(shown - 1).id, api(), session()));
            if (m_model->rowCount() == shown)
                break;
        }
        const qsizetype atEnd = m_standIn.server().requests().count(listPath);
        waitForTask(m_model->loadMoreIfNeeded(m_model->at(m_model->rowCount() - 1).id, api(), session()));
        QCOMPARE(m_standIn.server().requests().count(listPath), atEnd);
        // More than the two pages checked above, so the loop did load at least a third.
        QVERIFY(m_model->rowCount() > 60);
        const QStringList ids = m_model->ids();
        // A set drops duplicates, so equal sizes prove that no item was repeated across page
        // boundaries.
        QCOMPARE(ids.size(), QSet<QString>(ids.cbegin(), ids.cend()).size());
        // The backlog holds every kind of status, an unknown one kept as it came.
        const QStringList statuses = statusesShown();
        QVERIFY(statuses.contains(u"OPEN"_s) && statuses.contains(u"DONE"_s) && statuses.contains(u"SNOOZED"_s));
    }

    void onlyTheNewestFirstPageApplies()
    {
        // The To do load answers late, after the Done load that followed it.
        delayLists(800);
        // Kept without waiting: the call itself starts the load, as the loading flag checked next
        // shows.
        auto toDo = m_model->loadFirstPage(api(), session(), true);
        QVERIFY(m_model->isLoadingFirstPage());
        m_model->setFilter(SavedMessageStatusFilter::done);
        auto done = m_model->loadFirstPage(api(), session(), true);
        waitForTask(std::move(done));
        // The flag follows the newest load, so it clears although the delayed answer is still to
        // come.
        QVERIFY(!m_model->isLoadingFirstPage());
        const QStringList shown = statusesShown();
        // Lets the overtaken answer arrive; the rows must be the same afterwards.
        waitForTask(std::move(toDo));
        QCOMPARE(statusesShown(), shown);
        // std::all_of is true for an empty list, so the next check would prove nothing without
        // this one.
        QVERIFY(!shown.isEmpty());
        QVERIFY(std::all_of(shown.cbegin(), shown.cend(), [](const QString &status) { return status == u"DONE"; }));
        QVERIFY(m_model->errorMessage().isEmpty());
    }

    void aFilterChangeDropsTheNextPageInFlight()
    {
        m_model->setFilter(SavedMessageStatusFilter::all);
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        delayLists(800);
        // Row 29 is the last of the 30 loaded, well within the range that asks for the next page.
        auto more = m_model->loadMoreIfNeeded(m_model->at(29).id, api(), session());
        QVERIFY(m_model->isLoadingMore());
        m_model->setFilter(SavedMessageStatusFilter::open);
        waitForTask(m_model->loadFirstPage(api(), session(), true));
        const QStringList shown = statusesShown();
        // The old filter's page ends only now, and its rows must not be appended to the open ones.
        waitForTask(std::move(more));
        QVERIFY(!m_model->isLoadingMore());
        QCOMPARE(statusesShown(), shown);
        QVERIFY(std::all_of(shown.cbegin(), shown.cend(), [](const QString &status) { return status == u"OPEN"; }));
        // The dropped page left the paging usable.
        waitForTask(m_model->loadMoreIfNeeded(m_model->at(m_model->rowCount() - 1).id, api(), session()));
        QVERIFY(!m_model->isLoadingMore());
    }

    void doneRecordsALocalCompletionAndReopenDropsIt()
    {
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        // Looks for an item nobody has completed, so that a name and time found later can only
        // come from the change made here.
        int row = 0;
        while (row < m_model->rowCount() && m_model->at(row).completedByName)
            ++row;
        QVERIFY(row < m_model->rowCount());
        // A copy taken before the change. The model still reports the new status and completion
        // for it, so these are not read from the item passed in.
        const Quorvel::SavedMessage item = m_model->at(row);
        waitForTask(m_model->setStatus(SavedMessageStatus(SavedMessageStatus::done), item.id, api(), session()));
        QVERIFY(m_model->status(item) == SavedMessageStatus::done);
        const Kestrio::SavedMessageCompletion completion = m_model->completion(item);
        // The completer is the signed-in account's own name, trimmed, and the time is the model's
        // clock, not the server's.
        QCOMPARE(completion.name, std::optional(session().account()->name.trimmed()));
        QCOMPARE(completion.at, std::optional(clockTime));
        QVERIFY(m_model->data(m_model->index(row), SavedMessagesViewModel::BylineRole)
                    .toString()
                    .startsWith(u"Done by "_s));
        QVERIFY(m_model->data(m_model->index(row), SavedMessagesViewModel::IsDoneRole).toBool());

        waitForTask(m_model->setStatus(SavedMessageStatus(SavedMessageStatus::open), item.id, api(), session()));
        // With the local completion gone, the model falls back to the fields the item was loaded
        // with.
        QVERIFY(m_model->completion(item) == (Kestrio::SavedMessageCompletion{item.completedByName, item.completedAt}));
        // A fresh first page forgets what this list changed.
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        QCOMPARE(m_model->completion(m_model->at(0)).at, m_model->at(0).completedAt);
    }

    void aSecondChangeOfAnItemWhileTheFirstRunsIsIgnored()
    {
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        const QString id = m_model->at(0).id;
        const QString statusPath = listPath + u"/"_s + id + u"/status"_s;
        // Holds the first change in flight for half a second, long enough for the second one to
        // meet it.
        m_standIn.server().faults().add({.method = u"POST"_s,
                                         .path = statusPath,
                                         .times = 1,
                                         .status = 200,
                                         .body = {},
                                         .delayMilliseconds = 500,
                                         .kind = StandIn::FaultKind::slow});
        auto first = m_model->setStatus(SavedMessageStatus(SavedMessageStatus::done), id, api(), session());
        // Waited for before the first change: an ignored call still has to finish its task, or
        // this would hang.
        waitForTask(m_model->setStatus(SavedMessageStatus(SavedMessageStatus::open), id, api(), session()));
        waitForTask(std::move(first));
        // One request in the log shows that the second change was dropped, not queued or sent
        // later.
        QCOMPARE(m_standIn.server().requests().count(statusPath), 1);
        QVERIFY(m_model->status(m_model->at(0)) == SavedMessageStatus::done);
    }

    void aFailedFirstPageShowsItsTextAndKeepsTheRows()
    {
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        const int shown = m_model->rowCount();
        // Applies once, so the load after the failed one succeeds and must clear the error.
        m_standIn.server().faults().add(
            {.method = u"GET"_s, .path = listPath, .times = 1, .status = 500, .body = {}, .delayMilliseconds = 0});
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        QCOMPARE(m_model->rowCount(), shown);
        QVERIFY(!m_model->errorMessage().isEmpty());
        // The text for an empty list carries the error too, and does so even while the old rows
        // remain.
        QCOMPARE(m_model->emptyText(), m_model->errorMessage());
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        QVERIFY(m_model->errorMessage().isEmpty());
    }

    void aNoteSavedFromTheListShowsOnItsRow()
    {
        waitForTask(m_model->loadFirstPage(api(), session(), false));
        const QString id = m_model->at(0).id;
        Kestrio::SavedNoteEditorModel editor;
        QVERIFY(m_model->prepareNoteEditor(id, &editor));
        editor.setText(u"  Ask about the invoice\n"_s);
        // The row is checked without another list load, so the save itself has to reach the model.
        QVERIFY(waitForTask(editor.save(api(), session())));
        QCOMPARE(m_model->data(m_model->index(0), SavedMessagesViewModel::NoteRole).toString(),
                 u"Ask about the invoice"_s);
        // Opened again, the editor starts on the saved note; blanks alone remove it.
        QVERIFY(m_model->prepareNoteEditor(id, &editor));
        QVERIFY(editor.text().contains(u"Ask about the invoice"_s));
        editor.setText(u"   "_s);
        QVERIFY(waitForTask(editor.save(api(), session())));
        // The last entry belongs to the second save, the one that removes the note.
        const auto notes = m_standIn.server().requests().entries(listPath + u"/"_s + id + u"/note"_s);
        // The fallback "x" is returned when the key is missing or not a string, so this passes
        // only if the request carried an explicit empty string.
        QCOMPARE(QJsonDocument::fromJson(notes.constLast().body).object().value(u"note"_s).toString(u"x"_s), QString());
        QCOMPARE(m_model->data(m_model->index(0), SavedMessagesViewModel::NoteRole).toString(), QString());
    }
};

static const Kestrio::Testing::Registration<TstSavedMessagesAgainstStandIn> registeredSavedMessagesAgainstStandIn{
    "SavedMessagesAgainstStandIn"};
#include "tst_SavedMessagesAgainstStandIn.moc"
