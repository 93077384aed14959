/*
 * Builds the message once, at construction, so that what() can return a pointer that stays valid
 * as long as the error.
 */
#include "Session/KeychainError.h"

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

// description() reads m_status and m_detail, so m_what must stay declared after them.
KeychainError::KeychainError(int status, QString detail)
    : m_status(status), m_detail(std::move(detail)), m_what(description().toUtf8())
{
}

QString KeychainError::description() const
{
    return u"Keychain 操作失敗（錯誤 %1）：%2"_s.arg(m_status).arg(m_detail);
}

} // namespace Kestrio
