#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace StandIn {

class FileRoutes;

//! The files of the seed's attachments: reads an attachment's entry, serves its file (and thumbnail)
//! on the origin the entry names, and gives its wire form. Images, PDFs and text are sample files
//! built into the stand-in, so that a client shows and opens real ones; voice messages and videos
//! name a sample file of their own (a few seconds of Opus or MP3, a short MP4); other types are
//! filler of the size their entry gives, served with their type, which no player can play. Every
//! size is that of the bytes served.
class SeedAttachments {
public:
    //! Where an attachment's file is served.
    enum class Origin {
        //! The API, by a server path that the client resolves against its base.
        api,
        //! The storage, under the base the server advertises.
        storage,
        //! The storage by a name that no server advertises: a foreign site.
        external,
    };

    //! The addresses of the origins other than the API.
    struct OriginUrls {
        QUrl storage;
        QUrl external;
    };

    //! An attachment of the seed, checked.
    struct Attachment {
        QString name;
        QString mimeType;
        QByteArray bytes;
        Origin origin = Origin::api;
        bool thumbnail = false;
    };

    //! None, with the reason in error, when a sample file cannot be read.
    [[nodiscard]] static std::optional<SeedAttachments> load(FileRoutes &routes, OriginUrls origins, QString &error);

    //! {"name", "mimeType", "origin": "api" (the default) | "storage" | "external", "thumbnail", and
    //! for a type without a sample file either "sample" (a media sample's file name) or "size"}; none,
    //! with the reason in error, for anything else.
    [[nodiscard]] std::optional<Attachment> read(const QJsonObject &entry, QString &error) const;
    //! A visitor's photo on the API, with a thumbnail.
    [[nodiscard]] Attachment photo(const QString &name) const;
    //! Serves the attachment's file (and its thumbnail) under "<slug>/<fileId>/"; returns the
    //! attachment's wire form.
    QJsonObject serve(const Attachment &attachment, const QString &slug, const QString &fileId);

private:
    SeedAttachments(FileRoutes &routes, OriginUrls origins);

    FileRoutes &m_routes;
    OriginUrls m_origins;
    //! By content type.
    QHash<QString, QByteArray> m_samples;
    //! The voice messages and videos, by file name.
    QHash<QString, QByteArray> m_mediaSamples;
    QByteArray m_thumbnail;
};

} // namespace StandIn
