#include "QuickReplies/CannedResponseStore.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/UserFacingMessage.h"

#include <algorithm>

namespace Kestrio {

CannedResponseStore::CannedResponseStore(SessionSource session, QObject *parent)
    : QObject(parent), m_session(std::move(session))
{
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
        setState({Phase::Failed, userFacingMessage(listed->failure())});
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
