/*
 * Helpers that QML calls for a message's text, none of which keeps state. Link finding and markup
 * are left to MessageLinkDetector, and a tapped link reaches AppLinks only after the detector has
 * accepted its address.
 */
#include "Messages/MessageText.h"

#include "Controls/AppLinks.h"
#include "Messages/MessageLinkDetector.h"
#include "Messages/MessageRowTexts.h"
#include "QuorvelKit/Visitor/MessageReportReason.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace Kestrio {

bool MessageText::hasLinks(const QString &text)
{
    return !MessageLinkDetector::cachedLinks(text).isEmpty();
}

QString MessageText::markup(const QString &text, const QColor &linkColor)
{
    return MessageLinkDetector::markup(text, linkColor);
}

bool MessageText::openLink(const QString &link)
{
    // Strict parsing leaves a malformed link invalid, where the tolerant mode would try to repair
    // it.
    const auto url = MessageLinkDetector::openableUrl(QUrl(link, QUrl::StrictMode));
    return url && AppLinks::openExternalLink(*url);
}

QString MessageText::systemLineMarkup(const QString &text, const QString &stars, const QColor &starColor)
{
    // Both the sentence and the stars are escaped because the result is rich text, where a "<" in
    // either would start a tag.
    QString html = text.toHtmlEscaped();
    if (!stars.isEmpty()) {
        html += QStringLiteral(" <span style=\"color:%1\">%2</span>")
                    .arg(starColor.name(QColor::HexRgb), stars.toHtmlEscaped());
    }
    return html;
}

QString MessageText::reportReasonLabel(const QString &reason)
{
    // A raw value that matches no known reason ends as an empty label.
    const auto known = Quorvel::messageReportReason(reason);
    return known ? MessageRowTexts::reportReasonLabel(*known) : QString();
}

void MessageText::copy(const QString &text)
{
    if (auto *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace Kestrio
