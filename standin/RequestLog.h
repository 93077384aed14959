#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QHttpServerRequest;

namespace StandIn {

//! Every request the stand-in answered, on the API and on the storage (its routes, files and unknown
//! paths), in arrival order, so that tests can count the requests of a path and read what was sent;
//! the Host header tells which origin a request named.
class RequestLog {
public:
    struct Entry {
        QString method;
        //! The path with its leading "/", without the query.
        QString path;
        //! The query as sent, without "?".
        QString query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        [[nodiscard]] QByteArray header(const QByteArray &name) const;
    };

    void record(const QHttpServerRequest &request);
    void clear() { m_entries.clear(); }

    //! The requests of a path, given with or without its leading "/".
    [[nodiscard]] QList<Entry> entries(const QString &path) const;
    [[nodiscard]] qsizetype count(const QString &path) const { return entries(path).size(); }
    //! Every request, in arrival order.
    [[nodiscard]] const QList<Entry> &all() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

} // namespace StandIn
