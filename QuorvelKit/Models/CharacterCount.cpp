/*
 * Counts grapheme clusters by stepping a boundary finder through the text.
 */
#include "QuorvelKit/Models/CharacterCount.h"

#include <QTextBoundaryFinder>

namespace Quorvel {

qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder returns -1 when no boundary is left, so an empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace Quorvel
