#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Quorvel {

//! A stored file as the server's confirmation describes it.
struct ConfirmedUpload {
    QString fileId;
    QString publicUrl;
    QString fileName;
    QString contentType;
    qint64 sizeBytes = 0;
    std::optional<QDateTime> uploadedAt;

    bool operator==(const ConfirmedUpload &) const = default;

    //! {"file_id", "public_url", "file_name", "content_type", "size_bytes", "uploaded_at"?}.
    [[nodiscard]] static ConfirmedUpload fromJson(const JSONReader &reader);
};

} // namespace Quorvel
