/*
 * Encodes ids as single path components and joins paths onto a base URL without decoding their
 * escapes.
 */
#include "QuorvelKit/Networking/URLPath.h"

#include "QuorvelKit/Networking/QuorvelError.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::URLPath {

QUrl appending(const QUrl &base, QStringView path)
{
    QString joined = base.path(QUrl::FullyEncoded);
    while (joined.endsWith(u'/'))
        joined.chop(1);
    while (path.startsWith(u'/'))
        path = path.mid(1);
    joined += u'/' + path.toString();
    QUrl url = base;
    url.setPath(joined, QUrl::TolerantMode);
    return url;
}

QString segment(const QString &id)
{
    // Dots are unreserved, so encoding would leave "." and ".." unchanged, to be read as steps
    // within the path; "a/b" simply becomes "a%2Fb".
    if (id.isEmpty() || id == u"." || id == u"..")
        throw QuorvelError(
            QuorvelError::Transport{URLErrorCode::badURL, u"无法构造 URL: 无效的路径段 \""_s + id + u'"'});
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace Quorvel::URLPath
