/*
 * Takes a picked file from its path to an upload payload in two stages. inspect() decides from the
 * name and file system data alone and returns either a refusal text or a source whose work is
 * prepare(). That work runs later on the thread pool, reads the contents and applies the same
 * policy check to the size found then, as the file may have changed in between. Both stages get
 * their wording from refusal().
 */
#include "Attachments/PickedFile.h"

#include "Attachments/AttachmentSourceError.h"
#include "Controls/ComposerStrings.h"
#include "QuorvelKit/Attachments/UploadPolicy.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <variant>

using namespace Qt::Literals::StringLiterals;
namespace UploadPolicy = Quorvel::UploadPolicy;

namespace Kestrio::PickedFile {

std::optional<QByteArray> readAtMost(const QString &path, qint64 limit)
{
    // Checked before opening: opening a pipe for reading waits for a writer.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Piece by piece: QIODevice::read(n) sets aside all n bytes whatever the file holds, and a
    // file's stated size may be wrong (a file still being written, one of a virtual file system).
    constexpr qint64 pieceSize = qint64{256} * 1024;
    QByteArray bytes;
    while (bytes.size() <= limit) {
        // The last piece is cut to end one byte past the limit. With a limit of 600 KiB (614400
        // bytes) the pieces are 262144, 262144 and 90113 bytes, which makes 614401 and ends the
        // loop.
        const qint64 wanted = std::min(pieceSize, limit + 1 - bytes.size());
        const qsizetype before = bytes.size();
        bytes.resize(before + wanted);
        const qint64 read = file.read(bytes.data() + before, wanted);
        if (read < 0)
            return std::nullopt;
        // A read may bring less than was asked for, so the unused room is cut off again; at the
        // end of the file that is the whole piece.
        bytes.resize(before + read);
        if (read == 0)
            break;
    }
    bytes.squeeze();
    return bytes;
}

std::variant<PendingSource, QString> inspect(const QString &path)
{
    const QFileInfo info(path);
    const QString name = UploadPolicy::sanitizedFileName(info.fileName(), u"file"_s);
    // Matching by extension alone keeps this from opening the file. The default type means that
    // nothing matched, so it is passed on as no type at all.
    const QMimeType declared = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    const std::optional<QString> contentType
        = UploadPolicy::contentType(name, declared.isDefault() ? std::nullopt : std::optional(declared.name()));
    if (!contentType)
        return ComposerStrings::attachUnsupported(name);
    // A path that does not exist is not refused here; prepare() reports it as unreadable when the
    // read fails.
    if (info.exists() && !info.isFile())
        return ComposerStrings::attachUnreadable(name);
    // A size the file system cannot tell is checked again once the file is read.
    if (info.isFile()) {
        if (std::optional<QString> text = refusal(UploadPolicy::check(contentType, info.size()), name))
            return *std::move(text);
    }
    return PendingSource{
        .name = name,
        .prepare = PendingSource::offThread([path, name, type = *contentType] { return prepare(path, name, type); }),
    };
}

std::optional<QString> refusal(const UploadPolicy::Check &verdict, const QString &name)
{
    if (const auto *tooLarge = std::get_if<UploadPolicy::TooLarge>(&verdict))
        return ComposerStrings::attachTooLarge(name, tooLarge->sizeBytes, tooLarge->maxBytes);
    if (std::holds_alternative<UploadPolicy::Empty>(verdict))
        return ComposerStrings::attachEmpty(name);
    if (std::holds_alternative<UploadPolicy::UnsupportedType>(verdict))
        return ComposerStrings::attachUnsupported(name);
    return std::nullopt;
}

ImagePayload prepare(const QString &path, const QString &name, const QString &contentType)
{
    const qint64 limit = UploadPolicy::maxBytes(contentType);
    const std::optional<QByteArray> data = readAtMost(path, limit);
    if (!data)
        throw AttachmentSourceError(ComposerStrings::attachUnreadable(name));
    // Past the limit only the limit and one byte were read; the file system knows the real size.
    qint64 size = data->size();
    // The text should name the file's real size, not the cut-off count. Taking the larger of the
    // two keeps the size over the limit even when the file system states a smaller one.
    if (size > limit)
        size = std::max(size, QFileInfo(path).size());
    if (std::optional<QString> text = refusal(UploadPolicy::check(contentType, size), name))
        throw AttachmentSourceError(*std::move(text));
    if (UploadPolicy::normalize(contentType) != u"image/heic")
        return ImagePayload{*data, name, contentType};
    // Only the extension of the name made here is used, so the index does not matter.
    const std::optional<ImagePayload> converted = ImagePayload::make(*data, 0);
    if (!converted)
        throw AttachmentSourceError(ComposerStrings::attachUnreadable(name));
    const QString extension = UploadPolicy::pathExtension(name);
    // "IMG_1.heic" has 10 characters; without the 4 of its extension and the dot, "IMG_1" is left
    // and becomes "IMG_1.jpg". The new extension comes from the converted payload because make()
    // goes by the bytes: a PNG wrongly named as HEIC stays a PNG.
    const QString stem = extension.isEmpty() ? name : name.left(name.size() - extension.size() - 1);
    const QString fileName
        = UploadPolicy::sanitizedFileName(stem + u'.' + UploadPolicy::pathExtension(converted->fileName), u"file"_s);
    return ImagePayload{converted->data, fileName, converted->mimeType};
}

QString rejectionNotice(const QStringList &rejections)
{
    if (rejections.isEmpty())
        return {};
    if (rejections.size() == 1)
        return rejections.constFirst();
    // With three files refused, this is the first one's text followed by the notice for 2 more.
    return rejections.constFirst() + u' ' + ComposerStrings::attachMoreSkipped(int(rejections.size() - 1));
}

} // namespace Kestrio::PickedFile
