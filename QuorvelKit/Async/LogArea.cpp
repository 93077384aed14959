/*
 * Writes an area's lines to the console log through its category, with the tag put in front.
 */
#include "QuorvelKit/Async/LogArea.h"

namespace Quorvel {

Q_LOGGING_CATEGORY(lcQuorvelAsync, "quorvel.async")
Q_LOGGING_CATEGORY(lcQuorvelNetworking, "quorvel.networking")

void LogArea::info(const QString &text) const
{
    // Without noquote the stream would put the QString in quotes and escape it.
    qCInfo(m_category).noquote() << line(text);
}

void LogArea::warning(const QString &text) const
{
    qCWarning(m_category).noquote() << line(text);
}

QString LogArea::line(const QString &text) const
{
    const QString tag = QString::fromUtf8(m_tag);
    if (tag.isEmpty())
        return text;
    return tag + u' ' + text;
}

} // namespace Quorvel
