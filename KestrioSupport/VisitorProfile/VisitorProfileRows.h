#pragma once

#include "Controls/KeyedRowListModel.h"
#include "QuorvelKit/Models/ConversationRating.h"
#include "QuorvelKit/Models/VisitorProfileResponse.h"
#include "VisitorProfile/VisitorProfileRow.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The visitor profile's list: the header, then each section that has something to show (identity,
//! device, location with its hints, custom attributes, timestamps, chat history). Main thread only.
class VisitorProfileRows : public KeyedRowListModel<VisitorProfileRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the visitor profile's view model")

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        LabelRole,
        ValueRole,
        NoteRole,
        NoteVerifiedRole,
        MonospacedRole,
        CompactRole,
        LineLimitRole,
        CopyableRole,
        DepthRole,
        IdentifierRole,
        ConversationIdRole,
        TimeTextRole,
        ToneRole,
        IsCurrentRole,
        //! The rating row's sections, as the rating's sections view reads them.
        RatingSectionsRole,
    };

    explicit VisitorProfileRows(QObject *parent = nullptr) : KeyedRowListModel(parent) { }

    //! The rows of a loaded profile; `conversationId` is the conversation the profile was opened
    //! from, marked current in the history, and `rating` that conversation's rating, shown between
    //! the identity and the device.
    [[nodiscard]] static QList<VisitorProfileRow> build(const Quorvel::VisitorProfileResponse &profile,
                                                        const QString &conversationId,
                                                        const std::optional<Quorvel::ConversationRating> &rating,
                                                        const QDateTime &now,
                                                        const QTimeZone &timeZone = QTimeZone::systemTimeZone());

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};

} // namespace Kestrio
