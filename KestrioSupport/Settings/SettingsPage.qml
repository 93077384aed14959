import QtQuick
import QtQuick.Controls

// One page of Settings: its title for the sheet's bar, and whether it is saving. The page scrolls
// to the control that takes the keyboard focus, which the view does not do by itself.
ScrollView {
    id: page

    property string title
    property bool busy

    // Scrolls just enough to show the whole item, when it is one of this page's own.
    function reveal(item: Item) {
        const flickable = page.contentItem as Flickable;
        if (!item || !flickable)
            return;
        let ancestor = item.parent;
        while (ancestor && ancestor !== flickable.contentItem)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y;
        const bottom = top + item.height;
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top);
        else if (bottom > flickable.contentY + flickable.height)
            // An item taller than the page keeps its top in sight.
            flickable.contentY = Math.max(0, Math.min(top, Math.min(bottom, flickable.contentHeight) - flickable.height));
    }

    contentWidth: availableWidth
    Window.onActiveFocusItemChanged: reveal(Window.activeFocusItem)
}
