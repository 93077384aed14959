/*
 * Judges a file before upload by its name, type and size alone, without looking at its contents.
 * Two tables carry the rules: the accepted MIME types, and a map from extension to type whose
 * values are all in the accepted set. check turns a type and a size into a verdict, and
 * rejectionMessage turns the verdict into localized text. Types are normalized before they are
 * compared, so letter case and parameters make no difference.
 */
#include "QuorvelKit/Attachments/UploadPolicy.h"

#include "QuorvelKit/Attachments/AttachmentMedia.h"
#include "QuorvelKit/Attachments/FormattedByteCount.h"
#include "QuorvelKit/Localization/AppLocalization.h"

#include <QHash>
#include <QSet>
#include <QTextBoundaryFinder>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::UploadPolicy {

namespace {

const QSet<QString> &allowedContentTypes()
{
    // Built once, on the first call, and shared from then on. Entries must be lower case and
    // without parameters, because they are looked up with normalized values.
    static const QSet<QString> types{
        u"image/jpeg"_s,
        u"image/png"_s,
        u"image/gif"_s,
        u"image/webp"_s,
        u"image/heic"_s,
        u"video/mp4"_s,
        u"video/quicktime"_s,
        u"video/webm"_s,
        u"audio/mpeg"_s,
        u"audio/wav"_s,
        u"audio/webm"_s,
        u"audio/ogg"_s,
        u"audio/mp4"_s,
        u"audio/x-m4a"_s,
        u"audio/aac"_s,
        u"application/pdf"_s,
        u"application/zip"_s,
        u"application/json"_s,
        u"application/msword"_s,
        u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s,
        u"application/vnd.ms-excel"_s,
        u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s,
        u"text/plain"_s,
        u"text/csv"_s,
        u"text/markdown"_s,
    };
    return types;
}

// No extension stands for "audio/x-m4a": that type is taken only when it is declared.
const QHash<QString, QString> &mimeTypesByExtension()
{
    // Keys are lower case and have no dot, to match what contentType looks up. Each value must
    // also be an accepted type: contentType returns it without checking, and check would then
    // refuse the file.
    static const QHash<QString, QString> types{
        {u"jpg"_s, u"image/jpeg"_s},
        {u"jpeg"_s, u"image/jpeg"_s},
        {u"png"_s, u"image/png"_s},
        {u"gif"_s, u"image/gif"_s},
        {u"webp"_s, u"image/webp"_s},
        {u"heic"_s, u"image/heic"_s},
        {u"heif"_s, u"image/heic"_s},
        {u"mp4"_s, u"video/mp4"_s},
        {u"m4v"_s, u"video/mp4"_s},
        {u"mov"_s, u"video/quicktime"_s},
        {u"qt"_s, u"video/quicktime"_s},
        {u"webm"_s, u"video/webm"_s},
        {u"mp3"_s, u"audio/mpeg"_s},
        {u"wav"_s, u"audio/wav"_s},
        {u"weba"_s, u"audio/webm"_s},
        {u"ogg"_s, u"audio/ogg"_s},
        {u"oga"_s, u"audio/ogg"_s},
        {u"opus"_s, u"audio/ogg"_s},
        {u"m4a"_s, u"audio/mp4"_s},
        {u"aac"_s, u"audio/aac"_s},
        {u"pdf"_s, u"application/pdf"_s},
        {u"zip"_s, u"application/zip"_s},
        {u"json"_s, u"application/json"_s},
        {u"doc"_s, u"application/msword"_s},
        {u"docx"_s, u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s},
        {u"xls"_s, u"application/vnd.ms-excel"_s},
        {u"xlsx"_s, u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s},
        {u"txt"_s, u"text/plain"_s},
        {u"log"_s, u"text/plain"_s},
        {u"csv"_s, u"text/csv"_s},
        {u"md"_s, u"text/markdown"_s},
        {u"markdown"_s, u"text/markdown"_s},
    };
    return types;
}

// Removes whole user-perceived characters from the end until the text fits `budget` UTF-16 units.
QString cutToUnits(const QString &text, qsizetype budget)
{
    if (text.size() <= budget)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // The budget may fall inside a character, in which case the cut moves back to its start. For
    // "ab" followed by a two-unit emoji and a budget of 3, position 3 splits the emoji, so "ab" is
    // left.
    graphemes.setPosition(budget);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return text.left(graphemes.position());
}

} // namespace

QString normalize(const std::optional<QString> &mimeType)
{
    return AttachmentMedia::normalizedMIMEType(mimeType);
}

qint64 maxBytes(const std::optional<QString> &contentType)
{
    // Only the prefix counts here, so a video type that is not accepted still gets the video
    // limit; refusing it is the job of isAllowed.
    return normalize(contentType).startsWith(u"video/") ? videoMaxBytes : defaultMaxBytes;
}

bool isAllowed(const std::optional<QString> &contentType)
{
    return allowedContentTypes().contains(normalize(contentType));
}

Check check(const std::optional<QString> &contentType, qint64 sizeBytes)
{
    if (!isAllowed(contentType))
        return UnsupportedType{};
    // Negative sizes count as empty too.
    if (sizeBytes < 1)
        return Empty{};
    const qint64 limit = maxBytes(contentType);
    // A file of exactly the limit passes: for a non-video, 26,214,400 bytes is fine and 26,214,401
    // is too large.
    if (sizeBytes > limit)
        return TooLarge{.sizeBytes = sizeBytes, .maxBytes = limit};
    return Ok{};
}

QString pathExtension(const QString &fileName)
{
    // Without a slash lastIndexOf gives -1, so the component starts at 0 and is the whole name.
    const QString component = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    const qsizetype dot = component.lastIndexOf(u'.');
    // Covers both no dot (-1) and a leading dot (0). "a/.env" has no extension, while "x.tar.gz"
    // gives "gz".
    if (dot <= 0)
        return {};
    return component.mid(dot + 1);
}

std::optional<QString> contentType(const QString &fileName, const std::optional<QString> &declared)
{
    // The extension outranks the declared type: "a.PNG" declared as "application/pdf" goes up as
    // "image/png".
    const auto known = mimeTypesByExtension().constFind(pathExtension(fileName).toLower());
    if (known != mimeTypesByExtension().constEnd())
        return *known;
    const QString normalized = normalize(declared);
    if (allowedContentTypes().contains(normalized))
        return normalized;
    return std::nullopt;
}

QString sanitizedFileName(const QString &name, const QString &fallback)
{
    QString result = name.trimmed();
    if (result.isEmpty())
        result = fallback;
    // The fallback passes through here as well, so a long one is cut like any other name.
    if (result.size() <= maxFileNameLength)
        return result;
    const QString extension = pathExtension(result);
    const QString suffix = extension.isEmpty() ? QString() : u"."_s + extension;
    // The suffix is set aside first so that the cut falls on the stem. A 300-unit name ending in
    // ".jpg" leaves 251 units for the stem, and 251 + 4 makes 255.
    const qsizetype budget = std::max<qsizetype>(maxFileNameLength - suffix.size(), 1);
    const QString stem = result.left(result.size() - suffix.size());
    return cutToUnits(stem, budget) + suffix;
}

std::optional<QString> rejectionMessage(const Check &verdict, const QString &fileName)
{
    // The three values go in through one arg call, so a "%2" inside the file name is not taken for
    // a placeholder. Sizes are shown in decimal units, which is why the 25 MiB limit reads as
    // about 26.2 MB.
    if (const auto *tooLarge = std::get_if<TooLarge>(&verdict)) {
        //: Upload rejected locally. %1 = file name, %2 = its size, %3 = the limit
        //% "“%1” is %2. The maximum is %3."
        return localizedKitString("upload.tooLarge")
            .arg(fileName, formattedByteCount(tooLarge->sizeBytes), formattedByteCount(tooLarge->maxBytes));
    }
    if (std::holds_alternative<Empty>(verdict)) {
        //: Upload rejected locally. %1 = file name
        //% "“%1” looks empty (0 bytes) and can’t be uploaded."
        return localizedKitString("upload.empty").arg(fileName);
    }
    if (std::holds_alternative<UnsupportedType>(verdict)) {
        //: Upload rejected locally. %1 = file name
        //% "“%1” can’t be sent — this file type isn’t supported."
        return localizedKitString("upload.unsupported").arg(fileName);
    }
    // Only Ok gets here; UploadAPI takes the missing message as leave to ask for a ticket.
    return std::nullopt;
}

} // namespace Quorvel::UploadPolicy
