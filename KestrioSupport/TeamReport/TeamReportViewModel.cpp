/*
 * Holds the team report's period, report and error text, and runs the loads that fill them. The
 * picker, appear, reload and the registered refresher all lead through loadThroughSession into
 * load, which asks for the period chosen at that moment and publishes the answer only if it still
 * fits. Period loads share one stop source, so a new one stops the one before, while reloads and
 * refreshes carry an empty stop token. The getters build their texts from m_report at each call,
 * and reportTextsChanged makes QML read them again.
 */
#include "TeamReport/TeamReportViewModel.h"

#include "Controls/CommandCenter.h"
#include "Controls/LanguageChange.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/TeamReport/DurationText.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"
#include "TeamReport/TeamReportTexts.h"

#include <algorithm>

using Quorvel::TeamReport;
using Quorvel::TeamReportPeriod;

namespace Kestrio {

namespace {

QVariantMap ratingMap(const TeamReportTexts::RatingSummary &summary)
{
    return {
        {QStringLiteral("value"), summary.value},
        {QStringLiteral("count"), summary.count},
        {QStringLiteral("hasAverage"), summary.hasAverage},
        {QStringLiteral("accessibleText"), summary.accessibleText},
    };
}

QVariantMap tile(const QString &value, const QString &label, bool accent)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}, {QStringLiteral("accent"), accent}};
}

} // namespace

TeamReportViewModel::TeamReportViewModel(QObject *parent) : QObject(parent), m_members(this)
{
    connect(this, &TeamReportViewModel::reportChanged, this, &TeamReportViewModel::reportTextsChanged);
    // The header falls back to the chosen period while there is no report, so a period change
    // alone can alter a text.
    connect(this, &TeamReportViewModel::periodChanged, this, &TeamReportViewModel::reportTextsChanged);
    // Three announcements are needed: the member rows have their own roles, the period labels
    // listen to textsChanged, and the header, tiles and footer listen to reportTextsChanged.
    LanguageChange::call(this, [this] {
        m_members.retranslate();
        emit textsChanged();
        emit reportTextsChanged();
    });
}

TeamReportViewModel::~TeamReportViewModel()
{
    m_periodLoad.request_stop();
    // Repeats what disappear does, so that a model destroyed without that call leaves no refresher
    // behind.
    CommandCenter::shared().unregister(m_commandsId);
}

AppSession *TeamReportViewModel::session() const
{
    return m_session;
}

void TeamReportViewModel::setSession(AppSession *session)
{
    if (m_session == session)
        return;
    m_session = session;
    emit sessionChanged();
}

void TeamReportViewModel::setPeriod(TeamReportPeriod period)
{
    if (m_period == period)
        return;
    // From here on the answer to a load that asked for the old period is dropped, because load
    // compares the two when it arrives.
    m_period = period;
    emit periodChanged();
}

int TeamReportViewModel::periodIndex() const
{
    const auto &periods = Quorvel::allTeamReportPeriods;
    // Counts along the same list as periodLabels, so index and label agree. A period absent from
    // the list would give the list's size, not -1.
    return static_cast<int>(std::find(periods.cbegin(), periods.cend(), m_period) - periods.cbegin());
}

void TeamReportViewModel::setPeriodIndex(int index)
{
    const auto &periods = Quorvel::allTeamReportPeriods;
    if (index < 0 || index >= static_cast<int>(periods.size()) || periods.at(index) == m_period)
        return;
    setPeriod(periods.at(index));
    // Comes after setPeriod because load reads m_period when it starts.
    startPeriodLoad();
}

QStringList TeamReportViewModel::periodLabels() const
{
    QStringList labels;
    for (const TeamReportPeriod period : Quorvel::allTeamReportPeriods)
        labels.append(TeamReportTexts::periodLabel(period));
    return labels;
}

QString TeamReportViewModel::summaryHeader() const
{
    // The shown report's own day count wins: after a switch from 30 to 90 days the header stays at
    // "Last 30 days" until the new report arrives. A count of 0 is treated as not given.
    const qint64 days = m_report && m_report->days != 0 ? m_report->days : Quorvel::days(m_period);
    return TeamReportTexts::summaryHeader(days);
}

QVariantList TeamReportViewModel::tiles() const
{
    using namespace Quorvel::DurationText;
    // A missing report, missing totals and a missing figure all end as nullopt, so the four tiles
    // keep their places and show "—".
    const std::optional<TeamReport::Totals> totals = m_report ? m_report->totals : std::nullopt;
    const std::optional<TeamReport::RatingStats> rating = totals ? totals->rating : std::nullopt;
    return {
        //: Team stats tile: number of agent replies
        //% "Replies"
        tile(count(totals ? totals->replies : std::nullopt), qtTrId("teamStats.replies"), false),
        //: Team stats tile: median first response time
        //% "First response (median)"
        tile(compact(totals ? totals->firstResponseMedianSeconds : std::nullopt), qtTrId("teamStats.firstResponse"),
             false),
        //: Team stats tile: average time to resolve
        //% "Avg. time to resolve"
        tile(compact(totals ? totals->avgResolutionSeconds : std::nullopt), qtTrId("teamStats.avgResolve"), false),
        tile(Quorvel::DurationText::rating(rating ? rating->avg : std::nullopt),
             TeamReportTexts::averageRatingLabel(rating ? rating->count : std::nullopt), rating && rating->avg),
    };
}

QString TeamReportViewModel::firstResponseNote() const
{
    return m_report ? TeamReportTexts::firstResponseWindowNote(*m_report) : QString();
}

QVariantMap TeamReportViewModel::aiRating() const
{
    std::optional<TeamReport::RatingStats> rating;
    if (m_report && m_report->ai)
        rating = m_report->ai->rating;
    return ratingMap(TeamReportTexts::ratingSummary(rating));
}

QString TeamReportViewModel::footer() const
{
    return TeamReportTexts::updatedFooter(m_report ? m_report->generatedAt : std::nullopt);
}

QCoro::Task<> TeamReportViewModel::load(Quorvel::TeamReportAPI api, AppSession &session, std::stop_token stop)
{
    // Model and session can both be destroyed during the wait, and the session comes in as a plain
    // reference, so both are watched.
    const QPointer<TeamReportViewModel> self(this);
    const QPointer<AppSession> guardedSession(&session);
    // Serial and period are taken before the wait. If load 1 asks for 30 days and the picker then
    // starts load 2 for 90, load 1 comes back to a counter of 2 and another period: it neither
    // shows its report nor ends the progress.
    const quint64 serial = ++m_loadsStarted;
    const TeamReportPeriod asked = m_period;
    setLoading(true);
    // settle returns a failure as a value, which keeps load from throwing. No answer at all means
    // the model is gone, and no member may be touched.
    auto answer = co_await Quorvel::settle(self, api.report(asked, stop));
    if (!answer)
        co_return;
    // Only the newest load says whether one is still running.
    const bool newest = serial == m_loadsStarted;
    if (!answer->succeeded()) {
        // A stopped load was replaced or left with the screen, so its failure is not shown.
        if (!stop.stop_requested() && guardedSession) {
            if (const auto message = screenFailureMessage(*guardedSession, answer->failure()))
                setErrorMessage(*message);
        }
        if (newest)
            setLoading(false);
        co_return;
    }
    // A report for a period no longer chosen stays off screen, whatever day count it gives.
    const TeamReport &report = answer->value();
    // For a period of 30 days, a day count of 30 or 0 passes and 90 does not.
    const bool current = asked == m_period && (report.days == 0 || report.days == Quorvel::days(m_period));
    if (current && !stop.stop_requested()) {
        // Report and rows are both in place before reportChanged, so whoever reads the model from
        // that signal sees them match.
        m_report = report;
        m_members.showRows(report.rows);
        emit reportChanged();
        setErrorMessage(QString());
    }
    if (newest)
        setLoading(false);
}

void TeamReportViewModel::appear()
{
    // The callback holds a weak pointer, so a refresh that comes after the model's end does
    // nothing.
    CommandCenter::shared().registerRefresher(m_commandsId, [model = QPointer(this)] { return refreshIfAlive(model); });
    startPeriodLoad();
}

void TeamReportViewModel::disappear()
{
    m_periodLoad.request_stop();
    CommandCenter::shared().unregister(m_commandsId);
}

void TeamReportViewModel::startPeriodLoad()
{
    m_periodLoad.request_stop();
    // A stop source cannot be reset once stopped, so each period load gets a new one.
    m_periodLoad = std::stop_source();
    Quorvel::detachNow(this, [this, stop = m_periodLoad.get_token()] { return loadThroughSession(stop); });
}

void TeamReportViewModel::reload()
{
    // An empty token never reports a stop, so disappear does not end this load either. Its report
    // is still dropped if the period has changed by then.
    Quorvel::detachNow(this, [this] { return loadThroughSession({}); });
}

// Takes the pointer as a parameter because that is copied into the coroutine's frame, whereas a
// capture would live only as long as the lambda that holds it.
QCoro::Task<> TeamReportViewModel::refreshIfAlive(QPointer<TeamReportViewModel> model)
{
    if (model)
        co_await model->loadThroughSession({});
}

QCoro::Task<> TeamReportViewModel::loadThroughSession(std::stop_token stop)
{
    if (m_session)
        co_await load(m_session->clients().reports, *m_session, std::move(stop));
}

void TeamReportViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void TeamReportViewModel::setErrorMessage(const QString &message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

} // namespace Kestrio
