/*
 * Turns the team report's rows into a keyed list for QML. showRows hands the base model a complete
 * new list, and data works out each text from the stored row whenever the view asks for it. No
 * translated text is stored, so after a language change retranslate only has to announce the roles
 * to read again.
 */
#include "TeamReport/TeamMemberListModel.h"

#include "TeamReport/TeamReportTexts.h"

namespace Kestrio {

TeamMemberListModel::TeamMemberListModel(QObject *parent) : KeyedRowListModel(parent)
{
    // The count property reads rowCount, so both ways of changing the number of rows have to raise
    // its notify signal. A row that only changes its contents raises nothing here.
    for (const auto signal : {&TeamMemberListModel::rowsInserted, &TeamMemberListModel::rowsRemoved})
        connect(this, signal, this, &TeamMemberListModel::countChanged);
}

QHash<int, QByteArray> TeamMemberListModel::roleNames() const
{
    return {
        {IdRole, "userId"},
        {DisplayNameRole, "displayName"},
        {MemberLineRole, "memberLine"},
        {InitialsRole, "initials"},
        {AvatarSourceRole, "avatarSource"},
        {RatingValueRole, "ratingValue"},
        {RatingCountRole, "ratingCount"},
        {HasRatingRole, "hasRating"},
        {RatingAccessibleTextRole, "ratingAccessibleText"},
    };
}

QVariant TeamMemberListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Quorvel::TeamReport::Row &row = at(index.row()).row;
    switch (role) {
    case IdRole:
        return row.userId;
    case DisplayNameRole:
        return TeamReportTexts::displayName(row);
    case MemberLineRole:
        return TeamReportTexts::memberLine(row);
    case InitialsRole:
        // Starts from the display name, not from row.name, so a member without a name gets the
        // first character of the e-mail address.
        return TeamReportTexts::initials(TeamReportTexts::displayName(row));
    case AvatarSourceRole:
        return TeamReportTexts::avatarSource(row.avatarUrl);
    case RatingValueRole:
        return TeamReportTexts::ratingSummary(row.rating).value;
    case RatingCountRole:
        return TeamReportTexts::ratingSummary(row.rating).count;
    case HasRatingRole:
        return TeamReportTexts::ratingSummary(row.rating).hasAverage;
    case RatingAccessibleTextRole:
        return TeamReportTexts::ratingSummary(row.rating).accessibleText;
    default:
        return {};
    }
}

void TeamMemberListModel::showRows(const QList<Quorvel::TeamReport::Row> &rows)
{
    QList<TeamMemberEntry> entries;
    entries.reserve(rows.size());
    for (const Quorvel::TeamReport::Row &row : rows)
        entries.append({.id = row.userId, .row = row});
    replaceRows(std::move(entries));
}

void TeamMemberListModel::retranslate()
{
    // Initials belong in this list because a member with neither name nor e-mail takes them from
    // the translated placeholder.
    allRowsChanged({DisplayNameRole, MemberLineRole, InitialsRole, RatingAccessibleTextRole});
}

} // namespace Kestrio
