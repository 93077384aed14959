#include "QuorvelKit/Attachments/AttachmentMedia.h"

namespace Quorvel {

QString AttachmentMedia::normalizedMIMEType(const std::optional<QString> &mimeType)
{
    if (!mimeType)
        return {};
    const qsizetype semicolon = mimeType->indexOf(u';');
    return QStringView(*mimeType).left(semicolon == -1 ? mimeType->size() : semicolon).trimmed().toString().toLower();
}

} // namespace Quorvel
