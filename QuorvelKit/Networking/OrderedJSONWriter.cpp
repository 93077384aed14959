#include "QuorvelKit/Networking/OrderedJSONWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Quorvel {

namespace {

// A value's compact text, escaped as QJsonDocument escapes it: written as the one element of an
// array, without the brackets.
QByteArray compactText(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QByteArray OrderedJSONWriter::toJson() const
{
    return '{' + m_members + '}';
}

void OrderedJSONWriter::append(QStringView key, const QJsonValue &value)
{
    if (!m_members.isEmpty())
        m_members += ',';
    m_members += compactText(key.toString()) + ':' + compactText(value);
}

} // namespace Quorvel
