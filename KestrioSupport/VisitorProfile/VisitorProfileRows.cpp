#include "VisitorProfile/VisitorProfileRows.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"
#include "QuorvelKit/Visitor/VisitorProfileSections.h"
#include "VisitorProfile/VisitorAttributeRows.h"
#include "VisitorProfile/VisitorFieldTexts.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

namespace {

using Quorvel::VisitorProfileField;
using Kind = VisitorProfileRow::Kind;

VisitorProfileRow section(const QString &id, const QString &title)
{
    VisitorProfileRow row;
    row.id = u"section."_s + id;
    row.kind = Kind::sectionHeader;
    row.label = title;
    return row;
}

VisitorProfileRow fieldRow(const VisitorProfileField &field, const QTimeZone &timeZone)
{
    const QString name = Quorvel::rawValue(field.kind);
    VisitorProfileRow row;
    row.id = u"field."_s + name;
    row.kind = Kind::field;
    row.label = VisitorFieldTexts::label(field.kind);
    row.value = VisitorFieldTexts::valueText(field.value, timeZone);
    row.note = VisitorFieldTexts::note(field.detail).value_or(QString());
    row.noteVerified = field.detail && std::holds_alternative<VisitorProfileField::EmailVerified>(*field.detail);
    row.monospaced = field.kind == VisitorProfileField::Kind::ip || field.kind == VisitorProfileField::Kind::contactId;
    row.compact = field.kind == VisitorProfileField::Kind::contactId;
    row.copyText = VisitorFieldTexts::copyText(field.value);
    row.identifier = u"visitorField."_s + name;
    return row;
}

void appendSection(QList<VisitorProfileRow> &rows, const QString &id, const QString &title,
                   const QList<VisitorProfileField> &fields, const QTimeZone &timeZone)
{
    if (fields.isEmpty())
        return;
    rows.append(section(id, title));
    for (const VisitorProfileField &field : fields)
        rows.append(fieldRow(field, timeZone));
}

//! A custom-attribute value row: cut after 8 lines, copying its value.
VisitorProfileRow attributeRow(qsizetype position, int depth, const QString &key, const std::optional<QString> &value)
{
    VisitorProfileRow row;
    row.id = u"attribute."_s + QString::number(position);
    row.kind = value ? Kind::field : Kind::attributeHeading;
    row.label = key;
    row.value = value.value_or(QString());
    row.lineLimit = value ? 8 : 0;
    row.copyText = value;
    row.depth = depth;
    return row;
}

//! The custom-attribute rows: the server's ready rows when it sent a list (an empty one shows
//! nothing), else the visitor's raw attributes flattened.
QList<VisitorProfileRow> customAttributeRows(const Quorvel::VisitorProfileSections &sections,
                                             const Quorvel::Visitor &visitor)
{
    QList<VisitorProfileRow> rows;
    if (sections.customAttributeRows) {
        for (const Quorvel::VisitorAttributeRow &attribute : *sections.customAttributeRows)
            rows.append(attributeRow(rows.size(), 0, attribute.key, attribute.value));
        return rows;
    }
    for (const VisitorAttributeRow &attribute : VisitorAttributeRows::build(visitor.customAttributes))
        rows.append(attributeRow(rows.size(), attribute.depth, attribute.key, attribute.value));
    return rows;
}

VisitorProfileRow::Tone toneOf(const Quorvel::ConversationStatus &status)
{
    if (status == Quorvel::ConversationStatus::open)
        return VisitorProfileRow::Tone::open;
    if (status == Quorvel::ConversationStatus::pending)
        return VisitorProfileRow::Tone::pending;
    if (status == Quorvel::ConversationStatus::resolved)
        return VisitorProfileRow::Tone::resolved;
    return VisitorProfileRow::Tone::neutral;
}

VisitorProfileRow historyRow(qsizetype position, const Quorvel::VisitorHistoryItem &item,
                             const QString &currentConversationId, const QDateTime &now, const QTimeZone &timeZone)
{
    VisitorProfileRow row;
    row.id = u"history."_s + QString::number(position);
    row.kind = Kind::history;
    row.label = DisplayTexts::conversationStatusLabel(item.status);
    row.tone = toneOf(item.status);
    //: Past conversation row without a message preview
    //% "(no message)"
    const QString noMessage = qtTrId("visitor.history.noMessage");
    row.value = nonEmptyTrimmed(item.lastMessagePreview.value_or(QString())).value_or(noMessage);
    row.timeText = DisplayTexts::relativeTimestampText(item.lastMessageAt.value_or(item.createdAt), now, timeZone);
    row.conversationId = item.id;
    row.isCurrent = item.id == currentConversationId;
    row.identifier = u"visitorHistoryRow."_s + QString::number(position);
    return row;
}

} // namespace

QString VisitorProfileRow::kindName(Kind kind)
{
    static const std::array<QString, 8> names{u"header"_s,  u"sectionHeader"_s, u"field"_s,   u"attributeHeading"_s,
                                              u"warning"_s, u"footnote"_s,      u"history"_s, u"rating"_s};
    return names.at(static_cast<std::size_t>(kind));
}

QString VisitorProfileRow::toneName(Tone tone)
{
    static const std::array<QString, 4> names{u"neutral"_s, u"open"_s, u"pending"_s, u"resolved"_s};
    return names.at(static_cast<std::size_t>(tone));
}

QList<VisitorProfileRow> VisitorProfileRows::build(const Quorvel::VisitorProfileResponse &profile,
                                                   const QString &conversationId,
                                                   const std::optional<Quorvel::ConversationRating> &rating,
                                                   const QDateTime &now, const QTimeZone &timeZone)
{
    const Quorvel::Visitor &visitor = profile.visitor;
    const auto sections = Quorvel::VisitorProfileSections::build(visitor, false);
    QList<VisitorProfileRow> rows;
    VisitorProfileRow header;
    header.id = u"header"_s;
    header.kind = Kind::header;
    rows.append(header);

    //: Visitor profile section: who the visitor is (email, contact ID)
    //% "Identity"
    appendSection(rows, u"identity"_s, qtTrId("visitor.section.identity"), sections.identity, timeZone);
    if (rating) {
        VisitorProfileRow ratingRow;
        ratingRow.id = u"rating"_s;
        ratingRow.kind = Kind::rating;
        //: Visitor profile section: the satisfaction rating of the current conversation
        //% "This conversation's rating"
        ratingRow.ratingSections = ratingSections(*rating, qtTrId("visitor.section.rating"), true, timeZone);
        rows.append(ratingRow);
    }
    //: Visitor profile section: platform, app version, model, OS, browser
    //% "Device"
    appendSection(rows, u"device"_s, qtTrId("visitor.section.device"), sections.device, timeZone);
    //: Visitor profile section: source, IP, country/city, region, time zone
    //% "Location"
    appendSection(rows, u"location"_s, qtTrId("visitor.section.location"), sections.location, timeZone);
    // The hints belong to the location: without its fields neither shows.
    if (!sections.location.isEmpty()) {
        if (sections.timezoneConflict) {
            VisitorProfileRow warning;
            warning.id = u"warning.timeZone"_s;
            warning.kind = Kind::warning;
            warning.identifier = u"visitorTimeZoneConflictHint"_s;
            if (*sections.timezoneConflict == Quorvel::VisitorTimezoneOrigin::device) {
                //: Visitor profile warning (in-app visitor): the device time zone contradicts the IP-based country
                //% "The visitor's device time zone doesn't match the country guessed from their IP — "
                //% "the IP is most likely a VPN or proxy. Trust the time zone."
                warning.label = qtTrId("visitor.location.timeZoneConflictDevice");
            } else {
                //: Visitor profile warning shown when the browser-reported time zone contradicts the IP-based country
                //% "The visitor's browser time zone doesn't match the country guessed from their IP — "
                //% "the IP is most likely a VPN or proxy. Trust the time zone."
                warning.label = qtTrId("visitor.location.timeZoneConflict");
            }
            rows.append(warning);
        }
        if (sections.showsIpApproximate) {
            VisitorProfileRow footnote;
            footnote.id = u"footnote.ipApproximate"_s;
            footnote.kind = Kind::footnote;
            footnote.identifier = u"visitorIPApproximateHint"_s;
            //: Visitor profile note under country/city: IP-based location may be wrong
            //% "Location is estimated from the IP address — the visitor may be using a VPN or proxy. "
            //% "Treat it as approximate."
            footnote.label = qtTrId("visitor.location.ipApproximate");
            rows.append(footnote);
        }
    }
    if (const QList<VisitorProfileRow> attributes = customAttributeRows(sections, visitor); !attributes.isEmpty()) {
        //: Visitor profile section: key/value attributes the customer's app sent about this visitor
        //% "Custom attributes"
        rows.append(section(u"custom"_s, qtTrId("visitor.section.custom")));
        rows.append(attributes);
    }
    //: Visitor profile section: first seen / last seen times
    //% "Timestamps"
    appendSection(rows, u"timestamps"_s, qtTrId("visitor.section.timestamps"), sections.timestamps, timeZone);
    if (!profile.history.isEmpty()) {
        //: Visitor profile section: this visitor's other conversations
        //% "Chat history"
        rows.append(section(u"history"_s, qtTrId("visitor.section.history")));
        for (qsizetype index = 0; index < profile.history.size(); ++index)
            rows.append(historyRow(index, profile.history.at(index), conversationId, now, timeZone));
    }
    return rows;
}

QVariant VisitorProfileRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const VisitorProfileRow &row = at(index.row());
    switch (role) {
    case KindRole:
        return VisitorProfileRow::kindName(row.kind);
    case LabelRole:
        return row.label;
    case ValueRole:
        return row.value;
    case NoteRole:
        return row.note;
    case NoteVerifiedRole:
        return row.noteVerified;
    case MonospacedRole:
        return row.monospaced;
    case CompactRole:
        return row.compact;
    case LineLimitRole:
        return row.lineLimit;
    case CopyableRole:
        return row.copyText.has_value();
    case DepthRole:
        return row.depth;
    case IdentifierRole:
        return row.identifier;
    case ConversationIdRole:
        return row.conversationId;
    case TimeTextRole:
        return row.timeText;
    case ToneRole:
        return VisitorProfileRow::toneName(row.tone);
    case IsCurrentRole:
        return row.isCurrent;
    case RatingSectionsRole:
        return ratingSectionsForQml(row.ratingSections);
    default:
        return {};
    }
}

QHash<int, QByteArray> VisitorProfileRows::roleNames() const
{
    return {
        {KindRole, "kind"},
        {LabelRole, "label"},
        {ValueRole, "value"},
        {NoteRole, "note"},
        {NoteVerifiedRole, "noteVerified"},
        {MonospacedRole, "monospaced"},
        {CompactRole, "compact"},
        {LineLimitRole, "lineLimit"},
        {CopyableRole, "copyable"},
        {DepthRole, "depth"},
        {IdentifierRole, "identifier"},
        {ConversationIdRole, "conversationId"},
        {TimeTextRole, "timeText"},
        {ToneRole, "tone"},
        {IsCurrentRole, "isCurrent"},
        {RatingSectionsRole, "ratingSections"},
    };
}

} // namespace Kestrio
