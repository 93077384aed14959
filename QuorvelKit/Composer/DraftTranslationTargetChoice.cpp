/*
 * Converts a translation choice to and from its JSON object. The member names in both directions
 * must stay equal, or saved choices would fail to decode and be left out of the archive.
 */
#include "QuorvelKit/Composer/DraftTranslationTargetChoice.h"

#include "QuorvelKit/Composer/DraftFileTime.h"

namespace Quorvel {

DraftTranslationTargetChoice DraftTranslationTargetChoice::fromJson(const JSONReader &reader)
{
    return {
        .locale = reader.required<QString>(u"locale"),
        .updatedAt = DraftFileTime::read(reader, u"updatedAt"),
    };
}

QJsonObject DraftTranslationTargetChoice::toJson() const
{
    return {
        {QStringLiteral("locale"), locale},
        {QStringLiteral("updatedAt"), DraftFileTime::write(updatedAt)},
    };
}

} // namespace Quorvel
