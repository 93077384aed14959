/*
 * Holds the one text factor that C++ and QML share, and signals only when the clamped value
 * differs from the current one.
 */
#include "Controls/TextScale.h"

#include "Controls/SharedForQml.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Kestrio {

TextScale &TextScale::shared()
{
    static auto *scale = new TextScale(nullptr); // lives as long as the process
    return *scale;
}

TextScale *TextScale::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

TextScale::TextScale(QObject *parent) : QObject(parent)
{
}

void TextScale::setFactor(double factor)
{
    // NaN would slip through the clamp; infinity is ignored too, not held at 3.0.
    if (!std::isfinite(factor))
        return;
    const double kept = std::clamp(factor, minimumFactor, maximumFactor);
    if (qFuzzyCompare(kept, m_factor))
        return;
    m_factor = kept;
    emit factorChanged();
}

} // namespace Kestrio
