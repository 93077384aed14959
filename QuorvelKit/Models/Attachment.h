#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace Quorvel {

//! One file attached to a message or to a reply the agent sends; strict JSON form.
struct Attachment {
    std::optional<QString> fileId;
    //! Address of the file, as text (possibly relative to the account's server).
    QString url;
    QString name;
    QString mimeType;
    //! Size in bytes.
    qint64 size = 0;
    std::optional<QString> thumbnailUrl;

    bool operator==(const Attachment &) const = default;

    [[nodiscard]] static Attachment fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
    //! The compact JSON text with the members in declaration order, as a reply body carries them.
    [[nodiscard]] QByteArray toOrderedJson() const;
};

//! The attachment limits shared by the reply and upload checks.
namespace AttachmentLimits {
//! Largest attachment file, in bytes (25 MiB).
inline constexpr qint64 maxFileBytes = qint64(25) * 1024 * 1024;
//! Most attachments one message can carry.
inline constexpr int maxAttachmentsPerMessage = 10;
} // namespace AttachmentLimits

} // namespace Quorvel
