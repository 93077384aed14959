/*
 * Reduces typed text to a host key along two routes. Text with the add-server scheme is read as a
 * link, which brings its host and possibly a name; everything else is parsed as an https address,
 * stripped to host and port, normalised and turned into a key. The first step that fails ends the
 * route, and its error goes back to the caller.
 */
#include "QuorvelKit/Accounts/ServerAddressInput.h"

#include "QuorvelKit/Accounts/ServerImportLink.h"
#include "QuorvelKit/Networking/ServerHostKey.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLComponents.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

std::variant<ServerAddressInput, ServerAddressError> ServerAddressInput::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return ServerAddressError::empty;
    const std::optional<URLComponents> components = URLComponents::parse(trimmed);
    // Links must be recognised first, because the address route refuses schemes other than https.
    // A failed parse is no error yet: the address route makes its own attempt.
    if (components && components->scheme
        && components->scheme->compare(ServerImportLink::scheme, Qt::CaseInsensitive) == 0) {
        const std::optional<ServerImportLink> link = ServerImportLink::fromComponents(*components);
        if (!link)
            return ServerAddressError::malformed;
        return ServerAddressInput{.host = link->host, .suggestedName = link->name};
    }
    std::variant<QString, ServerAddressError> host = normalizedHost(trimmed);
    if (const auto *error = std::get_if<ServerAddressError>(&host))
        return *error;
    return ServerAddressInput{.host = std::get<QString>(std::move(host)), .suggestedName = std::nullopt};
}

std::variant<QString, ServerAddressError> ServerAddressInput::normalizedHost(const QString &text)
{
    std::variant<URLComponents, ServerAddressError> parsed = URLComponents::parseHTTPSAddress(text);
    if (const auto *error = std::get_if<ServerAddressError>(&parsed))
        return *error;
    auto *components = std::get_if<URLComponents>(&parsed);
    components->path.clear();
    components->query.reset();
    components->fragment.reset();

    const std::variant<QUrl, ServerAddressError> normalized
        = ServerProfile::normalizedAPIBaseURL(components->toString());
    if (const auto *error = std::get_if<ServerAddressError>(&normalized))
        return *error;
    const std::optional<QString> key = serverHostKey(std::get<QUrl>(normalized));
    if (!key)
        return ServerAddressError::malformed;
    return *key;
}

} // namespace Quorvel
