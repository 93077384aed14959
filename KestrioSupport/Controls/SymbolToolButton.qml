import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// A toolbar button that shows its symbol alone, in the theme's ink. Its text is what a screen
// reader says and what the tooltip shows.
ToolButton {
    // The symbol's name in the icon table (SymbolIcons); none draws no icon.
    property string symbol

    display: AbstractButton.IconOnly
    icon.name: SymbolIcons.iconName(symbol)
    icon.color: enabled ? Theme.primaryInk : Theme.secondaryInk
    icon.width: Math.round(16 * TextScale.factor)
    icon.height: Math.round(16 * TextScale.factor)
    ToolTip.visible: hovered && text !== ""
    ToolTip.text: text
    ToolTip.delay: 600
    Accessible.name: text
}
