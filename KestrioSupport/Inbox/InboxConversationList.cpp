/*
 * Answers the view's questions about a row by combining the server's row with local marks, the pin
 * and title stores and the live presence, at the moment of asking. Nothing combined is stored: a
 * change to a source only announces the roles it affects, and the view then reads them again
 * through `data`. Presence events come by contact, not by conversation, so an index of row numbers
 * sorted by contact id is built on demand and dropped when rows change.
 */
#include "Inbox/InboxConversationList.h"

#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"

#include "Controls/DisplayTexts.h"
#include "Controls/LanguageChange.h"
#include "QuorvelKit/Inbox/ConversationTitleRules.h"
#include "QuorvelKit/Models/ContactOriginTags.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"

#include <algorithm>
#include <numeric>

using Quorvel::ConversationStatus;
using Quorvel::ConversationSummary;

namespace Kestrio {

namespace {

//! Orders row numbers by their rows' contact ids, and row numbers against a contact id.
struct ContactIdOrder {
    // The ids are read from the list at each comparison, so the row numbers compared must be valid
    // in it at that time.
    const InboxConversationList &list;

    [[nodiscard]] const QString &of(int row) const { return list.at(row)->contact.id; }
    bool operator()(int left, int right) const { return of(left) < of(right); }
    // The two mixed overloads serve the binary search, which compares a row with the sought id in
    // both directions.
    bool operator()(int row, const QString &contactId) const { return of(row) < contactId; }
    bool operator()(const QString &contactId, int row) const { return contactId < of(row); }
};

//! The roles that follow a row's status.
QList<int> statusRoles()
{
    // One list for every change of status, so that the raw value, label, tone and Resolve offer
    // are announced together and cannot disagree in the view.
    return {InboxConversationList::StatusRole, InboxConversationList::StatusLabelRole,
            InboxConversationList::CanResolveRole, InboxConversationList::StatusToneRole};
}

QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

InboxConversationList::StatusTone toneOf(const ConversationStatus &status)
{
    if (status == ConversationStatus::open)
        return InboxConversationList::OpenTone;
    if (status == ConversationStatus::pending)
        return InboxConversationList::PendingTone;
    if (status == ConversationStatus::resolved)
        return InboxConversationList::ResolvedTone;
    // A status other than the three known here still gets a tone.
    return InboxConversationList::NeutralTone;
}

} // namespace

InboxConversationList::InboxConversationList(ConversationPinStore &pins, ConversationTitleStore &titles,
                                             QObject *parent)
    : KeyedRowListModel(parent), m_pins(pins), m_titles(titles)
{
    // The pinned role depends on both the keys and the support flag, so either change announces
    // it.
    connect(&m_pins, &ConversationPinStore::pinnedKeysChanged, this, [this] { allRowsChanged({IsPinnedRole}); });
    connect(&m_pins, &ConversationPinStore::isSupportedChanged, this, [this] { allRowsChanged({IsPinnedRole}); });
    connect(&m_titles, &ConversationTitleStore::overridesChanged, this, [this] { allRowsChanged({TitleRole}); });
    // A visitor without a name or address and the status read in the language in force.
    LanguageChange::call(this, [this] { allRowsChanged({VisitorNameRole, StatusLabelRole}); });
    // A row's place or contact may have changed: the contact index is built again when next asked.
    const auto forgetIndex = [this] { m_rowsByContact.reset(); };
    // The index holds row numbers, which an insert, removal or move shifts.
    connect(this, &InboxConversationList::rowsInserted, this, forgetIndex);
    connect(this, &InboxConversationList::rowsRemoved, this, forgetIndex);
    connect(this, &InboxConversationList::rowsMoved, this, forgetIndex);
    connect(this, &InboxConversationList::modelReset, this, forgetIndex);
    connect(this, &InboxConversationList::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                // In Qt an empty role list means that any role may have changed, the contact
                // included. The changes announced in this class name their roles, never the
                // contact id, and so keep the index.
                if (roles.isEmpty())
                    m_rowsByContact.reset();
            });
}

QVariant InboxConversationList::data(const QModelIndex &index, int role) const
{
    // Rejects the root index and indexes that are out of range or of another model, so the row
    // lookup below gets a valid number.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ConversationSummary &row = *at(index.row());
    switch (role) {
    case ConversationIdRole:
        return row.id;
    case TitleRole:
        return optionalText(m_titles.customTitle(row.id, row.title));
    case VisitorNameRole:
        return Quorvel::ConversationTitleRules::headline(row.contact.name, row.contact.email, std::nullopt,
                                                         DisplayTexts::anonymousVisitorText());
    case PreviewRole:
        return optionalText(row.lastMessagePreview);
    case LastMessageAtRole:
        return row.lastMessageAt ? QVariant(*row.lastMessageAt) : QVariant();
    case StatusRole:
        return statusOf(row).rawValue();
    case StatusLabelRole:
        return DisplayTexts::conversationStatusLabel(statusOf(row));
    case CanResolveRole:
        return statusOf(row) != ConversationStatus::resolved;
    case StatusToneRole:
        return toneOf(statusOf(row));
    case UnreadCountRole:
        // The server's count stays in the row and shows again once the mark is forgotten.
        return m_locallyRead.contains(row.id) ? qint64{0} : row.unreadCount;
    case IsPinnedRole:
        return m_pins.isSupported() && m_pins.isPinned(row.id);
    case ContactIdRole:
        return row.contact.id;
    // Both roles read one presence, so an online flag from the live table is never paired with a
    // last-seen time from the contact.
    case OnlineRole:
    case LastSeenAtRole: {
        // The contact's own presence has the same floor as live presence, so an implausible date
        // never shows as "away".
        const Quorvel::VisitorPresence presence = m_livePresence
            ? m_livePresence->value(row.contact.id, Quorvel::VisitorPresence(row.contact))
            : Quorvel::VisitorPresence(row.contact);
        if (role == OnlineRole)
            return presence.online();
        return presence.lastSeenAt() ? QVariant(*presence.lastSeenAt()) : QVariant();
    }
    case PlatformRole:
        return optionalText(Quorvel::ContactOriginTags(row.contact).platform());
    case CountryRole:
        return optionalText(Quorvel::ContactOriginTags(row.contact).country());
    case AIHandlingRole:
        return row.aiHandling;
    case RatingScoreRole:
        // A rating may exist without a score, so both are tested.
        return row.rating && row.rating->score ? QVariant(*row.rating->score) : QVariant();
    default:
        return {};
    }
}

QHash<int, QByteArray> InboxConversationList::roleNames() const
{
    return {
        {ConversationIdRole, "conversationId"},
        {TitleRole, "title"},
        {VisitorNameRole, "visitorName"},
        {PreviewRole, "preview"},
        {LastMessageAtRole, "lastMessageAt"},
        {StatusRole, "status"},
        {UnreadCountRole, "unreadCount"},
        {IsPinnedRole, "isPinned"},
        {ContactIdRole, "contactId"},
        {OnlineRole, "online"},
        {LastSeenAtRole, "lastSeenAt"},
        {PlatformRole, "platform"},
        {CountryRole, "country"},
        {AIHandlingRole, "aiHandling"},
        {RatingScoreRole, "ratingScore"},
        {StatusLabelRole, "statusLabel"},
        {CanResolveRole, "canResolve"},
        {StatusToneRole, "statusTone"},
    };
}

void InboxConversationList::setLivePresence(const QHash<QString, Quorvel::VisitorPresence> *presence)
{
    // Only the pointer is kept, so later changes in the table are read without another call here
    // but must be announced through `livePresenceChanged`.
    m_livePresence = presence;
    allRowsChanged({OnlineRole, LastSeenAtRole});
}

void InboxConversationList::livePresenceChanged(const QString &contactId)
{
    const std::vector<int> &rows = rowsByContact();
    // A contact with no row gives an empty range, and nothing is announced.
    const auto [first, last] = std::equal_range(rows.cbegin(), rows.cend(), contactId, ContactIdOrder{*this});
    for (auto row = first; row != last; ++row) {
        const QModelIndex changed = index(*row);
        // The roles must be named: with an empty list the constructor's handler would drop the
        // index this loop is walking.
        emit dataChanged(changed, changed, {OnlineRole, LastSeenAtRole});
    }
}

const std::vector<int> &InboxConversationList::rowsByContact()
{
    if (!m_rowsByContact) {
        std::vector<int> rows(static_cast<std::size_t>(rowCount()));
        std::iota(rows.begin(), rows.end(), 0);
        // Rows 0, 1 and 2 of contacts b, a and b become 1, 0, 2, so a search for b finds rows 0
        // and 2 next to each other. The stable sort keeps those two in list order.
        std::stable_sort(rows.begin(), rows.end(), ContactIdOrder{*this});
        m_rowsByContact = std::move(rows);
    }
    return *m_rowsByContact;
}

ConversationStatus InboxConversationList::statusOf(const ConversationSummary &row) const
{
    // The override wins even when the server row has a different status, until it is forgotten.
    return m_statusOverrides.value(row.id, row.status);
}

void InboxConversationList::markRead(const QString &conversationId)
{
    if (m_locallyRead.contains(conversationId))
        return;
    // The mark is set before the change is announced, because the view may read the count during
    // the announcement. It is kept by id, whether or not the conversation is loaded.
    m_locallyRead.insert(conversationId);
    rowChanged(conversationId, {UnreadCountRole});
}

void InboxConversationList::setStatusOverride(const QString &conversationId, const ConversationStatus &status)
{
    m_statusOverrides.insert(conversationId, status);
    rowChanged(conversationId, statusRoles());
}

void InboxConversationList::forgetLocalState(const QList<Quorvel::InboxRow> &serverRows)
{
    for (const Quorvel::InboxRow &row : serverRows) {
        // `remove` is true only if there was a mark, so rows without local state announce nothing.
        // The two marks are independent: a row may have either or both.
        if (m_locallyRead.remove(row->id))
            rowChanged(row->id, {UnreadCountRole});
        if (m_statusOverrides.remove(row->id))
            rowChanged(row->id, statusRoles());
    }
}

void InboxConversationList::clearLocalState()
{
    // Without marks no row would look different, so the whole list is not announced for nothing.
    if (m_locallyRead.isEmpty() && m_statusOverrides.isEmpty())
        return;
    m_locallyRead.clear();
    m_statusOverrides.clear();
    allRowsChanged(QList<int>{UnreadCountRole} + statusRoles());
}

} // namespace Kestrio
