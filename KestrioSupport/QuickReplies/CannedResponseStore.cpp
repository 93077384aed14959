#include "QuickReplies/CannedResponseStore.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/UserFacingMessage.h"

#include <algorithm>

namespace Kestrio {

namespace {

using namespace std::chrono_literals;

//! Whether the failure is the server's rate limit, and the wait it asked for.
std::optional<std::optional<double>> rateLimitOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Quorvel::QuorvelError &error) {
        if (error.as<Quorvel::QuorvelError::IPRateLimited>())
            return error.retryAfter();
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

CannedResponseStore::CannedResponseStore(SessionSource session, QObject *parent)
    : QObject(parent), m_session(std::move(session))
{
    m_countdown.setInterval(1s);
    connect(&m_countdown, &QTimer::timeout, this, &CannedResponseStore::tick);
}

std::optional<Quorvel::CannedResponse> CannedResponseStore::response(const QString &id) const
{
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [&id](const Quorvel::CannedResponse &item) { return item.id == id; });
    return found == m_items.cend() ? std::nullopt : std::optional(*found);
}

QCoro::Task<> CannedResponseStore::load(Quorvel::CannedResponsesAPI api, bool force)
{
    if (!force) {
        // Another load already fills the empty list.
        if (m_state.phase == Phase::Loading)
            co_return;
        if (std::optional<QList<Quorvel::CannedResponse>> cached = api.cachedList()) {
            setItems(std::move(*cached));
            setState({Phase::Loaded, {}});
            co_return;
        }
    }
    // The server said when it would answer again; asking before only makes the wait longer.
    if (m_retryAt)
        co_return;
    // A list on screen stays there while the request runs.
    if (m_items.isEmpty())
        setState({Phase::Loading, {}});
    const QPointer<CannedResponseStore> self(this);
    auto listed = co_await Quorvel::settle(self, api.list(force));
    if (!listed)
        co_return;
    if (listed->succeeded()) {
        setItems(std::move(listed->value()));
        setState({Phase::Loaded, {}});
        co_return;
    }
    if (!m_items.isEmpty())
        setState({Phase::Loaded, {}});
    else if (Quorvel::isCancellationError(listed->failure()))
        setState({Phase::Idle, {}});
    else
        fail(listed->failure());
}

void CannedResponseStore::fail(const std::exception_ptr &failure)
{
    const std::optional<std::optional<double>> limit = rateLimitOf(failure);
    if (!limit) {
        setState({Phase::Failed, userFacingMessage(failure)});
        return;
    }
    const std::optional<qint64> wait = wholeSecondsToWait(*limit);
    if (wait) {
        m_retryAt = m_clock() + std::chrono::seconds(*wait);
        m_countdown.start();
    }
    // A wait of unknown length says so and leaves Retry to the agent.
    setState(
        {Phase::Failed, rateLimitedText(retryWaitText(wait ? std::optional<double>(double(*wait)) : std::nullopt))});
}

void CannedResponseStore::tick()
{
    if (!m_retryAt) {
        m_countdown.stop();
        return;
    }
    const double left = std::chrono::duration<double>(*m_retryAt - m_clock()).count();
    const bool over = left <= 0;
    if (over) {
        m_retryAt.reset();
        m_countdown.stop();
    }
    // A list that came meanwhile (from another composer's fetch) is not replaced by the failure.
    if (m_state.phase == Phase::Failed)
        setState({Phase::Failed, rateLimitedText(over ? QString() : retryWaitText(left))});
    else if (over)
        emit phaseChanged();
}

QString CannedResponseStore::rateLimitedText(const QString &wait)
{
    //: Quick replies could not load: the server asked for fewer requests (429). %1 = sentence
    //: saying how long to wait, counting down; empty once the wait is over
    //% "The server is getting too many requests. %1"
    return qtTrId("composer.quickReplies.rateLimited").arg(wait).trimmed();
}

void CannedResponseStore::reload(bool force)
{
    Quorvel::detach(this, [this, force] { return reloadNow(force); });
}

QCoro::Task<> CannedResponseStore::reloadNow(bool force)
{
    AppSession *session = m_session ? m_session() : nullptr;
    if (!session)
        co_return;
    co_await load(session->clients().cannedResponses, force);
}

void CannedResponseStore::setItems(QList<Quorvel::CannedResponse> items)
{
    if (items == m_items)
        return;
    m_items = std::move(items);
    emit itemsChanged();
}

void CannedResponseStore::setState(LoadState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    emit phaseChanged();
}

} // namespace Kestrio
