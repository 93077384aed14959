/*
 * Takes a trace sheet from its target to the lines shown. A trace the target carries is shown at
 * once; otherwise the sheet reports that there is none, or loads it through the host in a detached
 * coroutine that ends in rows or another phase. The last trace is kept so that its lines can be
 * made again.
 */
#include "AIInsight/AITraceSheetModel.h"

#include "AIInsight/AITraceDetail.h"
#include "AIInsight/AITraceHost.h"
#include "Controls/LanguageChange.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/UserFacingMessage.h"

using Quorvel::AIReplyTraceLookup;
using Quorvel::AITraceAvailability;

namespace Kestrio {

AITraceSheetModel::AITraceSheetModel(QObject *parent) : QObject(parent)
{
    LanguageChange::call(this, [this] {
        // The lines hold texts already translated, so a new language means building them again
        // from the kept trace.
        if (m_trace)
            show(*m_trace);
    });
}

AITraceSheetModel::~AITraceSheetModel()
{
    // A page still on its way is not needed by anyone.
    m_stop.request_stop();
}

void AITraceSheetModel::start(AITraceHost *host, const AITraceTarget &target)
{
    m_host = host;
    m_target = target;
    switch (target.availability.kind) {
    case AITraceAvailability::Kind::available:
        if (target.availability.trace) {
            show(*target.availability.trace);
            return;
        }
        // Marked available but carrying no trace: it is fetched like one that was never sent.
        break;
    case AITraceAvailability::Kind::none:
        setPhase(Unavailable);
        return;
    case AITraceAvailability::Kind::needsFetch:
        break;
    }
    load();
}

void AITraceSheetModel::load()
{
    setPhase(Loading);
    Quorvel::detachNow(this, [self = QPointer(this), host = m_host, target = m_target, stop = m_stop.get_token()] {
        return fetchInto(self, host, target, stop);
    });
}

// Parameters are taken by value so that the coroutine keeps its own target and stop token across
// the wait; the lookup gets references to them.
QCoro::Task<> AITraceSheetModel::fetchInto(QPointer<AITraceSheetModel> self, QPointer<AITraceHost> host,
                                           AITraceTarget target, std::stop_token stop)
{
    if (!host)
        co_return;
    const std::optional<Quorvel::Settled<AIReplyTraceLookup::Outcome>> fetched
        = co_await Quorvel::settle(self, host->fetch(target, stop));
    if (!fetched)
        co_return;
    if (!fetched->succeeded()) {
        // A stopped lookup keeps "Loading"; the sheet is closing.
        if (!Quorvel::isCancellationError(fetched->failure()))
            self->setPhase(Failed, userFacingMessage(fetched->failure()));
        co_return;
    }
    const AIReplyTraceLookup::Outcome &outcome = fetched->value();
    switch (outcome.kind) {
    case AIReplyTraceLookup::Outcome::Kind::found:
        self->show(*outcome.trace);
        break;
    case AIReplyTraceLookup::Outcome::Kind::noTrace:
        self->setPhase(Unavailable);
        break;
    case AIReplyTraceLookup::Outcome::Kind::notFound:
        self->setPhase(NotFound);
        break;
    }
}

void AITraceSheetModel::setPhase(Phase phase, const QString &errorText)
{
    if (phase == m_phase && errorText == m_errorText)
        return;
    m_phase = phase;
    m_errorText = errorText;
    emit phaseChanged();
}

void AITraceSheetModel::show(const Quorvel::AIReplyTrace &trace)
{
    m_trace = trace;
    m_rows.setRows(AITraceDetail::rows(trace, m_target.snippet));
    // Comes after the rows, so whoever hears the phase change finds them filled. A rebuild while
    // already loaded emits no phase change.
    setPhase(Loaded);
}

} // namespace Kestrio
