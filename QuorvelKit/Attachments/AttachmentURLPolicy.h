#pragma once

#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Quorvel {

//! Which attachment addresses the app may fetch without asking: those on the origin of the
//! account's API server and those under one of its public storage bases. Also how an attachment's
//! address text becomes a URL (a server path against the API base; otherwise http or https only)
//! and how a host is shown. An immutable value; any thread.
class AttachmentURLPolicy {
public:
    //! A trusted location: scheme, host and port, and the percent-encoded path below which
    //! addresses are trusted (ending in "/").
    struct TrustedBase {
        QString scheme;
        QString host;
        int port = 0;
        QString pathPrefix;

        bool operator==(const TrustedBase &) const = default;

        //! A base from its text; none for a text without an http(s) origin, a user part or an
        //! encoded host.
        [[nodiscard]] static std::optional<TrustedBase> parse(const QString &text);
    };

    //! The lower-case scheme and host and the port of an address's origin.
    struct Origin {
        QString scheme;
        QString host;
        int port = 0;
    };

    //! Every path of the base URL's origin is trusted, then each storage base that parses, once.
    AttachmentURLPolicy(QUrl baseURL, const QStringList &storageBases);

    //! The policy of that server.
    [[nodiscard]] static AttachmentURLPolicy forServer(const ServerProfile &server);
    //! The policy of the built-in product server, built once.
    [[nodiscard]] static const AttachmentURLPolicy &defaultPolicy();

    [[nodiscard]] const QUrl &baseURL() const { return m_baseURL; }
    [[nodiscard]] const QList<TrustedBase> &trustedBases() const { return m_trustedBases; }

    bool operator==(const AttachmentURLPolicy &) const = default;

    //! A server path ("/…", not "//…") against the base URL's origin; otherwise an absolute http or
    //! https URL as written. None for anything else, blanks included.
    [[nodiscard]] static std::optional<QUrl> resolveURL(const QString &text, const QUrl &baseURL);
    //! None without an http(s) scheme, with a user or password part, or without a plain host.
    [[nodiscard]] static std::optional<Origin> origin(const QUrl &url);
    //! Whether a segment of the percent-encoded path decodes to "." or "..".
    [[nodiscard]] static bool hasDotSegment(const QString &encodedPath);
    //! The host as the agent reads it: lower case, with the port unless it is the scheme's own;
    //! the whole address when it has no host.
    [[nodiscard]] static QString displayHost(const QUrl &url);

    //! Whether the URL lies strictly below a trusted base, without a dot segment.
    [[nodiscard]] bool isTrusted(const QUrl &url) const;
    //! The text resolved against the base URL first; false for none or an unresolvable text.
    [[nodiscard]] bool isTrusted(const std::optional<QString> &text) const;

private:
    QUrl m_baseURL;
    QList<TrustedBase> m_trustedBases;
};

//! Where an attachment's file and thumbnail are, and whether the app may fetch the file unasked.
namespace AttachmentLocation {

[[nodiscard]] std::optional<QUrl> resolvedURL(const Attachment &attachment, const QUrl &baseURL);
//! None when the attachment has no thumbnail.
[[nodiscard]] std::optional<QUrl> resolvedThumbnailURL(const Attachment &attachment, const QUrl &baseURL);
[[nodiscard]] bool isTrusted(const Attachment &attachment, const AttachmentURLPolicy &policy);
[[nodiscard]] bool isTrusted(const Attachment &attachment, const ServerProfile &server);

} // namespace AttachmentLocation

} // namespace Quorvel
