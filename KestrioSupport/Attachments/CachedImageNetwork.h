#pragma once

#include "Attachments/ImageBodyCache.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace Kestrio {

//! A network session for the pictures QML loads from the web: each address is fetched once, its
//! body kept in the shared cache and handed to every later request, and requests that come while it
//! is on its way wait for that one fetch. A body that grows past the cap is cut off and fails, so an
//! endless answer cannot fill memory. Requests other than GET of http and https go out as usual.
//! Lives on the thread that made it.
class CachedImageNetwork final : public QNetworkAccessManager {
    Q_OBJECT

public:
    CachedImageNetwork(std::shared_ptr<ImageBodyCache> cache, qint64 bodyCap, QObject *parent = nullptr);

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;

private:
    class ServedReply;

    //! One fetch on its way, and the replies that wait for it.
    struct Fetch {
        QPointer<QNetworkReply> reply;
        QList<QPointer<ServedReply>> waiting;
    };

    void finish(const QUrl &url, QNetworkReply *reply);

    std::shared_ptr<ImageBodyCache> m_cache;
    qint64 m_bodyCap;
    QHash<QUrl, Fetch> m_fetches;
};

} // namespace Kestrio
