#include "SignIn/LoginLegalText.h"

#include "Controls/AppLinks.h"

namespace Kestrio {

namespace {

QString link(const QString &text, const QUrl &url)
{
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

QString LoginLegalText::styledText(const QStringList &parts)
{
    if (parts.size() != 5)
        return {};
    return parts[0].toHtmlEscaped() + link(parts[1], AppLinks::termsOfService()) + parts[2].toHtmlEscaped()
        + link(parts[3], AppLinks::privacyPolicy()) + parts[4].toHtmlEscaped();
}

} // namespace Kestrio
