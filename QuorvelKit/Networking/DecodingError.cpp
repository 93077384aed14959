/*
 * Formats the error text once, at construction, so what() can return a pointer into bytes the
 * object owns.
 */
#include "QuorvelKit/Networking/DecodingError.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

// description() reads m_path and m_reason, so m_what must stay declared after both.
DecodingError::DecodingError(QString path, QString reason)
    : m_path(std::move(path)), m_reason(std::move(reason)), m_what(description().toUtf8())
{
}

QString DecodingError::description() const
{
    return m_path.isEmpty() ? m_reason : m_path + u": "_s + m_reason;
}

} // namespace Quorvel
