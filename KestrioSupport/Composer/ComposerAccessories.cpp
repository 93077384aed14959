#include "Composer/ComposerAccessories.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Composer/CannedResponseTrigger.h"

namespace Kestrio {

ComposerAccessories::ComposerAccessories(QObject *parent)
    : QObject(parent), m_store([this] { return m_composer ? m_composer->session() : nullptr; })
{
    m_suggestions.setStore(&m_store);
    m_suggestions.setLimit(suggestionLimit);
    m_suggestions.setInline(true);
}

bool ComposerAccessories::showsChipRow(bool isHeightTight, bool isInputFocused, const QString &draft,
                                       bool isInternalNote)
{
    if (isHeightTight)
        return false;
    return isInputFocused || !draft.isEmpty() || isInternalNote;
}

void ComposerAccessories::setComposer(ComposerModel *composer)
{
    if (m_composer || !composer)
        return;
    m_composer = composer;
    connect(composer, &ComposerModel::draftChanged, this, &ComposerAccessories::draftChanged);
    connect(composer, &ComposerModel::isSendingChanged, this, &ComposerAccessories::sendingChanged);
    connect(composer, &ComposerModel::replySent, this, &ComposerAccessories::replySent);
    // Each time the conversation comes on screen again the list is brought up to date, without
    // asking while the cache is fresh.
    connect(composer, &ComposerModel::appeared, this, [this] { m_store.reload(false); });
    emit composerChanged();
    draftChanged();
    // On the next turn: the view that sets the composer gives the screen its session meanwhile.
    m_store.reload(false);
}

void ComposerAccessories::draftChanged()
{
    const std::optional<QString> query = Quorvel::CannedResponseTrigger::activeQuery(m_composer->draft());
    if (query)
        m_suggestions.setQuery(*query);
    if (query != m_dismissedQuery)
        m_dismissedQuery.reset();
    setShowsSuggestions(query.has_value() && !m_dismissedQuery);
    m_usage.draftChanged(m_composer->draft(), m_composer->isSending());
}

void ComposerAccessories::setShowsSuggestions(bool shows)
{
    if (shows == m_showsSuggestions)
        return;
    m_showsSuggestions = shows;
    emit showsSuggestionsChanged();
}

void ComposerAccessories::dismissSuggestions()
{
    if (!m_composer)
        return;
    m_dismissedQuery = Quorvel::CannedResponseTrigger::activeQuery(m_composer->draft());
    setShowsSuggestions(false);
}

void ComposerAccessories::sendingChanged()
{
    if (m_composer->isSending())
        m_usage.sendStarted();
}

void ComposerAccessories::replySent()
{
    QStringList ids = m_usage.takeSent();
    if (ids.isEmpty() || !m_composer->session())
        return;
    Quorvel::detach(this, [api = m_composer->session()->clients().cannedResponses, ids = std::move(ids)] {
        return reportUse(api, ids);
    });
}

QCoro::Task<> ComposerAccessories::reportUse(Quorvel::CannedResponsesAPI api, QStringList ids)
{
    // Nothing is retried or shown: a use that is not counted is no loss to the agent.
    for (const QString &id : std::as_const(ids))
        [[maybe_unused]] const Quorvel::Settled<void> reported = co_await Quorvel::settle(api.recordUse(id));
}

void ComposerAccessories::insertSuggestion(const QString &responseId)
{
    const std::optional<Quorvel::CannedResponse> response = m_store.response(responseId);
    if (!m_composer || !response)
        return;
    m_composer->setDraft(Quorvel::CannedResponseTrigger::replacingTrigger(m_composer->draft(), response->content));
    m_usage.noteInserted(response->id);
}

void ComposerAccessories::insertPicked(const QString &responseId)
{
    const std::optional<Quorvel::CannedResponse> response = m_store.response(responseId);
    if (!m_composer || !response)
        return;
    m_composer->setDraft(Quorvel::CannedResponseTrigger::inserting(response->content, m_composer->draft()));
    m_usage.noteInserted(response->id);
}

void ComposerAccessories::retryQuickReplies()
{
    m_store.reload(true);
}

} // namespace Kestrio
