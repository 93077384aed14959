#pragma once

#include "QuorvelKit/Models/AISkipNotice.h"
#include "QuorvelKit/Models/Message.h"

#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! The tag under a visitor's message that the AI skipped, ready to draw: its text, whether it
//! warns (nothing at all was sent) and the explanation a click on it shows.
class MessageAISkipPiece {
    Q_GADGET
    QML_VALUE_TYPE(messageAISkipPiece)
    Q_PROPERTY(QString tagText MEMBER tagText CONSTANT)
    Q_PROPERTY(bool needsAttention MEMBER needsAttention CONSTANT)
    Q_PROPERTY(QString detailText MEMBER detailText CONSTANT)

public:
    QString tagText;
    bool needsAttention = false;
    //! One line per explanation, then when it was recorded; empty when there is nothing to explain,
    //! and the tag then does nothing when clicked.
    QString detailText;

    bool operator==(const MessageAISkipPiece &) const = default;

    //! None for a message without a skip notice.
    [[nodiscard]] static std::optional<MessageAISkipPiece> of(const Quorvel::Message &message,
                                                              const QTimeZone &timeZone = QTimeZone::systemTimeZone());

    [[nodiscard]] static QString tagTextOf(Quorvel::AISkipNotice::Label label);
    //! The lines of the notice's details and its recorded time, joined by line breaks; none without any.
    [[nodiscard]] static std::optional<QString> detailTextOf(const Quorvel::AISkipNotice &notice,
                                                             const QTimeZone &timeZone = QTimeZone::systemTimeZone());
    //! "Recorded" with a date and time already written out.
    [[nodiscard]] static QString recordedText(const QString &dateTime);
};

} // namespace Kestrio
