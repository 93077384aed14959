#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! One API call as an API client describes it to APIClient: method, path relative to the API
//! base (build id segments with URLPath::segment), query, body and, for a body that is not
//! JSON, its content type.
struct Endpoint {
    struct QueryItem {
        QString name;
        //! Absent writes the name alone, without "=".
        std::optional<QString> value;

        bool operator==(const QueryItem &) const = default;
    };

    QString method;
    //! Without a leading "/" and without a query: "api/v1/inbox/conversations/<id>/read".
    QString path;
    QList<QueryItem> query;
    std::optional<QByteArray> body;
    //! The status the endpoint answers on success; success is still any 2xx.
    int expectedStatus = 200;
    //! None means JSON.
    std::optional<QString> contentType;

    bool operator==(const Endpoint &) const = default;
};

} // namespace Quorvel
