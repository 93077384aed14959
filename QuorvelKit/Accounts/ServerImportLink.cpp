/*
 * Turns an opened URL into an add-server link, or into nothing. The scheme, the action word and
 * the host are checked in that order, and the first that fails ends the parse. A name is optional:
 * one that is missing or refused leaves a link without a name rather than no link.
 */
#include "QuorvelKit/Accounts/ServerImportLink.h"

#include "QuorvelKit/Accounts/ServerAddressInput.h"
#include "QuorvelKit/Networking/URLComponents.h"

#include <algorithm>

namespace Quorvel {

namespace {

// When the query repeats a name the first item counts, and names must match in exact letter case.
std::optional<URLComponents::QueryItem> firstItem(const QList<URLComponents::QueryItem> &items, QStringView name)
{
    const auto found
        = std::find_if(items.cbegin(), items.cend(), [name](const auto &item) { return item.name == name; });
    return found == items.cend() ? std::nullopt : std::optional(*found);
}

QStringView withoutSlashes(QStringView text)
{
    while (text.startsWith(u'/'))
        text = text.sliced(1);
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

} // namespace

QString ServerImportLink::id() const
{
    // The bar stays even without a name, so host "h" gives "h|".
    return host + u'|' + name.value_or(QString());
}

std::optional<ServerImportLink> ServerImportLink::fromURL(const QUrl &url)
{
    const std::optional<URLComponents> components = URLComponents::parse(url.toString(QUrl::FullyEncoded));
    return components ? fromComponents(*components) : std::nullopt;
}

std::optional<ServerImportLink> ServerImportLink::fromComponents(const URLComponents &components)
{
    if (!components.scheme || components.scheme->compare(scheme, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString actionWord = components.host && !components.host->isEmpty() ? *components.host : components.path;
    if (withoutSlashes(actionWord).compare(action, Qt::CaseInsensitive) != 0)
        return std::nullopt;

    const QList<URLComponents::QueryItem> items = components.queryItems();
    const std::optional<URLComponents::QueryItem> hostItem = firstItem(items, u"host");
    if (!hostItem || !hostItem->value)
        return std::nullopt;
    const std::variant<QString, ServerAddressError> host = ServerAddressInput::normalizedHost(*hostItem->value);
    if (!std::holds_alternative<QString>(host))
        return std::nullopt;

    const std::optional<URLComponents::QueryItem> nameItem = firstItem(items, u"name");
    return ServerImportLink{
        .host = std::get<QString>(host),
        .name = nameItem ? sanitizedServerName(nameItem->value) : std::nullopt,
    };
}

} // namespace Quorvel
