/*
 * Gathers members as finished JSON text, so their order is the order of the calls; toJson only
 * adds the braces.
 */
#include "QuorvelKit/Networking/OrderedJSONWriter.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"

namespace Quorvel {

QByteArray OrderedJSONWriter::toJson() const
{
    return '{' + m_members + '}';
}

void OrderedJSONWriter::append(QStringView key, const QJsonValue &value)
{
    appendWritten(key, QuorvelJSON::compact(value));
}

void OrderedJSONWriter::appendWritten(QStringView key, const QByteArray &json)
{
    if (!m_members.isEmpty())
        m_members += ',';
    // Earlier members are not searched, so a key set twice is written twice.
    m_members += QuorvelJSON::compact(key.toString()) + ':' + json;
}

} // namespace Quorvel
