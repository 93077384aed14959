import QtQuick
import QtQuick.Controls

// A toolbar button, its symbol alone, whose menu is made each time it opens and destroyed once
// closed: the window shows the button at once and makes the menu's items only when asked for, and
// each opening shows the items of the moment.
SymbolToolButton {
    id: button

    // Its root is a Menu.
    property Component menu

    function openMenu(): Menu {
        const shown = menu.createObject(button) as Menu;
        shown.closed.connect(shown.destroy);
        shown.popup(button, 0, button.height);
        return shown;
    }

    onClicked: openMenu()
}
