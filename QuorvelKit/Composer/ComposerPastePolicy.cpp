/*
 * Classifies a paste by the MIME types of its items and names the resulting image files.
 * imageTypeIdentifiers() applies the rule for a single item to each one and gives up at the first
 * that is no image, so a mixed paste is never half attached.
 */
#include "QuorvelKit/Composer/ComposerPastePolicy.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::ComposerPastePolicy {

namespace {

//! Text or a link: an item that offers one of these is pasted as text.
bool isTextType(const QString &type)
{
    const QString lower = type.toLower();
    // The prefix match also takes in forms with parameters, such as "text/plain;charset=utf-8".
    // HTML is not listed, so an image offered along with HTML alone still counts as an image.
    return lower.startsWith(u"text/plain"_s) || lower == u"text/uri-list"_s || lower == u"text/rtf"_s;
}

} // namespace

const QStringList &preferredImageTypes()
{
    static const QStringList types{u"image/png"_s, u"image/jpeg"_s, u"image/heic"_s, u"image/heif"_s,
                                   u"image/gif"_s, u"image/webp"_s, u"image/tiff"_s, u"image/bmp"_s};
    return types;
}

std::optional<QString> imageTypeIdentifier(const QStringList &types)
{
    // Text is checked before any image type: an item with both "image/png" and "text/plain" gives
    // none.
    if (std::any_of(types.cbegin(), types.cend(), isTextType))
        return std::nullopt;
    for (const QString &preferred : preferredImageTypes()) {
        if (types.contains(preferred, Qt::CaseInsensitive))
            return preferred;
    }
    const auto other = std::find_if(types.cbegin(), types.cend(), [](const QString &type) {
        return type.startsWith(u"image/"_s, Qt::CaseInsensitive);
    });
    if (other != types.cend())
        return *other;
    // Qt's image object does not begin with "image/", so the search above cannot find it and it
    // needs a test of its own.
    if (types.contains(QLatin1String(qtImageType)))
        return QString::fromLatin1(qtImageType);
    return std::nullopt;
}

std::optional<QStringList> imageTypeIdentifiers(const QList<QStringList> &items)
{
    if (items.isEmpty())
        return std::nullopt;
    QStringList chosen;
    for (const QStringList &types : items) {
        std::optional<QString> type = imageTypeIdentifier(types);
        if (!type)
            return std::nullopt;
        chosen.append(*std::move(type));
    }
    return chosen;
}

QString pastedImageFileName(const QDateTime &date, int index, const QString &fileExtension)
{
    qsizetype start = 0;
    qsizetype end = fileExtension.size();
    const auto trimmed = [](QChar character) { return character == u'.' || character == u' '; };
    // Only the ends are trimmed: " .JPG." becomes "jpg", while "tar.gz" keeps its inner dot. The
    // start < end checks stop both loops on input made only of dots and spaces.
    while (start < end && trimmed(fileExtension.at(start)))
        ++start;
    while (end > start && trimmed(fileExtension.at(end - 1)))
        --end;
    QString extension = fileExtension.mid(start, end - start).toLower();
    if (extension.isEmpty())
        extension = u"png"_s;
    // By pattern, not by locale: the name reads the same in every language.
    return u"pasted-"_s + date.toLocalTime().toString(u"yyyyMMdd-HHmmss"_s) + u'-' + QString::number(std::max(index, 1))
        + u'.' + extension;
}

} // namespace Quorvel::ComposerPastePolicy
