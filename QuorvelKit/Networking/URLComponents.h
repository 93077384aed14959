#pragma once

#include "QuorvelKit/Networking/ServerAddressError.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

namespace Quorvel {

//! A URL reference taken apart exactly as written (RFC 3986), for addresses that agents type and
//! links hand over. Unlike QUrl it repairs nothing: no case folding, no conversion of international
//! host names, no percent-decoding of the parts. Text that is not a well-formed ASCII URL reference
//! (a character outside a part's set, a bad escape, a port that is not a number) does not parse.
struct URLComponents {
    //! One item of the query: the name, and the text after its first "=" (none without "="), both
    //! percent-decoded; "+" stays a plus sign.
    struct QueryItem {
        QString name;
        std::optional<QString> value;

        bool operator==(const QueryItem &) const = default;
    };

    std::optional<QString> scheme;
    //! The parts of the authority, percent-encoded as written; `host` is present exactly when the
    //! text has an authority ("//"), and may then be empty.
    std::optional<QString> user;
    std::optional<QString> password;
    std::optional<QString> host;
    std::optional<qint64> port;
    QString path;
    //! Present, possibly empty, when the text has a "?" (or a "#" for the fragment).
    std::optional<QString> query;
    std::optional<QString> fragment;

    bool operator==(const URLComponents &) const = default;

    [[nodiscard]] static std::optional<URLComponents> parse(QStringView text);

    //! The text as a QUrl when it parses here too, so that nothing QUrl would repair or convert
    //! (an international host name, say) gets through; none otherwise.
    [[nodiscard]] static std::optional<QUrl> strictURL(const QString &text);
    //! A typed server address taken apart: trimmed, "https://" assumed when no scheme is given,
    //! refused when empty, when it holds white space, when it cannot be parsed or is not https.
    [[nodiscard]] static std::variant<URLComponents, ServerAddressError> parseHTTPSAddress(const QString &text);

    //! The URL text of the components, which parses back to them.
    [[nodiscard]] QString toString() const;

    //! The query split at "&" into items, in order; empty without a query or with an empty one. A
    //! name or value whose escapes are not UTF-8 keeps its encoded name, or has no value.
    [[nodiscard]] QList<QueryItem> queryItems() const;
};

} // namespace Quorvel
