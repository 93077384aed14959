/*
 * Resolves conversations in bulk and keeps the state a view shows for it: confirming, working and
 * the result text. confirm() starts run() without waiting for it; run() sends the request, sets
 * the message and, on success, awaits the owner's callback before it clears the working state. The
 * setters signal only real changes.
 */
#include "Inbox/BulkResolveModel.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"

#include <QPointer>

namespace Kestrio {

BulkResolveModel::BulkResolveModel(AppSession &session, Finished onFinished, QObject *parent)
    : QObject(parent), m_session(session), m_onFinished(std::move(onFinished))
{
}

void BulkResolveModel::setConfirming(bool confirming)
{
    if (confirming == m_isConfirming)
        return;
    m_isConfirming = confirming;
    emit isConfirmingChanged();
}

// The text passed in is ignored: whatever message shows is cleared.
void BulkResolveModel::dismissResult(const QString &)
{
    setResultMessage(std::nullopt);
}

QCoro::Task<> BulkResolveModel::run()
{
    // A second confirmation during a run sends no second request.
    if (m_isWorking)
        co_return;
    setWorking(true);
    const QPointer<BulkResolveModel> self(this);
    const Quorvel::InboxAPI api = m_session.clients().api;
    QCoro::Task<Quorvel::BulkResolveResult> request = api.bulkResolve();
    const auto settled = co_await Quorvel::settle(self, std::move(request));
    if (!settled)
        co_return;
    // A failure skips the callback and ends the work at once.
    if (!settled->succeeded()) {
        setResultMessage(screenFailureMessage(m_session, settled->failure()));
        setWorking(false);
        co_return;
    }
    const Quorvel::BulkResolveResult &result = settled->value();
    if (result.count < 1) {
        //: Bulk resolve result: nothing to resolve
        //% "No conversations needed resolving."
        setResultMessage(qtTrId("bulkResolve.doneNone"));
    } else {
        //: Bulk resolve result. %1 = number of conversations resolved
        //% "Marked %1 conversations as resolved."
        setResultMessage(qtTrId("bulkResolve.done").arg(result.count));
    }
    // The result shows while the inbox reloads; the work lasts until the reload has finished.
    const Finished finished = m_onFinished;
    // The local copy keeps the callable alive during the wait, even if the model is destroyed
    // meanwhile.
    if (finished)
        co_await finished();
    // Checked again, since the model may have gone during the callback.
    if (self)
        setWorking(false);
}

void BulkResolveModel::confirm()
{
    Quorvel::detach(this, [this] { return run(); });
}

void BulkResolveModel::setWorking(bool working)
{
    if (working == m_isWorking)
        return;
    m_isWorking = working;
    emit isWorkingChanged();
}

// An equal text signals nothing: two runs that each resolve 3 conversations, with no dismissal
// between, signal once.
void BulkResolveModel::setResultMessage(const std::optional<QString> &message)
{
    if (message == m_resultMessage)
        return;
    m_resultMessage = message;
    emit resultMessageChanged();
}

} // namespace Kestrio
