#include "QuorvelKit/Networking/ForeignServerError.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

QuorvelError foreignServerError(const QUrl &url, const ServerProfile &server)
{
    // The address, never its query: a query may carry data the caller put there.
    const QString address
        = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
    return QuorvelError(QuorvelError::Transport{
        URLErrorCode::badURL, u"请求地址 "_s + address + u" 不属于这个账号的服务器 "_s + server.id()});
}

} // namespace Quorvel
