/*
 * Holds the media rules for attachments: MIME clean-up, file extensions, playing times and the
 * inline limits. The extension lookup and, through attachmentKindForMIMEType, both inline tests
 * rest on normalizedMIMEType, so a change there affects them all. Unusable input gives an empty
 * text or no value rather than an error.
 */
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include "QuorvelKit/Attachments/AttachmentKind.h"

#include <QMimeDatabase>

#include <cmath>
#include <limits>

namespace Quorvel {

QString AttachmentMedia::normalizedMIMEType(const std::optional<QString> &mimeType)
{
    if (!mimeType)
        return {};
    const qsizetype semicolon = mimeType->indexOf(u';');
    // " Image/PNG ; q=1" is cut at the semicolon, then trimmed and lower-cased to "image/png".
    return QStringView(*mimeType).left(semicolon == -1 ? mimeType->size() : semicolon).trimmed().toString().toLower();
}

std::optional<QString> AttachmentMedia::preferredExtension(const std::optional<QString> &mimeType)
{
    const QString name = normalizedMIMEType(mimeType);
    if (name.isEmpty())
        return std::nullopt;
    const QMimeType type = QMimeDatabase().mimeTypeForName(name);
    if (!type.isValid() || type.preferredSuffix().isEmpty())
        return std::nullopt;
    return type.preferredSuffix();
}

std::optional<QString> AttachmentMedia::clock(std::optional<double> seconds)
{
    // A finite value too large for whole seconds has no text either.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0
        || *seconds >= static_cast<double>(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    // The range test above keeps this cast defined; the fraction is dropped, so 59.9 gives "0:59".
    const auto whole = static_cast<qint64>(*seconds);
    const auto twoDigits = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (whole < 3600)
        return QString::number(whole / 60) + u':' + twoDigits(whole % 60);
    // For 3725 the parts are 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, which gives
    // "1:02:05".
    return QString::number(whole / 3600) + u':' + twoDigits(whole % 3600 / 60) + u':' + twoDigits(whole % 60);
}

std::optional<double> AttachmentMedia::usableDuration(std::optional<double> seconds)
{
    // Zero is refused here, though clock accepts it.
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0)
        return std::nullopt;
    return seconds;
}

bool AttachmentMedia::isInlineVideo(const Attachment &attachment)
{
    // A size exactly at the limit still counts as inline.
    return attachmentKindForMIMEType(attachment.mimeType) == AttachmentKind::video
        && attachment.size <= inlineVideoMaxBytes;
}

bool AttachmentMedia::isInlineAudio(const Attachment &attachment)
{
    return attachmentKindForMIMEType(attachment.mimeType) == AttachmentKind::audio
        && attachment.size <= inlineAudioMaxBytes;
}

} // namespace Quorvel
