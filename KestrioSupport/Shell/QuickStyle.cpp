#include "QuickStyle.h"

#include <QQuickStyle>

namespace Kestrio {

void chooseQuickStyle()
{
    // Fusion looks at home on a Linux desktop, follows the palette for light and dark,
    // and draws keyboard focus on every control.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
}

} // namespace Kestrio
