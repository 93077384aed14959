#include "QuorvelKit/Attachments/PhotoFileName.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

QString photoFileBaseName(const QDateTime &now, int index)
{
    // Formatted by pattern, not by locale: the name reads the same in every language.
    return u"photo-"_s + now.toLocalTime().toString(u"yyyyMMdd-HHmmss"_s) + u'-' + QString::number(index + 1);
}

} // namespace Quorvel
