#pragma once

#include "Controls/KeyedRowListModel.h"
#include "QuorvelKit/Composer/CannedResponse.h"

#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! Quick replies as rows, best match first, keyed by their id.
class CannedResponseListModel : public KeyedRowListModel<Quorvel::CannedResponse> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows of a quick-reply list")

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        //! As the server sends it, without a "/".
        ShortcutRole,
        TitleRole,
        ContentRole,
        //! What a screen reader says for the row.
        AccessibleNameRole,
    };
    Q_ENUM(Role)

    explicit CannedResponseListModel(QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};

} // namespace Kestrio
