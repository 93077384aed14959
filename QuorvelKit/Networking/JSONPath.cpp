/*
 * Renders a path by following parent links from the innermost step up to the root, then writing
 * the collected steps in reverse.
 */
#include "QuorvelKit/Networking/JSONPath.h"

#include <QVarLengthArray>

namespace Quorvel {

QString JSONPath::toString() const
{
    QVarLengthArray<const JSONPath *, 16> chain;
    for (const JSONPath *step = this; step; step = step->m_parent)
        chain.append(step);
    QString text;
    for (auto step = chain.crbegin(); step != chain.crend(); ++step) {
        const JSONPath &path = **step;
        if (!path.m_parent) {
            text = path.m_text;
        } else if (path.m_index >= 0) {
            // member() stores index -1, so an index of 0 or more marks an array element.
            text += u'[' + QString::number(path.m_index) + u']';
        } else {
            if (!text.isEmpty())
                text += u'.';
            text += path.m_key;
        }
    }
    return text;
}

} // namespace Quorvel
