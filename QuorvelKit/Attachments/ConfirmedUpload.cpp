/*
 * Builds the record of a stored file from the confirmation JSON, with uploaded_at the one field
 * read as optional; the initialisers must keep the struct's declaration order.
 */
#include "QuorvelKit/Attachments/ConfirmedUpload.h"

namespace Quorvel {

ConfirmedUpload ConfirmedUpload::fromJson(const JSONReader &reader)
{
    return ConfirmedUpload{
        .fileId = reader.required<QString>(u"file_id"),
        .publicUrl = reader.required<QString>(u"public_url"),
        .fileName = reader.required<QString>(u"file_name"),
        .contentType = reader.required<QString>(u"content_type"),
        .sizeBytes = reader.required<qint64>(u"size_bytes"),
        .uploadedAt = reader.optional<QDateTime>(u"uploaded_at"),
    };
}

} // namespace Quorvel
