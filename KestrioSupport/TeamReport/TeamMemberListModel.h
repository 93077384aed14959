#pragma once

#include "Controls/KeyedRowListModel.h"
#include "QuorvelKit/TeamReport/TeamReport.h"

#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! One member of the team report's list, known by the agent's id.
struct TeamMemberEntry {
    QString id;
    Quorvel::TeamReport::Row row;

    bool operator==(const TeamMemberEntry &) const = default;
};

//! The team report's member lines, in the server's order. A new report reaches the view as changed,
//! inserted and removed rows.
class TeamMemberListModel : public KeyedRowListModel<TeamMemberEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the team report's view model")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        DisplayNameRole,
        MemberLineRole,
        InitialsRole,
        //! An http or https address, else empty.
        AvatarSourceRole,
        RatingValueRole,
        RatingCountRole,
        HasRatingRole,
        RatingAccessibleTextRole,
    };

    explicit TeamMemberListModel(QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void showRows(const QList<Quorvel::TeamReport::Row> &rows);
    //! Every row's texts again, after a change of language.
    void retranslate();

signals:
    void countChanged();
};

} // namespace Kestrio
