/*
 * Builds the addresses of web pages shown inside the app and marks them with one query item. A
 * page is a site's address with a path appended, then passed through withEmbedMarker, which edits
 * the query in its percent-encoded form. The fixed pages are built once into a static list; their
 * accessors return references into it by position.
 */
#include "QuorvelKit/Localization/AppWebLinks.h"

#include "QuorvelKit/Networking/APIConfiguration.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QStringList>

#include <algorithm>

namespace Quorvel::AppWebLinks {

namespace {

constexpr QStringView embedName = u"embed";
constexpr QStringView embedValue = u"app";
constexpr QStringView embedItem = u"embed=app";

// The query's items as they are written (percent-encoded), so values pass through untouched.
QStringList queryItems(const QUrl &url)
{
    return url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts);
}

QString decoded(QStringView text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// Without a "=" the index is -1 and left() gives the whole item, so a bare "embed" counts as a
// name without a value.
QString itemName(const QString &item)
{
    return decoded(QStringView(item).left(item.indexOf(QLatin1Char('='))));
}

constexpr QStringView contactPath = u"en/contact";

// A page of a web site: the path appended to the site's own path, marked as opened from the app.
QUrl embeddedPage(const QUrl &site, QStringView path)
{
    QString combined = site.path(QUrl::FullyEncoded);
    // Ensures one slash at the joint: an empty site path gives "/en/contact", "/help" gives
    // "/help/en/contact".
    if (!combined.endsWith(QLatin1Char('/')))
        combined += QLatin1Char('/');
    combined.append(path);
    QUrl page = site;
    page.setPath(combined);
    return withEmbedMarker(page);
}

} // namespace

const QUrl &siteBase()
{
    return APIConfiguration::defaultSiteURL();
}

const QList<QUrl> &all()
{
    // The order is fixed by the indexes in terms(), privacy(), appPrivacy() and contact(); move an
    // entry only together with its index.
    static const QList<QUrl> links{embeddedPage(siteBase(), u"en/terms"), embeddedPage(siteBase(), u"en/privacy"),
                                   embeddedPage(siteBase(), u"en/app-privacy"), embeddedPage(siteBase(), contactPath)};
    return links;
}

const QUrl &terms()
{
    return all().at(0);
}

const QUrl &privacy()
{
    return all().at(1);
}

const QUrl &appPrivacy()
{
    return all().at(2);
}

const QUrl &contact()
{
    return all().at(3);
}

QUrl contactURL(const ServerProfile &profile)
{
    const auto &webSite = profile.webSiteURL();
    if (profile.isKestrio() || !webSite)
        return contact();
    return embeddedPage(*webSite, contactPath);
}

QUrl withEmbedMarker(const QUrl &url)
{
    if (!url.isValid())
        return url;
    QStringList items = queryItems(url);
    // Names are compared decoded, so "%65mbed=x" goes too. For example "a=1&embed=x&b=2" becomes
    // "a=1&b=2&embed=app", and marking that again changes nothing.
    items.removeIf([](const QString &item) { return itemName(item) == embedName; });
    items.append(embedItem.toString());
    QUrl result = url;
    result.setQuery(items.join(QLatin1Char('&')));
    return result.isValid() ? result : url;
}

bool hasEmbedMarker(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QStringList items = queryItems(url);
    return std::any_of(items.begin(), items.end(), [](const QString &item) {
        const qsizetype separator = item.indexOf(QLatin1Char('='));
        // The value is everything after the first "=", so "embed=app=1" does not match, nor does a
        // bare "embed".
        return separator >= 0 && itemName(item) == embedName
            && decoded(QStringView(item).mid(separator + 1)) == embedValue;
    });
}

} // namespace Quorvel::AppWebLinks
