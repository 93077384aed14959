/*
 * Joins the inbox's view model, live refresh and bulk resolve to the screen's controls. The search
 * field, the chips and the assignment scopes all end in setFilter; when the view model takes a
 * different filter, its filterChanged runs filterDidChange, which reloads from an empty list.
 * Selecting, opening over, routing and going back all end in navigate, the one place that writes
 * the selection and the detail path. Realtime marks go from the store to m_liveRefresh, which
 * refreshes through m_inbox and hands them back to the store with marksTaken.
 */
#include "Inbox/InboxScreenModel.h"

#include "Controls/CommandCenter.h"
#include "Controls/LanguageChange.h"
#include "Inbox/InboxFilterTexts.h"
#include "Inbox/InboxSelectionMemory.h"
#include "Organize/ConversationPinStore.h"
#include "QuorvelKit/Async/Detach.h"
#include "Realtime/RealtimeStore.h"
#include "Session/AppSession.h"
#include "Session/PushCoordinator.h"

#include <QVariantMap>

using Quorvel::ConversationAssignmentFilter;

namespace Kestrio {

namespace {

// The positions here are the indexes QML uses: assignmentLabels, assignmentIndex and
// setAssignmentIndex all count in this order, so index 1 is `me` in all three.
const QList<ConversationAssignmentFilter> assignments{
    ConversationAssignmentFilter::all, ConversationAssignmentFilter::me, ConversationAssignmentFilter::unassigned};

std::optional<QString> activeAccountId(const AppSession &session)
{
    return session.activeAccount() ? std::optional(session.activeAccount()->id) : std::nullopt;
}

} // namespace

InboxScreenModel::InboxScreenModel(QObject *parent)
    : InboxScreenModel(*AppSession::create(nullptr, nullptr), RealtimeStore::qmlInstanceIfSet(), parent)
{
}

// The two callbacks keep the address of m_inbox, so m_inbox must stay declared before
// m_liveRefresh and m_bulkResolve: it is then built before them and destroyed after them.
InboxScreenModel::InboxScreenModel(AppSession &session, RealtimeStore *realtime, QObject *parent)
    : QObject(parent), m_session(session), m_realtime(realtime), m_inbox(session),
      m_liveRefresh([inbox = &m_inbox](QSet<QString> ids) { return inbox->refreshLive(std::move(ids)); }),
      m_bulkResolve(session, [inbox = &m_inbox] { return inbox->reload(true); })
{
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(searchDelay);
    connect(&m_searchTimer, &QTimer::timeout, this, [this] { applyQuery(m_pendingQuery); });
    connect(&m_inbox, &InboxViewModel::filterChanged, this, &InboxScreenModel::filterDidChange);
    connect(&m_inbox, &InboxViewModel::unreadTotalChanged, this, &InboxScreenModel::unreadCountTextChanged);
    // The chips show which one is chosen.
    connect(this, &InboxScreenModel::filterChanged, this, &InboxScreenModel::statusChipsChanged);
    LanguageChange::notify(this, &InboxScreenModel::statusChipsChanged, &InboxScreenModel::unreadCountTextChanged,
                           &InboxScreenModel::assignmentLabelsChanged);

    InboxConversationList *list = m_inbox.conversations();
    for (const auto signal : {&InboxConversationList::rowsInserted, &InboxConversationList::rowsRemoved})
        connect(list, signal, this, &InboxScreenModel::updateHasPinnedRows);
    // A pin or unpin moves its row between the sections.
    connect(list, &InboxConversationList::rowsMoved, this, &InboxScreenModel::updateHasPinnedRows);
    connect(list, &InboxConversationList::modelReset, this, &InboxScreenModel::updateHasPinnedRows);
    connect(list, &InboxConversationList::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                // In Qt an empty role list means that any role may have changed, so it counts as a
                // possible pin change.
                if (roles.isEmpty() || roles.contains(InboxConversationList::IsPinnedRole))
                    updateHasPinnedRows();
            });

    connect(&session.service<ConversationPinStore>(), &ConversationPinStore::isSupportedChanged, this,
            &InboxScreenModel::pinsSupportedChanged);

    // A notification tapped while the screen is shown opens its conversation at once.
    connect(&session.push(), &PushCoordinator::pendingConversationIdChanged, this,
            &InboxScreenModel::openPendingConversation);

    if (m_realtime) {
        list->setLivePresence(&m_realtime->presenceByContact());
        // The list was given a pointer to the store's presence, so it has to let go of it when the
        // store is destroyed.
        connect(m_realtime, &QObject::destroyed, list, [list] { list->setLivePresence(nullptr); });
        connect(m_realtime, &RealtimeStore::contactPresenceChanged, list, &InboxConversationList::livePresenceChanged);
        connect(m_realtime, &RealtimeStore::conversationsNeedingRefreshChanged, this,
                [this] { m_liveRefresh.handle(m_realtime->conversationsNeedingRefresh()); });
        // The catch-up after a gap marks what changed meanwhile; the refresh those marks bring
        // cannot vouch for the later pages.
        connect(m_realtime, &RealtimeStore::conversationGapTickChanged, &m_inbox, &InboxViewModel::distrustLaterPages);
        // The store can be destroyed before this model; m_realtime, a QPointer, is then null and
        // the marks have nowhere to go back to.
        connect(&m_liveRefresh, &InboxLiveRefresh::marksTaken, this, [this](const QSet<QString> &ids) {
            if (m_realtime)
                m_realtime->markRefreshed(QStringList(ids.cbegin(), ids.cend()));
        });
    }
}

void InboxScreenModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // Each keystroke starts the wait again; only the last one reaches the filter.
    m_searchTimer.stop();
    const QString trimmed = text.trimmed();
    // The timer is stopped before this check, so typing back to the query in force cancels the
    // wait: with "ab" in force, "abc" starts the timer, and "ab" again within 350 ms stops it and
    // reloads nothing. Spaces at the ends make no difference either.
    if (trimmed == m_inbox.filter().query)
        return;
    // An emptied field takes effect without the wait.
    if (trimmed.isEmpty()) {
        applyQuery(trimmed);
        return;
    }
    m_pendingQuery = trimmed;
    m_searchTimer.start();
}

void InboxScreenModel::applyQuery(const QString &query)
{
    // The filter is copied when the query is applied, not when it was typed, so a chip tapped
    // during the wait keeps its effect.
    InboxFilter filter = m_inbox.filter();
    filter.query = query;
    setFilter(filter);
}

void InboxScreenModel::setFilter(const InboxFilter &filter)
{
    // The view model ignores a filter equal to its own, so choosing what is already chosen neither
    // signals nor reloads.
    m_inbox.setFilter(filter);
}

void InboxScreenModel::filterDidChange()
{
    // A query cleared elsewhere (Clear filters) empties the field; the empty field then changes nothing.
    const QString &query = m_inbox.filter().query;
    // Only a query that was in force and is now gone counts as cleared. If "abc" is typed and a
    // chip is tapped before the wait ends, the query is empty both before and after, so the typed
    // text stays and is applied later.
    const bool queryCleared = query.isEmpty() && !m_shownQuery.isEmpty();
    m_shownQuery = query;
    if (queryCleared && !m_searchText.isEmpty())
        setSearchText(QString());
    emit filterChanged();
    Quorvel::detach(this, [this] { return m_inbox.reload(true); });
}

// Choosing the selected conversation again keeps its focus message and only empties the detail
// path; an empty id counts as another conversation and drops the focus message.
void InboxScreenModel::selectConversation(const QString &conversationId)
{
    // Another conversation opens at its latest messages.
    if (conversationId != selectedConversationIdText() && !m_focusMessageId.isEmpty()) {
        m_focusMessageId.clear();
        emit selectedRouteChanged();
    }
    // Whatever is chosen, the detail column shows it and nothing over it.
    navigate(conversationId.isEmpty() ? std::nullopt : std::optional(conversationId), {});
}

void InboxScreenModel::openOver(const QString &conversationId)
{
    if (conversationId.isEmpty())
        return;
    // With "a" selected, opening "b" and then "c" makes the path [b, c], and goBack leaves [b]. An
    // id already in the path is added again, so each step back undoes one opening.
    navigate(m_selected, m_detailPath + QStringList{conversationId});
}

void InboxScreenModel::openRoute(const QString &conversationId, const QString &focusMessageId)
{
    if (conversationId.isEmpty())
        return;
    // The route is in place before the selection tells of it, so the detail column builds once.
    m_focusMessageId = focusMessageId;
    ++m_routeSerial;
    navigate(conversationId, {});
    // Raised here because navigate says nothing when the conversation is already selected with
    // nothing over it, while the serial and perhaps the focus message have changed.
    emit selectedRouteChanged();
}

void InboxScreenModel::goBack()
{
    if (!m_detailPath.isEmpty())
        navigate(m_selected, m_detailPath.first(m_detailPath.size() - 1));
}

QString InboxScreenModel::shownConversationId() const
{
    return m_detailPath.isEmpty() ? selectedConversationIdText() : m_detailPath.constLast();
}

// Each signal is sent only for what really changed. With "a" selected and "b" over it, selecting
// "b" changes the selection and empties the path, but "b" is still the one shown, so
// shownConversationIdChanged is not sent. Selecting "a" instead changes the path and the shown
// conversation, not the selection.
void InboxScreenModel::navigate(const std::optional<QString> &selected, const QStringList &detailPath)
{
    const QString shown = shownConversationId();
    // Both comparisons come before the assignments: openOver and goBack pass m_selected itself.
    // Both members are then set before the first signal, so a slot that reads either sees the new
    // state.
    const bool selectionChanged = selected != m_selected;
    const bool pathChanged = detailPath != m_detailPath;
    m_selected = selected;
    m_detailPath = detailPath;
    if (selectionChanged) {
        InboxSelectionMemory::shared().remember(m_selected, activeAccountId(m_session));
        emit selectedConversationIdChanged();
    }
    if (pathChanged)
        emit detailPathChanged();
    if (shownConversationId() != shown)
        emit shownConversationIdChanged();
}

bool InboxScreenModel::pinsSupported() const
{
    return m_session.service<ConversationPinStore>().isSupported();
}

QVariantList InboxScreenModel::statusChips() const
{
    QVariantList chips;
    for (const auto &option : InboxFilter::statusOptions()) {
        chips.append(QVariantMap{
            {QStringLiteral("label"), InboxFilterTexts::statusChipLabel(option)},
            {QStringLiteral("identifier"), InboxFilterTexts::statusChipIdentifier(option)},
            {QStringLiteral("selected"), option == m_inbox.filter().status},
        });
    }
    return chips;
}

void InboxScreenModel::tapStatusChip(int index)
{
    // The same options in the same order as statusChips, so a chip's position there is the index
    // expected here.
    const auto options = InboxFilter::statusOptions();
    if (index < 0 || index >= options.size())
        return;
    setFilter(m_inbox.filter().withStatusChipTapped(options.at(index)));
}

void InboxScreenModel::setUnreadOnly(bool unreadOnly)
{
    InboxFilter filter = m_inbox.filter();
    filter.unreadOnly = unreadOnly;
    setFilter(filter);
}

QString InboxScreenModel::unreadCountText() const
{
    return InboxFilterTexts::unreadCountText(m_inbox.unreadConversationCount(), m_inbox.unreadCountIsCapped());
}

QStringList InboxScreenModel::assignmentLabels()
{
    QStringList labels;
    for (const ConversationAssignmentFilter assignment : assignments)
        labels.append(InboxFilterTexts::assignmentLabel(assignment));
    return labels;
}

int InboxScreenModel::assignmentIndex() const
{
    // -1 when the filter's scope is not among the three offered.
    return static_cast<int>(assignments.indexOf(m_inbox.filter().assignment));
}

void InboxScreenModel::setAssignmentIndex(int index)
{
    if (index < 0 || index >= assignments.size())
        return;
    InboxFilter filter = m_inbox.filter();
    filter.assignment = assignments.at(index);
    setFilter(filter);
}

void InboxScreenModel::clearFilters()
{
    // The query is reset too; filterDidChange then empties the search field if that query was in
    // force.
    setFilter(InboxFilter());
}

QStringList InboxScreenModel::orderedConversationIds()
{
    return m_inbox.conversations()->ids();
}

QCoro::Task<> InboxScreenModel::appear()
{
    // The model can be destroyed while the page is loading; no member may be touched after the
    // wait until this pointer has been checked.
    const QPointer<InboxScreenModel> self(this);
    // A selection made earlier wins over the remembered one. Restoring comes before the wait, so
    // the conversation can open without waiting for the list.
    if (!m_selected) {
        if (const auto account = activeAccountId(m_session)) {
            if (const auto remembered = InboxSelectionMemory::shared().conversationFor(*account))
                selectConversation(*remembered);
        }
    }
    co_await m_inbox.reload(false);
    if (!self)
        co_return;
    // The fresh first page already shows what these marks ask for.
    if (m_realtime)
        m_liveRefresh.takeReflected(m_realtime->conversationsNeedingRefresh());
    // Last, so that a tapped notification wins over the remembered selection.
    openPendingConversation();
}

void InboxScreenModel::openPendingConversation()
{
    const QString conversationId = m_session.push().takePendingConversationId();
    // selectConversation would take an empty id as clearing the selection, so nothing pending must
    // stop here.
    if (!conversationId.isEmpty())
        selectConversation(conversationId);
}

void InboxScreenModel::start()
{
    Quorvel::detachNow(this, [this] { return appear(); });
}

void InboxScreenModel::refresh()
{
    Quorvel::detach(this, [this] { return m_inbox.reload(false); });
}

void InboxScreenModel::move(int step)
{
    const QString shown = shownConversationId();
    const std::optional<QString> from = shown.isEmpty() ? std::nullopt : std::optional(shown);
    // The step starts from the conversation shown, even one opened over the selection, and
    // selecting the neighbor empties the detail path. Without a neighbor everything stays as it
    // is.
    if (const auto next = CommandCenter::neighborConversationId(from, orderedConversationIds(), step))
        selectConversation(*next);
}

void InboxScreenModel::loadMore(const QString &conversationId)
{
    // The id is captured by value, since the task can outlast the caller's string.
    Quorvel::detach(this, [this, conversationId] { return m_inbox.loadMore(conversationId); });
}

void InboxScreenModel::resolve(const QString &conversationId)
{
    Quorvel::detach(this, [this, conversationId] { return m_inbox.resolve(conversationId); });
}

void InboxScreenModel::togglePin(const QString &conversationId)
{
    Quorvel::detach(this, [this, conversationId] { return m_inbox.togglePin(conversationId); });
}

int InboxScreenModel::rowOf(const QString &conversationId)
{
    return static_cast<int>(m_inbox.conversations()->indexOf(conversationId));
}

void InboxScreenModel::updateHasPinnedRows()
{
    // Pinned rows come first, so the first row tells whether there are any, and the last whether
    // there is anything else.
    InboxConversationList *list = m_inbox.conversations();
    const auto pinnedAt
        = [list](int row) { return list->data(list->index(row), InboxConversationList::IsPinnedRole).toBool(); };
    const int rows = list->rowCount();
    // An empty list gives false for both, and the last row is read only when the first is pinned,
    // so row -1 is never asked for. A single pinned row is first and last at once: both are true.
    const bool hasPinned = rows > 0 && pinnedAt(0);
    const bool everyRowPinned = hasPinned && pinnedAt(rows - 1);
    if (hasPinned == m_hasPinnedRows && everyRowPinned == m_everyRowPinned)
        return;
    m_hasPinnedRows = hasPinned;
    m_everyRowPinned = everyRowPinned;
    emit hasPinnedRowsChanged();
}

} // namespace Kestrio
