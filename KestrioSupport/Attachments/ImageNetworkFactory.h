#pragma once

#include "Attachments/ImageBodyCache.h"

#include <QQmlNetworkAccessManagerFactory>

#include <memory>

namespace Kestrio {

//! The network sessions of images that QML loads from the web (attachments in messages and the
//! image viewer): no cookies sent or kept, no token, and redirects followed only within the
//! address's own origin, so a trusted address cannot lead the app to fetch from another host. Every
//! session it makes shares one cache of bodies, so each address is fetched once while its body is
//! kept, and cuts off a body past the cap.
class ImageNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    struct Limits {
        //! The most one body may bring: what the download centre allows a file of unknown size.
        qint64 bodyCap;
        //! The most the shared cache holds.
        qint64 cacheBytes;
    };

    //! The cap of the download centre's downloads and a cache of 16 MiB: the pictures of a screen or
    //! two of messages, and no more, as a conversation of photos may hold no more than 60 MB in all.
    ImageNetworkFactory();
    explicit ImageNetworkFactory(Limits limits);

    //! May be called on any thread (the engine's picture loader makes its session on its own).
    QNetworkAccessManager *create(QObject *parent) override;

private:
    Limits m_limits;
    std::shared_ptr<ImageBodyCache> m_cache;
};

} // namespace Kestrio
