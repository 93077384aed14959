#pragma once

#include "QuorvelKit/Networking/HTTPRequest.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvel {

//! The server's permission to store one file: where the bytes go, with which method and headers,
//! and the id to confirm afterwards.
struct UploadTicket {
    //! The ticket as the server words it: {"file_id", "public_url", "upload": {"url", "method"?,
    //! "headers"?}, "expires_in"?}.
    struct Wire {
        struct Upload {
            QString url;
            std::optional<QString> method;
            std::optional<HTTPHeaders> headers;

            [[nodiscard]] static Upload fromJson(const JSONReader &reader);
        };

        QString fileId;
        QString publicUrl;
        Upload upload;
        std::optional<qint64> expiresIn;

        [[nodiscard]] static Wire fromJson(const JSONReader &reader);
    };

    QString fileId;
    QString publicUrl;
    QUrl uploadURL;
    QString method;
    HTTPHeaders headers;
    //! The lifetime the server states, in seconds: how long a failed transfer may be tried again
    //! on this ticket (UploadStage).
    qint64 expiresIn = 0;

    bool operator==(const UploadTicket &) const = default;

    //! "PUT", no headers and 600 s where the server named none. Throws QuorvelError (decoding)
    //! when the upload address is no https URL, so that nothing goes where the server did not mean.
    [[nodiscard]] static UploadTicket fromWire(Wire wire);
};

} // namespace Quorvel
