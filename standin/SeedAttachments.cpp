/*
 * Turns the attachment entries of the seed into files that the server offers. load reads the
 * built-in sample files once, read checks an entry and picks its bytes, and serve registers those
 * bytes with FileRoutes and returns the JSON that a message carries. A failure in load or read
 * comes back as an empty optional with the reason in error; serve takes an Attachment as it is and
 * checks nothing itself.
 */
#include "SeedAttachments.h"

#include "FileRoutes.h"

#include <QFile>

#include <cmath>

namespace StandIn {

namespace {

// Filler is held in memory in full, so the size an entry may ask for is capped at 32 MiB, which is
// 33554432 bytes.
constexpr qint64 maxFillerBytes = qint64(32) * 1024 * 1024;

// Reads one sample from the Qt resources under a fixed prefix; error is written on failure only.
std::optional<QByteArray> sample(const QString &name, QString &error)
{
    QFile file(QStringLiteral(":/standin/seed/files/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the sample file %1: %2").arg(file.fileName(), file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

SeedAttachments::SeedAttachments(FileRoutes &routes, OriginUrls origins)
    : m_routes(routes), m_origins(std::move(origins))
{
}

std::optional<SeedAttachments> SeedAttachments::load(FileRoutes &routes, OriginUrls origins, QString &error)
{
    static const std::pair<const char *, const char *> samples[]{
        {"image/jpeg", "photo.jpg"},
        {"image/png", "note.png"},
        {"application/pdf", "document.pdf"},
        {"text/plain", "log.txt"},
    };
    SeedAttachments attachments(routes, std::move(origins));
    // These samples are keyed by content type, so that read can find one from an entry's
    // "mimeType" alone. The first file that cannot be read ends the load.
    for (const auto &[type, name] : samples) {
        std::optional<QByteArray> bytes = sample(QString::fromLatin1(name), error);
        if (!bytes)
            return std::nullopt;
        attachments.m_samples.insert(QString::fromLatin1(type), *std::move(bytes));
    }
    for (const char *name : {"voice-3s.ogg", "voice-5s.mp3", "video-75s.mp4", "video-portrait.mp4"}) {
        std::optional<QByteArray> bytes = sample(QString::fromLatin1(name), error);
        if (!bytes)
            return std::nullopt;
        attachments.m_mediaSamples.insert(QString::fromLatin1(name), *std::move(bytes));
    }
    std::optional<QByteArray> thumbnail = sample(QStringLiteral("thumbnail.jpg"), error);
    if (!thumbnail)
        return std::nullopt;
    attachments.m_thumbnail = *std::move(thumbnail);
    return attachments;
}

std::optional<SeedAttachments::Attachment> SeedAttachments::read(const QJsonObject &entry, QString &error) const
{
    static const QHash<QString, Origin> origins{
        {QStringLiteral("api"), Origin::api},
        {QStringLiteral("storage"), Origin::storage},
        {QStringLiteral("external"), Origin::external},
    };
    const QString name = entry.value(u"name").toString();
    const QString mimeType = entry.value(u"mimeType").toString();
    const QJsonValue originName = entry.value(u"origin");
    // A missing "origin" means "api". A value that is no string becomes an empty name, which is
    // not in the table and is refused below.
    const auto origin = origins.constFind(originName.isUndefined() ? QStringLiteral("api") : originName.toString());
    const auto sample = m_samples.constFind(mimeType);
    const QJsonValue size = entry.value(u"size");
    // The fallback of -1 covers a missing or non-numeric size and fails the range check below.
    const double fillerBytes = size.toDouble(-1);
    const QJsonValue sampleName = entry.value(u"sample");
    const auto mediaSample = m_mediaSamples.constFind(sampleName.toString());
    if (name.isEmpty() || mimeType.isEmpty()) {
        error = QStringLiteral("every seeded attachment needs a \"name\" and a \"mimeType\"");
        return std::nullopt;
    }
    if (origin == origins.cend()) {
        error = QStringLiteral("the seeded attachment %1 has an \"origin\" other than \"api\", \"storage\" and "
                               "\"external\"")
                    .arg(name);
        return std::nullopt;
    }
    // A named sample is accepted only for a type without a sample file of its own and without a
    // "size", so the bytes have a single source. For example, "voice-3s.ogg" passes with
    // "audio/ogg" but is refused with "image/png".
    if (!sampleName.isUndefined()) {
        if (sample != m_samples.cend() || !size.isUndefined() || mediaSample == m_mediaSamples.cend()) {
            error = QStringLiteral("the seeded attachment %1 names a \"sample\" that is no media sample, or has a "
                                   "sample file of its type or a \"size\" as well")
                        .arg(name);
            return std::nullopt;
        }
    } else if (sample != m_samples.cend() && !size.isUndefined()) {
        error = QStringLiteral("the seeded attachment %1 takes its size from the sample file of its type").arg(name);
        return std::nullopt;
    } else if (sample == m_samples.cend()
               && (fillerBytes < 1 || fillerBytes > maxFillerBytes || fillerBytes != std::floor(fillerBytes))) {
        // Without a sample the size must be a whole number in range: 0, 1.5 and 33554433 are
        // refused, 1 and 33554432 pass.
        error = QStringLiteral("the seeded attachment %1 has no sample file of its type, so it needs a \"size\" of 1 "
                               "to %2 bytes")
                    .arg(name)
                    .arg(maxFillerBytes);
        return std::nullopt;
    }
    // The checks above leave one source for the bytes: the named media sample, the sample of the
    // type, or zero bytes of the given size. They also rule out the end iterator for origin, which
    // is dereferenced here.
    return Attachment{
        .name = name,
        .mimeType = mimeType,
        .bytes = mediaSample != m_mediaSamples.cend() ? *mediaSample
            : sample != m_samples.cend()              ? *sample
                                                      : QByteArray(qsizetype(fillerBytes), '\0'),
        .origin = *origin,
        .thumbnail = entry.value(u"thumbnail").toBool(),
    };
}

// load returns no object without the JPEG sample, so the lookup by type finds it.
SeedAttachments::Attachment SeedAttachments::photo(const QString &name) const
{
    const auto mimeType = QStringLiteral("image/jpeg");
    return Attachment{.name = name,
                      .mimeType = mimeType,
                      .bytes = m_samples.value(mimeType),
                      .origin = Origin::api,
                      .thumbnail = true};
}

QJsonObject SeedAttachments::serve(const Attachment &attachment, const QString &slug, const QString &fileId)
{
    // External files are registered in the same place as storage files; the two differ only in the
    // base address put before the path.
    const FileRoutes::Place place
        = attachment.origin == Origin::api ? FileRoutes::Place::api : FileRoutes::Place::storage;
    // A file on the API is given by its server path alone.
    const QString origin = attachment.origin == Origin::api ? QString()
        : attachment.origin == Origin::storage              ? m_origins.storage.toString()
                                                            : m_origins.external.toString();
    // The file id in the path keeps equal names apart, so callers must pass a fresh one for each
    // attachment.
    const QString path = m_routes.add(place, {slug, fileId, attachment.name},
                                      FileRoutes::ServedFile{attachment.mimeType.toUtf8(), attachment.bytes});
    QJsonObject wire{
        {QStringLiteral("fileId"), fileId},
        {QStringLiteral("url"), origin + path},
        {QStringLiteral("name"), attachment.name},
        {QStringLiteral("mimeType"), attachment.mimeType},
        {QStringLiteral("size"), attachment.bytes.size()},
    };
    // The thumbnail lies in the same folder and on the same origin as its file, and one picture
    // serves for all attachments.
    if (attachment.thumbnail)
        wire.insert(QStringLiteral("thumbnailUrl"),
                    origin
                        + m_routes.add(place, {slug, fileId, QStringLiteral("thumb.jpg")},
                                       FileRoutes::ServedFile{QByteArrayLiteral("image/jpeg"), m_thumbnail}));
    return wire;
}

} // namespace StandIn
