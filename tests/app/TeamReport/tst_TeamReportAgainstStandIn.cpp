#include "HarborSession.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "FaultInjector.h"
#include "RequestLog.h"
#include "TeamReportRoutes.h"

#include "TeamReport/TeamReportViewModel.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::TeamReportViewModel;
using Kestrio::Testing::waitForTask;
using Quorvel::TeamReportPeriod;

namespace {

// Shared by the faults and the log lookup, so that both speak of the same requests.
const QString reportPath = u"/api/v1/inbox/reports/team"_s;

} // namespace

// The team report screen's model against the stand-in: which answers it shows, and that a late
// answer for a period no longer chosen never does.
class TstTeamReportAgainstStandIn : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<TeamReportViewModel> m_model;

    // Gives one entry for each logged report request, so asking twice for the same period shows up
    // twice. A request without the parameter adds an empty string instead of being skipped.
    [[nodiscard]] QStringList daysAsked()
    {
        QStringList days;
        for (const auto &entry : m_standIn.server().requests().entries(reportPath))
            days.append(QUrlQuery(entry.query).queryItemValue(u"days"_s));
        return days;
    }

    // Slows down a single report request: with times at 1 the fault is used up by the first match,
    // and the next request is answered at normal speed and can overtake it.
    void delayReports(int milliseconds)
    {
        m_standIn.server().faults().add({.method = u"GET"_s,
                                         .path = reportPath,
                                         .times = 1,
                                         .status = 200,
                                         .body = {},
                                         .delayMilliseconds = milliseconds,
                                         .kind = StandIn::FaultKind::slow});
    }

private slots:
    // The tests compare English wording, so they depend on these texts being in place first.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
        m_model = std::make_unique<TeamReportViewModel>();
        // The model gets a plain pointer and the fixture keeps the ownership.
        m_model->setSession(m_fixture->session.get());
    }

    void cleanup()
    {
        // Taken down in reverse: the model still points at the session, and the session still
        // talks to the server.
        m_model.reset();
        m_fixture.reset();
        m_standIn.stop();
    }

    void opensOnThirtyDaysWithTheTeam()
    {
        // Index 1 is the 30-day period; the next test uses 0 for 7 days and 2 for 90.
        QCOMPARE(m_model->periodIndex(), 1);
        m_model->appear();
        QTRY_VERIFY_WITH_TIMEOUT(m_model->hasReport() && !m_model->isLoading(), patience);
        // Comparing the whole list also proves that one appearance asks only once.
        QCOMPARE(daysAsked(), QStringList{u"30"_s});
        QCOMPARE(m_model->summaryHeader(), u"Last 30 days"_s);
        QCOMPARE(m_model->members()->rowCount(), 3);
        const QVariantList tiles = m_model->tiles();
        QCOMPARE(tiles.size(), 4);
        QCOMPARE(tiles.at(1).toMap().value(u"value"_s).toString(), u"1m 35s"_s);
        QCOMPARE(tiles.at(3).toMap().value(u"value"_s).toString(), u"4.6"_s);
        QCOMPARE(tiles.at(3).toMap().value(u"label"_s).toString(), u"Avg. rating (12)"_s);
        QVERIFY(tiles.at(3).toMap().value(u"accent"_s).toBool());
        QCOMPARE(m_model->firstResponseNote(), QString());
        QVERIFY(m_model->footer().startsWith(u"Updated "_s));
        m_model->disappear();
    }

    void aLateAnswerForAnotherPeriodIsNotShown()
    {
        // The 30-day answer would come after the 7-day one the agent switched to meanwhile.
        delayReports(800);
        m_model->appear();
        QVERIFY(m_model->isLoading());
        m_model->setPeriodIndex(0);
        QTRY_VERIFY_WITH_TIMEOUT(m_model->hasReport() && !m_model->isLoading(), patience);
        QCOMPARE(m_model->report()->days, qint64(7));
        // 1200 ms outlasts the 800 ms delay, so a 30-day answer wrongly let through would have
        // replaced the report before the second comparison.
        QTest::qWait(1200);
        QCOMPARE(m_model->report()->days, qint64(7));
        QVERIFY(daysAsked().contains(u"7"_s));

        // A refresh is not stopped by a period change; its late answer, even one that gives no day
        // count, cannot put the old period's numbers up.
        m_standIn.server().teamReport().setShape(
            {.numbersAsText = false, .rowWithoutUserId = false, .days = QJsonValue(QJsonValue::Undefined)});
        m_model->setPeriod(TeamReportPeriod::year);
        delayReports(800);
        m_model->reload();
        m_model->setPeriodIndex(2);
        // The stand-in's replies grow with the days: 90 days of the three agents give 1350.
        const auto ninetyDaysShown = [this] {
            // The answers carry no day count here, so the replies total is what tells the periods
            // apart.
            return !m_model->isLoading() && m_model->report()->totals->replies == std::optional<qint64>(1350);
        };
        QTRY_VERIFY_WITH_TIMEOUT(ninetyDaysShown(), patience);
        QCOMPARE(m_model->summaryHeader(), u"Last 90 days"_s);
        // The year's answer has come and gone.
        QTest::qWait(1200);
        // Without this, the check below could pass simply because the year was never asked for.
        QVERIFY(daysAsked().contains(u"365"_s));
        QVERIFY(ninetyDaysShown());
        m_model->disappear();
    }

    void textNumbersAndARowWithoutItsId()
    {
        m_standIn.server().teamReport().setShape(
            {.numbersAsText = true, .rowWithoutUserId = true, .days = QJsonValue(u"365"_s)});
        m_model->setPeriod(TeamReportPeriod::year);
        // Calls load directly, without appear, so the result is complete once the task ends and
        // needs no polling.
        waitForTask(m_model->load(m_fixture->session->clients().reports, *m_fixture->session));
        QVERIFY(m_model->hasReport());
        // Only the row the client cannot identify is left out.
        QCOMPARE(m_model->members()->rowCount(), 2);
        // The chosen year is longer than the 90 days measured, which is what brings up the note;
        // the 30-day report had none.
        QCOMPARE(m_model->firstResponseNote(), u"First response is measured over the last 90 days."_s);
        QCOMPARE(m_model->tiles().at(0).toMap().value(u"value"_s).toString(),
                 QString::number(*m_model->report()->totals->replies));
    }

    void retryAfterAFailedFirstLoad()
    {
        m_standIn.server().faults().add(
            {.method = u"GET"_s, .path = reportPath, .times = 1, .status = 500, .body = {}, .delayMilliseconds = 0});
        m_model->appear();
        // Waits for the message because a failed first load never gives a report to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(!m_model->errorMessage().isEmpty(), patience);
        QVERIFY(!m_model->hasReport() && !m_model->isLoading());
        // The fault was good for one request, so this second try gets a normal answer.
        m_model->reload();
        QTRY_VERIFY_WITH_TIMEOUT(m_model->hasReport(), patience);
        QVERIFY(m_model->errorMessage().isEmpty());
        // A failed refresh over a shown report keeps it.
        m_standIn.server().faults().add(
            {.method = u"GET"_s, .path = reportPath, .times = 1, .status = 500, .body = {}, .delayMilliseconds = 0});
        waitForTask(m_model->load(m_fixture->session->clients().reports, *m_fixture->session));
        QVERIFY(m_model->hasReport());
        // A report and an error can stand side by side, so an error message does not mean that
        // there is nothing to show.
        QVERIFY(!m_model->errorMessage().isEmpty());
        m_model->disappear();
    }
};

static const Kestrio::Testing::Registration<TstTeamReportAgainstStandIn> registeredTeamReportAgainstStandIn{
    "TeamReportAgainstStandIn"};
#include "tst_TeamReportAgainstStandIn.moc"
