/*
 * Reads and writes one draft as JSON, with the time passing through DraftFileTime both ways so
 * that the two directions share one format.
 */
#include "QuorvelKit/Composer/ComposerDraft.h"

#include "QuorvelKit/Composer/DraftFileTime.h"

namespace Quorvel {

ComposerDraft ComposerDraft::fromJson(const JSONReader &reader)
{
    // Text and mode have no fallback here, unlike the struct's own default for the mode.
    return {
        .text = reader.required<QString>(u"text"),
        .isInternalNote = reader.required<bool>(u"isInternalNote"),
        .updatedAt = DraftFileTime::read(reader, u"updatedAt"),
    };
}

QJsonObject ComposerDraft::toJson() const
{
    return {
        {QStringLiteral("text"), text},
        {QStringLiteral("isInternalNote"), isInternalNote},
        {QStringLiteral("updatedAt"), DraftFileTime::write(updatedAt)},
    };
}

} // namespace Quorvel
