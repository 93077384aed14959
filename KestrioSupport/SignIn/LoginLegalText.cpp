/*
 * Builds the legal sentence by setting two anchors between escaped plain parts, with the link
 * targets taken from AppLinks.
 */
#include "SignIn/LoginLegalText.h"

#include "Controls/AppLinks.h"

namespace Kestrio {

namespace {

QString link(const QString &text, const QUrl &url, bool focused)
{
    // The text is escaped before the bold tags go around it; the other way round, the tags would
    // show as text.
    const QString escaped = text.toHtmlEscaped();
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
             focused ? QStringLiteral("<b>%1</b>").arg(escaped) : escaped);
}

} // namespace

QString LoginLegalText::styledText(const QStringList &parts, int focusedLink)
{
    if (parts.size() != 5)
        return {};
    return parts[0].toHtmlEscaped() + link(parts[1], AppLinks::termsOfService(), focusedLink == 0)
        + parts[2].toHtmlEscaped() + link(parts[3], AppLinks::privacyPolicy(), focusedLink == 1)
        + parts[4].toHtmlEscaped();
}

} // namespace Kestrio
