#include "Inbox/InboxConversationList.h"

#include "Session/ConversationPinStore.h"
#include "Session/ConversationTitleStore.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"
#include "Models/ContactOriginTags.h"
#include "Visitor/VisitorPresence.h"

#include <algorithm>

using Quorvel::ConversationStatus;
using Quorvel::ConversationSummary;

namespace Kestrio {

namespace {

QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

QString visitorName(const Quorvel::Contact &contact)
{
    for (const std::optional<QString> &candidate : {contact.name, contact.email}) {
        if (const auto text = nonEmptyTrimmed(candidate.value_or(QString())))
            return *text;
    }
    //: Fallback name for a visitor without name or email
    //% "Anonymous Visitor"
    return qtTrId("conversation.anonymousVisitor");
}

} // namespace

InboxConversationList::InboxConversationList(ConversationPinStore &pins, ConversationTitleStore &titles,
                                             QObject *parent)
    : QAbstractListModel(parent), m_pins(pins), m_titles(titles)
{
    connect(&m_pins, &ConversationPinStore::pinnedKeysChanged, this, [this] { allRowsChanged({IsPinnedRole}); });
    connect(&m_pins, &ConversationPinStore::isSupportedChanged, this, [this] { allRowsChanged({IsPinnedRole}); });
    connect(&m_titles, &ConversationTitleStore::overridesChanged, this, [this] { allRowsChanged({TitleRole}); });
}

int InboxConversationList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant InboxConversationList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ConversationSummary &row = m_rows.at(index.row());
    switch (role) {
    case ConversationIdRole:
        return row.id;
    case TitleRole:
        return optionalText(m_titles.customTitle(row.id, row.title));
    case VisitorNameRole:
        return visitorName(row.contact);
    case PreviewRole:
        return optionalText(row.lastMessagePreview);
    case LastMessageAtRole:
        return row.lastMessageAt ? QVariant(*row.lastMessageAt) : QVariant();
    case StatusRole:
        return m_statusOverrides.value(row.id, row.status).rawValue();
    case StatusLabelRole:
        return DisplayTexts::conversationStatusLabel(m_statusOverrides.value(row.id, row.status));
    case UnreadCountRole:
        return m_locallyRead.contains(row.id) ? qint64{0} : row.unreadCount;
    case IsPinnedRole:
        return m_pins.isSupported() && m_pins.isPinned(row.id);
    case ContactIdRole:
        return row.contact.id;
    case OnlineRole:
        return row.contact.online;
    case LastSeenAtRole: {
        // The same floor as live presence, so an implausible date never shows as "away".
        const Quorvel::VisitorPresence presence(row.contact);
        return presence.lastSeenAt() ? QVariant(*presence.lastSeenAt()) : QVariant();
    }
    case PlatformRole:
        return optionalText(Quorvel::ContactOriginTags(row.contact).platform());
    case CountryRole:
        return optionalText(Quorvel::ContactOriginTags(row.contact).country());
    case AIHandlingRole:
        return row.aiHandling;
    case RatingScoreRole:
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
    };
}

qsizetype InboxConversationList::indexOf(const QString &conversationId) const
{
    if (!m_ids.contains(conversationId))
        return -1;
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [&](const ConversationSummary &row) { return row.id == conversationId; });
    return found - m_rows.cbegin();
}

void InboxConversationList::replaceRows(const QList<ConversationSummary> &rows)
{
    QList<ConversationSummary> wanted;
    QSet<QString> wantedIds;
    wanted.reserve(rows.size());
    for (const ConversationSummary &row : rows) {
        if (!wantedIds.contains(row.id)) {
            wantedIds.insert(row.id);
            wanted.append(row);
        }
    }
    removeRowsNotIn(wantedIds);

    // Every row left is wanted; walk the wanted order, moving, updating or inserting at each place.
    for (qsizetype place = 0; place < wanted.size(); ++place) {
        const ConversationSummary &row = wanted.at(place);
        if (!m_ids.contains(row.id)) {
            qsizetype end = place + 1;
            while (end < wanted.size() && !m_ids.contains(wanted.at(end).id))
                ++end;
            beginInsertRows({}, static_cast<int>(place), static_cast<int>(end - 1));
            for (qsizetype index = place; index < end; ++index) {
                m_rows.insert(index, wanted.at(index));
                m_ids.insert(wanted.at(index).id);
            }
            endInsertRows();
            place = end - 1;
            continue;
        }
        if (m_rows.at(place).id != row.id) {
            qsizetype from = place + 1;
            while (m_rows.at(from).id != row.id)
                ++from;
            beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, static_cast<int>(place));
            m_rows.move(from, place);
            endMoveRows();
        }
        if (m_rows.at(place) != row) {
            m_rows[place] = row;
            const QModelIndex changed = index(static_cast<int>(place));
            emit dataChanged(changed, changed);
        }
    }
}

void InboxConversationList::appendRows(const QList<ConversationSummary> &rows)
{
    QList<ConversationSummary> added;
    QSet<QString> addedIds;
    for (const ConversationSummary &row : rows) {
        if (!m_ids.contains(row.id) && !addedIds.contains(row.id)) {
            addedIds.insert(row.id);
            added.append(row);
        }
    }
    if (added.isEmpty())
        return;
    beginInsertRows({}, static_cast<int>(m_rows.size()), static_cast<int>(m_rows.size() + added.size() - 1));
    m_rows.append(added);
    m_ids.unite(addedIds);
    endInsertRows();
}

void InboxConversationList::markRead(const QString &conversationId)
{
    if (m_locallyRead.contains(conversationId))
        return;
    m_locallyRead.insert(conversationId);
    rowChanged(conversationId, {UnreadCountRole});
}

void InboxConversationList::setStatusOverride(const QString &conversationId, const ConversationStatus &status)
{
    m_statusOverrides.insert(conversationId, status);
    rowChanged(conversationId, {StatusRole, StatusLabelRole});
}

void InboxConversationList::forgetLocalState(const QList<ConversationSummary> &serverRows)
{
    for (const ConversationSummary &row : serverRows) {
        if (m_locallyRead.remove(row.id))
            rowChanged(row.id, {UnreadCountRole});
        if (m_statusOverrides.remove(row.id))
            rowChanged(row.id, {StatusRole, StatusLabelRole});
    }
}

void InboxConversationList::clearLocalState()
{
    if (m_locallyRead.isEmpty() && m_statusOverrides.isEmpty())
        return;
    m_locallyRead.clear();
    m_statusOverrides.clear();
    allRowsChanged({UnreadCountRole, StatusRole, StatusLabelRole});
}

void InboxConversationList::rowChanged(const QString &conversationId, const QList<int> &roles)
{
    const qsizetype row = indexOf(conversationId);
    if (row < 0)
        return;
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed, roles);
}

void InboxConversationList::allRowsChanged(const QList<int> &roles)
{
    if (m_rows.isEmpty())
        return;
    emit dataChanged(index(0), index(static_cast<int>(m_rows.size() - 1)), roles);
}

void InboxConversationList::removeRowsNotIn(const QSet<QString> &kept)
{
    // From the end, one contiguous run at a time, so that earlier positions stay valid.
    qsizetype end = m_rows.size();
    while (end > 0) {
        if (kept.contains(m_rows.at(end - 1).id)) {
            --end;
            continue;
        }
        qsizetype start = end - 1;
        while (start > 0 && !kept.contains(m_rows.at(start - 1).id))
            --start;
        beginRemoveRows({}, static_cast<int>(start), static_cast<int>(end - 1));
        for (qsizetype index = start; index < end; ++index)
            m_ids.remove(m_rows.at(index).id);
        m_rows.remove(start, end - start);
        endRemoveRows();
        end = start;
    }
}

} // namespace Kestrio
