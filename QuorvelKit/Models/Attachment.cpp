/*
 * Reads an attachment through a strict reader and writes it back as JSON, with `toOrderedJson` as
 * the one place that lists the members to write.
 */
#include "QuorvelKit/Models/Attachment.h"

#include "QuorvelKit/Networking/OrderedJSONWriter.h"

#include <QJsonDocument>

namespace Quorvel {

Attachment Attachment::fromJson(const JSONReader &reader)
{
    return {
        .fileId = reader.optional<QString>(u"fileId"),
        .url = reader.required<QString>(u"url"),
        .name = reader.required<QString>(u"name"),
        .mimeType = reader.required<QString>(u"mimeType"),
        .size = reader.required<qint64>(u"size"),
        .thumbnailUrl = reader.optional<QString>(u"thumbnailUrl"),
    };
}

QJsonObject Attachment::toJson() const
{
    // Parsing the ordered text keeps both forms in step, but the order itself is lost, because
    // QJsonObject sorts its keys.
    return QJsonDocument::fromJson(toOrderedJson()).object();
}

QByteArray Attachment::toOrderedJson() const
{
    return OrderedJSONWriter()
        .set(u"fileId", fileId)
        .set(u"url", url)
        .set(u"name", name)
        .set(u"mimeType", mimeType)
        .set(u"size", size)
        .set(u"thumbnailUrl", thumbnailUrl)
        .toJson();
}

} // namespace Quorvel
