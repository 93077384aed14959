import QtQuick
import QtQuick.Controls.impl
import Kestrio.Controls

// A symbol beside text, as an icon of the desktop's theme in the theme's ink. It says nothing to a
// screen reader: the text beside it does.
IconImage {
    // The symbol's name in the icon table (SymbolIcons).
    required property string symbol
    // About the height of the text beside it.
    property real size: 16 * TextScale.factor

    name: SymbolIcons.iconName(symbol)
    color: Theme.primaryInk
    sourceSize.width: Math.round(size)
    sourceSize.height: Math.round(size)
    Accessible.ignored: true
}
