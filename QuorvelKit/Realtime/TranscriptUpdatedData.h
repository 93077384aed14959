#pragma once

#include "QuorvelKit/Models/AttachmentTranscript.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace Quorvel {

//! The payload of the realtime event "transcript:updated": the transcript state of one attachment
//! of one message changed.
struct TranscriptUpdatedData {
    QString conversationId;
    //! The message that holds the attachment.
    QString messageId;
    //! Position of the attachment in the message's list; never negative.
    qint64 attachmentIndex = 0;
    AttachmentTranscript::Status status{AttachmentTranscript::Status::pending};

    bool operator==(const TranscriptUpdatedData &) const = default;

    //! Reads the event's data object: "conversationId", "messageId" and "status" texts (the status
    //! through `AttachmentTranscript::Status::parse`), and "attachmentIndex" as a JSON integer or a
    //! string holding a decimal integer with an optional sign. None when any is missing or
    //! malformed, or the index is negative.
    [[nodiscard]] static std::optional<TranscriptUpdatedData> fromEventData(const QJsonObject &data);
};

} // namespace Quorvel
