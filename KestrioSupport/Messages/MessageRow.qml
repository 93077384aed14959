import QtQuick
import Kestrio.Messages

// One entry of a conversation's timeline: a centred line for a system event, otherwise the bubble
// on its side (the visitor's on the left, the help desk's on the right, never nearer than 50 points
// to the other edge nor wider than 560) with its meta line under it and its menu on a right click.
Item {
    id: row

    required property messageRowContent message
    property bool isHighlighted: false
    //! Whether the screen acts on `report`; the menu offers reporting only then.
    property bool canReport: false
    //! Whether the screen acts on `requestDelete`; the menu offers deleting only then.
    property bool canDelete: false

    signal report(string reason)
    signal requestDelete

    function openMenu() {
        const menu = menuComponent.createObject(row, {
                "message": row.message,
                "canReport": row.canReport,
                "canDelete": row.canDelete
            }) as MessageContextMenu;
        menu.report.connect(row.report);
        menu.requestDelete.connect(row.requestDelete);
        menu.closed.connect(menu.destroy);
        menu.popup();
    }

    objectName: "messageRow"
    implicitWidth: message.isSystemLine ? line.implicitWidth : column.implicitWidth + 50
    implicitHeight: message.isSystemLine ? line.implicitHeight : column.implicitHeight

    SystemEventLineView {
        id: line

        visible: row.message.isSystemLine
        width: row.width
        text: row.message.systemLineText
        stars: row.message.systemLineStars
        fullText: row.message.systemLineFullText
    }
    Column {
        id: column

        readonly property real maximumWidth: Math.min(560, row.width - 50)

        visible: !row.message.isSystemLine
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
            onContextMenuRequested: row.openMenu()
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
