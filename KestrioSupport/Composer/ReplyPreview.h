#pragma once

#include "QuorvelKit/Models/Message.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The bar above the composer while a message is quoted, ready to draw: who is being replied to,
//! one line of the quoted text (or the word for a quote without text), and whether it quotes an
//! internal note, whose bar is orange.
class ReplyPreview {
    Q_GADGET
    QML_VALUE_TYPE(replyPreview)
    Q_PROPERTY(QString header MEMBER header CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool quotesInternalNote MEMBER quotesInternalNote CONSTANT)

public:
    QString header;
    QString text;
    bool quotesInternalNote = false;

    bool operator==(const ReplyPreview &) const = default;

    //! Looked up in the language in force.
    [[nodiscard]] static ReplyPreview of(const Quorvel::Message &target);
};

} // namespace Kestrio
