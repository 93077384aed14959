#pragma once

#include <QByteArray>
#include <QCache>
#include <QList>
#include <QMutex>
#include <QNetworkReply>
#include <QUrl>

#include <optional>

namespace Kestrio {

//! The bodies of the pictures QML fetched from the web, by address, shared by every network
//! session the engine makes (its picture loader keeps one of its own on its thread), so that a
//! picture shown in several rows, scrolled back to or opened in the viewer is fetched once. Holds
//! at most its capacity in bytes, dropping the least recently used first; a body larger than the
//! whole capacity is not kept. Thread-safe.
class ImageBodyCache {
public:
    //! A successful answer, as the picture loader reads it again.
    struct Body {
        QByteArray data;
        QList<QNetworkReply::RawHeaderPair> headers;
        int status = 200;
    };

    explicit ImageBodyCache(qint64 capacityBytes);

    [[nodiscard]] std::optional<Body> find(const QUrl &url) const;
    void insert(const QUrl &url, const Body &body);

private:
    mutable QMutex m_mutex;
    //! Marks what it hands out as recently used, hence mutable.
    mutable QCache<QUrl, Body> m_bodies;
};

} // namespace Kestrio
