#include "QuickStyle.h"

#include "Controls/SymbolIcons.h"

#include <QQuickStyle>

namespace Kestrio {

void chooseQuickStyle()
{
    // Fusion looks at home on a Linux desktop, follows the palette for light and dark,
    // and draws keyboard focus on every control.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    // The controls' icons come from the desktop's theme; a desktop without one draws the same icons
    // as every other.
    SymbolIcons::useFallbackTheme();
}

} // namespace Kestrio
