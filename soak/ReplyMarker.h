#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

//! The marker a soak reply carries in its text ("#r12#"): unique in a run, so that its copies can be
//! counted on the server and its requests on the way there.
namespace Kestrio::Soak::ReplyMarker {

[[nodiscard]] inline QString numbered(int number)
{
    return QStringLiteral("#r%1#").arg(number);
}

//! Every marker in a text.
[[nodiscard]] inline QStringList in(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("#r\\d+#"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.append(match.captured());
    return found;
}

} // namespace Kestrio::Soak::ReplyMarker
