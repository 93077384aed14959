import QtQuick
import Kestrio.Messages

// The row of a message in a bubble: the bubble on its side (the visitor's on the left, the help
// desk's on the right, never nearer than 50 points to the other edge nor wider than 560) with its
// meta line under it and its menu on a right click.
Item {
    id: row

    required property messageRowContent message
    property bool isHighlighted: false
    //! Whether the keyboard stands on this message: it draws a focus ring.
    property bool keyboardFocused: false
    //! Whether the screen acts on `report`; the menu offers reporting only then.
    property bool canReport: false
    //! Whether the screen acts on `requestDelete`; the menu offers deleting only then.
    property bool canDelete: false

    signal report(string reason)
    signal requestDelete

    // At the pointer for a click; under the bubble for the keyboard. Returns the menu.
    function openMenu(fromKeyboard: bool): MessageContextMenu {
        const menu = menuComponent.createObject(row, {
                "message": row.message,
                "canReport": row.canReport,
                "canDelete": row.canDelete
            }) as MessageContextMenu;
        menu.report.connect(row.report);
        menu.requestDelete.connect(row.requestDelete);
        menu.closed.connect(menu.destroy);
        if (fromKeyboard)
            menu.popup(column, bubble.x, bubble.height);
        else
            menu.popup();
        return menu;
    }

    objectName: "messageRow"
    implicitWidth: column.implicitWidth + 50
    implicitHeight: column.implicitHeight

    Column {
        id: column

        readonly property real maximumWidth: Math.min(560, row.width - 50)

        x: row.message.isOutgoing ? row.width - width : 0
        width: Math.min(maximumWidth, Math.max(bubble.implicitWidth, meta.implicitWidth + 8))
        spacing: 4

        MessageBubble {
            id: bubble

            anchors.left: row.message.isOutgoing ? undefined : parent.left
            anchors.right: row.message.isOutgoing ? parent.right : undefined
            width: Math.min(implicitWidth, column.maximumWidth)
            message: row.message
            isHighlighted: row.isHighlighted
            maximumWidth: column.maximumWidth
            onContextMenuRequested: row.openMenu(false)

            MessageFocusRing {
                visible: row.keyboardFocused
            }
        }
        MessageMetaRow {
            id: meta

            anchors.left: row.message.isOutgoing ? undefined : parent.left
            anchors.right: row.message.isOutgoing ? parent.right : undefined
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            message: row.message
        }
    }
    Component {
        id: menuComponent

        MessageContextMenu {
        }
    }
}
