#pragma once

#include "QuorvelKit/Networking/HTTPRequest.h"

#include <QDateTime>

namespace Quorvel {

//! One HTTP answer: every status arrives here, 4xx and 5xx included; judging it is the caller's work.
struct HTTPResponse {
    //! The longest delay that `retryAfter` reports, in seconds.
    static constexpr double maximumRetryAfter = 86400;

    int statusCode = 0;
    HTTPHeaders headers{};
    QByteArray body{};

    bool operator==(const HTTPResponse &) const = default;

    [[nodiscard]] bool isSuccess() const { return statusCode >= 200 && statusCode <= 299; }

    //! The value of the header whose name matches case-insensitively, if any.
    [[nodiscard]] std::optional<QString> header(QStringView name) const;

    //! The server's "Retry-After" read as seconds to wait, from a number or an HTTP date.
    //! Never negative and never longer than a day; none when the header is absent or unreadable.
    [[nodiscard]] std::optional<double> retryAfter(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
};

} // namespace Quorvel
