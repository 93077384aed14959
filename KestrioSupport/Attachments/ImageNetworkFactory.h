#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace Kestrio {

//! The network session of images that QML loads from the web (attachments in messages and the
//! image viewer): no cookies sent or kept, no token, and redirects followed only within the
//! address's own origin, so a trusted address cannot lead the app to fetch from another host.
class ImageNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager *create(QObject *parent) override;
};

} // namespace Kestrio
