/*
 * Makes network managers for pictures that share one body cache and one size cap but hold no
 * cookies. The factory creates the cache once, in its constructor, and gives the same shared
 * pointer to each manager, so cached bodies stay when a manager goes.
 */
#include "Attachments/ImageNetworkFactory.h"

#include "Attachments/CachedImageNetwork.h"
#include "QuorvelKit/Attachments/FileDownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>

namespace Kestrio {

namespace {

class NoCookieJar final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

} // namespace

ImageNetworkFactory::ImageNetworkFactory()
    : ImageNetworkFactory(
        Limits{.bodyCap = Quorvel::FileDownloader::Limits().unknownSizeCap, .cacheBytes = qint64{16} * 1024 * 1024})
{
}

ImageNetworkFactory::ImageNetworkFactory(Limits limits)
    : m_limits(limits), m_cache(std::make_shared<ImageBodyCache>(limits.cacheBytes))
{
}

QNetworkAccessManager *ImageNetworkFactory::create(QObject *parent)
{
    auto *network = new CachedImageNetwork(m_cache, m_limits.bodyCap, parent);
    // The manager takes ownership of the jar. Its default jar would keep cookies in memory and
    // send them back.
    network->setCookieJar(new NoCookieJar(network));
    network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    return network;
}

} // namespace Kestrio
