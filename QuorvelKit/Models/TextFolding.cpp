#include "QuorvelKit/Models/TextFolding.h"

#include <QList>

namespace Quorvel {

QString foldedText(const QString &text)
{
    // Compatibility decomposition takes full-width forms to their plain ones and splits accents off.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QList<char32_t> kept;
    for (const char32_t scalar : decomposed.toUcs4()) {
        if (QChar::category(scalar) != QChar::Mark_NonSpacing)
            kept.append(scalar);
    }
    return QString::fromUcs4(kept.constData(), kept.size())
        .normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .toLower();
}

} // namespace Quorvel
